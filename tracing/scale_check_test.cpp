// The scale check on drawn shapes, each traced as the first object of its
// picture.
#include "tracing/scale_check.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTransform>

#include "formats/files/private_folder.h"
#include "tracing/file_route.h"
#include "tracing/image_trace.h"
#include "tracing/testing/test_pictures.h"

namespace tellix {
namespace {

using namespace test_pictures;

enum class Shape { Rectangle, Ellipse };

// A dark shape of w x h pixels turned by `degrees` about the middle of a
// light picture.
QImage Drawn(Shape shape, double w, double h, double degrees) {
  // The largest half diagonal among the cases is about 57 pixels, that of the 80 x 80 square, so a
  // shape centred at (100, 100) stays clear of the picture's border at any angle.
  QImage image(200, 200, QImage::Format_RGB888);
  image.fill(QColor(kBackground, kBackground, kBackground));
  QPainter painter(&image);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(kObject, kObject, kObject));
  // The move comes before the turn, so that the shape turns about its own middle. The other way
  // round, the move itself would be turned, and the shape would swing about the picture's top left
  // corner.
  painter.translate(100, 100);
  painter.rotate(degrees);
  const QRectF rect(-w / 2, -h / 2, w, h);
  if (shape == Shape::Rectangle)
    painter.drawRect(rect);
  else
    painter.drawEllipse(rect);
  return image;
}

TEST(ScaleCheck, TakesRectanglesOfTheScalesSidesTurnedAnyWayAndNothingElse) {
  FileRoute route;
  ASSERT_TRUE(route.files().ok());
  PrivateFolder folder("tellix_scale_test_");
  // Sizes are compared as the ratio of the longer to the shorter side: a 30 x 30 scale takes a
  // square of 80 pixels, and 20 x 10 takes a shape 50 wide and 100 high. A disc fills pi / 4 of
  // the square round it, about 78.5 %, hence the 79 % expected.
  const struct {
    const char* name;
    Shape shape;
    double w, h, degrees;
    int sizeX, sizeY;
    const char* fault;  // empty when the shape is taken
  } cases[] = {
      {"square", Shape::Rectangle, 80, 80, 0, 30, 30, ""},
      {"square turned 30 degrees", Shape::Rectangle, 80, 80, 30, 30, 30, ""},
      {"square turned 45 degrees", Shape::Rectangle, 60, 60, 45, 10, 10, ""},
      {"2 : 1 upright, either way round", Shape::Rectangle, 50, 100, 0, 20, 10, ""},
      {"2 : 1 turned 20 degrees", Shape::Rectangle, 100, 50, 20, 10, 20, ""},
      {"disc", Shape::Ellipse, 90, 90, 0, 30, 30, "it fills 79 % of the rectangle round it"},
      {"ellipse", Shape::Ellipse, 100, 50, 10, 20, 10, "it fills 77 % of the rectangle round it"},
      {"2 : 1 for a square", Shape::Rectangle, 100, 50, 0, 30, 30,
       "its sides are 2.00 : 1, not 1.00 : 1"},
      {"square for 3 : 2", Shape::Rectangle, 80, 80, 15, 30, 20,
       "its sides are 1.00 : 1, not 1.50 : 1"},
  };
  TraceSettings settings;
  settings.channel = 1;
  settings.openings = 0;
  settings.scale = ScalePlace::First;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    settings.scaleSizeX = c.sizeX;
    settings.scaleSizeY = c.sizeY;
    const ImageTrace trace = TraceImage(
        route, Save(Drawn(c.shape, c.w, c.h, c.degrees), folder.path() / "shape.png"), settings);
    // A refused scale is no failure of the trace: `failure` stays empty for every case, and the
    // refusal shows in `scaleFound` and `scaleFault`.
    ASSERT_EQ(trace.failure, "");
    EXPECT_EQ(trace.scaleFound, std::string(c.fault).empty());
    EXPECT_EQ(trace.scaleFault, std::string(c.fault).empty()
                                    ? ""
                                    : "the first object is no " + std::to_string(c.sizeX) + " x " +
                                          std::to_string(c.sizeY) + " scale: " + c.fault);
  }
}

}  // namespace
}  // namespace tellix
