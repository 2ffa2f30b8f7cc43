#include "shell/catalogue/rules_wizard.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QVBoxLayout>

#include "catalogue/chooser_groups.h"
#include "catalogue/custom_game_names.h"
#include "core/build_constants.h"
#include "core/cfg_register.h"
#include "core/messages.h"
#include "core/platform/wizard_parts.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/game/end_game.h"
#include "engine/game/game_start.h"
#include "engine/play/game_autoplay.h"
#include "engine/rules/rule_loader.h"
#include "engine/rules/rule_params.h"
#include "shell/chooser/chooser_window.h"
#include "shell/main_window/current_game.h"
#include "shell/catalogue/fast_search.h"
#include "shell/main_window/main_window.h"
#include "shell/players/typed_names.h"
#include "shell/main_window/window_effects.h"
#include "stats/custom_game_statistics.h"

namespace {

const char* const kPageNames[] = {"Start", "Foundations", "Tableau", "Stock", "Redeal", "Finish"};

QRadioButton* radio(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QRadioButton(caption, parent);
  button->setObjectName(name);
  return button;
}

// A group of radio buttons under a question; the buttons exclude each other.
QGroupBox* group(const QString& question, const QList<QRadioButton*>& buttons, QWidget* extra = nullptr) {
  auto* box = new QGroupBox(question);
  auto* layout = new QVBoxLayout(box);
  for (QRadioButton* button : buttons) {
    button->setParent(box);
    layout->addWidget(button);
  }
  if (extra) layout->addWidget(extra);
  return box;
}

QLabel* text(const QString& line, bool bold = false) { return fnMakeWizardText(line, nullptr, bold); }

QPixmap gradient(int width, int height) {
  QPixmap picture(width, height);
  QPainter painter(&picture);
  QLinearGradient fill(0, 0, 0, height);
  fill.setColorAt(0, QColor(140, 170, 230));
  fill.setColorAt(1, QColor(0, 51, 153));
  painter.fillRect(picture.rect(), fill);
  return picture;
}

// Checks exactly one of the buttons (none for -1).
void check(const QList<QRadioButton*>& buttons, int index) {
  for (int i = 0; i < buttons.size(); ++i)
    if (i == index) buttons[i]->setChecked(true);
}

// The radio buttons share a parent group box; unchecking needs the exclusivity off.
void uncheckAll(const QList<QRadioButton*>& buttons) {
  for (QRadioButton* button : buttons) {
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
    button->setEnabled(false);
  }
}

std::optional<int> checkedIndex(const QList<QRadioButton*>& buttons) {
  for (int i = 0; i < buttons.size(); ++i)
    if (buttons[i]->isChecked()) return i;
  return std::nullopt;
}

std::string latin1(const QString& text) { return text.toLatin1().toStdString(); }

int currentGameCode() { return fnStrToIntDef(fnTrimStr(fnReadCfgField(m_GameCode)), -1); }
std::string currentGameName() { return fnRTrimStr(fnReadCfgField(m_GameName)); }

// Buttons in the order of their stored codes.
struct TGroups {
  QList<QRadioButton*> foundationDirection, foundationRelation, tableauDirection, tableauRelation, spaces, redeals;
};

}  // namespace

