/*
 * Plays sounds from the loaded resource library and checks what play answers, whether anything is
 * still playing and how long a waiting call holds. The library is loaded before each player is
 * made and freed after it is gone. The last test reads lengths from bytes alone, without a player.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "core/messages.h"
#include "core/platform/resources.h"
#include "core/platform/sound_player.h"
#include "core/resource_names.h"

namespace {
class SoundPlayerTest : public ::testing::Test {
 protected:
  // A failed load ends the test here, before its body runs.
  void SetUp() override { ASSERT_TRUE(fnLoadResourceLibrary(qEnvironmentVariable("CORVANTA_PROGRAM_DIR"))); }
  void TearDown() override { fnFreeResourceLibrary(); }
};

TEST_F(SoundPlayerTest, FindsEverySoundAndStopsForAMissingOne) {
  TQtSoundPlayer player(fnResourceLibrary());
  for (const char* name : kSoundNames) EXPECT_TRUE(player.play(name, TSoundMode::Async)) << name;
  EXPECT_TRUE(player.play("won", TSoundMode::Async));
  // Asking for a name without a sound answers false and also silences what was playing.
  EXPECT_FALSE(player.play(kStopSoundName, TSoundMode::Async));
  EXPECT_FALSE(player.isPlaying());
}

TEST_F(SoundPlayerTest, WaitingNeverHoldsLongerThanTheSound) {
  TQtSoundPlayer player(fnResourceLibrary());
  QElapsedTimer timer;
  timer.start();
  EXPECT_TRUE(player.play("Tableau", TSoundMode::Wait));
  const int length = fnWaveDurationMs(fnResourceBytes("Tableau"));
  EXPECT_GT(length, 0);
  EXPECT_LT(timer.elapsed(), length + 2000);
  // With no sound output there is nothing to wait for, so the call must return almost at once.
  if (!player.hasOutput()) {
    EXPECT_LT(timer.elapsed(), 200);
  }
  player.play("Shuffle", TSoundMode::Loop);
  player.stop();
  EXPECT_FALSE(player.isPlaying());
}

TEST(WaveDuration, ReadsTheDataChunkAndRefusesOtherBytes) {
  EXPECT_EQ(fnWaveDurationMs("not a wave"), 0);
  // The length is passed because the bytes contain zeros, at which a plain C string would end.
  QByteArray header("RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xAC\0\0\x02\0\x10\0data\x44\xAC\0\0",
                    44);
  header.append(44100, '\0');
  EXPECT_EQ(fnWaveDurationMs(header), 1000);
}
}  // namespace
