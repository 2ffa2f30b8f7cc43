#pragma once
// The page "S&kins": skins off, or one of the listed skins, tried on with
// Preview and stored by OK.
#include <string>

#include "customize/customize_page.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class TSkinsPage : public TCustomizePage {
 public:
  TSkinsPage(TCustomizeState& state, QWidget* parent);

  void loadSettings() override;
  void storeSettings(TIniDocument& cfg) override;
  void closing(bool applied) override;

  void LoadSkinList(const std::string& listFile);
  void SelectSkin(const std::string& skinName);
  void rgSkinsClick();
  void btnSkinsPreviewClick();
  // The selected skin's name when "Select a Skin" is chosen, else empty.
  std::string chosenSkin() const;

  QGroupBox* rgSkins;
  QRadioButton* rbNoSkins;
  QRadioButton* rbSelectSkin;
  QLabel* lblTrvSkins;
  QTreeWidget* trvSkins;
  QPushButton* btnSkinsPreview;
};
