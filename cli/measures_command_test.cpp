// tellix measures on shapes of known size, drawn at two scales with a
// 30 x 30 mm scale square and traced by tellix trace.
#include "cli/measures_command.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <functional>
#include <numbers>

#include "cli/trace_command.h"
#include "test_support/chain_files.h"
#include "test_support/command_test.h"
#include "test_support/csv_table.h"
#include "test_support/whole_file.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;
constexpr double kPi = std::numbers::pi;

// A shape in millimetres about its centre, with what it measures.
struct Shape {
  const char* name;
  std::function<bool(double x, double y)> inside;
  double area, perimeter, width, height, elongation;
};

// The point (x, y) turned back by `degrees`.
std::pair<double, double> Unturned(double x, double y, double degrees) {
  const double t = degrees * kPi / 180, c = std::cos(t), s = std::sin(t);
  return {c * x + s * y, -s * x + c * y};
}

Shape Square(const char* name, double side, double degrees) {
  const double t = degrees * kPi / 180, box = side * (std::cos(t) + std::sin(t));
  return {name,
          [=](double x, double y) {
            const auto [u, v] = Unturned(x, y, degrees);
            return std::fabs(u) <= side / 2 && std::fabs(v) <= side / 2;
          },
          side * side,
          4 * side,
          box,
          box,
          1};
}

// The axis ratio of the first harmonic of the ellipse with semi-axes a and
// b, taken along its arc length: the Fourier sums of x(s) and y(s) over a
// fine polygon. It lies below a / b, since the arc length runs fastest at
// the ends of the minor axis.
double FirstHarmonicRatio(double a, double b) {
  constexpr int kPoints = 20000;
  std::vector<double> x(kPoints + 1), y(kPoints + 1), s(kPoints + 1, 0);
  for (int i = 0; i <= kPoints; ++i) {
    x[i] = a * std::cos(2 * kPi * i / kPoints);
    y[i] = b * std::sin(2 * kPi * i / kPoints);
    if (i > 0) s[i] = s[i - 1] + std::hypot(x[i] - x[i - 1], y[i] - y[i - 1]);
  }
  double ax = 0, bx = 0, cy = 0, dy = 0;
  for (int i = 1; i <= kPoints; ++i) {
    const double phase = kPi * (s[i] + s[i - 1]) / s[kPoints], ds = s[i] - s[i - 1];
    const double mx = (x[i] + x[i - 1]) / 2, my = (y[i] + y[i - 1]) / 2;
    ax += mx * std::cos(phase) * ds;
    bx += mx * std::sin(phase) * ds;
    cy += my * std::cos(phase) * ds;
    dy += my * std::sin(phase) * ds;
  }
  // x and y are even and odd in s, so the harmonic's axes are ax and dy.
  (void)bx;
  (void)cy;
  return std::fabs(ax / dy);
}

Shape Ellipse(const char* name, double a, double b, double degrees) {
  const double h = (a - b) * (a - b) / ((a + b) * (a + b));  // Ramanujan's perimeter
  const double t = degrees * kPi / 180;
  return {name,
          [=](double x, double y) {
            const auto [u, v] = Unturned(x, y, degrees);
            return (u / a) * (u / a) + (v / b) * (v / b) <= 1;
          },
          kPi * a * b,
          kPi * (a + b) * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h))),
          2 * std::hypot(a * std::cos(t), b * std::sin(t)),
          2 * std::hypot(a * std::sin(t), b * std::cos(t)),
          FirstHarmonicRatio(a, b)};
}

const Shape kShapes[] = {
    {"disc", [](double x, double y) { return x * x + y * y <= 20 * 20; }, kPi * 400, 2 * kPi * 20,
     40, 40, 1},
    Square("square", 40, 0),
    Square("square-30", 40, 30),
    Square("square-45", 40, 45),
    Ellipse("ellipse", 30, 15, 0),
    Ellipse("ellipse-30", 30, 15, 30),
};

constexpr int kScaleMillimetres = 30;  // the tracer's default scale size

// A light picture with a dark scale square of 30 mm at the top and the
// shape below it, drawn at `perMillimetre` pixels per millimetre (pixel
// centres inside the shape are dark).
QImage Drawing(const Shape& shape, int perMillimetre) {
  const int scale = kScaleMillimetres * perMillimetre, size = 70 * perMillimetre;
  QImage image(size, size + scale + 20, QImage::Format_RGB888);
  image.fill(qRgb(210, 210, 210));
  for (int y = 5; y < 5 + scale; ++y)
    for (int x = 10; x < 10 + scale; ++x) image.setPixel(x, y, qRgb(40, 40, 40));
  const double cx = size / 2.0, cy = scale + 20 + size / 2.0;
  for (int y = scale + 15; y < image.height(); ++y)
    for (int x = 0; x < size; ++x)
      if (shape.inside((x + 0.5 - cx) / perMillimetre, (cy - y - 0.5) / perMillimetre))
        image.setPixel(x, y, qRgb(40, 40, 40));
  return image;
}

class MeasuresCommand : public CommandTest {
 protected:
  void SetUp() override { PrivateTemp(); }
};

