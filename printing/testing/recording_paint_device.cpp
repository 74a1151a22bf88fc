/*
 * Puts a paint engine under QPainter that keeps drawing calls in lists instead of making pixels.
 * QPainter fetches the engine through paintEngine(), learns size and resolution from metric(), and
 * then sends its primitives to the engine, which appends them in drawing order. The device's
 * accessors return references to the engine's own lists, so they live as long as the device and
 * grow with later drawing. Nothing clears the lists: painting twice on one device leaves both
 * results in them.
 */
#include "printing/testing/recording_paint_device.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

namespace tellix {

class RecordingPaintDevice::Engine : public QPaintEngine {
 public:
  // AllFeatures tells QPainter that the engine can do everything, so it does not emulate features
  // by breaking primitives up into other calls.
  explicit Engine(const QPaintDevice* device) : QPaintEngine(AllFeatures), device_(device) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  // State changes need no handling, because the pen is read from the painter when a polyline
  // arrives.
  void updateState(const QPaintEngineState&) override {}
  Type type() const override { return User; }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

  void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
    // Only open polylines are recorded; closed and filled polygons leave no trace.
    if (mode != PolylineMode) return;
    // The pen is copied now, since the painter may have another one by the next call.
    polylines.push_back({std::vector<QPoint>(points, points + count), painter()->pen()});
  }
  // Points are rounded to whole pixels and passed to the integer overload, so both kinds of call
  // land in one list under the same mode rule.
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    std::vector<QPoint> rounded;
    for (int i = 0; i < count; ++i) rounded.push_back(points[i].toPoint());
    drawPolygon(rounded.data(), count, mode);
  }
  void drawPoints(const QPointF* p, int count) override {
    for (int i = 0; i < count; ++i) points.push_back(p[i].toPoint());
  }
  void drawPoints(const QPoint* p, int count) override {
    points.insert(points.end(), p, p + count);
  }
  // The ascent is measured against this device, so a font given in points gets the pixel height
  // that dpi_ implies.
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    const QFont font = item.font();
    texts.push_back(
        {item.text(), p, font, QFontMetrics(font, const_cast<QPaintDevice*>(device_)).ascent()});
  }

  std::vector<RecordedPolyline> polylines;
  std::vector<RecordedText> texts;
  std::vector<QPoint> points;

 private:
  const QPaintDevice* device_;
};

// The engine receives a device still under construction, which works because its constructor only
// stores the pointer.
RecordingPaintDevice::RecordingPaintDevice(int width, int height, int dpi)
    : width_(width), height_(height), dpi_(dpi), engine_(std::make_unique<Engine>(this)) {}

// Defined here, where Engine is a complete type, because unique_ptr needs that to delete it.
RecordingPaintDevice::~RecordingPaintDevice() = default;

QPaintEngine* RecordingPaintDevice::paintEngine() const {
  return engine_.get();
}

const std::vector<RecordedPolyline>& RecordingPaintDevice::polylines() const {
  return engine_->polylines;
}

const std::vector<RecordedText>& RecordingPaintDevice::texts() const {
  return engine_->texts;
}

const std::vector<QPoint>& RecordingPaintDevice::points() const {
  return engine_->points;
}

int RecordingPaintDevice::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth:
      return width_;
    case PdmHeight:
      return height_;
    case PdmWidthMM:
      // Pixels to millimetres at 25.4 per inch, fraction dropped: 4960 pixels at 600 dpi give 209.
      return static_cast<int>(width_ * 25.4 / dpi_);
    case PdmHeightMM:
      return static_cast<int>(height_ * 25.4 / dpi_);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      // Logical and physical resolution agree, so fonts in points scale with the dpi the test
      // chose.
      return dpi_;
    default:
      return QPaintDevice::metric(metric);
  }
}

}  // namespace tellix
