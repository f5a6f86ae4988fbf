/*
 * Lends scene objects out by name and takes them back. A request first asks the name's pool for an
 * idle object and instantiates the path only when that gives none. PushObject looks the pool up by
 * the name the object has at that moment, so renaming it while in use breaks the link to its old
 * pool. Root and pools are made on first need, so use can resume after ClearAll清空缓存池.
 */
#include "core/PoolMgr.h"

#include <unordered_set>

#include "engine/Assert.h"
#include "engine/Log.h"
#include "engine/Resources.h"

wl::GameObject* PoolMgr::PoolRoot() {
  if (!poolObj缓存池的父物体) poolObj缓存池的父物体 = wl::GameObject::Create("Pool");
  return poolObj缓存池的父物体.get();
}

// An unknown name and a pool with nothing left alive both give nullptr, and neither creates a
// pool.
wl::GameObject* PoolMgr::TakeIdle(const std::string& name) {
  auto it = poolDic.find(name);
  return it == poolDic.end() ? nullptr : it->second.GetObj();
}

wl::GameObject* PoolMgr::MakeNamed(const std::string& path) {
  wl::GameObject* made = wl::Resources::TryInstantiate(path);
  if (!made) {
    wl::Log::Error("检测地址:" + path);
    return nullptr;
  }
  made->SetName(path);
  return made;
}

void PoolMgr::GetObj_Load委托异步加载(const std::string& path, const ObjCallback& callback) {
  wl::GameObject* obj = TakeIdle(path);
  if (!obj) {
    obj = MakeNamed(path);
    if (!obj) return;
    // Only a new instance is placed here; a reused one stays under its pool's holder, as GetObj
    // changes no parent.
    obj->transform().SetParent(&PoolRoot()->transform());
  }
  if (callback) callback(obj);
}

void PoolMgr::PushObject(wl::GameObject* obj) {
  if (!obj || obj->IsDestroyed()) {
    wl::Log::Info("不能为空物体");
    return;
  }
  wl::GameObject* root = PoolRoot();
  auto it = poolDic.find(obj->name());
  // A holder lost to an engine reset is made again rather than parenting under a dead object.
  if (it != poolDic.end() && !it->second.fatherObj) it = poolDic.erase(it);
  if (it == poolDic.end()) it = poolDic.emplace(obj->name(), PoolData(obj->name(), root)).first;
  it->second.PushObj(obj);
  WL_VALIDATE(Validate());
}

void PoolMgr::ClearAll清空缓存池() {
  poolDic.clear();
  wl::Destroy(poolObj缓存池的父物体.get());
  poolObj缓存池的父物体 = nullptr;
}

wl::GameObject* PoolMgr::GetObjAndfatherObj(const std::string& path, wl::GameObject* father) {
  wl::GameObject* obj = TakeIdle(path);
  if (!obj) obj = MakeNamed(path);
  if (!obj) return nullptr;
  // Without a father, parent and position are left alone, so a reused object remains under its
  // pool's holder.
  if (father) {
    obj->transform().SetParent(&father->transform(), false);
    obj->transform().SetPosition(father->transform().position());
  }
  return obj;
}

std::string PoolMgr::Validate() const {
  std::unordered_set<const wl::GameObject*> idle;
  for (const auto& [name, pool] : poolDic) {
    const wl::GameObject* holder = pool.fatherObj.get();
    if (!holder) continue;  // lost to an engine reset; the next return makes it again
    for (const auto& entry : pool.poolList) {
      const wl::GameObject* obj = entry.get();
      if (!obj) continue;  // destroyed while idle
      // One set spans all pools, so an object listed in two different pools is reported as well.
      if (!idle.insert(obj).second) return "pool '" + name + "' holds an object twice";
      if (obj->activeSelf()) return "pool '" + name + "' holds an object that is in use";
      if (obj->parent() != holder) return "pool '" + name + "' holds an object outside its holder";
      if (obj->name() != name) return "pool '" + name + "' holds an object named '" + obj->name() + "'";
    }
  }
  return {};
}
