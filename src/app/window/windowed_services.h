#pragma once
// The services a front end with Qt brings: the drawn table, the window's
// shell services and screen, the Qt message boxes and waits and the sound
// player of the resource library. Create it once the QApplication exists and
// the resource library is loaded, and keep it while the front end runs.
#include <memory>

#include "app/front_end.h"

class QWidget;
class TRenderedTableView;
class TQtSoundPlayer;
class TQtTableCaptions;

class TWindowedServices {
 public:
  // table: the widget that shows the table; nullptr draws off screen only.
  explicit TWindowedServices(QWidget* table);
  ~TWindowedServices();

  // Fills every slot a window answers; the caller names what it leaves headless.
  TFrontEnd frontEnd() const;
  // For a table drawn into a picture at once (the table tool, the drawing
  // tests and benchmarks): nothing to wait for, no sound, no score panel and
  // nothing after the game's end.
  TFrontEnd pictureFrontEnd() const;

 private:
  QWidget* table_;
  std::unique_ptr<TRenderedTableView> view_;
  std::unique_ptr<TQtSoundPlayer> sounds_;
  std::unique_ptr<TQtTableCaptions> captions_;
};
