/*
 * Parks idle objects at the back of a queue and takes them from the front, dropping entries whose
 * object died while waiting.
 */
#include "core/PoolData.h"

PoolData::PoolData(const std::string& name, wl::GameObject* poolRoot)
    : fatherObj(wl::GameObject::Create(name, poolRoot)) {}

void PoolData::PushObj(wl::GameObject* obj) {
  obj->SetActive(false);
  poolList.emplace_back(obj);
  obj->transform().SetParent(fatherObj ? &fatherObj->transform() : nullptr);
}

wl::GameObject* PoolData::GetObj() {
  while (!poolList.empty()) {
    wl::GameObject* obj = poolList.front().get();
    poolList.pop_front();
    if (!obj) continue;  // destroyed while idle
    obj->SetActive(true);
    return obj;
  }
  return nullptr;
}

// Entries of destroyed objects count too, so true does not promise that GetObj finds one.
bool PoolData::HasIdle() const { return !poolList.empty(); }
