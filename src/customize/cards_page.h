#pragma once
// The page "  &Cards  ": the card set, built-in by size, the player's own and
// the add-on package's, with six hearts as its sample.
#include "customize/look_page.h"

class TCardsPage : public TLookPage {
 public:
  TCardsPage(TCustomizeState& state, QWidget* parent);

  const char* randomSection() const override { return "Cards"; }
  TIniValues randomList() const override;
  void loadSettings() override;
  void entered() override;
  bool acceptsOk() override;
  void applyToRegister() override;
  void storeSettings(TIniDocument& cfg) override;

  QCheckBox* chkAutomaticCardSize;
  QPushButton* btnCustomizedCardsSetAdd;

 protected:
  void showSample() override;
  void deleteSelected() override;

 private:
  void loadCustomizedItems() override;
  void addCardSet();
  QImage setPicture(const TLookNode& node, char& size) const;
};
