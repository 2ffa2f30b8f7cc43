/*
 * Declares the page whose check boxes hold the general options between loading and storing. The
 * boxes are the page's own copy of the choices: cancelling needs no undo here.
 */
#pragma once
// The page "&General": toolbar, what the table shows, and the mouse shortcuts.
#include <QCheckBox>

#include "customize/customize_page.h"

class TGeneralPage : public TCustomizePage {
 public:
  TGeneralPage(TCustomizeState& state, QWidget* parent);

  void loadSettings() override;
  void storeSettings(TIniDocument& cfg) override;
  void showStored() override;

  // Created in the constructor and owned by their group boxes through Qt's parent links.
  QCheckBox* chkTBLargeIcons;
  QCheckBox* chkTBFlatBtn;
  QCheckBox* chkShowToolTips;
  QCheckBox* chkShowTime;
  QCheckBox* chkShowScore;
  QCheckBox* chkVertScrollBar;
  QCheckBox* chkPilesSize;
  QCheckBox* chkStatusbar;
  QCheckBox* chkShowMoves;
  QCheckBox* chkRightFoundations;
  QCheckBox* chkRightTableaus;
  QCheckBox* chkDoubleFoundations;
  QCheckBox* chkDoubleTableaus;
  QCheckBox* chkMainPopupMenu;
  QCheckBox* chkPartialHiddenCard;
};
