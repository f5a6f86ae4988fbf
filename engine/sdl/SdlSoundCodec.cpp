// WAV files through SDL: any format SDL reads, converted once to the mixer's.
#include <SDL.h>

#include <cstring>

#include "engine/audio/SoundCodec.h"

namespace wl {
namespace {

class SdlSoundCodec : public SoundCodec {
 public:
  bool DecodeWav(const std::string& bytes, int sampleRate, std::vector<float>& stereo, std::string& error) override {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec wavFormat;
    Uint8* wav = nullptr;
    Uint32 wavBytes = 0;
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wavFormat, &wav, &wavBytes)) {
      error = std::string("is not a readable WAV: ") + SDL_GetError();
      return false;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS, 2, sampleRate) < 0) {
      error = std::string("cannot be converted: ") + SDL_GetError();
      SDL_FreeWAV(wav);
      return false;
    }
    // SDL converts in place, so the buffer needs room for the largest stage. For 1000 bytes of
    // 16-bit mono at the mixer's own rate, len_mult is 4, and the result is 4000 bytes, or 1000
    // floats.
    std::vector<Uint8> work(static_cast<size_t>(wavBytes) * cvt.len_mult);
    std::memcpy(work.data(), wav, wavBytes);
    SDL_FreeWAV(wav);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(wavBytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
      error = std::string("cannot be converted: ") + SDL_GetError();
      return false;
    }
    // Only SDL_ConvertAudio fills in len_cvt. When no conversion is needed, the bytes already are
    // stereo floats and their own length counts.
    const int converted = cvt.needed ? cvt.len_cvt : cvt.len;
    stereo.resize(static_cast<size_t>(converted) / sizeof(float));
    std::memcpy(stereo.data(), work.data(), stereo.size() * sizeof(float));
    return true;
  }
};

}  // namespace

SoundCodec& SoundCodec::Get() {
  static auto* codec = new SdlSoundCodec;  // never freed: statics torn down at exit may still use it
  return *codec;
}

}  // namespace wl
