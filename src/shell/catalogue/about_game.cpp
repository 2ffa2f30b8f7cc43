#include "shell/catalogue/about_game.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

#include "core/cfg_register.h"
#include "core/messages.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/rules/rule_loader.h"
#include "engine/rules/rule_params.h"
#include "shell/main_window/main_window.h"
#include "shell/stats/stats_window.h"

namespace {

std::string shortDate(int year, int month, int day) {
  const QDate date(year, month, day);
  return QLocale().toString(date, QLocale::ShortFormat).toLatin1().toStdString();
}

struct TRow {
  const char* caption;
  const char* value;
  const char* extra;  // a second label beside the value, or nullptr
};

}  // namespace

TAboutGameInput fnCurrentAboutGameInput() {
  TAboutGameInput input;
  const std::string codeText = fnTrimStr(fnReadCfgField(m_GameCode));
  input.gameCode = codeText.empty() ? -1 : fnStrToIntDef(codeText, -1);
  input.player = fnReadCfgField(m_PlayerName);
  input.moves = StateInts[siMoveCount];
  input.undos = StateInts[siUndoCount];
  if (input.gameCode < 0) return input;
  input.gameName = MainGame.GameNameOfCode(input.gameCode);
  input.hiScoreRows = CatalogueStats.hiScoreRows(input.gameCode);
  input.playerResults = CatalogueStats.wonLost(input.gameCode, fnRTrimStr(input.player));
  for (const std::string& player : CatalogueStats.playerNames()) {
    const TWonLost results = CatalogueStats.wonLost(input.gameCode, player);
    input.allResults.won += results.won;
    input.allResults.lost += results.lost;
  }
  if (input.gameCode < kFirstCustomCode) {
    const std::vector<int> published = fnReadGameParams(input.gameCode, {rpPublishedWins, rpPublishedPlays});
    input.publishedWins = published[0] < 0 ? 0 : published[0];
    input.publishedPlays = published[1] < 0 ? 0 : published[1];
  }
  return input;
}

TfrmAboutGame::TfrmAboutGame(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName("frmAboutGame");
  auto* layout = new QVBoxLayout(this);
  auto group = [this, layout](const char* title, std::initializer_list<TRow> rows, bool enabled = true,
                              QLabel* head = nullptr) {
    auto* box = new QGroupBox(title, this);
    box->setEnabled(enabled);
    auto* grid = new QGridLayout(box);
    int line = 0;
    if (head) grid->addWidget(head, line++, 0, 1, 3);
    for (const TRow& row : rows) {
      grid->addWidget(new QLabel(row.caption, box), line, 0);
      auto* value = new QLabel(box);
      value->setObjectName(row.value);
      value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grid->addWidget(value, line, 1);
      if (row.extra) {
        auto* extra = new QLabel(box);
        extra->setObjectName(row.extra);
        grid->addWidget(extra, line, 2);
      }
      ++line;
    }
    grid->setColumnStretch(3, 1);
    layout->addWidget(box);
    return box;
  };
  // The player's name heads the group that the caption names.
  auto* player = new QLabel(this);
  player->setObjectName("lblCurrentPlayer");
  QFont bold = player->font();
  bold.setBold(true);
  player->setFont(bold);
  group("Current player:   ",
        {{"Games won:", "lblCUGamesWon", "lblCUGamesWonPercWon"},
         {"Games lost:", "lblCUGamesLosses", "lblCUGamesLossesPercLost"},
         {"Total played:", "lblCUTotalPlayed", nullptr},
         {"Best score:", "lblCUPoints", nullptr},
         {"Time:", "lblCUTime", nullptr},
         {"Date:", "lblCUDate", nullptr}},
        true, player);
  group("Global ", {{"Games won:", "lblGloGamesWon", "lblGloGamesWonPercWon"},
                    {"Games lost:", "lblGloGamesLosses", "lclGloGamesLossesPercLost"},
                    {"Total played:", "lblGloTotalPlayed", nullptr},
                    {"Best score:", "lblPoints", nullptr},
                    {"Time:", "lblTime", nullptr},
                    {"Date:", "lblDate", nullptr},
                    {"Player:", "lblPlayerHiScores", nullptr},
                    {"Chance of winning:", "lblChanceWin", nullptr}});
  group("Current game info ",
        {{"Total Moves:", "lblTotalMovesUndo", nullptr},
         {"( Moves:", "lblTotalMoves", nullptr},
         {"Undo:", "lblTotalUndo", nullptr}},
        false);
  btnCancel = new QPushButton("Close", this);
  btnCancel->setObjectName("btnCancel");
  btnCancel->setDefault(true);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);
  fill(fnAboutGameTexts(fnCurrentAboutGameInput(), shortDate));
}

QLabel* TfrmAboutGame::label(const QString& name) const { return findChild<QLabel*>(name); }

void TfrmAboutGame::fill(const TAboutGameTexts& texts) {
  setWindowTitle(QString::fromLatin1(texts.caption));
  const std::pair<const char*, const std::string*> values[] = {
      {"lblCurrentPlayer", &texts.currentPlayer},
      {"lblCUGamesWon", &texts.playerWon},
      {"lblCUGamesLosses", &texts.playerLost},
      {"lblCUTotalPlayed", &texts.playerTotal},
      {"lblCUGamesWonPercWon", &texts.playerWonPercent},
      {"lblCUGamesLossesPercLost", &texts.playerLostPercent},
      {"lblCUPoints", &texts.playerPoints},
      {"lblCUTime", &texts.playerTime},
      {"lblCUDate", &texts.playerDate},
      {"lblGloGamesWon", &texts.allWon},
      {"lblGloGamesLosses", &texts.allLost},
      {"lblGloTotalPlayed", &texts.allTotal},
      {"lblGloGamesWonPercWon", &texts.allWonPercent},
      {"lclGloGamesLossesPercLost", &texts.allLostPercent},
      {"lblPoints", &texts.bestPoints},
      {"lblTime", &texts.bestTime},
      {"lblDate", &texts.bestDate},
      {"lblPlayerHiScores", &texts.bestPlayer},
      {"lblChanceWin", &texts.chance},
      {"lblTotalMoves", &texts.moves},
      {"lblTotalUndo", &texts.undos},
      {"lblTotalMovesUndo", &texts.movesAndUndos},
  };
  for (const auto& [name, text] : values)
    if (QLabel* target = label(name)) target->setText(QString::fromLatin1(*text));
}

void fnShowGameInformation() {
  if (fnRefuseDisabledStatistics()) return;
  TfrmAboutGame window(frmMain);
  window.exec();
}
