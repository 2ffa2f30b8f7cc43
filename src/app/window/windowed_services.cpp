#include "app/window/windowed_services.h"

#include "core/platform/qt_messages.h"
#include "core/platform/qt_waits.h"
#include "core/platform/resources.h"
#include "core/platform/sound_player.h"
#include "render/table_captions_qt.h"
#include "render/table_view_qt.h"
#include "render/window_services.h"

TWindowedServices::TWindowedServices(QWidget* table)
    : table_(table),
      view_(std::make_unique<TRenderedTableView>()),
      sounds_(std::make_unique<TQtSoundPlayer>(fnResourceLibrary())),
      captions_(std::make_unique<TQtTableCaptions>()) {
  fnSetTableCaptions(captions_.get());
}

TWindowedServices::~TWindowedServices() { fnSetTableCaptions(nullptr); }

TFrontEnd TWindowedServices::frontEnd() const {
  const TWindowServices window = fnWindowServices(table_);
  TFrontEnd frontEnd;
  frontEnd.tableView = view_.get();
  frontEnd.shell = window.shell;
  frontEnd.layoutScreen = window.screen;
  frontEnd.messages = &fnQtMessages();
  frontEnd.waits = &fnQtWaitHost();
  frontEnd.sounds = sounds_.get();
  return frontEnd;
}

TFrontEnd TWindowedServices::pictureFrontEnd() const {
  TFrontEnd frontEnd = this->frontEnd();
  frontEnd.waits = nullptr;
  frontEnd.sounds = nullptr;
  frontEnd.headless = {TSlot::Waits, TSlot::Sounds, TSlot::ScoreView, TSlot::EndGameHooks};
  return frontEnd;
}
