#pragma once
// A component that plays clips: one restartable voice (Play, music) plus any number of
// overlapping one-shots (effects). Settings changes reach the playing voice at once; a one-shot
// keeps the volume and pitch it started with, so effects played at random pitches stay distinct.
#include <memory>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"

namespace wl {

class AudioSource : public Component {
 public:
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }  // used by the next Play
  float volume() const { return volume_; }
  void SetVolume(float volume);  // 0..1
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);  // playback speed, 0..3; 1.2 sounds higher and shorter
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  // Plays the clip whenever the source becomes enabled.
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // Restarts the clip from the beginning on this source's own voice.
  void Play();
  // Plays over whatever is sounding, at volume × volumeScale.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  // Silences the clip and every one-shot of this source.
  void Stop();
  // True while the clip or any one-shot of this source is sounding.
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool CanPlay(const char* what) const;
  void Push() const;

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;
};

}  // namespace wl
