#pragma once
// Where the winning figures draw and how they keep time. The table's stage
// draws card faces on the window and into the buffer; tests hand in a stage
// of their own.
#include <functional>

struct TWinningStage {
  // The table area: from top down to bottom (above a shown status bar),
  // clientWidth wide; start columns are drawn over windowWidth.
  int top = 0;
  int bottom = 0;
  int clientWidth = 0;
  int clientHeight = 0;
  int windowWidth = 0;
  int windowHeight = 0;
  int cardWidth = 0;
  int cardHeight = 0;
  // The delay of a card flight, in milliseconds (Speed_Move_Card).
  int speed = 0;

  // One card face, outside any pile, on the window and in the buffer.
  std::function<void(int code, int x, int y)> drawCard;
  // A random value from 0 to n - 1.
  std::function<int(int n)> random;
  // Milliseconds on a steady clock.
  std::function<long long()> tick;
  // A busy wait that handles no input.
  std::function<void(int ms)> wait;
  // Handles pending window messages, input included.
  std::function<void()> processMessages;
  // A wait that handles messages; it ends early when the figure is stopped.
  std::function<void(int ms)> pauseProcessing;
};

// The main table's stage as it stands now.
TWinningStage fnTableWinningStage();
