#pragma once
// The two event-driven ring spawners: a ring of orbiters round the spawner that shrinks by one
// member each time a spinning weapon is recycled ("更新旋转武器碰撞回收") and refills once it
// would be down to one. Ring points are offsets from the spawner.
#include <string>

#include "core/Action.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

class FX环生成器 : public wl::Component {
 public:
  std::string Prefab预制体;  // resource path of a ring member
  float dir间距 = 0.75f;
  int number生成数量 = 8;
  int maxNum最大数量 = 8;

  void Awake() override;
  void OnDestroy() override;

  // Member i of a ring of `count` round centre: taken from the pool, under parent, in place.
  static wl::GameObject* 取环成员(const std::string& prefab, wl::Transform& parent, wl::Vec3 centre, int i, int count,
                                  float radius);

 protected:
  void 生成环();
  virtual void 初始化成员(wl::GameObject* member, wl::Vec3 point) = 0;

 private:
  void 碰撞回收();
  Action<> 回收监听_;
};

class FX转刀旋转_生成控制器 : public FX环生成器 {
 public:
  void Init初始化导入信息(wl::Vec3 pos, int num);

 protected:
  void 初始化成员(wl::GameObject* member, wl::Vec3 point) override;
};

class FB生成管理器 : public FX环生成器 {
 public:
  void Start() override { 生成环(); }
  void Init初始化导入信息(int num);

 protected:
  void 初始化成员(wl::GameObject* member, wl::Vec3 point) override;
};
