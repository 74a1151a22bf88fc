// The plot files in each format, the axis ticks, and the plots drawn from
// small samples.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <cmath>
#include <fstream>

#include "analysis/hierarchical_clustering.h"
#include "analysis/outline_points.h"
#include "plots/axis_ticks.h"
#include "plots/dendrogram_plot.h"
#include "plots/group_shapes_plot.h"
#include "plots/morphospace_plot.h"
#include "plots/plot_file.h"
#include "plots/plot_style.h"
#include "test_support/sample_paths.h"
#include "test_support/temp_folder.h"
#include "test_support/whole_file.h"
#include "ui/command_application.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// Returns at most `count` bytes. The text is cut to what was read, so a short file gives a shorter
// string and one that cannot be opened an empty one.
std::string Head(const fs::path& path, std::size_t count) {
  std::ifstream in(path, std::ios::binary);
  std::string text(count, '\0');
  in.read(text.data(), static_cast<std::streamsize>(count));
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

// An ellipse with a bump: a1 = 1, d1 = `d1`, and a little third harmonic.
std::vector<OutlinePoint> Leaf(double d1) {
  // Four coefficients per harmonic: indices 0 to 3 are the first, 8 to 11 the third.
  std::vector<double> coefficients(12, 0.0);
  coefficients[0] = 1, coefficients[3] = d1, coefficients[8] = 0.08;
  return ReconstructOutline(coefficients);
}

// A PDF file with the time it was made blanked out (a date of the same
// length, so that its offsets stay right).
std::string WithoutCreationDate(std::string pdf) {
  const std::string key = "/CreationDate (D:";
  const auto at = pdf.find(key);
  if (at != std::string::npos) pdf.replace(at + key.size(), 14, std::string(14, '0'));
  return pdf;
}

class PlotFiles : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so the checks on what the folder holds do not see
  // another test's files.
  TempFolder folder_{"tellix_plots_"};
};

