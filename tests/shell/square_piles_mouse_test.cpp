// Games whose tableau or reserves lie square, won with the mouse in the main
// window with the services the program connects: each card pressed where
// the table shows it and dragged onto the pile the script names, each stock
// press a click. The game-won box opening is the program's own word that the
// game was won.
#include <QDialog>
#include <QTest>
#include <algorithm>
#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/state.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/board/board_snapshot.h"
#include "engine/board/pile_string.h"
#include "engine/deal/deal_number.h"
#include "engine/play/drop_moves.h"
#include "engine/rules/rule_params.h"
#include "layout/pile_geometry.h"
#include "render/card_motion.h"
#include "render/shown_game.h"
#include "render/shown_game_fixture.h"
#include "render/table_widget.h"
#include "shell/main_window/main_window.h"
#include "shell/program_services.h"
#include "support/modal_answer.h"
#include "support/play_scripts.h"

namespace {

struct TMouseWin {
  const char* script;
};

void PrintTo(const TMouseWin& c, std::ostream* out) { *out << c.script; }

// `drop <pile> <count> <kind> [<index>]` of the driver's scripts.
struct TScriptDrop {
  std::string pile;
  int count = 0;
  std::string kind;
  int index = 0;  // 0: the first pile of the kind that takes the card
};

TScriptDrop parseDrop(const std::string& line) {
  std::istringstream words(line.substr(5));
  TScriptDrop drop;
  words >> drop.pile >> drop.count >> drop.kind >> drop.index;
  return drop;
}

const TPileString& pileNamed(const std::string& name) {
  if (name == kWasteName) return StockPiles[kWasteSlot];
  return *fnPilePlaceOfName(name).pile;
}

// The count-th card from the top.
int cardOf(const TScriptDrop& drop) {
  const TPileString& pile = pileNamed(drop.pile);
  return fnPileCodeAt(pile, static_cast<size_t>(fnPilePositionCount(pile) - drop.count) * kCodeWidth);
}

std::string boardText() {
  TBoardSnapshot lines;
  fnPilesToStrings(lines);
  std::string text;
  for (const std::string& line : lines) text += line;
  return text;
}

std::string targetName(const std::string& kind, int index) {
  if (kind == "foundation") return fnFoundationPileName(index);
  if (kind == "tableau") return fnTableauPileName(index);
  return fnReservePileName(index);
}

class SquarePilesMouseTest : public TShownGameFixture, public ::testing::WithParamInterface<TMouseWin> {
 protected:
  void SetUp() override {
    TShownGameFixture::SetUp();
    fnStopFrontEnd();
    for (const CfgField flag : {m_DoubleClickToFoundations, m_DoubleClickToTableaus, m_CardsShadowed})
      fnWriteCfgField(flag, "Y");
    fnWriteCfgField(m_CardsAnimate, "N");
    fnWriteCfgField(m_ConfirmQuitGame, "N");
    fnCfgWriteInteger("Preference", "Winning_Animations_Time", 0);
    StateFlags.fill(false);
    MainGame.m_HeldCard = 0;
    MainGame.m_bPointAndClick = 0;
    services_ = std::make_unique<TProgramServices>();
    window_ = std::make_unique<TfrmMain>();
    services_->connectWindow(window_.get(), window_->table());
    window_->resize(1024, 768);
    window_->show();
  }

  void TearDown() override {
    window_.reset();
    services_.reset();
    StateFlags.fill(false);
  }

  QWidget* table() { return window_->table(); }

  // Where the table shows the card, a little inside its top edge.
  QPoint grip(int card, const std::string& pile) {
    int x = 0, y = 0;
    EXPECT_TRUE(fnCardPlaceOnPile(card, pile, x, y)) << card;
    return {x + CardWidth / 2, y + 6};
  }

