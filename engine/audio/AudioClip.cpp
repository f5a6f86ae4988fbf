#include "engine/audio/AudioClip.h"

#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundCodec.h"

namespace wl {
namespace {
const bool kLoaderRegistered = [] {
  Resources::RegisterLoader<AudioClip>({".wav"}, &AudioClip::FromWav);
  return true;
}();
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> interleavedStereo)
    : name_(std::move(name)), samples_(std::move(interleavedStereo)) {
  samples_.resize(samples_.size() / 2 * 2);  // a stray half frame would read past the end
}

// Out of line so the type's identity lives in this file: any use of AudioClip links the loader in.
AudioClip::~AudioClip() = default;

float AudioClip::length() const { return static_cast<float>(frames()) / Audio::kSampleRate; }

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::string& bytes, const std::string& name) {
  std::vector<float> samples;
  std::string error;
  if (!SoundCodec::Get().DecodeWav(bytes, Audio::kSampleRate, samples, error)) {
    Log::Error("Audio clip '" + name + "' " + error);
    return nullptr;
  }
  return std::make_shared<AudioClip>(name, std::move(samples));
}

}  // namespace wl
