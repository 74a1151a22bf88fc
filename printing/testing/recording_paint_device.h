// A paint device for tests that records what is drawn on it instead of
// drawing pixels: every polyline with the pen it was drawn with, every
// point, and every text with its font and baseline position. Its size and resolution are
// chosen by the test, so preview and printer targets can both be measured.
#pragma once

#include <memory>
#include <vector>

#include <QFont>
#include <QPaintDevice>
#include <QPen>
#include <QPoint>
#include <QString>

namespace tellix {

struct RecordedPolyline {
  std::vector<QPoint> points;
  QPen pen;
};

struct RecordedText {
  QString text;
  QPointF baseline;  // the left end of the text's baseline
  QFont font;
  int ascent = 0;  // of the font on this device, to find the top of the line
};

class RecordingPaintDevice : public QPaintDevice {
 public:
  RecordingPaintDevice(int width, int height, int dpi);
  ~RecordingPaintDevice() override;

  QPaintEngine* paintEngine() const override;

  const std::vector<RecordedPolyline>& polylines() const;
  const std::vector<RecordedText>& texts() const;
  const std::vector<QPoint>& points() const;  // drawn as points

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  class Engine;
  int width_;
  int height_;
  int dpi_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace tellix