TEST_F(PlotFiles, EachFormatByItsExtension) {
  const GroupShapes shapes{{"wide", "narrow"}, {3, 4}, {Leaf(0.6), Leaf(0.3)}, {}};
  const QSizeF canvas = GroupShapesCanvas(shapes);
  auto draw = [&](QPainter& painter) { DrawGroupShapes(painter, shapes); };
  struct Case {
    const char* name;
    const char* head;
  } cases[] = {{"shapes.pdf", "%PDF"}, {"shapes.SVG", "<?xml"}, {"shapes.png", "\x89PNG"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = folder_.path() / c.name;
    EXPECT_TRUE(WritePlot(path, canvas, draw).ok());
    EXPECT_EQ(Head(path, 4), std::string(c.head).substr(0, 4));
  }
  const QImage image(QString::fromStdString((folder_.path() / "shapes.png").string()));
  EXPECT_EQ(image.size(), (canvas * 2).toSize());
  const std::string svg = Head(folder_.path() / "shapes.SVG", 100000);
  EXPECT_NE(svg.find("narrow (n = 4)"), std::string::npos) << "the captions are text";
  // Only the plot itself is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 3);
}

TEST_F(PlotFiles, LongGroupNamesKeepTheirPanelsCaptionsApart) {
  // Folder names as groups are long: each caption is shortened within its
  // panel, so the blank line between two panels (150 points wide, 18 from
  // the right edge) stays blank.
  const std::string name = "Sorbus aria – Mehlbeere, Standort Nord";
  const GroupShapes shapes{
      {name + " 1", name + " 2", name + " 3"}, {700, 44, 692}, {Leaf(0.6), Leaf(0.5), Leaf(0.4)},
      {}};
  const CommandApplication application(CommandApplication::Kind::Gui);
  QImage image(GroupShapesCanvas(shapes).toSize(), QImage::Format_RGB32);
  {
    QPainter painter(&image);
    DrawGroupShapes(painter, shapes);
  }
  for (const int boundary : {image.width() - 18 - 150, image.width() - 18 - 300})
    for (int column = boundary - 2; column <= boundary + 2; ++column)
      for (int row = 0; row < image.height(); ++row)
        ASSERT_EQ(image.pixelColor(column, row), QColor(Qt::white)) << column << ", " << row;
}

TEST_F(PlotFiles, TheTreeOfALargeSampleFitsOnAPdfPage) {
  // 3000 objects merged one after another, each named.
  const int n = 3000;
  ClusterTree tree;
  tree.objects = n;
  for (int m = 0; m < n - 1; ++m) tree.merges.push_back({m == 0 ? 0 : n + m - 1, m + 1, m + 1.0, m + 2});
  Dendrogram plot;
  plot.tree = &tree;
  for (int i = 0; i < n; ++i) {
    tree.order.push_back(i);
    plot.names.push_back("Linde_Blättchen_" + std::to_string(i));
  }
  const QSizeF canvas = DendrogramCanvas(plot);
  EXPECT_LE(canvas.width(), 14400);
  EXPECT_LE(canvas.height(), 14400);
  // Every leaf and its name is on the page: ink under the last leaf's branch.
  const CommandApplication application(CommandApplication::Kind::Gui);
  QImage image(canvas.toSize(), QImage::Format_RGB32);
  {
    QPainter painter(&image);
    DrawDendrogram(painter, plot);
  }
  int inked = 0;
  for (int row = 0; row < image.height(); ++row)
    for (int column = image.width() - 30; column < image.width(); ++column)
      inked += image.pixelColor(column, row) != QColor(Qt::white);
  EXPECT_GT(inked, 0);
}

TEST_F(PlotFiles, RefusesOtherExtensionsAndMissingFolders) {
  auto draw = [](QPainter&) {};
  EXPECT_EQ(WritePlot(folder_.path() / "plot.jpg", {10, 10}, draw).message(),
            "the output must be PDF, SVG or PNG (.pdf, .svg, .png)");
  EXPECT_EQ(WritePlot(folder_.path() / "plot", {10, 10}, draw).message(),
            "the output must be PDF, SVG or PNG (.pdf, .svg, .png)");
  const fs::path missing = folder_.path() / "no such folder" / "plot.png";
  EXPECT_EQ(WritePlot(missing, {10, 10}, draw).message(),
            "cannot create a file in " + missing.parent_path().string());
  EXPECT_TRUE(fs::is_empty(folder_.path()));
}

TEST(AxisTicks, RoundNumbersWithTheDecimalsTheStepNeeds) {
  // Ticks are multiples of the step inside the range, not its ends: from -3.2 to 7.9 with step 2
  // they run from -2 to 6. The second case also wants zero labelled "0.00", without a minus sign.
  struct Case {
    double low, high;
    std::vector<std::string> labels;
  } cases[] = {
      {0, 1, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
      {-0.061, 0.043, {"-0.06", "-0.04", "-0.02", "0.00", "0.02", "0.04"}},
      {-3.2, 7.9, {"-2", "0", "2", "4", "6"}},
      {120, 610, {"200", "300", "400", "500", "600"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.low) + " to " + std::to_string(c.high));
    const AxisTicks ticks = RoundTicks(c.low, c.high);
    std::vector<std::string> labels;
    for (double value : ticks.values) labels.push_back(TickLabel(value, ticks.step));
    EXPECT_EQ(labels, c.labels);
  }
  // A range of no width has no ticks.
  EXPECT_TRUE(RoundTicks(1, 1).values.empty());
}

TEST_F(PlotFiles, MorphospaceColoursEachGroup) {
  ObjectGroups groups;
  groups.labels = {"a", "b"};
  groups.group = {0, 0, 0, 1, 1, 1};
  groups.sizes = {3, 3};
  Morphospace plot;
  plot.xTitle = "PC1 (70.0 %)";
  plot.yTitle = "PC2 (20.0 %)";
  plot.points = {{-1, 0}, {-1.2, 0.3}, {-0.8, -0.2}, {1, 0.1}, {1.1, -0.3}, {0.9, 0.2}};
  plot.groups = &groups;
  plot.shapeAt = [](double x, double) { return Leaf(0.5 + 0.1 * x); };
  const QSizeF canvas = MorphospaceCanvas(plot);
  const fs::path path = folder_.path() / "space.png";
  ASSERT_TRUE(WritePlot(path, canvas, [&](QPainter& p) { DrawMorphospace(p, plot); }).ok());
  const QImage image(QString::fromStdString(path.string()));
  // The legend widens the canvas; both group colours appear.
  EXPECT_GT(canvas.width(), canvas.height());
  bool blue = false, vermilion = false;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      blue |= c == QColor(0, 114, 178);
      vermilion |= c == QColor(213, 94, 0);
    }
  EXPECT_TRUE(blue && vermilion);
}

TEST(MorphospacePlot, TheLegendWidensForASpeciesWholeNameUpToABound) {
  const auto canvasWidth = [](std::vector<std::string> labels) {
    ObjectGroups groups = GroupsOfLabels(labels);
    Morphospace plot;
    plot.points = {{-1, 1}, {1, -1}};
    plot.groups = &groups;
    return MorphospaceCanvas(plot).width();
  };
  const double plain = canvasWidth({"a", "b"});
  const std::string species = "Sorbus aria \u2013 Mehlbeere";
  const double label = QFontMetricsF(PlotFont(11)).horizontalAdvance(
      QString::fromStdString(species + " (1)"));
  // The marker and the gap take 32 points beside the label.
  EXPECT_GE(canvasWidth({species, "b"}) - plain, label + 32 - 150);
  EXPECT_LE(canvasWidth({species, "b"}) - plain, label + 32 - 150 + 6);
  EXPECT_EQ(canvasWidth({std::string(300, 'x'), "b"}) - plain, 360 - 150);
}

TEST(MorphospacePlot, AHigherScoreIsDrawnHigherAndALargerOneFurtherRight) {
  ObjectGroups groups;
  groups.labels = {"high", "low"};
  groups.group = {0, 1};
  groups.sizes = {1, 1};
  Morphospace plot;
  plot.points = {{-1, 1}, {1, -1}};
  plot.groups = &groups;
  plot.region = GroupRegion::None;
  // A leaf where the second score is positive, a dot where it is not.
  plot.shapeAt = [](double, double y) {
    std::vector<OutlinePoint> outline = Leaf(0.5);
    if (y < 0)
      for (OutlinePoint& p : outline) p.x *= 1e-3, p.y *= 1e-3;
    return outline;
  };
  // Drawn without antialiasing, every line and marker keeps its colour; the
  // legend lies right of the canvas the plot has without one.
  const CommandApplication application(CommandApplication::Kind::Gui);
  QImage image(MorphospaceCanvas(plot).toSize(), QImage::Format_RGB32);
  {
    QPainter painter(&image);
    DrawMorphospace(painter, plot);
  }
  Morphospace withoutLegend = plot;
  withoutLegend.groups = nullptr;
  const int plotRight = static_cast<int>(MorphospaceCanvas(withoutLegend).width());
  const auto centre = [&](const QColor& colour) {
    double x = 0, y = 0, count = 0;
    for (int row = 0; row < image.height(); ++row)
      for (int column = 0; column < plotRight; ++column)
        if (image.pixelColor(column, row) == colour) x += column, y += row, ++count;
    EXPECT_GT(count, 0) << colour.name().toStdString();
    return QPointF(x / count, y / count);
  };
  const QPointF high = centre(GroupColour(0)), low = centre(GroupColour(1));
  EXPECT_LT(high.y(), low.y() - 100);  // rows count down the page
  EXPECT_LT(high.x(), low.x() - 100);
  // The leaves of positive scores lie above the middle: the grey of their
  // lines and fill, counted between the markers, off the dashed zero lines.
  const double middle = (high.y() + low.y()) / 2;
  const QColor zeroLine(150, 150, 150);
  int above = 0, below = 0;
  for (int row = static_cast<int>(high.y()); row < low.y(); ++row)
    for (int column = static_cast<int>(high.x()); column < low.x(); ++column) {
      const QColor c = image.pixelColor(column, row);
      if (c.red() == c.green() && c.green() == c.blue() && c.red() < 250 && c != zeroLine)
        ++(row < middle ? above : below);
    }
  EXPECT_GT(above, 500);
  EXPECT_LT(below, above / 20);
}

// The dendrogram and the morphospace share their frame (the left axis, its
// title and the legend): each is written byte for byte as recorded in
// testdata, in both vector formats.
TEST_F(PlotFiles, DendrogramAndMorphospaceDrawAsRecorded) {
  ObjectGroups groups;
  groups.labels = {"ovate",
                   "a group with a name too long for the legend's room, even where the legend "
                   "widens for a species' whole name"};
  groups.group = {0, 0, 0, 1, 1, 1};
  groups.sizes = {3, 3};
  Eigen::MatrixXd data(6, 2);
  data << -1, 0, -1.2, 0.3, -0.8, -0.2, 1, 0.1, 1.1, -0.3, 0.9, 0.2;
  const ClusterTree tree = ClusterObjects(data, Linkage::Ward);
  Dendrogram dendrogram;
  dendrogram.tree = &tree;
  dendrogram.names = {"ovate_1", "ovate_2", "ovate_3", "long_4", "long_5", "long_6"};
  dendrogram.groups = &groups;
  dendrogram.clusters = 2;
  dendrogram.heightTitle = "height (Ward, PC1 to PC2)";
  Morphospace space;
  space.xTitle = "PC1 (70.0 %)";
  space.yTitle = "PC2 (20.0 %)";
  for (int i = 0; i < 6; ++i) space.points.push_back({data(i, 0), data(i, 1)});
  space.groups = &groups;
  const struct {
    const char* name;
    QSizeF canvas;
    std::function<void(QPainter&)> draw;
  } kPlots[] = {
      {"dendrogram", DendrogramCanvas(dendrogram),
       [&](QPainter& p) { DrawDendrogram(p, dendrogram); }},
      {"morphospace", MorphospaceCanvas(space), [&](QPainter& p) { DrawMorphospace(p, space); }},
  };
  for (const auto& plot : kPlots)
    for (const char* extension : {".svg", ".pdf"}) {
      const std::string name = std::string(plot.name) + extension;
      SCOPED_TRACE(name);
      const fs::path path = folder_.path() / name;
      ASSERT_TRUE(WritePlot(path, plot.canvas, plot.draw).ok());
      const fs::path recorded = SourcePath("plots/testdata/" + name);
      EXPECT_TRUE(WithoutCreationDate(ReadWholeFile(path)) ==
                  WithoutCreationDate(ReadWholeFile(recorded)))
          << "differs from " << recorded;
    }
}

}  // namespace
}  // namespace tellix
