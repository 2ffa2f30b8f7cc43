#pragma once
// The page "&Backgrounds": built-in pictures and colours, the player's own
// pictures and the add-on package's, with the custom colour and fading.
#include "customize/look_page.h"

class TBackgroundsPage : public TLookPage {
 public:
  TBackgroundsPage(TCustomizeState& state, QWidget* parent);

  const char* randomSection() const override { return "Backgrounds"; }
  void loadSettings() override;
  void entered() override;
  bool acceptsOk() override;
  void applyToRegister() override;
  void storeSettings(TIniDocument& cfg) override;

  QCheckBox* chkFadeBackground;
  QPushButton* btnColore;
  QPushButton* btnCustomizedBackgounds;

  // The selection's register values, as OK stores them.
  struct TChoice {
    std::string picture = "0";
    bool useDefault = false;
    int32_t fixedColour = 0;
    bool customized = false;
    bool addOn = false;
  };
  TChoice choice() const;

 protected:
  void showSample() override;
  void selectionChanged() override;
  void deleteSelected() override;

 private:
  void loadCustomizedItems() override;
  void addBackground();
  void paintSample();
  int32_t customColour_ = 0;
  // Loaded with the default background and not changed since: it stays the default.
  bool keepDefault_ = false;
  std::string lastFolder_;
};