  // The pile the card goes to: the one named, or the first of the kind that takes it.
  std::string target(const TScriptDrop& drop, int card) {
    if (drop.index > 0) return targetName(drop.kind, drop.index);
    const int kind = drop.kind == "foundation" ? pkFoundation : drop.kind == "tableau" ? pkTableau : pkReserve;
    const int piles = kind == pkFoundation ? RuleParams[rpFoundationCount]
                      : kind == pkTableau  ? RuleParams[rpTableauCount]
                                           : RuleParams[rpReserveCount];
    MainGame.m_HeldTopCard = static_cast<int16_t>(fnPileTopCode(pileNamed(drop.pile)));
    std::string name;
    for (int i = 1; i <= piles && name.empty(); ++i)
      if (fnCanDropOnKind(card, kind, i - 1, drop.count)) name = targetName(drop.kind, i);
    MainGame.m_HeldTopCard = 0;
    return name;
  }

  // Drags the card from where it shows onto the next place of the target pile.
  void drag(int card, const std::string& from, const std::string& to, const std::string& line) {
    const QPoint start = grip(card, from);
    QTest::mousePress(table(), Qt::LeftButton, {}, start);
    ASSERT_EQ(MainGame.m_HeldCard, card) << line << ": the press at " << start.x() << "," << start.y();
    int x = 0, y = 0;
    ASSERT_TRUE(fnNextPlaceOnPile(to, x, y));
    const QPoint end = QPoint(x, y) + QPoint(GrabOffsetX, GrabOffsetY);
    for (int step = 1; step <= 4; ++step) QTest::mouseMove(table(), start + (end - start) * step / 4);
    QTest::mouseRelease(table(), Qt::LeftButton, {}, end);
    ASSERT_EQ(MainGame.m_HeldCard, 0) << line;
  }

  std::unique_ptr<TProgramServices> services_;
  std::unique_ptr<TfrmMain> window_;
};

TEST_P(SquarePilesMouseTest, DragsWinTheGame) {
  // Every box that opens is noted and closed.
  std::vector<std::string> shown;
  std::deque<TModalAnswerer::TAnswer> answers(40, [&shown](QWidget* box) {
    shown.push_back(box->objectName().toStdString());
    if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
  });
  TModalAnswerer answerer(std::move(answers));
  const std::vector<std::string> lines = fnPlayScriptLines(GetParam().script);
  ASSERT_GT(lines.size(), 2u);
  ASSERT_TRUE(fnStartShownGame(std::stoi(lines[0].substr(5)), fnNormalizeDealNumber(lines[1].substr(5)), false));
  const QPoint stock(MainGame.GetStockX(kStockSlot) + CardWidth / 2, MainGame.GetStockY(kStockSlot) + CardHeight / 2);
  size_t i = 2;
  for (; i < lines.size() && fnGetStateFlag(sfGameInProgress); ++i) {
    const std::string& line = lines[i];
    if (line == "stock") {
      const std::string before = boardText();
      QTest::mouseClick(table(), Qt::LeftButton, {}, stock);
      ASSERT_NE(boardText(), before) << "line " << i << ": " << line;
      continue;
    }
    ASSERT_EQ(line.substr(0, 5), "drop ") << line;
    const TScriptDrop drop = parseDrop(line);
    const int card = cardOf(drop);
    const std::string to = target(drop, card);
    ASSERT_FALSE(to.empty()) << "line " << i << ": " << line;
    drag(card, drop.pile, to, "line " + std::to_string(i) + ": " + line);
    if (HasFatalFailure()) return;
    const std::string now = fnPileNameOfLocation(fnLocateCard(card));
    ASSERT_TRUE(now == to || fnIsFoundationLocation(fnLocateCard(card))) << "line " << i << ": " << line << " " << now;
  }
  QTest::qWait(50);
  EXPECT_EQ(i, lines.size()) << "the game ended early";
  EXPECT_FALSE(fnGetStateFlag(sfGameInProgress));
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "frmGameWon"), 1) << ::testing::PrintToString(shown);
}

INSTANTIATE_TEST_SUITE_P(Games, SquarePilesMouseTest,
                         ::testing::Values(TMouseWin{"cribbage-solitaire-win.play"}, TMouseWin{"hours-win.play"},
                                           TMouseWin{"full-circle-win.play"}),
                         [](const auto& info) {
                           std::string name = info.param.script;
                           name = name.substr(0, name.rfind('-'));
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
