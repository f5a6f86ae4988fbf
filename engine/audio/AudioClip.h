#pragma once
// A sound held in the mixer's format (interleaved float stereo at Audio::kSampleRate), converted
// once at load so playback never converts. Loaded by resource path from ".wav" files.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"

namespace wl {

class AudioClip : public Asset {
 public:
  AudioClip(std::string name, std::vector<float> interleavedStereo);
  ~AudioClip() override;

  // Decodes a WAV file of any format the platform reads; none (after an error line) when unreadable.
  static std::shared_ptr<AudioClip> FromWav(const std::string& bytes, const std::string& name);

  const std::string& name() const { return name_; }
  const std::vector<float>& samples() const { return samples_; }
  int64_t frames() const { return static_cast<int64_t>(samples_.size() / 2); }
  float length() const;  // seconds

 private:
  std::string name_;
  std::vector<float> samples_;
};

}  // namespace wl
