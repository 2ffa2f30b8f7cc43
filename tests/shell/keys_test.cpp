// The keys of the main window: the menu's shortcuts repeated while the menu
// bar is hidden, and the table's character keys.
#include <QAction>
#include <QMenuBar>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "engine/rules/rule_params.h"
#include "shell/main_window/key_hooks.h"

namespace {

class KeysTest : public TMainWindowFixture {
 protected:
  void SetUp() override {
    TMainWindowFixture::SetUp();
    for (const char* name : {"mnuNew", "mnuOpen", "mnuRestartGame", "mnuSelect", "mnuSave", "mnuUndo", "mnuRedo",
                             "mnuAddFavorites", "mnuOrganizeFavorite", "mnuRandomFavorites", "mnuRules"})
      window_->connectCommand(name, [this, name] { ran_.push_back(name); });
    // A deal on the table, which Save needs.
    startGame(0);
    // As after a move and an undo: each has a step to take.
    for (const char* name : {"mnuUndo", "mnuRedo"}) window_->setCommandEnabled(name, true);
  }
  std::vector<std::string> ran_;
};

TEST_F(KeysTest, ShortcutKeyRunsTheFirstMatchingRow) {
  struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* runs;  // nullptr: nothing runs
  } const cases[] = {
      {Qt::Key_F2, Qt::NoModifier, "mnuNew"},
      {Qt::Key_F2, Qt::ShiftModifier, "mnuNew"},
      {Qt::Key_F2, Qt::ControlModifier, "mnuRestartGame"},
      {Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier, "mnuRestartGame"},
      {Qt::Key_F12, Qt::ControlModifier, "mnuOpen"},
      {Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier, "mnuSave"},
      {Qt::Key_F12, Qt::NoModifier, nullptr},
      {Qt::Key_F3, Qt::ShiftModifier, "mnuSelect"},
      {Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier, "mnuRandomFavorites"},
      {Qt::Key_F, Qt::ControlModifier, "mnuOrganizeFavorite"},
      {Qt::Key_A, Qt::ControlModifier, "mnuAddFavorites"},
      {Qt::Key_Z, Qt::ControlModifier, "mnuUndo"},
      {Qt::Key_Z, Qt::NoModifier, nullptr},
      {Qt::Key_Y, Qt::ControlModifier, "mnuRedo"},
      {Qt::Key_M, Qt::NoModifier, nullptr},
      {Qt::Key_F1, Qt::NoModifier, "mnuRules"},
  };
  for (const auto& c : cases) {
    ran_.clear();
    window_->ShortcutKey(c.key, c.modifiers);
    const std::vector<std::string> expected = c.runs ? std::vector<std::string>{c.runs} : std::vector<std::string>{};
    EXPECT_EQ(ran_, expected) << c.key << " " << c.modifiers.toInt();
  }
}

TEST_F(KeysTest, ShortcutOfADisabledCommandRunsNothing) {
  for (const char* name : {"mnuRestartGame", "mnuUndo"}) window_->setCommandEnabled(name, false);
  for (int key : {Qt::Key_F2, Qt::Key_Z}) {
    ran_.clear();
    EXPECT_TRUE(window_->ShortcutKey(key, Qt::ControlModifier));
    EXPECT_TRUE(ran_.empty()) << key;
  }
}

TEST_F(KeysTest, EscLeavesFullScreenOnlyWhileItIsOn) {
  window_->show();
  window_->tableKeyPress(QChar(27));
  EXPECT_FALSE(window_->fullScreen());
  window_->mnuFullScreenClick();
  ASSERT_TRUE(window_->fullScreen());
  window_->tableKeyPress(QChar(27));
  EXPECT_FALSE(window_->fullScreen());
  EXPECT_FALSE(window_->action("mnuFullScreen")->isChecked());
}

TEST_F(KeysTest, SpaceHidesThePileTipAndStillPressesTheStock) {
  std::vector<std::string> calls;
  bool tipShown = true;
  KeyHooks.pileTipShown = [&] { return tipShown; };
  KeyHooks.hidePileTips = [&] {
    calls.push_back("hide");
    tipShown = false;
  };
  KeyHooks.pressStock = [&] { calls.push_back("stock"); };
  window_->tableKeyPress(' ');
  window_->tableKeyPress('x');
  EXPECT_EQ(calls, (std::vector<std::string>{"hide", "stock"}));
  KeyHooks = {};
}

TEST_F(KeysTest, MShowsAHintOnlyInGamesWithHints) {
  int hints = 0;
  window_->connectCommand("mnuTutorSuggestMove", [&] { ++hints; });
  for (const int rule : {0, 1}) {
    RuleParams[rpHintsAvailable] = static_cast<int16_t>(rule);
    fnSetGameOpen(true);
    window_->tableKeyPress('m');
  }
  EXPECT_EQ(hints, 1);
}

}  // namespace
