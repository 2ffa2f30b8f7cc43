#pragma once
// The engine's view of the table, drawn by this library: every change goes
// into TableBuffer and the window is brought up to date from it.
#include "engine/ports/table_view.h"

class TRenderedTableView : public TTableView {
 public:
  void drawTable(bool animate) override;
  void copyBufferToForm() override;
  void redrawPile(const std::string& pileName) override;
  void redrawTableauPile(int pileNumber) override;
  void drawPileByName(const std::string& pileName, int pileIndex) override;
  void repaintTable() override;
  void highlightFoundations(int foundationIndex) override;
  void showSelectedCards() override;
  void clearCardSelection() override;
  void markCard(int card) override;
  void turnFoundationCards(bool faceDown) override;
  void drawEmptyPile(int kind, int x, int y, int pileIndex, int angle) override;
  void applyStockDepth(int group, int index, int pileLength) override;
  void paintChosenBackground() override;
  void drawColumnSums() override;

  void loadCardSet() override;
  void hideBoardScrollBar() override;
  void startFreshTable() override;
  void waitUntilTableDrawn() override;

  // The executor's moves (table_view_moves.cpp).
  void showPile(const std::string& pileName) override;
  void placeDragImage(const std::string& pileName) override;
  void flyCard(int card, const std::string& fromPile, const std::string& toPile, bool showBack) override;
  void flyCardBetweenPlaces(int card, const TTablePoint& from, const TTablePoint& to, bool clearFrom) override;
  void liftCard(int card, bool onlyThisCard) override;
  void bounceCard(int card, const std::string& pileName) override;
  void showStockPressed(bool pressed) override;
  void extendScrollRange(const std::string& pileName) override;
  void relayoutMainWindow() override;

  // The held cards of a drop (table_view_moves.cpp).
  void setDragRects(const TTableRect& rect) override;
  void drawDragImage() override;
  void liftDragImage() override;
  void clearSelectionMark(const TTableRect& rect) override;
  void flyHeldCards(int card, const std::string& pileName, bool nextPlace) override;
  void returnDraggedCards(int card) override;
};

// The buffer's picture onto the window, painted at once (only the part that
// changed since it was last shown).
void fnShowBuffer();
// The same, with the captions a pile just drawn went over drawn again on top.
void fnShowBufferWithCaptions();
