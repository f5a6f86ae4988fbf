#pragma once
// Keeps discarded scene objects hidden and hands them out again instead of making new ones.
// Objects are pooled by name; one made from a resource path is named after that path, so
// returning it and asking for the path again meet in the same pool. Callbacks run before the
// call returns.
#include <functional>
#include <map>
#include <string>

#include "core/BaseManager.h"
#include "core/PoolData.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class PoolMgr : public BaseManager<PoolMgr> {
 public:
  using ObjCallback = std::function<void(wl::GameObject*)>;

  // A pooled object of the path, or a new instance of its template; not called when missing.
  void GetObj_Load委托异步加载(const std::string& path, const ObjCallback& callback);
  void PushObject(wl::GameObject* obj);
  // Forgets every pool and destroys the root "Pool" with everything under it (idle or handed
  // out). Scene switching calls it.
  void ClearAll清空缓存池();
  // Takes or makes an object of the path, under father at father's position; nullptr when missing.
  wl::GameObject* GetObjAndfatherObj(const std::string& path, wl::GameObject* father);

  // What is wrong with the pools, empty when sound: every idle object hidden under its pool's
  // holder, named as the pool and listed once (an object returned twice would be handed out twice).
  std::string Validate() const;

  std::map<std::string, PoolData, std::less<>> poolDic;
  wl::Ref<wl::GameObject> poolObj缓存池的父物体;

 private:
  friend class BaseManager<PoolMgr>;
  PoolMgr() = default;
  wl::GameObject* PoolRoot();
  wl::GameObject* TakeIdle(const std::string& name);
  wl::GameObject* MakeNamed(const std::string& path);
};