TEST_F(MeasuresCommand, ShapesOfKnownSizeMeasureTheirSizeAtEveryScale) {
  const fs::path images = folder_.path() / "Formen in mm";
  fs::create_directory(images);
  for (const int perMillimetre : {2, 4})
    for (const Shape& shape : kShapes)
      Drawing(shape, perMillimetre)
          .save(QString::fromStdString(
              (images / (std::string(shape.name) + "@" + std::to_string(perMillimetre) + ".png"))
                  .string()));
  const fs::path chains = folder_.path() / "shapes.chc", table = folder_.path() / "maße.csv";
  ASSERT_EQ(
      Run(RunTrace, {images.string(), "-o", chains.string(), "--open", "0", "--threshold", "128"}),
      0)
      << err_.str();
  ASSERT_EQ(Run(RunMeasures, {chains.string(), "-o", table.string()}), 0) << err_.str();
  EXPECT_EQ(out_.str(),
            "tellix measures: 12 objects of " + chains.string() + " -> " + table.string() + "\n");

  const auto rows = ReadCsvTable(table);
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"name", "area_px", "area_mm2", "perimeter_px",
                                               "perimeter_mm", "centroid_size_px",
                                               "centroid_size_mm", "circularity", "elongation",
                                               "width_px", "width_mm", "height_px", "height_mm"}));
  std::size_t row = 1;
  // The folder's images in name order: "ellipse-30@2" before "ellipse@2".
  std::vector<std::pair<std::string, std::pair<const Shape*, int>>> drawings;
  for (const Shape& shape : kShapes)
    for (const int perMillimetre : {2, 4})
      drawings.push_back(
          {std::string(shape.name) + "@" + std::to_string(perMillimetre), {&shape, perMillimetre}});
  std::sort(drawings.begin(), drawings.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [image, drawn] : drawings) {
    const auto [shape, perMillimetre] = drawn;
    const std::vector<std::string>& r = rows[row++];
    SCOPED_TRACE(r[0]);
    ASSERT_EQ(r.size(), 13u);
    EXPECT_EQ(r[0], image + "_1");
    const auto value = [&](int column) { return std::stod(r[column]); };
    const auto expectWithin = [](double measured, double known, double share) {
      EXPECT_NEAR(measured, known, share * known);
    };
    expectWithin(value(2), shape->area, 0.02);
    expectWithin(value(1), shape->area * perMillimetre * perMillimetre, 0.02);
    expectWithin(value(4), shape->perimeter, 0.03);
    expectWithin(value(3), shape->perimeter * perMillimetre, 0.03);
    expectWithin(value(7), 4 * kPi * shape->area / (shape->perimeter * shape->perimeter), 0.02);
    expectWithin(value(8), shape->elongation, 0.03);
    expectWithin(value(10), shape->width, 0.02);
    expectWithin(value(12), shape->height, 0.02);
    EXPECT_NEAR(value(6), value(5) / perMillimetre, 1e-3 * value(6));
  }
  // A disc's centroid size is its radius.
  EXPECT_NEAR(std::stod(rows[1][6]), 20, 0.4);
}

TEST_F(MeasuresCommand, GroupsFromATableAndRecordsThatCannotBeMeasured) {
  const fs::path chains = folder_.path() / "leaves.chc", table = folder_.path() / "t.csv";
  ChainRecord badArea = TestObject("b_1", ChainRuns({{0, 4}, {2, 4}, {4, 4}, {6, 4}}));
  badArea.info[3] = "many";
  WriteChainFile(chains, {TestObject("a_1", ChainRuns({{0, 9}, {2, 9}, {4, 9}, {6, 9}})), badArea,
                          TestObject("c_1", ChainRuns({{0, 4}, {2, 4}, {4, 4}, {6, 4}}))});
  WriteWholeFile(table, "name,species\r\na_1,\"Quercus robur\"\r\nz_1,x\r\n");
  const fs::path csv = folder_.path() / "m.csv";
  EXPECT_EQ(Run(RunMeasures, {chains.string(), "-o", csv.string(), "--table", table.string()}), 1);
  EXPECT_EQ(err_.str(), "tellix measures: " + chains.string() +
                            ": record 2 (b_1): the area \"many\" is no pixel count\n"
                            "tellix measures: warning: 1 object of " +
                            chains.string() + " has no species in " + table.string() +
                            " and is left out: c_1\n"
                            "tellix measures: warning: 1 row of " +
                            table.string() + " names no object of " + chains.string() + ": z_1\n");
  EXPECT_EQ(out_.str(), "tellix measures: 2 objects of " + chains.string() + " -> " + csv.string() +
                            ", 1 skipped\n");
  const auto rows = ReadCsvTable(csv);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][1], "group");
  // A square of 10 x 10 pixels (its area token says 30) without a scale:
  // no millimetres.
  EXPECT_EQ(rows[1],
            (std::vector<std::string>{"a_1", "Quercus robur", "30", "", rows[1][4], "", rows[1][6],
                                      "", rows[1][8], rows[1][9], "10", "", "10", ""}));
  EXPECT_NEAR(std::stod(rows[1][9]), 1, 1e-12);
  EXPECT_EQ(rows[2][1], "");
  // A table that groups none of them is named; the measures are written.
  WriteWholeFile(table, "name,species\r\nz_1,x\r\n");
  EXPECT_EQ(Run(RunMeasures, {chains.string(), "-o", csv.string(), "--table", table.string()}), 1);
  EXPECT_NE(err_.str().find("tellix measures: warning: " + chains.string() +
                            ": no object has a group in " + table.string() + "\n"),
            std::string::npos)
      << err_.str();
  EXPECT_EQ(ReadCsvTable(csv).size(), 3u);

  // A file cut inside a record replaces nothing.
  WriteWholeFile(chains, "a_1 1 2 0 30 0 0 2");
  EXPECT_EQ(Run(RunMeasures, {chains.string(), "-o", csv.string()}), 1);
  EXPECT_EQ(err_.str(),
            "tellix measures: " + chains.string() +
                ": record 1 (a_1): line 1: expected the terminator -1 of the chain, not the "
                "end of the file; " +
                csv.string() + " is left as it is\n");
  EXPECT_EQ(ReadCsvTable(csv).size(), 3u);
}

}  // namespace
}  // namespace tellix
