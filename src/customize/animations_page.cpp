/*
 * Builds the page's widgets, fills them from the register and Cfg.dat, and writes them back. The
 * constructor only sets starting values; loadSettings brings the stored ones. ShowEffectPreview is
 * the one place that matches the preview to the check boxes, whether it is reached by loading, a
 * click or keyboard focus. The winning preview does not run here: the button leaves a request in
 * the shared state and closes the dialog.
 */
#include "customize/animations_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/cfg_file.h"
#include "core/platform/bitmap_animated.h"
#include "core/platform/resources.h"
#include "customize/animation_choices.h"
#include "customize/preference_keys.h"

namespace {

QCheckBox* box(const char* caption, const char* name, QWidget* parent) {
  auto* check = new QCheckBox(QString::fromLatin1(caption), parent);
  check->setObjectName(name);
  return check;
}

QPixmap picture(const char* name) { return QPixmap::fromImage(fnLoadNamedPicture(QString::fromLatin1(name))); }

// Makes a film strip from a picture whose frames stand side by side; `name` is both the object
// name and the picture's name. One frame's width is the picture's width divided by the frame
// count, so 12 frames in 960 pixels give 80. Without a picture or a positive count the width is
// 120, which also avoids a division by zero.
C_TBitmapAnimated* film(const char* name, int frames, int interval, QWidget* parent) {
  auto* strip = new C_TBitmapAnimated(parent);
  strip->setObjectName(name);
  const QPixmap frames_ = picture(name);
  strip->resize(frames > 0 && !frames_.isNull() ? frames_.width() / frames : 120, 90);
  strip->setFixedWidth(strip->width());
  strip->setBitMap(frames_);
  strip->setFrameCount(frames);
  strip->SetInterval(interval);
  strip->setTransparentColor(Qt::red);
  return strip;
}

// Only "N" clears the box; an empty or unknown value leaves it checked.
void showFlag(QCheckBox* check, CfgField field) { check->setChecked(fnReadCfgField(field) != "N"); }

}  // namespace

