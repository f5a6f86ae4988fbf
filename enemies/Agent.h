#pragma once
// The crowd agent of one enemy: every frame, after the crowd step, it moves the enemy to its
// simulated position, turns the picture toward its heading, and steers the agent toward the
// player. Status effects switch it off while they move the enemy themselves.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/render/SpriteRenderer.h"

class EnemyController显示控制器;
class RVO动态避障测试Manager;

class Agent壁障物体 : public wl::Component {
 public:
  // What every late update reads comes first, together; the generator's large state last.
  int sid = -1;  // the simulator's agent id; -1 for none
  bool is开启壁障移动 = false;
  float moveSpeed = 0.15f;  // walking speed
  // The crowd manager whose record holds this agent, set and cleared by that manager, so the
  // agent need not search the record every frame; none while unrecorded.
  const RVO动态避障测试Manager* recordedBy = nullptr;
  wl::Ref<wl::SpriteRenderer> BodySpr;  // the child named "BodySpr", found when created

  // Walking speed, then the current position goes to the simulator and crowd movement starts.
  void Init导入初始化信息(float speed);
  // 1: push the current position and let the crowd move the enemy; anything else: stop it.
  void ChangeAgntMove切换开启移动(int is开启移动);
  void 更新坐标();
  // d > 0 mirrors the picture (a half turn about y), d < 0 turns it back, 0 leaves it.
  void LookAtTager_Sprite朝向(float d);
  // The enemy this agent walks for, on the same object; looked up once, not on every question.
  EnemyController显示控制器* enemy() const;
  // Its late updates run from the frame after it was created on (a pooled one's at once).
  bool hasStarted() const { return started_; }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;

 private:
  const wl::Quat* facing_ = nullptr;  // the rotation last given to the picture, none before the first
  mutable EnemyController显示控制器* enemy_ = nullptr;
  bool started_ = false;

 public:
  // Its own generator, seeded from the shared one: random in the game, repeatable in seeded runs.
  wl::Rng m_random{static_cast<uint64_t>(wl::Random::Range(0, 0x7fffffff))};
};
