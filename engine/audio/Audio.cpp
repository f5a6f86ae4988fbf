/*
 * Connects the platform's output device to the mixer and forwards volume, mute and voice counts to
 * it. Init gives the device a callback that pulls samples from Mixer::Mix, and MixForTest pulls
 * from that same mixer, so calling it moves the playing voices forward.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"

namespace wl {
namespace {
void WarnNoDevice(const std::string& why) {
  static bool warned = false;
  // The warning is once per run; tests reset to see it again.
  [[maybe_unused]] static const bool hooked = (Engine::Get().AddResetHook([] { warned = false; }), true);
  if (warned) return;
  warned = true;
  Log::Warning("No audio device, the game runs silently: " + why);
}
}  // namespace

void Audio::Init(bool headless) {
  AudioDevice& device = AudioDevice::Get();
  // A headless run returns here without a warning, and a second Init leaves an open device as it
  // is.
  if (headless || device.isOpen()) return;
  std::string why;
  if (!device.Open(kSampleRate, [](float* out, int frames) { Mixer::Get().Mix(out, frames); }, why)) WarnNoDevice(why);
}

void Audio::Shutdown() { AudioDevice::Get().Close(); }

bool Audio::deviceOpen() { return AudioDevice::Get().isOpen(); }

void Audio::SetMasterVolume(float volume) { Mixer::Get().SetMasterVolume(std::clamp(volume, 0.0f, 1.0f)); }
float Audio::masterVolume() { return Mixer::Get().masterVolume(); }
void Audio::SetMuted(bool muted) { Mixer::Get().SetMuted(muted); }
bool Audio::muted() { return Mixer::Get().muted(); }

int Audio::playingVoiceCount() { return Mixer::Get().PlayingCount(); }

std::vector<float> Audio::MixForTest(int frames) {
  // A negative count is treated as 0; 3 frames give 6 floats, a left and right pair for each.
  std::vector<float> out(static_cast<size_t>(std::max(0, frames)) * 2);
  Mixer::Get().Mix(out.data(), std::max(0, frames));
  return out;
}

}  // namespace wl
