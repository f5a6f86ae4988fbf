/*
 * Writes mono float waves as 16-bit PCM WAV files and reads such files back, keeping the first
 * channel. Both directions hold the whole file in memory and go through small helpers that fix the
 * byte order as little-endian whatever the host. Saving reports failure by throwing, while reading
 * returns nothing for a file it cannot accept.
 */
#include "audio/Wave.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace assetgen {

namespace {

void put16(std::vector<char>& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void put32(std::vector<char>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
void putTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// Starts at the highest byte and shifts down to the lowest: 44 AC 00 00 in hex gives 0xAC44 =
// 44100. The caller must check that four bytes are there.
std::uint32_t get32(const std::vector<char>& in, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
    }
    return v;
}
std::uint32_t get16(const std::vector<char>& in, std::size_t at) {
    // Without the unsigned casts, a byte such as 0xAC could be read as negative and spoil the
    // upper bits.
    return static_cast<unsigned char>(in[at]) | (static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + 1])) << 8);
}

}  // namespace

void saveWav(const Wave& wave, const std::filesystem::path& file) {
    const auto dataBytes = static_cast<std::uint32_t>(wave.samples.size() * 2);
    std::vector<char> out;
    putTag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);                  // PCM
    put16(out, 1);                  // mono
    put32(out, kSampleRate);
    put32(out, kSampleRate * 2);    // bytes per second
    put16(out, 2);                  // block align
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (const float s : wave.samples) {
        // Clamped before scaling, since a value beyond 32767 would not fit the 16-bit cast. Both
        // extremes map to 32767 in size, so -32768 is not produced.
        const float c = s < -1.0f ? -1.0f : (s > 1.0f ? 1.0f : s);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
    }
    std::ofstream f(file, std::ios::binary);
    // A file that failed to open is caught here too, because writing to a failed stream fails.
    if (!f.write(out.data(), static_cast<std::streamsize>(out.size()))) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::optional<WavInfo> readWav(const std::filesystem::path& file) {
    std::ifstream f(file, std::ios::binary);
    const std::vector<char> in((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The length test comes first so the comparisons stay inside the buffer. A file that cannot be
    // opened reads as empty and ends here.
    if (in.size() < 12 || std::memcmp(in.data(), "RIFF", 4) != 0 || std::memcmp(in.data() + 8, "WAVE", 4) != 0 ||
        get32(in, 4) + 8 != in.size()) {
        return std::nullopt;
    }
    WavInfo info;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= in.size();) {
        const std::uint32_t size = get32(in, at + 4);
        const std::size_t body = at + 8;
        // Checked before the body is touched, so the reads below rely on it.
        if (body + size > in.size()) {
            return std::nullopt;
        }
        if (std::memcmp(in.data() + at, "fmt ", 4) == 0 && size >= 16) {
            if (get16(in, body) != 1) {
                return std::nullopt;
            }
            info.channels = static_cast<int>(get16(in, body + 2));
            info.sampleRate = static_cast<int>(get32(in, body + 4));
            info.bitsPerSample = static_cast<int>(get16(in, body + 14));
            // The data branch divides by the channel count, so it waits for this flag. A data
            // chunk placed before the format is skipped.
            haveFormat = info.channels > 0 && info.bitsPerSample == 16 &&
                         get16(in, body + 12) == static_cast<std::uint32_t>(info.channels * 2);
        } else if (std::memcmp(in.data() + at, "data", 4) == 0 && haveFormat) {
            // Whole frames only; leftover bytes at the end are dropped.
            const std::size_t frames = size / static_cast<std::size_t>(info.channels * 2);
            for (std::size_t i = 0; i < frames; ++i) {
                info.samples.push_back(static_cast<std::int16_t>(get16(in, body + i * static_cast<std::size_t>(info.channels) * 2)));
            }
            return info;
        }
        // Chunks are padded to an even length: a 5-byte body moves the position on by 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace assetgen
