/*
 * Plays sprite animations chosen by named flags. Each Update picks a state, restarts at frame 0 if
 * it changed or else advances the clock, and passes the current frame to the SpriteRenderer found
 * in Awake.
 */
#include "engine/anim/Animator.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace wl {

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

const std::string& Animator::currentState() const {
  static const std::string none;
  return state_ >= 0 ? states_[state_].name : none;
}

void Animator::Awake() { sprite_ = GetComponent<SpriteRenderer>(); }

// List order is priority: a state without conditions matches at once and hides those after it.
int Animator::Pick() const {
  for (size_t i = 0; i < states_.size(); ++i) {
    bool ok = true;
    for (auto& p : states_[i].whenTrue) ok = ok && GetBool(p);
    if (ok) return static_cast<int>(i);
  }
  return -1;
}

void Animator::Update() {
  int next = Pick();
  if (next != state_) {
    state_ = next;
    frame_ = 0;
    clock_ = 0;
  } else if (state_ >= 0) {
    const AnimState& s = states_[state_];
    // The clock counts frames: 0.25 s at 10 per second adds 2.5, which moves two frames and keeps
    // 0.5.
    clock_ += Time::deltaTime() * s.framesPerSecond;
    int n = static_cast<int>(s.frames.size());
    while (clock_ >= 1 && n > 0) {
      clock_ -= 1;
      frame_ = s.loop ? (frame_ + 1) % n : std::min(frame_ + 1, n - 1);
    }
  }
  if (state_ >= 0 && sprite_ && !states_[state_].frames.empty()) sprite_->SetSprite(states_[state_].frames[frame_]);
}

}  // namespace wl
