// The Animations and Sounds pages: the speed slider and its stored delays,
// the winning animation list and time, the effect preview, the winning
// preview, and the sound switches with their preview.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>

#include "core/platform/bitmap_animated.h"
#include "core/sounds.h"
#include "core/text_utils.h"
#include "customize/animation_choices.h"
#include "customize/animations_page.h"
#include "customize/customize_pages.h"
#include "customize/sounds_page.h"
#include "customize_fixture.h"

namespace {

// The delays 50, 25, 10, 3 and 0 belong to positions 1 to 5, and other numbers go to the closest:
// "7" is 3 away from 10 and 4 away from 3, so position 3; "6" is 4 and 3 away, so position 4.
// Values beyond the ends go to the end positions, and text that is no number gives the middle one.
TEST(CardSpeed, StoredDelaysGoToTheNearestPosition) {
  const struct {
    const char* stored;
    int position;
  } cases[] = {{"50", 1}, {"25", 2}, {"10", 3}, {"3", 4},  {"0", 5},  {"40", 1}, {"30", 2},
               {"7", 3},  {"6", 4},  {"99", 1}, {"-5", 5}, {"xx", 3}, {"  ", 3}, {" 3", 4}};
  for (const auto& c : cases) EXPECT_EQ(PositionOfCardSpeed(c.stored), c.position) << c.stored;
  // Going from a position to its delay and back has to give the same position, or opening and
  // saving the dialog would move the slider.
  for (int position = 1; position <= 5; ++position)
    EXPECT_EQ(PositionOfCardSpeed(std::to_string(CardSpeedOfPosition(position))), position);
  EXPECT_EQ(CardSpeedOfPosition(5), 0);
  EXPECT_EQ(CardSpeedOfPosition(1), 50);
}

// Names are compared with their letter case, so "circles" is as unknown as "Fireworks". "(None)"
// is a choice of its own and must not turn into "(Random)".
TEST(WinningAnimation, AnUnknownNameBecomesRandom) {
  EXPECT_EQ(fnKnownWinningAnimation("Circles"), "Circles");
  EXPECT_EQ(fnKnownWinningAnimation("(None)"), "(None)");
  EXPECT_EQ(fnKnownWinningAnimation("Fireworks"), "(Random)");
  EXPECT_EQ(fnKnownWinningAnimation("circles"), "(Random)");
  EXPECT_EQ(fnKnownWinningAnimation(""), "(Random)");
}

class PagesTest : public CustomizeFixture {
 protected:
  void SetUp() override {
    // The base fixture is set up first and torn down last, so the sound service is exchanged while
    // the rest is in place.
    CustomizeFixture::SetUp();
    fnSetSoundService(&sounds);
  }
  void TearDown() override {
    // The service points at the member sounds, so it is detached before the fixture is destroyed.
    fnSetSoundService(nullptr);
    CustomizeFixture::TearDown();
  }

  // Writes the named preference, whereas fnWriteCfgField sets a field by its constant. The pages
  // store some settings in both, which is why several tests check the two.
  static void withPreference(const char* key, const char* value) { fnCfgWriteString("Preference", key, value); }

  // The cast gives null if the page is of another type; the tests use the result without asking.
  static TAnimationsPage* animations(TfrmCustomize& dialog) {
    return dynamic_cast<TAnimationsPage*>(dialog.page(kAnimationsPage));
  }
  static TSoundsPage* soundsPage(TfrmCustomize& dialog) { return dynamic_cast<TSoundsPage*>(dialog.page(kSoundsPage)); }

