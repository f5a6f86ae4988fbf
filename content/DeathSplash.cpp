/*
 * Plays a pooled splash: SpawnAt fetches and places one, Play sets size and tint, and Spread
 * animates from those values until it returns the object to the pool.
 */
#include "content/DeathSplash.h"

#include <algorithm>

#include "core/PoolMgr.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

void DeathSplash墨迹::SpawnAt(wl::Vec3 at, float size, wl::Color tint) {
  PoolMgr::GetInstance().GetObj_Load委托异步加载(kPath, [&](wl::GameObject* obj) {
    obj->transform().SetPosition(at);
    if (auto* s = obj->GetComponent<DeathSplash墨迹>()) s->Play(size, tint);
  });
}

void DeathSplash墨迹::Play(float size, wl::Color tint) {
  // A leftover Spread would fight over the scale and push the object back a second time.
  StopAllCoroutines();
  transform().SetLocalScale({size, size * 0.6f, 1});  // lies flat on the ground
  if (splash) splash->color = tint;
  StartCoroutine(Spread());
}

wl::Routine DeathSplash墨迹::Spread() {
  const wl::Vec3 full = transform().localScale();
  const float alpha = splash ? splash->color.a : 1;
  for (float t = 0; t < kSeconds; t += wl::Time::deltaTime()) {
    const float k = t / kSeconds;
    // Grows from 55% to full size in the first third of the time.
    const float grow = 0.55f + 0.45f * std::min(1.0f, k * 3);  // bursts out, then settles
    transform().SetLocalScale({full.x * grow, full.y * grow, 1});
    // Fades slowly at first: halfway through, 75% of the alpha is left.
    if (splash) splash->color.a = alpha * (1 - k * k);
    co_await wl::NextFrame{};
  }
  PoolMgr::GetInstance().PushObject(&gameObject());
}