TAnimationsPage::TAnimationsPage(TCustomizeState& state, QWidget* parent) : TCustomizePage(state, parent) {
  auto* speed = new QGroupBox("Card speed", this);
  trbSpeed = new QSlider(Qt::Horizontal, speed);
  trbSpeed->setObjectName("trbSpeed");
  // The range must match the positions of kCardSpeeds, as the slider's value is turned into a
  // delay through that table.
  trbSpeed->setRange(1, 5);
  trbSpeed->setValue(3);
  trbSpeed->setPageStep(1);
  trbSpeed->setTickPosition(QSlider::TicksBelow);
  auto* speedLayout = new QHBoxLayout(speed);
  speedLayout->addWidget(new QLabel("Slow", speed));
  speedLayout->addWidget(trbSpeed, 1);
  speedLayout->addWidget(new QLabel("Fast", speed));

  auto* moves = new QWidget(this);
  chkAutomaticFaceUp = box("&Automatic face-up tableau cards", "chkAutomaticFaceUp", moves);
  chkRedealAnimation = box("&Redeal animation", "chkRedealAnimation", moves);
  chkDealAnimation = box("D&eal animation", "chkDealAnimation", moves);
  auto* movesLayout = new QVBoxLayout(moves);
  movesLayout->setContentsMargins(0, 0, 0, 0);
  for (QCheckBox* check : {chkAutomaticFaceUp, chkRedealAnimation, chkDealAnimation}) movesLayout->addWidget(check);

  auto* effects = new QGroupBox("Card effects ", this);
  chkShadowed = box("S&hadowed", "chkShadowed", effects);
  chkAnimated = box("A&nimated", "chkAnimated", effects);
  chkIrregularPiles = box("&Irregular piles", "chkIrregularPiles", effects);
  auto* effectsLayout = new QVBoxLayout(effects);
  for (QCheckBox* check : {chkShadowed, chkAnimated, chkIrregularPiles}) effectsLayout->addWidget(check);
  effectsLayout->addStretch();

  auto* preview = new QGroupBox("Card effects preview ", this);
  nbkTruePlay = new QStackedWidget(preview);
  nbkTruePlay->setObjectName("nbkTruePlay");
  imgShadowed = new QLabel(nbkTruePlay);
  auto* animatedPage = new QWidget(nbkTruePlay);
  Animated_Yes = film("Animated_Yes", 12, 100, animatedPage);
  Animated_No = film("Animated_No", 2, 500, animatedPage);
  auto* animatedLayout = new QHBoxLayout(animatedPage);
  animatedLayout->setContentsMargins(0, 0, 0, 0);
  animatedLayout->addWidget(Animated_Yes);
  animatedLayout->addWidget(Animated_No);
  imgIrregularPiles = new QLabel(nbkTruePlay);
  // The order of adding fixes the page numbers 0, 1 and 2 that the click handlers and eventFilter
  // pass. Having the stack as parent does not by itself make a widget one of its pages.
  for (QWidget* page : {static_cast<QWidget*>(imgShadowed), animatedPage, static_cast<QWidget*>(imgIrregularPiles)})
    nbkTruePlay->addWidget(page);
  auto* previewLayout = new QVBoxLayout(preview);
  previewLayout->addWidget(nbkTruePlay, 0, Qt::AlignCenter);

  auto* winning = new QGroupBox("Winning animations ", this);
  cboWinningAnim = new QComboBox(winning);
  cboWinningAnim->setObjectName("cboWinningAnim");
  for (const char* name : kWinningAnimations) cboWinningAnim->addItem(QString::fromLatin1(name));
  spnWinningTime = new QSpinBox(winning);
  spnWinningTime->setObjectName("spnWinningTime");
  // 0 is in the range only so that the down arrow can reach it; the valueChanged handler then
  // turns it into 10. From a loaded 35 the arrow gives 25, 15, 5, then 0 and at once 10.
  spnWinningTime->setRange(0, 990);
  spnWinningTime->setSingleStep(10);
  spnWinningTime->setSuffix(" seconds");
  // Changed by its arrows only, as the stored time steps by ten.
  spnWinningTime->findChild<QLineEdit*>()->setReadOnly(true);
  auto* timeLabel = new QLabel("&Time:", winning);
  timeLabel->setBuddy(spnWinningTime);
  btnWinningPreview = new QPushButton("Pre&view", winning);
  btnWinningPreview->setObjectName("btnWinningPreview");
  auto* winningLayout = new QGridLayout(winning);
  winningLayout->addWidget(cboWinningAnim, 0, 0, 1, 2);
  winningLayout->addWidget(btnWinningPreview, 0, 2);
  winningLayout->addWidget(timeLabel, 1, 0);
  winningLayout->addWidget(spnWinningTime, 1, 1);

  auto* layout = new QGridLayout(this);
  layout->addWidget(speed, 0, 0);
  layout->addWidget(moves, 0, 1);
  layout->addWidget(effects, 1, 0);
  layout->addWidget(preview, 1, 1);
  layout->addWidget(winning, 2, 0, 1, 2);
  // The empty row 3 takes the spare height, so the groups stay together at the top.
  layout->setRowStretch(3, 1);

  // Clicking or entering a box shows its effect.
  const std::pair<QCheckBox*, int> previews[] = {{chkShadowed, 0}, {chkAnimated, 1}, {chkIrregularPiles, 2}};
  for (const auto& [check, page] : previews) {
    // The clicked signal comes from the user and not from setChecked, so loading the settings does
    // not switch pages. The page number is copied into the lambda because the loop variable is
    // gone when the click arrives.
    connect(check, &QCheckBox::clicked, this, [this, page = page] { ShowEffectPreview(page); });
    check->installEventFilter(this);
  }
  connect(cboWinningAnim, &QComboBox::currentIndexChanged, this, [this] { cboWinningAnimChange(); });
  // Setting 10 raises the signal a second time, but with a value that is not 0, so it ends there.
  connect(spnWinningTime, &QSpinBox::valueChanged, this, [this](int value) {
    if (value == 0) spnWinningTime->setValue(10);
  });
  connect(btnWinningPreview, &QPushButton::clicked, this, [this] { btnWinningPreviewClick(); });
}

// Reacts to the focus and still hands the event on, so the check box handles it as usual.
bool TAnimationsPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (watched == chkShadowed) ShowEffectPreview(0);
    if (watched == chkAnimated) ShowEffectPreview(1);
    if (watched == chkIrregularPiles) ShowEffectPreview(2);
  }
  return TCustomizePage::eventFilter(watched, event);
}