TfrmWizardRules::TfrmWizardRules(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName("frmWizardRules");
  rb_Found_Up = radio(this, "rb_Found_Up", "&Up");
  rb_Found_Down = radio(this, "rb_Found_Down", "&Down");
  rb_Found_UpOrDown = radio(this, "rb_Found_UpOrDown", "U&p or Down");
  rb_Found_Suit = radio(this, "rb_Found_Suit", "In &suit");
  rb_Found_Regardl = radio(this, "rb_Found_Regardl", "&Regardless of suit");
  rb_Found_Alternating = radio(this, "rb_Found_Alternating", "In  a&lternating colors");
  rb_Found_AnyButOwn = radio(this, "rb_Found_AnyButOwn", "O&n any suit but its own");
  rb_Found_Color = radio(this, "rb_Found_Color", "In &color");
  rb_Tabl_Up = radio(this, "rb_Tabl_Up", "&Up");
  rb_Tabl_Down = radio(this, "rb_Tabl_Down", "&Down");
  rb_Tabl_UpOrDown = radio(this, "rb_Tabl_UpOrDown", "U&p or Down");
  rb_Tabl_Suit = radio(this, "rb_Tabl_Suit", "In &suit");
  rb_Tabl_Regardl = radio(this, "rb_Tabl_Regardl", "&Regardless of suit");
  rb_Tabl_Alternating = radio(this, "rb_Tabl_Alternating", "In  a&lternating colors");
  rb_Tabl_AnyButOwn = radio(this, "rb_Tabl_AnyButOwn", "O&n any suit but its own");
  rb_Tabl_Color = radio(this, "rb_Tabl_Color", "In &color");
  rb_Tabl_Spaces_Any = radio(this, "rb_Tabl_Spaces_Any", "&Any card or legal sequence");
  rb_Tabl_Spaces_King =
      radio(this, "rb_Tabl_Spaces_King", "&King only or a pile with a King at the top. Or 1 rank below the base card");
  rb_Tabl_Spaces_None = radio(this, "rb_Tabl_Spaces_None", "N&one (spaces cannot be filled)");
  rb_Redeal_Unlimited = radio(this, "rb_Redeal_Unlimited", "&Unlimited redeals");
  rb_Redeal_Specified = radio(this, "rb_Redeal_Specified", "Specified nu&mber:");
  rb_Redeal_None = radio(this, "rb_Redeal_None", "No redeals (&only 1 deal)");

  lblCardsShuffeled = new QLabel("Number of card(s):");
  edtCardsShuffeled = new QLineEdit;
  edtCardsShuffeled->setObjectName("edtCardsShuffeled");
  spnCardsShuffeled = new QSpinBox;
  spnCardsShuffeled->setRange(0, 104);
  edtRedealsNumber = new QLineEdit;
  edtRedealsNumber->setObjectName("edtRedealsNumber");
  spnRedealsNumber = new QSpinBox;
  spnRedealsNumber->setRange(0, 999);
  lblTotDeals = new QLabel;
  lblTotDeals->setObjectName("lblTotDeals");
  edtName = new QLineEdit;
  edtName->setObjectName("edtName");
  edtName->setMaxLength(50);
  lblGameName = new QLabel;
  lblGameName->setObjectName("lblGameName");
  // The up-downs show their arrows only; the edits hold what is typed.
  for (QSpinBox* spin : {spnCardsShuffeled, spnRedealsNumber}) {
    spin->setFixedWidth(18);
    spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  }
  connect(spnCardsShuffeled, &QSpinBox::valueChanged, this,
          [this](int value) { edtCardsShuffeled->setText(QString::number(value)); });
  connect(spnRedealsNumber, &QSpinBox::valueChanged, this,
          [this](int value) { edtRedealsNumber->setText(QString::number(value)); });

  Notebook1 = new QStackedWidget(this);
  auto* welcome = new QWidget;
  auto* welcomeLayout = new QVBoxLayout(welcome);
  welcomeLayout->addWidget(text("Welcome to the Rules Wizard", true));
  welcomeLayout->addWidget(
      text("The Rules Wizard allows you to create an unlimited number of new games by "
           "customizing the rules of existing games."));
  welcomeLayout->addWidget(text("With the Rules Wizard you can:"));
  for (const char* line : {"Set the Foundation rules", "Set the Tableau rules", "Set the Stock rules",
                           "Set the Redeal rules", "Assign a name for the new game"})
    welcomeLayout->addWidget(text(QString("   - ") + line));
  welcomeLayout->addWidget(text("To continue, click Next."));
  welcomeLayout->addStretch();
  welcomeLayout->addWidget(
      text("To maintain statistics for the existing game, use the last step of the Rules "
           "Wizard, to assign a name for the new game you create. This game will be added to "
           "the \"Customized games\" folder."));
  Notebook1->addWidget(welcome);

  Notebook1->addWidget(
      buildPage("Foundations rules", {},
                {group("In which direction do you want to build the foundation pile(s)?",
                       {rb_Found_Up, rb_Found_Down, rb_Found_UpOrDown}),
                 group("What method of building do you want to apply to the foundation pile(s)?",
                       {rb_Found_Suit, rb_Found_Regardl, rb_Found_Alternating, rb_Found_AnyButOwn, rb_Found_Color})}));
  Notebook1->addWidget(
      buildPage("Tableau rules", {},
                {group("In which direction do you want to build the tableau piles/columns?",
                       {rb_Tabl_Up, rb_Tabl_Down, rb_Tabl_UpOrDown}),
                 group("What method of building do you want to apply to the tableau?",
                       {rb_Tabl_Suit, rb_Tabl_Regardl, rb_Tabl_Alternating, rb_Tabl_AnyButOwn, rb_Tabl_Color}),
                 group("With which card do you want to fill the empty tableau piles?",
                       {rb_Tabl_Spaces_Any, rb_Tabl_Spaces_King, rb_Tabl_Spaces_None})}));

  auto* cards = new QWidget;
  auto* cardsRow = new QHBoxLayout(cards);
  cardsRow->addWidget(lblCardsShuffeled);
  cardsRow->addWidget(edtCardsShuffeled);
  cardsRow->addWidget(spnCardsShuffeled);
  cardsRow->addStretch();
  Notebook1->addWidget(buildPage(
      "Stock rules",
      {"What is the number of card(s) do you want to deal to the waste pile by clicking once on the stock?"}, {cards}));

  auto* number = new QWidget;
  auto* numberRow = new QHBoxLayout(number);
  numberRow->setContentsMargins(20, 0, 0, 0);
  numberRow->addWidget(edtRedealsNumber);
  numberRow->addWidget(spnRedealsNumber);
  numberRow->addWidget(lblTotDeals);
  numberRow->addStretch();
  auto* redeals = group("", {rb_Redeal_Unlimited, rb_Redeal_Specified}, number);
  rb_Redeal_None->setParent(redeals);
  redeals->layout()->addWidget(rb_Redeal_None);
  Notebook1->addWidget(
      buildPage("Redeal rules", {"How many redeals of the stock do you want to allow for this game?"}, {redeals}));

  auto* finish = new QWidget;
  auto* finishLayout = new QVBoxLayout(finish);
  finishLayout->setContentsMargins(0, 0, 0, 0);
  finishLayout->addWidget(edtName);
  finishLayout->addWidget(text("To maintain statistics for the game "));
  finishLayout->addWidget(lblGameName);
  finishLayout->addWidget(
      text("it will be untouched and a new game with the name you specified above will be created."));
  finishLayout->addWidget(text("Note", true));
  finishLayout->addWidget(
      text("The game will appear in the \"Customized games\" folder in the \"Open a game\" dialog box."));
  Notebook1->addWidget(buildPage("Name the game", {"Type a name for the new game:"}, {finish}));
  for (int page = 0; page < Notebook1->count(); ++page) Notebook1->widget(page)->setObjectName(kPageNames[page]);

  imgPanelLeft = new QLabel(this);
  imgPanelLeft->setObjectName("imgPanelLeft");
  imgPanelLeft->setPixmap(gradient(24, 360));
  imgPanelLeft->setFixedWidth(24);
  imgPanelLeft->setScaledContents(true);
  btnCancel = new QPushButton("Cancel", this);
  btnBack = new QPushButton("< &Back", this);
  btnNext = new QPushButton("&Next >", this);
  btnNext->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnCancel);
  buttons->addWidget(btnBack);
  buttons->addWidget(btnNext);
  auto* pages = new QHBoxLayout;
  pages->addWidget(imgPanelLeft);
  pages->addWidget(Notebook1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(pages, 1);
  layout->addLayout(buttons);
  resize(480, 400);

  rb_Found_Up->setChecked(true);
  rb_Found_Suit->setChecked(true);
  rb_Tabl_Up->setChecked(true);
  rb_Tabl_Suit->setChecked(true);
  rb_Tabl_Spaces_Any->setChecked(true);
  rb_Redeal_Specified->setChecked(true);

  connect(btnNext, &QPushButton::clicked, this, &TfrmWizardRules::btnNextClick);
  connect(btnBack, &QPushButton::clicked, this, &TfrmWizardRules::btnBackClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(Notebook1, &QStackedWidget::currentChanged, this, &TfrmWizardRules::pageChanged);
  connect(edtCardsShuffeled, &QLineEdit::textChanged, this, [this] { digitsEdit(edtCardsShuffeled); });
  connect(edtRedealsNumber, &QLineEdit::textChanged, this, [this] {
    digitsEdit(edtRedealsNumber);
    updateTotalDeals();
  });
  for (QRadioButton* button : {rb_Redeal_Unlimited, rb_Redeal_Specified, rb_Redeal_None})
    connect(button, &QRadioButton::clicked, this, [this] {
      const bool specified = rb_Redeal_Specified->isChecked();
      edtRedealsNumber->setEnabled(specified);
      spnRedealsNumber->setEnabled(specified);
      updateTotalDeals();
    });

  const int code = currentGameCode();
  m_Options = fnGetGameOptionFlags(code);
  // A direction without its method of building is no rule of its own.
  m_Options.tableauDirection = m_Options.tableauDirection && m_Options.tableauRelation;
  m_Options.foundationDirection = m_Options.foundationDirection && m_Options.foundationRelation;
  setFromRunningGame();
  disableUnavailable();
  m_bNothingToCustomize = !m_Options.any();
  const QString name = QString::fromLatin1(currentGameName());
  setWindowTitle("Rules Wizard [" + name + "]");
  edtName->setText(name);
  lblGameName->setText(name);
  updateTotalDeals();
  pageChanged(Start);
}

QWidget* TfrmWizardRules::buildPage(const QString& title, const QStringList& questions, const QList<QWidget*>& groups) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(text(title, true));
  for (const QString& question : questions) layout->addWidget(text(question));
  for (QWidget* widget : groups) layout->addWidget(widget);
  layout->addStretch();
  return page;
}

