#pragma once
// Loads resources by path. Templates come back as fresh instances (wl::GameObject*), assets
// (pictures, texts, sounds) as the shared asset.
//
//   auto* fx = ResMgr::GetInstance().Load同步加载<wl::GameObject>("Prefabs预制体/FX特效/...");
//   auto tex = ResMgr::GetInstance().Load同步加载<wl::Texture>("美术资源/UI/item/DD1");
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "core/BaseManager.h"
#include "core/MonoMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Routine.h"

class ResMgr : public BaseManager<ResMgr> {
 public:
  template <class T>
  using Loaded = std::conditional_t<std::is_same_v<T, wl::GameObject>, wl::GameObject*, std::shared_ptr<T>>;

  // nullptr (after the "检测地址" error line) when nothing is at the path.
  template <class T>
  Loaded<T> Load同步加载(const std::string& path) {
    Loaded<T> found{};
    if constexpr (std::is_same_v<T, wl::GameObject>) found = wl::Resources::TryInstantiate(path);
    else found = wl::Resources::TryLoad<T>(path);
    if (!found) wl::Log::Error("检测地址" + path);
    return found;
  }

  // Calls back exactly once, at least one frame later, with nullptr when nothing was found.
  template <class T>
  void LoadAsync异步加载(const std::string& path, std::function<void(Loaded<T>)> callback) {
    MonoMgr::GetInstance().StartCoroutine开启协程(ReallyLoadAsync<T>(path, std::move(callback)));
  }

 private:
  friend class BaseManager<ResMgr>;
  ResMgr() = default;

  // An instance may be destroyed between the load finishing and the routine waking; then it reads as none.
  template <class T>
  using Held = std::conditional_t<std::is_same_v<T, wl::GameObject>, wl::Ref<wl::GameObject>, std::shared_ptr<T>>;
  template <class T>
  struct Pending {
    bool done = false;
    Held<T> result;
  };

  // Kept out of the routine body: closures held as routine locals are not safe with every compiler.
  template <class T>
  static std::shared_ptr<Pending<T>> Request(const std::string& path) {
    auto pending = std::make_shared<Pending<T>>();
    auto finish = [pending](Loaded<T> r) {
      pending->result = std::move(r);
      pending->done = true;
    };
    if constexpr (std::is_same_v<T, wl::GameObject>) wl::Resources::InstantiateAsync(path, finish);
    else wl::Resources::LoadAsync<T>(path, finish);
    return pending;
  }
  template <class T>
  static wl::WaitUntil Finished(std::shared_ptr<Pending<T>> pending) {
    return wl::WaitUntil{[pending] { return pending->done; }};
  }

  template <class T>
  static wl::Routine ReallyLoadAsync(std::string path, std::function<void(Loaded<T>)> callback) {
    std::shared_ptr<Pending<T>> pending = Request<T>(path);
    co_await Finished<T>(pending);
    Loaded<T> found{};
    if constexpr (std::is_same_v<T, wl::GameObject>) found = pending->result.get();
    else found = pending->result;
    if (!found) wl::Log::Error("检测地址" + path);
    if (callback) callback(found);
  }
};
