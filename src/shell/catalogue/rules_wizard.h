#pragma once
// The rules wizard: six pages lead the player through the rules of the game
// being played that may change (foundations, tableau, stock, redeals) to a
// name, and a new custom game is stored under it.
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

#include "catalogue/custom_game_options.h"
#include "catalogue/custom_games_store.h"
#include "core/platform/advanced_form.h"

class TfrmWizardRules : public C_TAdvancedForm {
  Q_OBJECT
 public:
  explicit TfrmWizardRules(QWidget* owner = nullptr);

  enum TPage { Start, Foundations, Tableau, Stock, Redeal, Finish };

  QStackedWidget* Notebook1;
  QLabel* imgPanelLeft;
  QLabel* pageTitle;
  QRadioButton *rb_Found_Up, *rb_Found_Down, *rb_Found_UpOrDown;
  QRadioButton *rb_Found_Suit, *rb_Found_Regardl, *rb_Found_Alternating, *rb_Found_AnyButOwn, *rb_Found_Color;
  QRadioButton *rb_Tabl_Up, *rb_Tabl_Down, *rb_Tabl_UpOrDown;
  QRadioButton *rb_Tabl_Suit, *rb_Tabl_Regardl, *rb_Tabl_Alternating, *rb_Tabl_AnyButOwn, *rb_Tabl_Color;
  QRadioButton *rb_Tabl_Spaces_Any, *rb_Tabl_Spaces_King, *rb_Tabl_Spaces_None;
  QLabel* lblCardsShuffeled;
  QLineEdit* edtCardsShuffeled;
  QSpinBox* spnCardsShuffeled;
  QRadioButton *rb_Redeal_Unlimited, *rb_Redeal_Specified, *rb_Redeal_None;
  QLineEdit* edtRedealsNumber;
  QSpinBox* spnRedealsNumber;
  QLabel* lblTotDeals;
  QLineEdit* edtName;
  QLabel* lblGameName;
  QPushButton* btnCancel;
  QPushButton* btnBack;
  QPushButton* btnNext;

  TCustomOptions m_Options;
  bool m_bNothingToCustomize = false;
  // The code of the game stored by the last OK step; -1 before.
  int m_CreatedCode = -1;

  void btnNextClick();
  void btnBackClick();
  // The controls as rule-line codes; false (after saying so, when asked) for an edit that is not a number.
  bool ReadChoices(bool showMessages, TCustomRules& rules);
  void btnOKClick();

 protected:
  void done(int result) override;

 private:
  QWidget* buildPage(const QString& title, const QStringList& questions, const QList<QWidget*>& groups);
  void setFromRunningGame();
  void disableUnavailable();
  void updateTotalDeals();
  void pageChanged(int page);
  void digitsEdit(QLineEdit* edit);
};

// The menu command.
void fnRunRulesWizard();