void TfrmWizardRules::setFromRunningGame() {
  const auto p = [](int n) { return static_cast<int>(RuleParams[static_cast<size_t>(n)]); };
  spnCardsShuffeled->setValue(p(24));
  edtCardsShuffeled->setText(QString::number(p(24)));
  const int passes = p(16);
  if (passes == -1 || passes == 0) {
    (passes == -1 ? rb_Redeal_Unlimited : rb_Redeal_None)->setChecked(true);
    edtRedealsNumber->setEnabled(false);
    spnRedealsNumber->setEnabled(false);
  } else {
    rb_Redeal_Specified->setChecked(true);
    spnRedealsNumber->setValue(passes - 1);
    edtRedealsNumber->setText(QString::number(passes - 1));
  }
  const int base = fnBaseGameOf(currentGameCode());
  const int baseSpaces = fnReadGameParams(base, {135})[0];
  if (p(135) == 13 || baseSpaces == 91) rb_Tabl_Spaces_King->setChecked(true);
  else if (p(135) != 0) rb_Tabl_Spaces_Any->setChecked(true);
  else rb_Tabl_Spaces_None->setChecked(true);

  // Engine codes: relation 0 suit, 1 colour, 2 any suit, 3 alternating, 21 other suit; direction 0 down, 1 up, 2
  // either.
  const auto relation = [](int rule, const QList<QRadioButton*>& buttons) {
    const int index = rule == 0 ? 0 : rule == 1 ? 4 : rule == 2 ? 1 : rule == 3 ? 2 : rule == 21 ? 3 : -1;
    check(buttons, index);
  };
  const auto direction = [](int rule, const QList<QRadioButton*>& buttons) {
    check(buttons, rule == 1 ? 0 : rule == 0 ? 1 : rule == 2 ? 2 : -1);
  };
  relation(p(215), {rb_Tabl_Suit, rb_Tabl_Regardl, rb_Tabl_Alternating, rb_Tabl_AnyButOwn, rb_Tabl_Color});
  direction(p(175), {rb_Tabl_Up, rb_Tabl_Down, rb_Tabl_UpOrDown});
  relation(p(87), {rb_Found_Suit, rb_Found_Regardl, rb_Found_Alternating, rb_Found_AnyButOwn, rb_Found_Color});
  direction(p(71), {rb_Found_Up, rb_Found_Down, rb_Found_UpOrDown});
}

