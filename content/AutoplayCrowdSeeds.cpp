#include "content/AutoplayCrowdSeeds.h"

#include "enemies/Agent.h"
#include "enemies/RVOManager.h"

void AutoplayCrowdSeeds::LateUpdate() {
  auto* crowd = RVO动态避障测试Manager::GetInstance();
  if (!crowd) return;
  const auto& agents = crowd->Dic_Map壁障物体字典;
  for (auto it = agents.upper_bound(lastSeeded_); it != agents.end(); ++it) {
    // Numbered in the order they appear, not by id: ids keep counting from earlier runs.
    if (it->second) it->second->m_random.Seed(seed * 0x9E3779B97F4A7C15ull + ++handedOut_);
    lastSeeded_ = it->first;
  }
}
