#include "enemies/Agent.h"

#include <cmath>
#include <cstring>

#include "core/FootDepth.h"
#include "enemies/EnemyController.h"
#include "enemies/RVO/RvoSimulator.h"
#include "enemies/RVOManager.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace {
RVO::RVO动态避障器管理器Mgr& Crowd() { return RVO::RVO动态避障器管理器Mgr::Instance(); }
}  // namespace

void Agent壁障物体::Awake() {
  if (wl::Transform* body = transform().Find("BodySpr")) BodySpr = body->gameObject().GetComponent<wl::SpriteRenderer>();
}

EnemyController显示控制器* Agent壁障物体::enemy() const {
  if (!enemy_) enemy_ = GetComponent<EnemyController显示控制器>();
  return enemy_;
}

// The crowd manager hands out the real id right after the pool does.
void Agent壁障物体::OnEnable() {
  sid = -1;
  is开启壁障移动 = true;
}

void Agent壁障物体::Start() { started_ = true; }

void Agent壁障物体::Init导入初始化信息(float speed) {
  moveSpeed = speed;
  更新坐标();
  is开启壁障移动 = true;
}

void Agent壁障物体::ChangeAgntMove切换开启移动(int is开启移动) {
  if (is开启移动 == 1) {
    更新坐标();
    is开启壁障移动 = true;
  } else {
    is开启壁障移动 = false;
  }
}

void Agent壁障物体::更新坐标() {
  if (sid == -1) return;
  const wl::Vec3 p = transform().position();
  Crowd().SetAgentPosition(sid, {p.x, p.y});
}

void Agent壁障物体::LookAtTager_Sprite朝向(float d) {
  if (d == 0) return;
  static const wl::Quat kMirrored = wl::Quat::Euler({0, 180, 0});
  static const wl::Quat kFacing = wl::Quat::Euler({0, 0, 0});
  const wl::Quat& want = d > 0 ? kMirrored : kFacing;
  // Most frames an enemy keeps its facing; then its picture is not even looked at. Only this
  // component turns the picture.
  if (facing_ == &want) return;
  wl::SpriteRenderer* body = BodySpr.get();
  if (!body) return;
  facing_ = &want;
  const wl::Quat have = body->transform().localRotation();
  if (std::memcmp(&have, &want, sizeof have) != 0) body->transform().SetLocalRotation(want);
}

void Agent壁障物体::LateUpdate() {
  if (sid == -1) return;
  // Only the agents of live enemies are valid; the crowd manager's record says which.
  RVO动态避障测试Manager* crowd = RVO动态避障测试Manager::GetInstance();
  if (!crowd || recordedBy != crowd) return;
  // The depth follows the feet one frame behind, as where the stage's depth sort stood them
  // before this moves them on.
  const bool footDepth = crowd->keepsFootDepth();
  if (!is开启壁障移动) {
    if (footDepth) StandAtFootDepth(transform());
    return;
  }
  auto& sim = Crowd();

  const RVO::Vector2 at = sim.getAgentPosition(sid);
  const wl::Vec3 old = transform().position();
  transform().SetPosition({at.x, at.y, footDepth ? DepthOfFoot(old.y) : old.z});
  const RVO::Vector2 heading = sim.getAgentPrefVelocity(sid);
  if (std::fabs(heading.x) > 0.0001f) LookAtTager_Sprite朝向(moveSpeed > 0 ? heading.x : -heading.x);

  // Within one unit of the player the goal is left short, so the agent slows as it arrives.
  wl::Vec2 goal = crowd->Target_Position - wl::Vec2{at.x, at.y};
  if (goal.SqrMagnitude() > 1) goal = goal.Normalized();
  wl::Vec2 pref = goal * moveSpeed / 10;
  // A tiny random push breaks symmetric deadlocks.
  const float angle = m_random.Range(0.0f, 2 * wl::kPi);
  const float length = m_random.Value() * 0.0001f;
  pref += wl::Vec2{std::cos(angle), std::sin(angle)} * length;
  sim.setAgentPrefVelocity给予代理移动的速度(sid, {pref.x, pref.y});
}
