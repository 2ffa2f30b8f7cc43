#include "shell/main_window/splash_form.h"

#include <gtest/gtest.h>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <set>
#include <vector>

#include "core/build_constants.h"

namespace {

struct TWrittenText {
  QString text;
  QRectF place;
};

// A device that keeps what is written on it, each text with the place it takes.
class TTextRecorder : public QPaintDevice {
 public:
  explicit TTextRecorder(QSize size) : size_(size), engine_(texts) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  std::vector<TWrittenText> texts;

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      case PdmNumColors: return INT_MAX;
      default: return 96;  // dots per inch, logical and physical
    }
  }

 private:
  class TEngine : public QPaintEngine {
   public:
    explicit TEngine(std::vector<TWrittenText>& texts) : QPaintEngine(AllFeatures), texts_(texts) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
      const QRectF local(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
      texts_.push_back({item.text(), painter()->transform().mapRect(local)});
    }
    Type type() const override { return User; }

   private:
    std::vector<TWrittenText>& texts_;
  };

  QSize size_;
  mutable TEngine engine_;
};

}  // namespace

TEST(SplashForm, OnePictureOfItsOwnSizeOnTopWithoutBorder) {
  const QImage picture = fnDrawSplashPicture();
  EXPECT_EQ(picture.size(), QSize(kSplashWidth, kSplashHeight));
  EXPECT_EQ(picture.depth(), 24);
  std::set<QRgb> colours;
  for (int y = 0; y < picture.height(); y += 7)
    for (int x = 0; x < picture.width(); x += 7) colours.insert(picture.pixel(x, y));
  EXPECT_GT(colours.size(), 50u) << "a drawn picture, not a plain fill";

  TfrmSplashForm splash;
  EXPECT_EQ(splash.size(), QSize(kSplashWidth, kSplashHeight));
  EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
  splash.showPainted();
  EXPECT_EQ(splash.grab().toImage().convertToFormat(QImage::Format_RGB888), picture);
}

// The splash and the About box's picture name the program as every caption
// does, the whole title inside the picture.
TEST(SplashForm, ThePicturesWriteTheWholeTitle) {
  const struct {
    const char* picture;
    QSize size;
    void (*paint)(QPainter&, QSize);
  } pictures[] = {
      {"splash", {kSplashWidth, kSplashHeight}, [](QPainter& painter, QSize) { fnPaintSplashPicture(painter); }},
      {"product",
       {103, 148},
       [](QPainter& painter, QSize size) { fnPaintProductPicture(painter, size.width(), size.height()); }},
  };
  for (const auto& each : pictures) {
    SCOPED_TRACE(each.picture);
    TTextRecorder device(each.size);
    {
      QPainter painter(&device);
      each.paint(painter, each.size);
    }
    const QString title = QString::fromLatin1(build::kTitle);
    const auto written = std::find_if(device.texts.begin(), device.texts.end(),
                                      [&](const TWrittenText& text) { return text.text == title; });
    ASSERT_NE(written, device.texts.end()) << "the title is not written";
    EXPECT_TRUE(QRectF(QPointF(0, 0), each.size).contains(written->place))
        << written->place.x() << "," << written->place.y() << " " << written->place.width() << "x"
        << written->place.height();
  }
}
