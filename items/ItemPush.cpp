/*
 * Launches pooled items: placement comes before the init call, which measures the throw from the
 * item's position.
 */
#include "items/ItemPush.h"

#include <cmath>

#include "core/PoolMgr.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "items/ItemThrown.h"

void ItemPush物品丢弃管理器Mgr::GetPush丢弃物品到鼠标位置(wl::Vec2 Startpos, bool is限制范围) {
  wl::Vec3 P = wl::Input::mouseWorldPosition();
  // The reach is a square, not a circle: with 3, an offset of (2.9, 2.9) still passes.
  if (is限制范围 && (std::fabs(P.x - Startpos.x) > 丢弃物品的范围 || std::fabs(P.y - Startpos.y) > 丢弃物品的范围)) return;
  wl::Vec2 direction = (P.xy() - Startpos).Normalized();
  PoolMgr::GetInstance().GetObj_Load委托异步加载(Path_地图物品, [&](wl::GameObject* item) {
    item->transform().SetParent(&transform());
    item->transform().SetPosition(wl::Vec3(Startpos));
    item->transform().SetRotation({});
    if (auto* thrown = item->GetComponent<Item丢出物品>()) thrown->initItem丢弃物品初始化(P, direction);
  });
}
