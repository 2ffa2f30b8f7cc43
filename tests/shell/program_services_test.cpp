// The program's own front end: every slot the engine reaches is filled by
// the window, and the close takes them all back.
#include "shell/program_services.h"

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "app/front_end.h"
#include "engine/ports/special_hooks.h"
#include "render/shown_game_fixture.h"
#include "render/table_widget.h"
#include "shell/main_window/main_window.h"
#include "special/special_games.h"

namespace {

using ProgramServicesTest = TShownGameFixture;

TEST_F(ProgramServicesTest, TheWindowFillsEverySlotAndTheCloseEmptiesThem) {
  fnStopFrontEnd();
  {
    TProgramServices services;
    TfrmMain window;
    services.connectWindow(&window, window.table());
    EXPECT_EQ(fnUnfilledSlots(TFrontEnd{}), std::vector<TSlot>{});
    EXPECT_EQ(typeid(fnSpecialGames()), typeid(TSpecialGames));
  }
  EXPECT_EQ(fnUnfilledSlots(TFrontEnd{}), std::vector<TSlot>(std::begin(kAllSlots), std::end(kAllSlots)));
}

}  // namespace
