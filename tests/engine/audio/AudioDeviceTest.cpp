/*
 * Checks what Audio::Init does with a driver that doesn't exist, in headless mode and with SDL's
 * dummy driver. The driver scope comes first in each test, because the variable has to be set
 * before Init opens a device. The log capture is made before Init too, so start-up messages are
 * counted.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "tests/engine/audio/Clips.h"
#include "tests/support/EngineTest.h"

using namespace wl;

namespace {
// Chooses SDL's audio driver for one test through its environment variable.
class AudioDriverScope {
 public:
  explicit AudioDriverScope(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
  ~AudioDriverScope() {
    // Runs even when a failed ASSERT leaves the test early, so a device opened under this driver
    // isn't left open for the next test.
    Audio::Shutdown();
    unsetenv("SDL_AUDIODRIVER");
  }
};

using AudioDeviceTest = wl::test::EngineTest;
}  // namespace

TEST_F(AudioDeviceTest, MissingDeviceWarnsOnceAndSourcesStillKeepTrack) {
  AudioDriverScope driver("no-such-driver");
  LogCapture log;
  Audio::Init(false);
  // A repeated failed start must not warn again: the count below covers both calls.
  Audio::Init(false);
  EXPECT_FALSE(Audio::deviceOpen());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  auto source = GameObject::Create("Music")->AddComponent<AudioSource>();
  source->SetClip(testsupport::Constant());
  source->Play();
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioDeviceTest, HeadlessOpensNoDeviceAndSaysNothing) {
  AudioDriverScope driver("dummy");
  LogCapture log;
  Audio::Init(true);
  EXPECT_FALSE(Audio::deviceOpen());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(AudioDeviceTest, DeviceOpensAndClosesWhilePlaying) {
  AudioDriverScope driver("dummy");  // SDL's silent driver: a real device path without hardware
  LogCapture log;
  Audio::Init(false);
  ASSERT_TRUE(Audio::deviceOpen());
  auto source = GameObject::Create("Music")->AddComponent<AudioSource>();
  source->SetClip(testsupport::Constant());
  // Looping keeps the voice from ending by itself, so Shutdown meets a source that is still
  // playing.
  source->SetLoop(true);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Audio::Shutdown();
  EXPECT_FALSE(Audio::deviceOpen());
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}
