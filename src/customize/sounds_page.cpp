#include "customize/sounds_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "core/cfg_register.h"
#include "core/platform/resources.h"
#include "core/sounds.h"
#include "customize/animation_choices.h"
#include "customize/preference_keys.h"

namespace {

constexpr int kNumberRole = Qt::UserRole;
constexpr int kOnRole = Qt::UserRole + 1;

const TSoundEvent* eventOfNumber(int number) {
  for (const TSoundEvent& event : kSoundEvents)
    if (event.number == number) return &event;
  return nullptr;
}

QIcon buttonIcon(const char* name) {
  const QImage image = fnLoadNamedPicture(QString::fromLatin1(name));
  return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

// An event that is off shows no picture, but keeps the room of one so that
// its name stays in line with the others.
QIcon blankIcon() {
  const QImage image = fnLoadNamedPicture("SOUND_ENABLED");
  QPixmap blank(image.isNull() ? QSize(16, 16) : image.size());
  blank.fill(Qt::transparent);
  return QIcon(blank);
}

}  // namespace

TSoundsPage::TSoundsPage(TCustomizeState& state, QWidget* parent) : TCustomizePage(state, parent) {
  chkSoundsEnabled = new QCheckBox("&Disable all sounds", this);
  chkSoundsEnabled->setObjectName("chkSoundsEnabled");
  trvSounds = new QTreeWidget(this);
  trvSounds->setObjectName("trvSounds");
  trvSounds->setHeaderHidden(true);
  trvSounds->setRootIsDecorated(true);
  auto* eventsLabel = new QLabel("Events:", this);
  eventsLabel->setBuddy(trvSounds);
  for (const char* category : kSoundCategories) {
    auto* group = new QTreeWidgetItem(trvSounds, {QString::fromLatin1(category)});
    group->setData(0, kNumberRole, -1);
    for (const TSoundEvent& event : kSoundEvents) {
      if (std::string(event.category) != category) continue;
      auto* item = new QTreeWidgetItem(group, {QString::fromLatin1(event.caption)});
      item->setData(0, kNumberRole, event.number);
      setEventOn(item, true);
    }
  }
  trvSounds->expandAll();
  btnSounds_Delete = new QPushButton("D&isable this sound", this);
  btnSounds_Delete->setObjectName("btnSounds_Delete");
  btnSounds_Add = new QPushButton("E&nable this sound", this);
  btnSounds_Add->setObjectName("btnSounds_Add");
  btnSoundGo = new QToolButton(this);
  btnSoundGo->setObjectName("btnSoundGo");
  btnSoundGo->setIcon(buttonIcon("BTN_PLAY"));
  btnSoundGo->setToolTip("Play");
  btnSoundStop = new QToolButton(this);
  btnSoundStop->setObjectName("btnSoundStop");
  btnSoundStop->setIcon(buttonIcon("BTN_STOP"));
  btnSoundStop->setToolTip("Stop");
  for (QToolButton* button : {btnSoundGo, btnSoundStop}) button->setIconSize({25, 25});

  auto* preview = new QHBoxLayout;
  preview->addWidget(new QLabel("Preview:", this));
  preview->addWidget(btnSoundGo);
  preview->addWidget(btnSoundStop);
  preview->addStretch();
  auto* layout = new QGridLayout(this);
  layout->addWidget(chkSoundsEnabled, 0, 0, 1, 2);
  layout->addWidget(eventsLabel, 1, 0);
  layout->addWidget(trvSounds, 2, 0, 4, 1);
  layout->addWidget(btnSounds_Add, 2, 1);
  layout->addWidget(btnSounds_Delete, 3, 1);
  layout->addLayout(preview, 4, 1);
  layout->setRowStretch(5, 1);
  layout->setColumnStretch(0, 1);

  connect(chkSoundsEnabled, &QCheckBox::clicked, this, [this](bool off) { SetSoundsEnabled(!off); });
  connect(trvSounds, &QTreeWidget::currentItemChanged, this, [this] { UpdateSoundButtons(); });
  connect(trvSounds, &QTreeWidget::itemClicked, this, [this] { UpdateSoundButtons(); });
  connect(btnSounds_Add, &QPushButton::clicked, this, [this] {
    setEventOn(trvSounds->currentItem(), true);
    UpdateSoundButtons();
  });
  connect(btnSounds_Delete, &QPushButton::clicked, this, [this] {
    setEventOn(trvSounds->currentItem(), false);
    UpdateSoundButtons();
  });
  connect(btnSoundGo, &QToolButton::clicked, this, [this] {
    if (const TSoundEvent* event = eventOfNumber(selectedEvent())) fnPlayGameSound(event->sound, true);
  });
  connect(btnSoundStop, &QToolButton::clicked, this, [] { fnPlayGameSound(kStopSoundName, true); });
}

QTreeWidgetItem* TSoundsPage::eventItem(int number) const {
  for (int g = 0; g < trvSounds->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = trvSounds->topLevelItem(g);
    for (int i = 0; i < group->childCount(); ++i)
      if (group->child(i)->data(0, kNumberRole).toInt() == number) return group->child(i);
  }
  return nullptr;
}

bool TSoundsPage::eventOn(int number) const {
  const QTreeWidgetItem* item = eventItem(number);
  return item && item->data(0, kOnRole).toBool();
}

void TSoundsPage::setEventOn(QTreeWidgetItem* item, bool on) {
  if (!item || item->data(0, kNumberRole).toInt() < 0) return;
  item->setData(0, kOnRole, on);
  item->setIcon(0, on ? buttonIcon("SOUND_ENABLED") : blankIcon());
}

int TSoundsPage::selectedEvent() const {
  const QTreeWidgetItem* item = trvSounds->currentItem();
  return item ? item->data(0, kNumberRole).toInt() : -1;
}

void TSoundsPage::loadSettings() {
  chkSoundsEnabled->setChecked(fnReadCfgField(m_SoundsEnabled) != "Y");
  SetSoundsEnabled(!chkSoundsEnabled->isChecked());
  UpdateSoundButtons();
}

void TSoundsPage::firstShow() {
  for (const TSoundEvent& event : kSoundEvents) setEventOn(eventItem(event.number), fnReadCfgField(event.field) == "Y");
  UpdateSoundButtons();
}

void TSoundsPage::SetSoundsEnabled(bool enabled) {
  trvSounds->setEnabled(enabled);
  if (!enabled) {
    btnSounds_Add->setEnabled(false);
    btnSounds_Delete->setEnabled(false);
    btnSoundGo->hide();
    btnSoundStop->hide();
  }
  for (const TSoundEvent& event : kSoundEvents) setEventOn(eventItem(event.number), enabled);
  trvSounds->viewport()->update();
  if (enabled) UpdateSoundButtons();
}

void TSoundsPage::UpdateSoundButtons() {
  const int number = trvSounds->isEnabled() ? selectedEvent() : -1;
  const bool anEvent = number > 0;
  btnSounds_Add->setEnabled(anEvent && !eventOn(number));
  btnSounds_Delete->setEnabled(anEvent && eventOn(number));
  btnSoundGo->setVisible(anEvent);
  btnSoundStop->setVisible(anEvent);
}

void TSoundsPage::storeSettings(TIniDocument& cfg) {
  fnStoreFlag(cfg, "Sounds_Enabled", !chkSoundsEnabled->isChecked(), m_SoundsEnabled);
  for (int number : kSoundKeyOrder) {
    const TSoundEvent* event = eventOfNumber(number);
    fnStoreFlag(cfg, event->key, eventOn(number), event->field);
  }
}
