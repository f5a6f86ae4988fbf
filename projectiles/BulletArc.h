#pragma once
// Pointer-driven arcs: on each press of the primary button, one lightning line from the firing
// point to every listed enemy. It deals no damage.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class Bullet电弧 : public wl::Component {
 public:
  static constexpr std::string_view Path_FX炫彩电弧线 = "Prefabs预制体/FX特效/ButtetFir/闪电电弧/FX炫彩电弧线";

  wl::Ref<wl::GameObject> Firpos;
  std::string Enemy图层name = "Enemy";
  std::string Wallname = "Wall";
  int LineNum激光数量 = 0;
  std::vector<wl::Ref<wl::GameObject>> list_Line显示的电弧;
  std::vector<wl::Ref<wl::GameObject>> listEnemy;  // filled on the template

  void Update() override;
};
