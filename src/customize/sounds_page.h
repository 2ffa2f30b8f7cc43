#pragma once
// " &Sounds ": all sounds on or off, each event's sound on or off in a tree
// by category, and the selected event's sound played or stopped.
#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "customize/customize_page.h"

class TSoundsPage : public TCustomizePage {
 public:
  explicit TSoundsPage(TCustomizeState& state, QWidget* parent = nullptr);

  void loadSettings() override;
  void firstShow() override;
  void storeSettings(TIniDocument& cfg) override;

  // On: every event on; off: every event off and the sound buttons away.
  void SetSoundsEnabled(bool enabled);
  void UpdateSoundButtons();
  // The event's switch as the tree shows it.
  bool eventOn(int number) const;
  QTreeWidgetItem* eventItem(int number) const;

  QCheckBox* chkSoundsEnabled;
  QTreeWidget* trvSounds;
  QPushButton* btnSounds_Delete;
  QPushButton* btnSounds_Add;
  QToolButton* btnSoundGo;
  QToolButton* btnSoundStop;

 private:
  void setEventOn(QTreeWidgetItem* item, bool on);
  int selectedEvent() const;
};
