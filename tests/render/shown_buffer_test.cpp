// The window shows the buffer by copying only what changed: after any mix of
// paints, showing the changes leaves the window picture equal to the buffer's
// visible part, as a copy of the whole buffer would.
#include "render/card_painter.h"
#include "render/table_background.h"
#include "render_fixture.h"

namespace {

class ShownBufferTest : public TRenderFixture {
 protected:
  void SetUp() override {
    TRenderFixture::SetUp();
    fnGrowSurfacesTo(400);
    // Rows of their own colour, so a copy from the wrong place shows.
    for (int y = 0; y < TableBuffer.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(TableBuffer.scanLine(y));
      for (int x = 0; x < TableBuffer.width(); ++x) row[x] = 0xff000000u | static_cast<QRgb>(y * 0x010203);
    }
    fnCopyBufferToForm();
  }

  static bool windowShowsBuffer() {
    return FormImage == TableBuffer.copy(0, MainGame.m_ScrollOffset, FormImage.width(), FormImage.height());
  }
};

TEST_F(ShownBufferTest, TheWindowEndsEqualToTheBuffer) {
  struct Case {
    const char* what;
    void (*paint)();
  };
  const Case cases[] = {
      {"a card on the buffer", [] { fnDrawCardAt(1, 20, 30, pkTableau, 0, TCanvas::buffer(), false, 0); }},
      {"a card on the window alone", [] { fnDrawCardBack(50, 60, CardHeight, TCanvas::window(), false); }},
      {"a picture into the buffer",
       [] {
         fnBlit(CardBackBitmap, CardRect, TableBuffer, {120, 10});
       }},
      {"the background on the buffer", [] { fnDrawBackgroundRect(TCanvas::buffer(), QRect(5, 5, 30, 30)); }},
      {"a scrolled table", [] { MainGame.m_ScrollOffset = 40; }},
      {"a scrolled table painted",
       [] {
         MainGame.m_ScrollOffset = 25;
         fnDrawCardAt(2, 90, 100, pkTableau, 0, TCanvas::buffer(), false, 0);
       }},
      {"a window of another size", [] { fnSizeSurfaces(180, 190); }},
  };
  for (const Case& c : cases) {
    SetUp();
    c.paint();
    EXPECT_FALSE(windowShowsBuffer()) << c.what << ": the case changes nothing";
    fnShowBufferChanges();
    EXPECT_TRUE(windowShowsBuffer()) << c.what;
    MainGame.m_ScrollOffset = 0;
  }
}

// Several redraws before the window is shown add up.
TEST_F(ShownBufferTest, ChangesAddUpUntilShown) {
  fnDrawCardAt(1, 10, 10, pkTableau, 0, TCanvas::buffer(), false, 0);
  fnDrawCardBack(150, 120, CardHeight, TCanvas::buffer(), false);
  fnShowBufferChanges();
  EXPECT_TRUE(windowShowsBuffer());
  fnShowBufferChanges();
  EXPECT_TRUE(windowShowsBuffer());
}

}  // namespace
