// The interface sound player: which events sound, and the rule that a
// request arriving while a sound is still starting or playing is dropped.
// Playback goes to a recording double that can hold a synchronous sound for
// as long as a test needs.

#include "uilib/menus/CExtSoundPlayer.h"

#include <mmsystem.h>

#include "tests/uilib/menus/PopupTestSupport.h"

#include <gtest/gtest.h>

namespace {

using popup_test::PlaybackDouble;
using popup_test::PlayCall;

const DWORD kPopupFlags = SND_ALIAS | SND_NOWAIT | SND_NODEFAULT | SND_ASYNC;
const DWORD kCommandFlags = SND_ALIAS | SND_NOWAIT | SND_NODEFAULT;
const PlayCall kPurge = {"", SND_PURGE};
const PlayCall kPopup = {"MenuPopup", kPopupFlags};
const PlayCall kCommand = {"MenuCommand", kCommandFlags};

}  // namespace

TEST(SoundPlayerTest, RequestsWhileACommandSoundPlaysAreDropped) {
  PlaybackDouble playback;
  ASSERT_TRUE(playback.PlayWhenIdle(CExtSoundPlayer::SOUND_MENU_COMMAND));
  // The command sound is held: everything asked now is dropped at once,
  // without waiting for the sound.
  const DWORD dwStart = ::GetTickCount();
  g_SoundPlayer->PlayUiSound(CExtSoundPlayer::SOUND_MENU_COMMAND);
  g_SoundPlayer->PlayUiSound(CExtSoundPlayer::SOUND_MENU_POPUP);
  g_SoundPlayer->PlayUiSound(CExtSoundPlayer::SOUND_MENU_EXPAND);
  EXPECT_LT(::GetTickCount() - dwStart, 5000u) << "a dropped request must not wait";

  playback.ReleaseHeldSound();
  ASSERT_TRUE(playback.PlayWhenIdle(CExtSoundPlayer::SOUND_MENU_POPUP));
  const std::vector<PlayCall> expected = {kCommand, kPurge, kPopup};
  EXPECT_EQ(expected, playback.Calls());
}

TEST(SoundPlayerTest, PopupSoundsFollowEachOtherAndTheNewerStopsTheOlder) {
  PlaybackDouble playback;
  // Unknown events play nothing and leave the player idle.
  for (INT nEvent : {0, 4, -1, 1000}) g_SoundPlayer->PlayUiSound(nEvent);
  ASSERT_TRUE(playback.PlayWhenIdle(CExtSoundPlayer::SOUND_MENU_POPUP));
  ASSERT_TRUE(playback.PlayWhenIdle(CExtSoundPlayer::SOUND_MENU_EXPAND));
  const std::vector<PlayCall> expected = {kPurge, kPopup, kPurge, kPopup};
  EXPECT_EQ(expected, playback.Calls());
}
