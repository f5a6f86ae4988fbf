/*
 * Stores a source's settings and turns its calls into mixer requests under instanceId(); the
 * voices themselves live in the mixer. Setters store the value and push all four settings, while
 * Play and PlayOneShot send them along with the clip. Disabling the component stops all of its
 * voices.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/Mixer.h"

namespace wl {

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  Push();
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = std::clamp(pitch, 0.0f, 3.0f);
  Push();
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  Push();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  Push();
}

void AudioSource::Push() const { Mixer::Get().Configure(instanceId(), {volume_, pitch_, loop_, mute_}); }

bool AudioSource::CanPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  Log::Warning(std::string("AudioSource on '") + gameObject().name() + "' is disabled: " + what + " ignored");
  return false;
}

void AudioSource::Play() {
  if (!clip_ || !CanPlay("Play")) return;
  Mixer::Get().Start(instanceId(), true, clip_, {volume_, pitch_, loop_, mute_});
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip || !CanPlay("PlayOneShot")) return;
  // The scale has no upper limit: volume 0.5 with scale 3 starts the voice at 1.5, and the mixer
  // clamps only the final sum.
  float v = volume_ * std::max(0.0f, volumeScale);
  Mixer::Get().Start(instanceId(), false, std::move(clip), {v, pitch_, false, mute_});
}

void AudioSource::Stop() { Mixer::Get().Stop(instanceId()); }

bool AudioSource::isPlaying() const { return Mixer::Get().IsPlaying(instanceId()); }

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace wl
