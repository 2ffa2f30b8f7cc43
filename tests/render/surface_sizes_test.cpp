// The pictures follow the window's size on pixels kept from size to size.
// What a larger size left on them never shows: where a picture shows more
// than it did, it is black (the window picture all over) until drawn. The
// table keeps the height it grew to until it needs it no more.
#include <string>
#include <vector>

#include "render_fixture.h"

namespace {

constexpr QRgb kBlack = 0xff000000u;

class SurfaceSizesTest : public TRenderFixture {
 protected:
  // Where a picture differs from one of the given size that keeps the
  // colour `kept` within `keptRect` and is black elsewhere.
  static std::string misfit(const char* name, const QImage& image, const QSize& size, const QRect& keptRect,
                            QRgb kept) {
    if (image.size() != size)
      return std::string(name) + " is " + std::to_string(image.width()) + "x" + std::to_string(image.height()) + "; ";
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x)
        if (at(image, x, y) != (keptRect.contains(x, y) ? kept : kBlack))
          return std::string(name) + " at " + std::to_string(x) + "," + std::to_string(y) + "; ";
    return "";
  }
};

// Each size is painted over in a colour of its own, as the table drawn
// there; the next size shows none of an earlier, larger size's colours.
TEST_F(SurfaceSizesTest, ANewSizeShowsNothingALargerSizeLeft) {
  struct TCase {
    const char* what;
    std::vector<QSize> sizes;  // after the fixture's 200 x 200
  };
  const TCase cases[] = {
      {"shrunk and grown back", {{120, 90}, {200, 200}}},
      {"shrunk and grown back part way", {{60, 50}, {150, 170}}},
      {"wider and shorter, then narrower and taller", {{260, 80}, {90, 240}}},
      {"grown past its pixels after a shrink", {{100, 100}, {320, 300}, {150, 120}, {310, 280}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    for (QImage* picture : {&FormImage, &TableBuffer, &BackgroundBitmap}) picture->fill(kBlue);
    QSize before(200, 200);
    QRgb colour = kBlue;
    for (size_t step = 0; step < c.sizes.size(); ++step) {
      const QSize size = c.sizes[step];
      fnSizeSurfaces(size.width(), size.height());
      const QRect kept = QRect(QPoint(0, 0), before) & QRect(QPoint(0, 0), size);
      EXPECT_EQ(misfit("window", FormImage, size, QRect(), 0) + misfit("buffer", TableBuffer, size, kept, colour) +
                    misfit("background", BackgroundBitmap, size, kept, colour),
                "")
          << "step " << step;
      colour = 0xff000000u | (0x203040u * static_cast<QRgb>(step + 2));
      for (QImage* picture : {&FormImage, &TableBuffer, &BackgroundBitmap}) picture->fill(colour);
      before = size;
    }
  }
}

// The buffer and the background keep the height a taller table grew to as
// the window changes, and drop it with the table's growth.
TEST_F(SurfaceSizesTest, TheTableKeepsItsHeightUntilItNeedsItNoMore) {
  struct TStep {
    const char* what;
    void (*act)();
    QSize window;
    QSize table;
  };
  const TStep steps[] = {
      {"grown below the window", [] { fnGrowSurfacesTo(500); }, {200, 200}, {200, 500}},
      {"a narrower, shorter window", [] { fnSizeSurfaces(150, 120); }, {150, 120}, {150, 500}},
      {"a window taller than the table", [] { fnSizeSurfaces(180, 600); }, {180, 600}, {180, 600}},
      {"the window shorter again", [] { fnSizeSurfaces(180, 300); }, {180, 300}, {180, 500}},
      {"the growth no longer needed", [] { fnFitSurfacesToWindow(TUncovered::Black); }, {180, 300}, {180, 300}},
      {"a window taller, then shorter",
       [] {
         fnSizeSurfaces(180, 400);
         fnSizeSurfaces(180, 300);
       },
       {180, 300},
       {180, 300}},
      {"grown again", [] { fnGrowSurfacesTo(450); }, {180, 300}, {180, 450}},
      {"a fresh table", [] { fnResetSurfaces(180, 300); }, {180, 300}, {180, 300}},
  };
  for (const TStep& step : steps) {
    step.act();
    EXPECT_EQ(FormImage.size(), step.window) << step.what;
    EXPECT_EQ(TableBuffer.size(), step.table) << step.what;
    EXPECT_EQ(BackgroundBitmap.size(), step.table) << step.what;
  }
}

// The background keeps what its painter noted where a resize leaves the
// pixels in place or copies them, and nothing once anything else wrote on it.
TEST_F(SurfaceSizesTest, TheBackgroundKeepsWhatItsPainterNotedUntilAnotherWrite) {
  struct TStep {
    const char* what;
    void (*act)();
    QRect kept;
  };
  const TStep steps[] = {
      {"noted", [] { fnNoteBackgroundPainted(BackgroundBitmap.rect()); }, {0, 0, 200, 200}},
      {"shrunk", [] { fnSizeSurfaces(120, 90, TUncovered::Redrawn); }, {0, 0, 120, 90}},
      {"grown back within its pixels", [] { fnSizeSurfaces(200, 200, TUncovered::Redrawn); }, {0, 0, 120, 90}},
      {"grown, what it uncovers black", [] { fnSizeSurfaces(400, 400); }, {0, 0, 120, 90}},
      {"noted again", [] { fnNoteBackgroundPainted(BackgroundBitmap.rect()); }, {0, 0, 400, 400}},
      {"painted by another", [] { BackgroundBitmap.setPixel(5, 5, kBlue); }, {}},
      {"noted in part", [] { fnNoteBackgroundPainted(QRect(0, 0, 500, 100)); }, {0, 0, 400, 100}},
      {"taller", [] { fnGrowSurfacesTo(600); }, {0, 0, 400, 100}},
      {"a fresh table", [] { fnResetSurfaces(300, 300); }, {}},
      {"noted, then replaced",
       [] {
         fnNoteBackgroundPainted(BackgroundBitmap.rect());
         BackgroundBitmap = QImage(300, 300, QImage::Format_RGB32);
       },
       {}},
  };
  for (const TStep& step : steps) {
    step.act();
    EXPECT_EQ(fnBackgroundKept(), step.kept) << step.what;
  }
}

}  // namespace
