/*
 * Reads the generated WAV files back and measures their samples: format and peak level, quiet ends
 * for the effects, and a join for the music that is neither a jump nor a gap. The last test cuts a
 * file short to check that the reader refuses it. Samples are compared as raw 16-bit values, so
 * the thresholds are on a scale of 0 to 32767.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "audio/Wave.h"
#include "tests/tools/AssetGen/TestFolders.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

WavInfo load(const std::string& path) {
    const auto wav = readWav(testing::generatedAssets() / (path + ".wav"));
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed read is recorded
    // and an empty WavInfo returned. Callers check for empty samples before they use the first or
    // last one.
    EXPECT_TRUE(wav) << path;
    return wav ? *wav : WavInfo{};
}

// Root mean square over the samples from `from` up to but not including `to`, which must be the
// greater. Samples 3 and 4 give the root of 12.5, about 3.54.
double rms(const WavInfo& w, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        sum += static_cast<double>(w.samples[i]) * w.samples[i];
    }
    return std::sqrt(sum / static_cast<double>(to - from));
}

TEST(GeneratedSounds, AreSixteenBitMonoAtCdRateAndAudible) {
    for (const char* path : {"Audio/Music/背景音效", "Audio/SFX/点击音效", "Audio/SFX/升级音效", "Audio/SFX/武器音效",
                             "Audio/SFX/弓箭音效", "Audio/SFX/施法音效"}) {
        const WavInfo w = load(path);
        EXPECT_EQ(w.channels, 1) << path;
        EXPECT_EQ(w.sampleRate, 44100) << path;
        EXPECT_EQ(w.bitsPerSample, 16) << path;
        ASSERT_FALSE(w.samples.empty()) << path;
        int peak = 0;
        for (const std::int16_t s : w.samples) {
            // Widened to int first, so -32768 becomes 32768 and counts as clipping.
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        EXPECT_GT(peak, 8000) << path;
        EXPECT_LT(peak, 32767) << path << " clips";
    }
}

TEST(GeneratedSounds, EffectsStartAndEndInSilenceSoTheyDoNotClick) {
    for (const char* path : {"Audio/SFX/点击音效", "Audio/SFX/升级音效", "Audio/SFX/武器音效", "Audio/SFX/弓箭音效", "Audio/SFX/施法音效"}) {
        const WavInfo w = load(path);
        ASSERT_FALSE(w.samples.empty());
        // 330 is about 1% of full scale.
        EXPECT_LT(std::abs(w.samples.front()), 330) << path;
        EXPECT_LT(std::abs(w.samples.back()), 330) << path;
        EXPECT_LT(w.seconds(), 2.0f) << path;
    }
}

TEST(GeneratedSounds, BackgroundMusicLoopsWithoutASeamOrAGap) {
    const WavInfo w = load("Audio/Music/背景音效");
    ASSERT_GT(w.samples.size(), 44100u);
    EXPECT_GE(w.seconds(), 20.0f);
    EXPECT_LE(w.seconds(), 40.0f);
    double meanStep = 0.0;
    for (std::size_t i = 1; i < w.samples.size(); ++i) {
        meanStep += std::abs(w.samples[i] - w.samples[i - 1]);
    }
    meanStep /= static_cast<double>(w.samples.size() - 1);
    // Jumping from the last sample to the first must be an ordinary step.
    EXPECT_LT(std::abs(w.samples.back() - w.samples.front()), 4.0 * meanStep);
    // And the loop must not fade out and back in at the join.
    const std::size_t half = 22050, n = w.samples.size();
    const double overall = rms(w, 0, n);
    // Each end window is half a second at 44100 Hz, and the length check above keeps the two from
    // overlapping.
    EXPECT_GT(rms(w, 0, half), 0.3 * overall);
    EXPECT_GT(rms(w, n - half, n), 0.3 * overall);
}

TEST(GeneratedSounds, ATruncatedWavIsRejected) {
    const fs::path folder = testing::freshFolder("wav");
    std::ifstream in(testing::generatedAssets() / "Audio/SFX/点击音效.wav", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 100u);
    std::ofstream(folder / "cut.wav", std::ios::binary).write(bytes.data(), 100);
    EXPECT_FALSE(readWav(folder / "cut.wav"));
    std::ofstream(folder / "whole.wav", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    EXPECT_TRUE(readWav(folder / "whole.wav"));
}

}  // namespace
}  // namespace assetgen
