#include "enemies/Obstacled.h"

#include <algorithm>

#include "enemies/RVO/RvoSimulator.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"

void Obstacled地图障碍物体::AddStandingTo(RVO::RVO动态避障器管理器Mgr& sim) {
  // A stage replaced without a frame in between is marked destroyed before it is torn down.
  for (const Obstacled地图障碍物体* map : awake_)
    if (!map->IsDestroyed()) map->AddTo(sim);
}

// The collider's own offset is not taken into account: the box sits at its object's position.
void Obstacled地图障碍物体::Awake() {
  for (wl::BoxCollider2D* box : gameObject().GetComponentsInChildren<wl::BoxCollider2D>()) {
    const wl::Transform& t = box->transform();
    const wl::Vec3 c = t.position();
    const wl::Vec3 scale = t.lossyScale();
    const float w = box->size.x * scale.x / 2;
    const float h = box->size.y * scale.y / 2;
    boxes_.push_back({{c.x + w, c.y + h}, {c.x - w, c.y + h}, {c.x - w, c.y - h}, {c.x + w, c.y - h}});
  }
  AddTo(RVO::RVO动态避障器管理器Mgr::Instance());
  awake_.push_back(this);
}

void Obstacled地图障碍物体::OnDestroy() { std::erase(awake_, this); }

void Obstacled地图障碍物体::AddTo(RVO::RVO动态避障器管理器Mgr& sim) const {
  for (const auto& corners : boxes_) sim.addObstacle添加障碍物体(corners);
}