void TfrmWizardRules::disableUnavailable() {
  if (!m_Options.cardsPerTurn)
    for (QWidget* widget : std::initializer_list<QWidget*>{lblCardsShuffeled, edtCardsShuffeled, spnCardsShuffeled})
      widget->setEnabled(false);
  if (!m_Options.redeals) {
    uncheckAll({rb_Redeal_Unlimited, rb_Redeal_Specified, rb_Redeal_None});
    for (QWidget* widget : std::initializer_list<QWidget*>{edtRedealsNumber, spnRedealsNumber, lblTotDeals})
      widget->setEnabled(false);
  }
  if (!m_Options.emptyTableau) uncheckAll({rb_Tabl_Spaces_Any, rb_Tabl_Spaces_King, rb_Tabl_Spaces_None});
  if (!m_Options.tableauRelation)
    uncheckAll({rb_Tabl_Suit, rb_Tabl_Regardl, rb_Tabl_Alternating, rb_Tabl_AnyButOwn, rb_Tabl_Color});
  if (!m_Options.tableauDirection) uncheckAll({rb_Tabl_Up, rb_Tabl_Down, rb_Tabl_UpOrDown});
  if (!m_Options.foundationRelation)
    uncheckAll({rb_Found_Suit, rb_Found_Regardl, rb_Found_Alternating, rb_Found_AnyButOwn, rb_Found_Color});
  if (!m_Options.foundationDirection) uncheckAll({rb_Found_Up, rb_Found_Down, rb_Found_UpOrDown});
}

