#pragma once
// The rules card of a custom game: its name, its base game, and the values it
// changed beside the base game's, with a button to the base game's rules.
#include <QLabel>
#include <QPushButton>
#include <string>

#include "core/platform/advanced_form.h"

class TfrmCustomHelp : public C_TAdvancedForm {
  Q_OBJECT
 public:
  explicit TfrmCustomHelp(int code, const std::string& name, QWidget* owner = nullptr);
  QLabel* lblName1;
  QLabel* lblName2;
  QLabel* lblGameFrom;
  QLabel* lblGameFrom2;
  QLabel *pnlCardShuffeled1, *pnlRedeals1, *pnlTableauFirstCard1;
  QLabel *pnlCardShuffeled2, *pnlRedeals2, *pnlTableauFirstCard2;
  QPushButton* btnHelpStandard;
  QPushButton* btnOK;
  int m_BaseCode = -1;
};

// The card of a custom game (-1: the current game), shown modally.
void fnShowCustomRulesCard(int code, const std::string& name);
