/*
 * Holds a drop back until its hop ends, then lets chance or a trigger contact start the flight.
 * is完成掉落动画可以被拾取 is the shared gate: it opens when the hop ends and closes before a flight starts,
 * so later contacts don't start another. OnDisable closes it and stops the routines.
 */
#include "items/ItemPickup.h"

#include <algorithm>

#include "data/GameDateMgr.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "items/ItemDrop.h"

void Item拾取物品控制器::Awake() { Item掉落管理器导入信息 = GetComponent<::Item掉落管理器导入信息>(); }

void Item拾取物品控制器::OnDisable() {
  is完成掉落动画可以被拾取 = false;
  StopAllCoroutines();
}

// A bonus of 24 gives 0.25; a bonus of 0 still leaves one in a hundred.
float Item拾取物品控制器::Get自动拾取概率(float issq拾取物概率加成) { return std::clamp((issq拾取物概率加成 + 1) / 100, 0.0f, 1.0f); }

void Item拾取物品控制器::is开启是否可以被拾取() {
  is完成掉落动画可以被拾取 = true;
  float chance = Get自动拾取概率(GameDateMgr玩家数据管理::GetInstance().Playerinfo().issq拾取物概率加成);
  if (wl::Random::Value() > chance) return;
  is完成掉落动画可以被拾取 = false;
  if (wl::GameObject* player = wl::GameObject::FindWithTag("Player")) StartCoroutine(Move_target直接移动目标位置(player));
}

void Item拾取物品控制器::OnTriggerEnter2D(wl::Collider2D& other) {
  wl::GameObject& who = other.gameObject();
  if (!who.CompareTag(Tag_拾取范围) && !who.CompareTag("Player")) return;
  if (!gameObject().activeInHierarchy() || !is完成掉落动画可以被拾取) return;
  is完成掉落动画可以被拾取 = false;
  StartCoroutine(Move_target直接移动目标位置(&who));
}

// Backs away from the target for about half a second, then homes in and hands over the reward
// within k抵达距离. A target lost on the way ends the flight with no reward.
wl::Routine Item拾取物品控制器::Move_target直接移动目标位置(wl::Ref<wl::GameObject> target) {
  float elapsed = 0;
  while (target) {
    float dt = wl::Time::deltaTime();
    elapsed += dt;
    if (elapsed > k后退时间) break;
    wl::Vec3 toward = (target->transform().position() - transform().position()).Normalized();
    transform().Translate(-toward * moveSpeed * dt);
    co_await wl::NextFrame{};
  }
  while (target && gameObject().activeInHierarchy()) {
    wl::Vec3 goal = target->transform().position();
    transform().SetPosition(wl::MoveTowards(transform().position(), goal, moveSpeed * wl::Time::deltaTime()));
    if (wl::Vec3::Distance(transform().position(), goal) < k抵达距离) {
      if (Item掉落管理器导入信息) Item掉落管理器导入信息->Get奖励物品给予玩家();
      co_return;
    }
    co_await wl::NextFrame{};
  }
}