void TAnimationsPage::loadSettings() {
  showFlag(chkDealAnimation, m_DealAnimation);
  showFlag(chkRedealAnimation, m_RedealAnimation);
  showFlag(chkAutomaticFaceUp, m_AutomaticFaceUp);
  showFlag(chkShadowed, m_CardsShadowed);
  showFlag(chkAnimated, m_CardsAnimate);
  showFlag(chkIrregularPiles, m_PilesTT);
  // Comes after the check boxes are set, because the pictures and the choice of film depend on
  // them.
  ShowEffectPreview(0);
  trbSpeed->setValue(PositionOfCardSpeed(fnReadCfgField(m_SpeedMoveCard)));
  const TIniDocument cfg = fnCfgFile().document();
  const std::string animation =
      fnKnownWinningAnimation(cfg.readString(kPreferenceSection, "Winning_Animations", kRandomWinningAnimation));
  // A combo box that cannot be edited ignores a text missing from its list, so the stored name was
  // first replaced by a known one.
  cboWinningAnim->setCurrentText(QString::fromLatin1(animation));
  spnWinningTime->setValue(fnWinningSeconds(cfg.readInteger(kPreferenceSection, "Winning_Animations_Time", 30)));
  // Called directly because the combo box sends no signal when the loaded name is already the
  // current one.
  cboWinningAnimChange();
}

// Refreshes both still pictures whatever the page, so each is right when its page comes up. Of the
// two films one is stopped and hidden, and the other plays only while page 1 is shown.
void TAnimationsPage::ShowEffectPreview(int page) {
  nbkTruePlay->setCurrentIndex(page);
  imgShadowed->setPixmap(picture(chkShadowed->isChecked() ? "CARD_WITH_SHADOW" : "CARD_WITHOUT_SHADOW"));
  imgIrregularPiles->setPixmap(picture(chkIrregularPiles->isChecked() ? "CARD_IRR_PILES_YES" : "CARD_IRR_PILES_NO"));
  const bool animated = chkAnimated->isChecked();
  C_TBitmapAnimated* shown = animated ? Animated_Yes : Animated_No;
  C_TBitmapAnimated* hidden = animated ? Animated_No : Animated_Yes;
  hidden->SetPlay(false);
  hidden->hide();
  shown->show();
  shown->SetPlay(page == 1);
}

void TAnimationsPage::cboWinningAnimChange() {
  const bool some = cboWinningAnim->currentText() != kNoWinningAnimation;
  btnWinningPreview->setEnabled(some);
  spnWinningTime->setEnabled(some);
}

// Takes the values now on the page, stored or not. The request is filled in completely before the
// dialog is asked to close.
void TAnimationsPage::btnWinningPreviewClick() {
  TWinningPreview& preview = state().winningPreview;
  preview.requested = true;
  preview.animation = cboWinningAnim->currentText().toStdString();
  preview.seconds = spnWinningTime->value();
  preview.speed = CardSpeedOfPosition(trbSpeed->value());
  closeDialog();
}

// Touches the register alone; Cfg.dat gets this flag in storeSettings.
void TAnimationsPage::applyToRegister() { fnWriteCfgField(m_PilesTT, fnYesNo(chkIrregularPiles->isChecked())); }

void TAnimationsPage::storeSettings(TIniDocument& cfg) {
  cfg.writeString(kPreferenceSection, "Winning_Animations", cboWinningAnim->currentText().toStdString());
  cfg.writeString(kPreferenceSection, "Winning_Animations_Time", std::to_string(spnWinningTime->value()));
  // Stores the delay, not the position: 4 is written as 3. A stored delay of 12 shows as position
  // 3 and is therefore written back as 10.
  const int speed = CardSpeedOfPosition(trbSpeed->value());
  cfg.writeString(kPreferenceSection, "Speed_Move_Card", std::to_string(speed));
  // The register needs the speed too, because loadSettings reads it from there and not from
  // Cfg.dat.
  fnWriteCfgField(m_SpeedMoveCard, std::to_string(speed));
  fnStoreFlag(cfg, "Cards_Animate", chkAnimated->isChecked(), m_CardsAnimate);
  fnStoreFlag(cfg, "Cards_Shadowed", chkShadowed->isChecked(), m_CardsShadowed);
  fnStoreFlag(cfg, "Piles_TT", chkIrregularPiles->isChecked(), m_PilesTT);
  fnStoreFlag(cfg, "Automatic_FaceUp", chkAutomaticFaceUp->isChecked(), m_AutomaticFaceUp);
  fnStoreFlag(cfg, "Deal_Animation", chkDealAnimation->isChecked(), m_DealAnimation);
  fnStoreFlag(cfg, "Redeal_Animation", chkRedealAnimation->isChecked(), m_RedealAnimation);
}

// Stops both films whether or not the choices were applied.
void TAnimationsPage::closing(bool) {
  Animated_Yes->SetPlay(false);
  Animated_No->SetPlay(false);
}
