#pragma once
// A small animation controller: named bool parameters pick a state, and each state flips the
// pictures of a SpriteRenderer on the same object at its own frame rate. The first state whose
// condition holds wins, so list the specific states (attack) before the general ones (idle).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"

namespace wl {

class SpriteRenderer;
class Texture;

struct AnimState {
  std::string name;
  std::vector<std::shared_ptr<Texture>> frames;
  float framesPerSecond = 8;
  bool loop = true;
  // All of these parameters must be true (empty: always matches).
  std::vector<std::string> whenTrue;
};

class Animator : public Component {
 public:
  void AddState(AnimState state) { states_.push_back(std::move(state)); }
  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  bool GetBool(const std::string& name) const;
  const std::string& currentState() const;
  int currentFrame() const { return frame_; }

  void Awake() override;
  void Update() override;

 private:
  int Pick() const;
  std::vector<AnimState> states_;
  std::unordered_map<std::string, bool> bools_;
  SpriteRenderer* sprite_ = nullptr;
  int state_ = -1;
  int frame_ = 0;
  float clock_ = 0;
};

}  // namespace wl
