#include "engine/audio/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/Mixer.h"

namespace wl {
namespace {
struct Device {
  SDL_AudioDeviceID id = 0;
  bool warned = false;
};

Device& D() {
  static Device d;
  // The warning is once per run; tests reset to see it again.
  [[maybe_unused]] static const bool hooked = (Engine::Get().AddResetHook([] { d.warned = false; }), true);
  return d;
}

void Callback(void* mixer, Uint8* stream, int bytes) {
  static_cast<Mixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

void WarnNoDevice(const std::string& why) {
  auto& d = D();
  if (d.warned) return;
  d.warned = true;
  Log::Warning("No audio device, the game runs silently: " + why);
}
}  // namespace

void Audio::Init(bool headless) {
  auto& d = D();
  if (headless || d.id) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
    WarnNoDevice(SDL_GetError());
    return;
  }
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;  // about 21 ms: low latency without starving slow phones
  want.callback = &Callback;
  want.userdata = &Mixer::Get();
  SDL_AudioSpec have{};
  // No allowed changes: SDL converts to whatever the hardware wants, the mixer stays fixed.
  d.id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!d.id) {
    WarnNoDevice(SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  SDL_PauseAudioDevice(d.id, 0);
}

void Audio::Shutdown() {
  auto& d = D();
  if (!d.id) return;
  SDL_CloseAudioDevice(d.id);
  d.id = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::deviceOpen() { return D().id != 0; }

void Audio::SetMasterVolume(float volume) { Mixer::Get().SetMasterVolume(std::clamp(volume, 0.0f, 1.0f)); }
float Audio::masterVolume() { return Mixer::Get().masterVolume(); }
void Audio::SetMuted(bool muted) { Mixer::Get().SetMuted(muted); }
bool Audio::muted() { return Mixer::Get().muted(); }

int Audio::playingVoiceCount() { return Mixer::Get().PlayingCount(); }

std::vector<float> Audio::MixForTest(int frames) {
  std::vector<float> out(static_cast<size_t>(std::max(0, frames)) * 2);
  Mixer::Get().Mix(out.data(), std::max(0, frames));
  return out;
}

}  // namespace wl
