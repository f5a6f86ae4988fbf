#pragma once
// The voices being played and the code that mixes them. Shared between the main thread and the
// device callback under one lock; Mix neither allocates nor frees, so the callback never blocks
// on the heap (finished voices let go of their clips on the main thread).
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

namespace wl {

class AudioClip;

struct VoiceSettings {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
};

class Mixer {
 public:
  static constexpr int kMaxVoices = 32;
  static Mixer& Get();

  // A main voice is the one voice of an owner that Play restarts; other voices overlap.
  void Start(uint64_t owner, bool main, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
  // Applies settings to the owner's main voice; mute reaches all of its voices.
  void Configure(uint64_t owner, const VoiceSettings& settings);
  void Stop(uint64_t owner);
  bool IsPlaying(uint64_t owner) const;
  int PlayingCount() const;
  void StopAll();

  void SetMasterVolume(float volume);
  void SetMuted(bool muted);
  float masterVolume() const;
  bool muted() const;

  // Adds every voice into `out` (interleaved stereo) and advances them; safe in the callback.
  void Mix(float* out, int frames);

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;  // released on the main thread only
    const float* samples = nullptr;
    int64_t frames = 0;
    double position = 0;
    VoiceSettings settings;
    uint64_t owner = 0;
    uint64_t order = 0;
    bool main = false;
    bool active = false;
  };
  Mixer() = default;
  Voice& Slot(uint64_t owner, bool main);

  mutable std::mutex lock_;
  std::array<Voice, kMaxVoices> voices_;
  uint64_t started_ = 0;
  float master_ = 1;
  bool muted_ = false;
};

}  // namespace wl
