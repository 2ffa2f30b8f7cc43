#pragma once
// The special games' captions, the poker panel and the flash of a line of
// cards, drawn with Qt on the window and into the table buffer.
#include <QRect>

#include "engine/ports/table_captions.h"

// Draws again the captions a change of the table in that window rectangle
// went over; a full drawing of the table forgets them first and draws its own.
void fnRedrawCaptionsOver(const QRect& windowRect);
void fnForgetTableCaptions();

class TQtTableCaptions : public TTableCaptions {
 public:
  int lineHeight() override;
  void drawCaption(const TCaptionBox& box) override;
  void eraseCaption(int x, int y, int width) override;
  void drawSumTarget(int total) override;
  void showPokerPanel(int x, int y, const TPokerPanelLines& lines) override;
  void invertTableauCards(const std::array<int, 5>& cells) override;
};