  THeadlessSounds sounds;
};

TEST_F(PagesTest, SpeedPositionsStoreTheirDelays) {
  for (const auto& [position, stored] : {std::pair{5, "0"}, {1, "50"}, {4, "3"}}) {
    // A new dialog for each position, since OK ends the one before.
    TfrmCustomize dialog(nullptr, kAnimationsPage);
    animations(dialog)->trbSpeed->setValue(position);
    dialog.btnOK->click();
    EXPECT_EQ(pref("Speed_Move_Card"), stored);
    // Trimmed, so blanks around the value in the field do not count.
    EXPECT_EQ(fnTrimStr(fnReadCfgField(m_SpeedMoveCard)), stored);
  }
}

// Nothing is changed by hand: opening the page corrects the values and OK stores the corrected
// ones. The delay 7 is shown as position 3 and saved as 10, the unknown name becomes "(Random)",
// and a time of 0 is raised to 10.
TEST_F(PagesTest, AnOddStoredSpeedAndAnUnknownAnimationAreStoredAsShown) {
  fnWriteCfgField(m_SpeedMoveCard, "7");
  withPreference("Winning_Animations", "Fireworks");
  withPreference("Winning_Animations_Time", "0");
  TfrmCustomize dialog(nullptr, kAnimationsPage);
  TAnimationsPage* page = animations(dialog);
  EXPECT_EQ(page->trbSpeed->value(), 3);
  EXPECT_EQ(page->cboWinningAnim->currentText(), "(Random)");
  EXPECT_EQ(page->spnWinningTime->value(), 10);
  dialog.btnOK->click();
  EXPECT_EQ(pref("Speed_Move_Card"), "10");
  EXPECT_EQ(pref("Winning_Animations"), "(Random)");
  EXPECT_EQ(pref("Winning_Animations_Time"), "10");
}

TEST_F(PagesTest, NoWinningAnimationDisablesPreviewAndTime) {
  withPreference("Winning_Animations", "Lines");
  withPreference("Winning_Animations_Time", "40");
  TfrmCustomize dialog(nullptr, kAnimationsPage);
  TAnimationsPage* page = animations(dialog);
  EXPECT_EQ(page->cboWinningAnim->currentText(), "Lines");
  EXPECT_EQ(page->spnWinningTime->value(), 40);
  EXPECT_TRUE(page->btnWinningPreview->isEnabled());
  page->cboWinningAnim->setCurrentText("(None)");
  EXPECT_FALSE(page->btnWinningPreview->isEnabled());
  EXPECT_FALSE(page->spnWinningTime->isEnabled());
  // Being disabled stops the user but not setValue, so the lower bound of 10 still has to hold
  // here.
  page->spnWinningTime->setValue(0);
  EXPECT_EQ(page->spnWinningTime->value(), 10);
  dialog.btnOK->click();
  EXPECT_EQ(pref("Winning_Animations"), "(None)");
}

TEST_F(PagesTest, EffectBoxesShowTheirPreview) {
  // Starts switched on, so the first click below turns the effect off.
  fnWriteCfgField(m_CardsAnimate, "Y");
  TfrmCustomize dialog(nullptr, kAnimationsPage);
  // isVisible is false for any widget whose window is not shown, so without this the visibility
  // checks would prove nothing.
  dialog.show();
  TAnimationsPage* page = animations(dialog);
  EXPECT_EQ(page->nbkTruePlay->currentIndex(), 0);
  page->chkAnimated->click();  // now off
  EXPECT_EQ(page->nbkTruePlay->currentIndex(), 1);
  // play answers true for the preview in front and false for the hidden one, so at most one of the
  // two runs.
  EXPECT_TRUE(page->Animated_No->play());
  EXPECT_FALSE(page->Animated_Yes->play());
  EXPECT_FALSE(page->Animated_Yes->isVisible());
  page->chkAnimated->click();
  EXPECT_TRUE(page->Animated_Yes->play());
  EXPECT_EQ(page->Animated_Yes->frameCount(), 12);
  EXPECT_FALSE(page->Animated_No->isVisible());
  page->chkIrregularPiles->click();
  // The notebook has three pages: 0 for animated cards, 1 for cards without animation, 2 for the
  // irregular piles.
  EXPECT_EQ(page->nbkTruePlay->currentIndex(), 2);
  EXPECT_FALSE(page->imgIrregularPiles->pixmap().isNull());
  dialog.btnCancel->click();
}

// The preview closes the dialog and leaves its request in the dialog's state. Nothing is saved by
// it: the configuration bytes are the same before and after.
TEST_F(PagesTest, WinningPreviewClosesWithTheChoiceAndTheSliderSpeed) {
  TfrmCustomize dialog(nullptr, kAnimationsPage);
  dialog.show();
  TAnimationsPage* page = animations(dialog);
  page->cboWinningAnim->setCurrentText("Circles");
  page->spnWinningTime->setValue(20);
  page->trbSpeed->setValue(4);
  const std::string before = cfgBytes();
  page->btnWinningPreview->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(dialog.state().winningPreview.requested);
  EXPECT_EQ(dialog.state().winningPreview.animation, "Circles");
  EXPECT_EQ(dialog.state().winningPreview.seconds, 20);
  // The request carries the delay and not the slider's position: position 4 means a delay of 3.
  EXPECT_EQ(dialog.state().winningPreview.speed, 3);
  EXPECT_EQ(cfgBytes(), before);
}

TEST_F(PagesTest, MasterSwitchOffThenOnTurnsEveryEventOn) {
  fnWriteCfgField(m_SoundsEnabled, "Y");
  fnWriteCfgField(m_SoundsUndo, "N");
  fnWriteCfgField(m_SoundsGameWon, "N");
  TfrmCustomize dialog(nullptr, kSoundsPage);
  dialog.show();
  TSoundsPage* page = soundsPage(dialog);
  EXPECT_FALSE(page->eventOn(4));
  // The first click turns every event off and the second turns every event on, so the single
  // events stored as off are not remembered.
  page->chkSoundsEnabled->click();
  page->chkSoundsEnabled->click();
  dialog.btnOK->click();
  EXPECT_EQ(pref("Sounds_Enabled"), "Y");
  // Each event is stored twice, as a named preference and as a field, and both have to agree.
  for (const TSoundEvent& event : kSoundEvents) {
    EXPECT_EQ(pref(event.key), "Y") << event.key;
    EXPECT_EQ(fnReadCfgField(event.field), "Y") << event.key;
  }
}

// With the master switch off, the event list is disabled and the preview button hidden, and OK
// stores "N" for each event, not just for the master switch.
TEST_F(PagesTest, MasterSwitchOffStoresEveryEventOff) {
  fnWriteCfgField(m_SoundsEnabled, "Y");
  TfrmCustomize dialog(nullptr, kSoundsPage);
  dialog.show();
  soundsPage(dialog)->chkSoundsEnabled->click();
  EXPECT_FALSE(soundsPage(dialog)->trvSounds->isEnabled());
  EXPECT_FALSE(soundsPage(dialog)->btnSoundGo->isVisible());
  dialog.btnOK->click();
  EXPECT_EQ(pref("Sounds_Enabled"), "N");
  EXPECT_EQ(fnReadCfgField(m_SoundsEnabled), "N");
  for (const TSoundEvent& event : kSoundEvents) EXPECT_EQ(pref(event.key), "N") << event.key;
}

TEST_F(PagesTest, EventButtonsFollowTheSelection) {
  fnWriteCfgField(m_SoundsEnabled, "Y");
  // Items 7 and 8 are these two events, one off and one on, so both buttons can be tried.
  fnWriteCfgField(m_SoundsCardDown, "N");
  fnWriteCfgField(m_SoundsCardUp, "Y");
  TfrmCustomize dialog(nullptr, kSoundsPage);
  dialog.show();
  TSoundsPage* page = soundsPage(dialog);
  page->trvSounds->setCurrentItem(page->eventItem(7));
  EXPECT_TRUE(page->btnSounds_Add->isEnabled());
  EXPECT_FALSE(page->btnSounds_Delete->isEnabled());
  EXPECT_TRUE(page->btnSoundGo->isVisible());
  // Adding switches the selected event on and swaps the two buttons at once, without a new
  // selection.
  page->btnSounds_Add->click();
  EXPECT_TRUE(page->eventOn(7));
  EXPECT_FALSE(page->btnSounds_Add->isEnabled());
  EXPECT_TRUE(page->btnSounds_Delete->isEnabled());
  page->trvSounds->setCurrentItem(page->eventItem(8));
  page->btnSounds_Delete->click();
  EXPECT_FALSE(page->eventOn(8));
  EXPECT_FALSE(page->eventItem(8)->icon(0).isNull()) << "its name stays in line with the others";
  // This entry of the tree is no event, so there is nothing to add, delete or play.
  page->trvSounds->setCurrentItem(page->trvSounds->topLevelItem(1));
  EXPECT_FALSE(page->btnSounds_Add->isEnabled());
  EXPECT_FALSE(page->btnSounds_Delete->isEnabled());
  EXPECT_FALSE(page->btnSoundGo->isVisible());
  dialog.btnOK->click();
  EXPECT_EQ(pref("Sounds_CardDown"), "Y");
  EXPECT_EQ(pref("Sounds_CardUp"), "N");
  EXPECT_EQ(fnReadCfgField(m_SoundsCardUp), "N");
}

// The preview goes by the setting at the time of opening. Ticking the box in the dialog switches
// the events on but does not make the preview audible.
TEST_F(PagesTest, SoundPreviewPlaysOnlyWhenSoundsWereOnAtOpening) {
  fnWriteCfgField(m_SoundsEnabled, "N");
  {
    // In a scope of its own, so the first dialog is gone before the setting changes and the second
    // one opens.
    TfrmCustomize dialog(nullptr, kSoundsPage);
    dialog.show();
    TSoundsPage* page = soundsPage(dialog);
    page->chkSoundsEnabled->click();  // unchecked: all on in the dialog
    page->trvSounds->setCurrentItem(page->eventItem(7));
    page->btnSoundGo->click();
    EXPECT_TRUE(sounds.played.empty());
    dialog.btnCancel->click();
  }
  fnWriteCfgField(m_SoundsEnabled, "Y");
  TfrmCustomize dialog(nullptr, kSoundsPage);
  dialog.show();
  TSoundsPage* page = soundsPage(dialog);
  page->trvSounds->setCurrentItem(page->eventItem(16));
  page->btnSoundGo->click();
  page->btnSoundStop->click();
  // Ends the test if nothing was played, since the next line reads the first entry.
  ASSERT_EQ(sounds.played.size(), 1u);
  EXPECT_EQ(sounds.played[0].name, "Hi-Scor");
  // The stop asks for a name no sound bears, which stops the one that plays.
  EXPECT_EQ(sounds.stops, 1);
  dialog.btnCancel->click();
}

}  // namespace
