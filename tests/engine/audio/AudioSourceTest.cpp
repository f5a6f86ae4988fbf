/*
 * Plays clips with known sample values through an AudioSource and judges it mostly by the mixed
 * output. Audio::MixForTest returns interleaved stereo and moves the voices on by the frames it
 * mixes, so successive calls in a test are successive stretches of time and can't be reordered.
 * Tests that loop over cases reuse the fixture's source and rely on Play to start again from frame
 * 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "tests/engine/audio/Clips.h"
#include "tests/support/EngineTest.h"

using namespace wl;
using namespace wl::testsupport;

namespace {
class AudioSourceTest : public wl::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  }
  // Borrowed, never deleted here; don't use it once its game object has been destroyed.
  AudioSource* source = nullptr;
};

// Samples alternate left and right, so frame 3 has its left sample at index 6. The index isn't
// checked: the mix must hold more than `frame` frames.
float Left(const std::vector<float>& mix, int frame) { return mix[2 * frame]; }
}  // namespace

TEST_F(AudioSourceTest, PitchChangesTheHeardFrequency) {
  for (float pitch : {0.8f, 1.0f, 1.2f}) {
    SCOPED_TRACE(::testing::Message() << "pitch " << pitch);
    source->SetClip(Tone());
    source->SetPitch(pitch);
    source->Play();
    // Half a second is mixed, so one crossing more or less shifts the result by 2 Hz, inside the
    // tolerance of 4.41 Hz. At pitch 1.2 this reads 0.6 s of the one-second clip, so the tone
    // doesn't run out.
    EXPECT_NEAR(Frequency(Audio::MixForTest(Audio::kSampleRate / 2)), kToneHz * pitch, kToneHz * 0.01f);
  }
}

TEST_F(AudioSourceTest, FractionalReadPositionInterpolates) {
  source->SetClip(Ramp(10));
  source->SetPitch(0.5f);
  source->Play();
  auto mix = Audio::MixForTest(4);
  // At half speed the read position goes 0, 0.5, 1, 1.5. Frames 1 and 3 fall between ramp samples
  // and must give the midpoint, such as 0.0005 between 0 and 0.001.
  const float expected[] = {0, 0.0005f, 0.001f, 0.0015f};
  for (int f = 0; f < 4; ++f) {
    EXPECT_NEAR(Left(mix, f), expected[f], 1e-6f) << "frame " << f;
    EXPECT_EQ(mix[2 * f + 1], mix[2 * f]);
  }
}

TEST_F(AudioSourceTest, OneShotsOverlapWhilePlayRestartsItsVoice) {
  auto clip = Constant();
  source->PlayOneShot(clip);
  source->PlayOneShot(clip);
  EXPECT_EQ(Audio::playingVoiceCount(), 2);
  EXPECT_FLOAT_EQ(Left(Audio::MixForTest(1), 0), 0.5f);

  // Ends both one-shots, so the count below covers only what Play starts.
  source->Stop();
  source->SetClip(clip);
  source->Play();
  source->Play();
  EXPECT_EQ(Audio::playingVoiceCount(), 1);
  EXPECT_FLOAT_EQ(Left(Audio::MixForTest(1), 0), 0.25f);
}

TEST_F(AudioSourceTest, OneShotKeepsItsStartVolumeAndPitchPlayFollowsSettings) {
  source->SetVolume(0.5f);
  source->PlayOneShot(Constant(), 0.5f);
  source->SetVolume(1);
  source->SetPitch(2);
  // The one-shot keeps 0.5 source volume times its own 0.5 scale, 0.25 in all, applied to samples
  // of 0.25. The volume of 1 set after the start has no effect on it.
  EXPECT_FLOAT_EQ(Left(Audio::MixForTest(1), 0), 0.25f * 0.25f);
  source->Stop();

  source->SetClip(Ramp(100));
  source->SetPitch(1);
  source->Play();
  // Uses up ramp frames 0 to 9, so the next one read is frame 10.
  Audio::MixForTest(10);
  source->SetVolume(0.5f);  // a music slider moving while the music plays
  source->SetPitch(2);
  // The new settings apply to the running voice without restarting it: frame 10 comes first, then
  // pitch 2 skips to frame 12, both at half volume.
  auto mix = Audio::MixForTest(2);
  EXPECT_NEAR(Left(mix, 0), 0.5f * 0.010f, 1e-6f);
  EXPECT_NEAR(Left(mix, 1), 0.5f * 0.012f, 1e-6f);
}

TEST_F(AudioSourceTest, LoopingClipWrapsOthersEndOnTheirLastFrame) {
  for (bool loop : {true, false}) {
    SCOPED_TRACE(loop ? "looping" : "once");
    source->SetClip(Ramp(100));
    source->SetLoop(loop);
    // On the second pass the looping voice from the first is still playing, and Play replaces it
    // from frame 0.
    source->Play();
    auto mix = Audio::MixForTest(100);
    // Exactly the clip's length has been mixed. A voice that doesn't loop must already count as
    // finished here, not only after a later mix finds nothing left to read.
    EXPECT_EQ(source->isPlaying(), loop);
    auto more = Audio::MixForTest(150);
    mix.insert(mix.end(), more.begin(), more.end());
    for (int f = 0; f < 250; ++f) {
      // Looping, output frame 249 reads ramp frame 49 and gives 0.049; without the loop,
      // everything from frame 100 on is silence.
      float expected = (loop || f < 100) ? (f % 100) / 1000.0f : 0;
      ASSERT_NEAR(Left(mix, f), expected, 1e-6f) << "frame " << f;
    }
  }
}

TEST_F(AudioSourceTest, StopSilencesEveryVoiceOfThatSourceOnly) {
  auto other = GameObject::Create("Other")->AddComponent<AudioSource>();
  source->SetClip(Constant());
  source->Play();
  source->PlayOneShot(Constant());
  other->PlayOneShot(Constant());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(other->isPlaying());
  // Of three voices at 0.25 only the other source's is left; Stop took both the Play voice and the
  // one-shot.
  EXPECT_FLOAT_EQ(Left(Audio::MixForTest(1), 0), 0.25f);
}

TEST_F(AudioSourceTest, MutedVoicesKeepTimeAndResumeWhereTheyGot) {
  enum Switch { SourceMute, GlobalMute };
  for (Switch s : {SourceMute, GlobalMute}) {
    SCOPED_TRACE(s == SourceMute ? "source mute" : "global mute");
    auto setMuted = [&](bool m) { s == SourceMute ? source->SetMute(m) : Audio::SetMuted(m); };
    source->SetClip(Ramp(100));
    source->Play();
    setMuted(true);
    // The ten silent frames still move the read position on, so the first frame heard after
    // unmuting is ramp frame 10, not frame 0.
    auto silent = Audio::MixForTest(10);
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](float v) { return v == 0; }));
    EXPECT_TRUE(source->isPlaying());
    setMuted(false);
    EXPECT_NEAR(Left(Audio::MixForTest(1), 0), 0.010f, 1e-6f);
  }
}

TEST_F(AudioSourceTest, MasterVolumeScalesEverythingAndClampsToRange) {
  Audio::SetMasterVolume(0.5f);
  source->PlayOneShot(Constant());
  EXPECT_FLOAT_EQ(Left(Audio::MixForTest(1), 0), 0.125f);
  Audio::SetMasterVolume(3);
  EXPECT_EQ(Audio::masterVolume(), 1);
  // The first one-shot is one frame into its clip and still sounds, so the sum would be 7 * 0.25 =
  // 1.75 without the limit.
  for (int i = 0; i < 6; ++i) source->PlayOneShot(Constant());
  EXPECT_EQ(Left(Audio::MixForTest(1), 0), 1.0f);  // seven voices summed, output kept in range
}

TEST_F(AudioSourceTest, ZeroVolumeStillPlaysSilently) {
  source->SetVolume(0);
  source->PlayOneShot(Constant());
  // A voice at zero volume must not be dropped as if it had ended.
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(Left(Audio::MixForTest(1), 0), 0);
}

TEST_F(AudioSourceTest, DisabledSourceStopsAndRefusesToPlay) {
  source->SetClip(Constant());
  source->SetLoop(true);
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  LogCapture log;
  source->Play();
  source->PlayOneShot(Constant());
  EXPECT_FALSE(source->isPlaying());
  // One warning from each refused call, Play and PlayOneShot.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabledDestroyStops) {
  source->SetClip(Constant());
  source->SetPlayOnAwake(true);
  // The source was already enabled when the flag was set, so it is switched off and on to pass
  // through enabling with the flag in place.
  source->SetEnabled(false);
  source->SetEnabled(true);
  EXPECT_TRUE(source->isPlaying());
  Destroy(&source->gameObject());
  Step();
  EXPECT_EQ(Audio::playingVoiceCount(), 0);
}

TEST_F(AudioSourceTest, FullMixerDropsTheOldestEffectAndKeepsMusic) {
  Audio::SetMasterVolume(0.01f);  // keeps the sum of every voice inside the output range
  source->SetClip(Constant());
  source->SetLoop(true);
  source->Play();
  auto effects = GameObject::Create("Effects")->AddComponent<AudioSource>();
  effects->PlayOneShot(MakeClip(100, [](int) { return -0.25f; }));  // the oldest effect, the one to go
  // With the music and the negative effect this asks for one voice more than the mixer holds, so
  // exactly one has to go.
  for (int i = 1; i < Mixer::kMaxVoices; ++i) effects->PlayOneShot(Constant());
  EXPECT_EQ(Audio::playingVoiceCount(), Mixer::kMaxVoices);
  EXPECT_TRUE(source->isPlaying());
  // The negative clip shows which voice went. With it gone, all that remain add 0.25 each; had a
  // constant effect been dropped instead, the sum would be two steps of 0.25 lower.
  EXPECT_NEAR(Left(Audio::MixForTest(1), 0), 0.01f * 0.25f * Mixer::kMaxVoices, 1e-6f);
}
