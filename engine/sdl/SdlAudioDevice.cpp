// The sound output through SDL's audio subsystem, opened in the mixer's own format.
#include <SDL.h>

#include "engine/audio/AudioDevice.h"

namespace wl {
namespace {

class SdlAudioDevice : public AudioDevice {
 public:
  bool Open(int sampleRate, Fill fill, std::string& error) override {
    if (id_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
      error = SDL_GetError();
      return false;
    }
    fill_ = std::move(fill);
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;  // about 21 ms: low latency without starving slow phones
    want.callback = &Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware wants, the mixer stays fixed.
    id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!id_) {
      error = SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    SDL_PauseAudioDevice(id_, 0);
    return true;
  }

  void Close() override {
    if (!id_) return;
    SDL_CloseAudioDevice(id_);  // returns once the callback has finished
    id_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool isOpen() const override { return id_ != 0; }

 private:
  static void Callback(void* self, Uint8* stream, int bytes) {
    static_cast<SdlAudioDevice*>(self)->fill_(reinterpret_cast<float*>(stream),
                                              bytes / static_cast<int>(2 * sizeof(float)));
  }

  SDL_AudioDeviceID id_ = 0;
  Fill fill_;
};

}  // namespace

AudioDevice& AudioDevice::Get() {
  static auto* device = new SdlAudioDevice;  // never freed: statics torn down at exit may still use it
  return *device;
}

}  // namespace wl