void TfrmWizardRules::digitsEdit(QLineEdit* edit) {
  if (edit->text() == "0") edit->setText("1");
}

void TfrmWizardRules::updateTotalDeals() {
  const std::string number = latin1(edtRedealsNumber->text());
  if (rb_Redeal_None->isChecked()) {
    lblTotDeals->setText("(1 deal in all)");
    lblTotDeals->show();
  } else if (rb_Redeal_Specified->isChecked() && !number.empty() && fnIsAllDigits(number)) {
    lblTotDeals->setText("(" + QString::number(edtRedealsNumber->text().toLongLong() + 1) + " deals in all)");
    lblTotDeals->show();
  } else {
    lblTotDeals->hide();
  }
}

void TfrmWizardRules::pageChanged(int page) {
  btnBack->setEnabled(page != Start);
  btnNext->setText(page == Finish ? "&Finish" : "&Next >");
}

void TfrmWizardRules::btnBackClick() {
  if (Notebook1->currentIndex() > Start) Notebook1->setCurrentIndex(Notebook1->currentIndex() - 1);
}

void TfrmWizardRules::btnNextClick() {
  if (m_bNothingToCustomize) {
    fnShowInfoMsg("The game " + currentGameName() + " " + "can't be customized.");
    return;
  }
  const int page = Notebook1->currentIndex();
  QLineEdit* number = page == Stock                                        ? edtCardsShuffeled
                      : page == Redeal && rb_Redeal_Specified->isChecked() ? edtRedealsNumber
                                                                           : nullptr;
  if (number && !fnIsAllDigits(latin1(number->text()))) {
    fnShowInfoMsg("Numbers only are required.");
    number->setFocus();
    return;
  }
  if (page == Finish) btnOKClick();
  else Notebook1->setCurrentIndex(page + 1);
}

