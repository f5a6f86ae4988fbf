/*
 * Trigger callbacks add and remove tagged objects in ListEnemy, and the nearest search prunes that
 * same list while walking it, so asking for a target can change the list.
 */
#include "combat/RangeEnemies.h"

#include <algorithm>
#include <string>

#include "engine/physics/Collider2D.h"

wl::GameObject* RangeEnemies范围内敌人合集::Get玩家攻击范围内最近的目标() {
  const wl::Vec3 centre = transform().position();
  float best = k最远距离;
  wl::GameObject* nearest = nullptr;
  // The index advances only past kept entries: an erase moves the next entry into slot i, and
  // stepping on would skip it.
  for (size_t i = 0; i < ListEnemy.size();) {
    wl::GameObject* enemy = ListEnemy[i].get();
    if (!enemy) {  // destroyed without a leave notice
      ListEnemy.erase(ListEnemy.begin() + static_cast<long>(i));
      continue;
    }
    const float d = wl::Vec3::Distance(enemy->transform().position(), centre);
    if (d >= k最远距离) {
      wl::Log::Write(purgeLevel_, std::to_string(d));
      ListEnemy.erase(ListEnemy.begin() + static_cast<long>(i));
      continue;
    }
    if (d < best) {
      best = d;
      nearest = enemy;
    }
    ++i;
  }
  return nearest;
}

void RangeEnemies范围内敌人合集::OnTriggerEnter2D(wl::Collider2D& other) {
  if (other.gameObject().CompareTag(敌人标签tag)) ListEnemy.emplace_back(&other.gameObject());
}

void RangeEnemies范围内敌人合集::OnTriggerExit2D(wl::Collider2D& other) {
  if (!other.gameObject().CompareTag(敌人标签tag)) return;
  wl::GameObject* gone = &other.gameObject();
  // Entries are not deduplicated on entering, so each exit removes just the first match.
  auto it = std::find_if(ListEnemy.begin(), ListEnemy.end(), [gone](const auto& e) { return e == gone; });
  if (it != ListEnemy.end()) ListEnemy.erase(it);
}
