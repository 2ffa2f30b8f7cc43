#pragma once
// What the pile placement reads of the screen and of the main window. The
// shell installs the windowed answers; the default is a fixed screen whose
// values tests and tools may set.

class TLayoutScreen {
 public:
  virtual ~TLayoutScreen() = default;
  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;
  // Outer height of the main window less the height of its table.
  virtual int windowFrameHeight() const = 0;
  // Position of the table's vertical scroll bar.
  virtual int tableScrollPosition() const = 0;
  // Client size of the main window and the top of its status-bar band.
  virtual int clientWidth() const { return screenWidth(); }
  virtual int clientHeight() const { return screenHeight(); }
  virtual int statusBarTop() const { return clientHeight(); }
};

class TFixedLayoutScreen : public TLayoutScreen {
 public:
  int width = 1024;
  int height = 768;
  int frameHeight = 0;
  int scrollPosition = 0;
  int client[3] = {1024, 768, 748};  // width, height, status-bar top

  int screenWidth() const override { return width; }
  int screenHeight() const override { return height; }
  int windowFrameHeight() const override { return frameHeight; }
  int tableScrollPosition() const override { return scrollPosition; }
  int clientWidth() const override { return client[0]; }
  int clientHeight() const override { return client[1]; }
  int statusBarTop() const override { return client[2]; }
};

// Installs a screen (nullptr puts the fixed default back). Not owned.
void fnSetLayoutScreen(TLayoutScreen* screen);
TLayoutScreen& fnLayoutScreen();