bool TfrmWizardRules::ReadChoices(bool showMessages, TCustomRules& rules) {
  rules = {};
  const auto refuse = [showMessages](QLineEdit* edit) {
    if (showMessages) {
      fnShowInfoMsg("Numbers only are required.");
      edit->setFocus();
    }
    return false;
  };
  const std::string cards = latin1(edtCardsShuffeled->text());
  if (edtCardsShuffeled->isEnabled() && !cards.empty()) {
    if (!fnIsAllDigits(cards) || cards.size() > 3) return refuse(edtCardsShuffeled);
    rules.cardsPerTurn = fnStrToIntDef(cards, 1);
  }
  const std::string redeals = latin1(edtRedealsNumber->text());
  if (rb_Redeal_Unlimited->isEnabled()) {
    if (rb_Redeal_Unlimited->isChecked()) rules.redealCode = -1;
    else if (rb_Redeal_None->isChecked()) rules.redealCode = 0;
    else if (!redeals.empty()) {
      if (!fnIsAllDigits(redeals) || redeals.size() > 3) return refuse(edtRedealsNumber);
      rules.redealCode = fnStrToIntDef(redeals, 0) + 1;
    }
  }
  if (rb_Tabl_Spaces_Any->isEnabled())
    rules.emptyTableau = rb_Tabl_Spaces_King->isChecked() ? 1 : rb_Tabl_Spaces_Any->isChecked() ? 2 : 3;
  rules.foundationDirection = checkedIndex({rb_Found_Up, rb_Found_Down, rb_Found_UpOrDown});
  rules.foundationRelation =
      checkedIndex({rb_Found_Suit, rb_Found_Alternating, rb_Found_Regardl, rb_Found_Color, rb_Found_AnyButOwn});
  rules.tableauDirection = checkedIndex({rb_Tabl_Up, rb_Tabl_Down, rb_Tabl_UpOrDown});
  rules.tableauRelation =
      checkedIndex({rb_Tabl_Suit, rb_Tabl_Alternating, rb_Tabl_Regardl, rb_Tabl_Color, rb_Tabl_AnyButOwn});
  return true;
}

void TfrmWizardRules::btnOKClick() {
  if (!fnFitsLatin1(edtName->text())) {
    fnShowInfoMsg(kNotLatin1Message);
    edtName->setFocus();
    return;
  }
  const TCustomNameCheck check = fnCheckCustomGameName(latin1(edtName->text()));
  if (check.problem != TCustomNameProblem::None) {
    fnShowInfoMsg(fnCustomNameMessage(check.problem));
    edtName->setFocus();
    return;
  }
  TCustomRules rules;
  if (!ReadChoices(true, rules)) return;
  const int base = fnBaseGameOf(currentGameCode());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // A deleted game's values left in a file that was away must not become the new game's.
  const TCustomAdded added = fnAppendCustomGame(check.name, base, rules, fnEraseKeptCustomGameStatistics());
  QApplication::restoreOverrideCursor();
  if (added.result == TCustomStoreResult::NoFreeCode) {
    fnShowInfoMsg("No more customized games can be created: delete one first.");
    return;
  }
  if (added.result == TCustomStoreResult::WriteFailed) {
    fnShowInfoMsg("The customized game could not be saved in " + fnCustomStorePath() + ".");
    return;
  }
  m_CreatedCode = added.code;
  hide();
  WindowEffects.repaint();
  if (fnGetStateFlag(sfGameInProgress) && !fnGetStateFlag(sfGameWon) &&
      QMessageBox::warning(
          parentWidget(), QString::fromLatin1(build::kTitle),
          QString::fromLatin1("Do you want to start the new game\n" + check.name + "\nnow and quit the current game?"),
          QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes &&
      !fnEndGame()) {
    fnApplyGameAutoplay(base);
    fnStoreGameAutoplay(added.code);
    fnSelectGame(added.code, check.name, fnTrimStr(fnReadCfgField(m_PlayerName)), true, kDrawNewNumber);
  }
  accept();
}

void TfrmWizardRules::done(int result) {
  hide();
  WindowEffects.repaint();
  if (TfrmOpenGame* chooser = fnGameChooser())
    if (chooser->findNode(chooser->trees[TfrmOpenGame::GameGroups], kCustomGamesGroup))
      chooser->RebuildCustomGamesNode(chooser->trees[TfrmOpenGame::GameGroups]);
  fnRefreshFastSearch(false);
  C_TAdvancedForm::done(result);
}

void fnRunRulesWizard() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmWizardRules wizard(frmMain);
  QApplication::restoreOverrideCursor();
  wizard.exec();
}
