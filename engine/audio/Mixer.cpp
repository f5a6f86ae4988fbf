/*
 * Mixes a fixed array of voices into one stereo stream. Start obtains a voice from Slot, fills it
 * and marks it active; Mix then reads each active voice forward until it runs out or is stopped.
 * Callers and the audio callback share the voices under lock_, so neither sees one half filled.
 * Mix and Stop end a voice by clearing its active flag only, and its clip is let go by a later
 * Slot or StopAll.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

namespace wl {

Mixer& Mixer::Get() {
  static Mixer m;
  // Registered on first use so Engine::Reset silences everything between tests.
  [[maybe_unused]] static const bool hooked = (Engine::Get().AddResetHook([] {
    m.StopAll();
    m.SetMasterVolume(1);
    m.SetMuted(false);
  }), true);
  return m;
}

// The caller must hold lock_. A main request gets the owner's active main voice back, so a second
// Play restarts instead of overlapping; otherwise the first idle voice is used.
Mixer::Voice& Mixer::Slot(uint64_t owner, bool main) {
  for (auto& v : voices_)
    if (!v.active) v.clip.reset();
  if (main)
    for (auto& v : voices_)
      if (v.active && v.main && v.owner == owner) return v;
  for (auto& v : voices_)
    if (!v.active) return v;
  // All busy: the oldest overlapping voice makes room, music is kept while an effect can go.
  auto older = [](const Voice& a, const Voice& b) { return a.order < b.order; };
  // Effects sort before main voices whatever their order: among main 1, effect 5 and effect 7,
  // effect 5 is replaced. The oldest main voice goes only when every voice is main.
  auto oldestEffect = std::min_element(voices_.begin(), voices_.end(), [&](const Voice& a, const Voice& b) {
    if (a.main != b.main) return !a.main;
    return older(a, b);
  });
  return *oldestEffect;
}

void Mixer::Start(uint64_t owner, bool main, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
  // An empty clip must not get a voice, because Mix reads frame 0 before it compares the position
  // with the length.
  if (!clip || clip->frames() == 0) return;
  std::lock_guard guard(lock_);
  Voice& v = Slot(owner, main);
  // This raw pointer stays valid because v.clip keeps the clip alive. It and the length must be
  // read before clip is moved from.
  v.samples = clip->samples().data();
  v.frames = clip->frames();
  v.clip = std::move(clip);
  v.position = 0;
  v.settings = settings;
  v.owner = owner;
  v.order = ++started_;
  v.main = main;
  v.active = true;
}

void Mixer::Configure(uint64_t owner, const VoiceSettings& settings) {
  std::lock_guard guard(lock_);
  for (auto& v : voices_) {
    if (v.owner != owner) continue;
    if (v.main) v.settings = settings;
    else v.settings.mute = settings.mute;
  }
}

void Mixer::Stop(uint64_t owner) {
  std::lock_guard guard(lock_);
  for (auto& v : voices_)
    if (v.owner == owner) v.active = false;
}

bool Mixer::IsPlaying(uint64_t owner) const {
  std::lock_guard guard(lock_);
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.active && v.owner == owner; });
}

int Mixer::PlayingCount() const {
  std::lock_guard guard(lock_);
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

void Mixer::StopAll() {
  std::lock_guard guard(lock_);
  for (auto& v : voices_) v = Voice{};
}

void Mixer::SetMasterVolume(float volume) {
  std::lock_guard guard(lock_);
  master_ = volume;
}

void Mixer::SetMuted(bool muted) {
  std::lock_guard guard(lock_);
  muted_ = muted;
}

float Mixer::masterVolume() const {
  std::lock_guard guard(lock_);
  return master_;
}

bool Mixer::muted() const {
  std::lock_guard guard(lock_);
  return muted_;
}

void Mixer::Mix(float* out, int frames) {
  std::fill(out, out + 2 * frames, 0.0f);
  std::lock_guard guard(lock_);
  for (auto& v : voices_) {
    if (!v.active) continue;
    // Muted voices keep their place in time, so unmuting resumes where real time has got to.
    const float gain = (v.settings.mute || muted_) ? 0.0f : v.settings.volume * master_;
    const double step = v.settings.pitch;
    const double length = static_cast<double>(v.frames);
    for (int f = 0; f < frames; ++f) {
      // Linear interpolation between neighbouring frames gives pitch at a fractional read position.
      const int64_t i0 = static_cast<int64_t>(v.position);
      // At position 2.25, i0 is 2 and t is 0.25, so the output is three quarters of frame 2 and
      // one quarter of frame 3.
      const float t = static_cast<float>(v.position - static_cast<double>(i0));
      int64_t i1 = i0 + 1;
      // Past the last frame a looping voice blends into frame 0 and any other voice fades towards
      // silence.
      const bool hasNext = i1 < v.frames || v.settings.loop;
      if (i1 >= v.frames) i1 = 0;
      for (int c = 0; c < 2; ++c) {
        float a = v.samples[2 * i0 + c];
        float b = hasNext ? v.samples[2 * i1 + c] : 0.0f;
        out[2 * f + c] += gain * (a + (b - a) * t);
      }
      v.position += step;
      if (v.position >= length) {
        if (!v.settings.loop) {
          v.active = false;  // ends on the frame it runs out, so isPlaying turns false at once
          break;
        }
        // Keeping the overshoot holds the loop in time: with length 100, position 100.5 continues
        // at 0.5.
        v.position = std::fmod(v.position, length);
      }
    }
  }
  // Limits the sum rather than each voice, so loud voices together are cut off at full scale.
  for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace wl
