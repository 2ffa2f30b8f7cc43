#pragma once
// The page " Dec&ks  ": the card back, built-in, the player's own and the
// add-on package's.
#include "customize/look_page.h"

class TDecksPage : public TLookPage {
 public:
  TDecksPage(TCustomizeState& state, QWidget* parent);

  const char* randomSection() const override { return "Decks"; }
  void loadSettings() override;
  void entered() override;
  bool acceptsOk() override;
  void applyToRegister() override;
  void storeSettings(TIniDocument& cfg) override;

  QPushButton* btnCustomizedDecks;

 protected:
  void showSample() override;
  void deleteSelected() override;

 private:
  void loadCustomizedItems() override;
  void addDeck();
};
