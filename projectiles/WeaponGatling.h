#pragma once
// Pointer-driven gatling: while the primary button is held it places one pooled projectile per
// frame at its muzzle, until its ammunition runs out.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

class 武器加特林 : public wl::Component {
 public:
  wl::Ref<wl::GameObject> 枪口位置pos;
  std::string bullet子弹预制体;  // resource path of the projectile, set on the template
  wl::Vec3 mousePos;
  wl::Vec3 direction;
  int Bulletnum = 1000;
  bool is开启射击 = false;

  void Update() override;
  virtual void Fire();
};
