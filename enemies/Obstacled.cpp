#include "enemies/Obstacled.h"

#include "enemies/RVO/RvoSimulator.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"

// The collider's own offset is not taken into account: the box sits at its object's position.
void Obstacled地图障碍物体::Awake() {
  auto& sim = RVO::RVO动态避障器管理器Mgr::Instance();
  for (wl::BoxCollider2D* box : gameObject().GetComponentsInChildren<wl::BoxCollider2D>()) {
    const wl::Transform& t = box->transform();
    const wl::Vec3 c = t.position();
    const wl::Vec3 scale = t.lossyScale();
    const float w = box->size.x * scale.x / 2;
    const float h = box->size.y * scale.y / 2;
    sim.addObstacle添加障碍物体({{c.x + w, c.y + h}, {c.x - w, c.y + h}, {c.x - w, c.y - h}, {c.x + w, c.y - h}});
  }
}
