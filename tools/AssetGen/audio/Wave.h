#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 44100;

// Mono sound in floats, nominally within [-1, 1].
struct Wave {
    std::vector<float> samples;
};

// 16-bit PCM, 44.1 kHz, mono.
void saveWav(const Wave& wave, const std::filesystem::path& file);

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;  // first channel

    float seconds() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f; }
};
// Parses a PCM WAV file; nothing when its header does not hold together.
std::optional<WavInfo> readWav(const std::filesystem::path& file);

}  // namespace assetgen
