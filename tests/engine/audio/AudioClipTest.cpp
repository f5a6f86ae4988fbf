/*
 * Builds WAV files byte by byte, writes them to a scratch asset folder and loads them by resource
 * name. The known tone in them lets the test compare length, pitch and loudness after conversion
 * to the mixer's format.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "tests/engine/audio/Clips.h"
#include "tests/support/EngineTest.h"

using namespace wl;

namespace {
struct WavFormat {
  int bits;  // 8 or 16, integer PCM
  int channels;
  int rate;
};

// Writes the lowest byte first, as RIFF requires: 44100 in four bytes becomes 44 AC 00 00.
void Put(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A RIFF file holding a tone of the test frequency at amplitude 0.5 in every channel.
std::string ToneWav(const WavFormat& f, float seconds) {
  int frames = static_cast<int>(seconds * f.rate);
  int bytesPerSample = f.bits / 8;
  uint32_t data = static_cast<uint32_t>(frames * f.channels * bytesPerSample);
  std::string w = "RIFF";
  // The size leaves out the first 8 bytes of the file, so a 44-byte header counts as 36.
  Put(w, 36 + data, 4);
  w += "WAVEfmt ";
  // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
  Put(w, 16, 4);
  Put(w, 1, 2);  // integer PCM
  Put(w, f.channels, 2);
  Put(w, f.rate, 4);
  // Bytes per second, then bytes per frame: 16-bit stereo at 48000 Hz gives 192000 and 4.
  Put(w, f.rate * f.channels * bytesPerSample, 4);
  Put(w, f.channels * bytesPerSample, 2);
  Put(w, f.bits, 2);
  w += "data";
  Put(w, data, 4);
  for (int i = 0; i < frames; ++i) {
    float v = 0.5f * std::sin(2 * kPi * testsupport::kToneHz * i / f.rate);
    for (int c = 0; c < f.channels; ++c) {
      // 8-bit WAV samples are unsigned around 128, so this tone swings between about 64 and 192.
      // 16-bit samples are signed, and the cast through int16_t keeps their two's complement
      // bytes.
      if (f.bits == 8) Put(w, static_cast<uint32_t>(std::lround(128 + v * 127)), 1);
      else Put(w, static_cast<uint32_t>(static_cast<int16_t>(std::lround(v * 32767))), 2);
    }
  }
  return w;
}

class AudioClipTest : public wl::test::EngineTest {
 protected:
  void Write(const std::string& file, const std::string& bytes) { assets_.Write(file, bytes); }
  wl::test::ScratchAssetFolder assets_;
};
}  // namespace

TEST_F(AudioClipTest, WavLoadsByPathInTheMixerFormat) {
  const WavFormat formats[] = {{16, 1, 44100}, {8, 1, 22050}, {16, 2, 48000}};
  for (const auto& f : formats) {
    SCOPED_TRACE(::testing::Message() << f.bits << " bit, " << f.channels << " ch, " << f.rate << " Hz");
    // Each format needs a name of its own, because a clip is shared once loaded under a name. The
    // name given to Load has no extension.
    std::string name = "sfx/tone" + std::to_string(f.bits) + "_" + std::to_string(f.channels) + "_" + std::to_string(f.rate);
    Write(name + ".wav", ToneWav(f, 0.5f));
    auto clip = Resources::Load<AudioClip>(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 0.5f, 0.002f);
    // Samples are interleaved left and right, two per frame even when the source was mono.
    ASSERT_EQ(clip->samples().size(), static_cast<size_t>(clip->frames()) * 2);
    // Same pitch after conversion, both channels carry the tone, at the loudness written.
    EXPECT_NEAR(testsupport::Frequency(clip->samples()), testsupport::kToneHz, 5);
    float peakLeft = 0, peakRight = 0;
    for (int64_t i = 0; i < clip->frames(); ++i) {
      peakLeft = std::max(peakLeft, clip->samples()[2 * i]);
      peakRight = std::max(peakRight, clip->samples()[2 * i + 1]);
    }
    EXPECT_NEAR(peakLeft, 0.5f, 0.03f);
    EXPECT_NEAR(peakRight, 0.5f, 0.03f);
    EXPECT_EQ(Resources::Load<AudioClip>(name), clip);  // loaded once, shared
  }
}

TEST_F(AudioClipTest, UnreadableFileIsAnErrorAndNoClip) {
  // Begins with the right four letters but has no valid header after them.
  Write("sfx/broken.wav", "RIFF this is not audio");
  LogCapture log;
  EXPECT_EQ(Resources::Load<AudioClip>("sfx/broken"), nullptr);
  EXPECT_TRUE(log.Contains("sfx/broken", LogLevel::Error));
}
