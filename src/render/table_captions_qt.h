#pragma once
// The special games' captions, the poker panel and the flash of a line of
// cards, drawn with Qt on the window and into the table buffer.
#include <string>

#include "engine/ports/table_captions.h"

class TQtTableCaptions : public TTableCaptions {
 public:
  int lineHeight() override;
  void drawCaption(const TCaptionBox& box) override;
  void eraseCaption(int x, int y, int width) override;
  void drawSumTarget(int total) override;
  void showPokerPanel(int x, int y, const TPokerPanelLines& lines) override;
  void hidePokerPanel() override;
  void invertTableauCards(const std::array<int, 5>& cells) override;

 private:
  // The panel keeps a line it was not given a new text for.
  std::string handName_;
  std::string points_;
};
