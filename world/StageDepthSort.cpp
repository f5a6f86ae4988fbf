#include "world/StageDepthSort.h"

#include "enemies/Agent.h"
#include "enemies/RVOManager.h"
#include "engine/GameObject.h"

namespace {
void StandAtFootDepth(wl::Transform& t) {
  wl::Vec3 p = t.position();
  const float z = DepthOfFoot(p.y);
  if (p.z == z) return;
  p.z = z;
  t.SetPosition(p);
}
}  // namespace

void StageDepthSort::LateUpdate() {
  if (!player_) player_ = wl::GameObject::FindWithTag("Player");
  if (player_) StandAtFootDepth(player_->transform());
  if (auto* crowd = RVO动态避障测试Manager::GetInstance())
    for (auto& [id, ref] : crowd->Dic_Map壁障物体字典)
      if (Agent壁障物体* agent = ref.get()) StandAtFootDepth(agent->transform());
}
