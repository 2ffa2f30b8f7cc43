#include "shell/chooser/custom_rules_card.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "catalogue/custom_game_options.h"
#include "catalogue/custom_rules_values.h"
#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "shell/help/help_window.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/window_effects.h"

namespace {

QLabel* valuePanel(QWidget* parent, const char* name, const std::string& value) {
  auto* panel = new QLabel(QString::fromLatin1(value), parent);
  panel->setObjectName(name);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  panel->setAlignment(Qt::AlignCenter);
  panel->setMinimumWidth(80);
  return panel;
}

QLabel* bold(QLabel* label) {
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

TfrmCustomHelp::TfrmCustomHelp(int code, const std::string& name, QWidget* owner) : C_TAdvancedForm(owner) {
  if (code == -1) code = fnStrToIntDef(fnTrimStr(fnReadCfgField(m_GameCode)), -1);
  const std::string gameName = fnRTrimStr(name.empty() ? fnReadCfgField(m_GameName) : name);
  const TCustomCardValues values = fnCustomCardValues(code);
  m_BaseCode = values.baseCode;
  const QString baseName = QString::fromLatin1(MainGame.GameNameOfCode(values.baseCode));
  setWindowTitle("Help [" + QString::fromLatin1(gameName) + "]");

  lblName1 = bold(new QLabel(QString::fromLatin1(gameName), this));
  lblName1->setObjectName("lblName1");
  lblName2 = bold(new QLabel(baseName, this));
  lblName2->setObjectName("lblName2");
  lblGameFrom = bold(new QLabel(baseName, this));
  lblGameFrom->setObjectName("lblGameFrom");
  lblGameFrom2 = new QLabel(baseName + " rules", this);
  lblGameFrom2->setObjectName("lblGameFrom2");
  pnlCardShuffeled1 = valuePanel(this, "pnlCardShuffeled1", values.cardsDealt[0]);
  pnlRedeals1 = valuePanel(this, "pnlRedeals1", values.redeals[0]);
  pnlTableauFirstCard1 = valuePanel(this, "pnlTableauFirstCard1", values.tableauSpaces[0]);
  pnlCardShuffeled2 = valuePanel(this, "pnlCardShuffeled2", values.cardsDealt[1]);
  pnlRedeals2 = valuePanel(this, "pnlRedeals2", values.redeals[1]);
  pnlTableauFirstCard2 = valuePanel(this, "pnlTableauFirstCard2", values.tableauSpaces[1]);
  btnHelpStandard = new QPushButton("&Rules", this);
  btnOK = new QPushButton("OK", this);
  btnOK->setDefault(true);

  auto* table = new QGridLayout;
  const char* titles[] = {"Cards dealt:", "Redeals:", "Tableau spaces:"};
  for (int column = 0; column < 3; ++column) table->addWidget(new QLabel(titles[column], this), 0, column);
  table->addWidget(lblName1, 1, 0, 1, 3);
  table->addWidget(pnlCardShuffeled1, 2, 0);
  table->addWidget(pnlRedeals1, 2, 1);
  table->addWidget(pnlTableauFirstCard1, 2, 2);
  auto* from = new QHBoxLayout;
  from->addWidget(new QLabel("This game comes from:", this));
  from->addWidget(lblGameFrom);
  from->addStretch();
  table->addLayout(from, 3, 0, 1, 3);
  table->addWidget(lblName2, 4, 0, 1, 3);
  table->addWidget(pnlCardShuffeled2, 5, 0);
  table->addWidget(pnlRedeals2, 5, 1);
  table->addWidget(pnlTableauFirstCard2, 5, 2);

  auto* rules = new QHBoxLayout;
  rules->addWidget(new QLabel("Click this button to view ", this));
  rules->addWidget(lblGameFrom2);
  rules->addStretch();
  rules->addWidget(btnHelpStandard);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(bold(new QLabel("Customized game.", this)));
  layout->addLayout(table);
  layout->addLayout(rules);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  layout->addLayout(buttons);

  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnHelpStandard, &QPushButton::clicked, this,
          [this] { fnShowGameRules(m_BaseCode, MainGame.GameNameOfCode(m_BaseCode)); });
}

void fnShowCustomRulesCard(int code, const std::string& name) {
  if (code == -1) code = fnStrToIntDef(fnTrimStr(fnReadCfgField(m_GameCode)), -1);
  // Without its record there is nothing to show.
  if (fnBaseGameOf(code) < 0) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmCustomHelp card(code, name, frmMain);
  QApplication::restoreOverrideCursor();
  card.exec();
  WindowEffects.repaint();
}
