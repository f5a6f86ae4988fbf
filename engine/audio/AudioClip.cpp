#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>

#include "engine/Log.h"
#include "engine/audio/Audio.h"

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
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_AudioSpec spec;
  Uint8* wav = nullptr;
  Uint32 wavBytes = 0;
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &wav, &wavBytes)) {
    Log::Error("Audio clip '" + name + "' is not a readable WAV: " + SDL_GetError());
    return nullptr;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, Audio::kSampleRate) < 0) {
    Log::Error("Audio clip '" + name + "' cannot be converted: " + SDL_GetError());
    SDL_FreeWAV(wav);
    return nullptr;
  }
  std::vector<Uint8> work(static_cast<size_t>(wavBytes) * cvt.len_mult);
  std::memcpy(work.data(), wav, wavBytes);
  SDL_FreeWAV(wav);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(wavBytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    Log::Error("Audio clip '" + name + "' cannot be converted: " + SDL_GetError());
    return nullptr;
  }
  int converted = cvt.needed ? cvt.len_cvt : cvt.len;
  std::vector<float> samples(static_cast<size_t>(converted) / sizeof(float));
  std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
  return std::make_shared<AudioClip>(name, std::move(samples));
}

}  // namespace wl
