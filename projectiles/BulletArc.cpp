/*
 * On a press, returns the arcs of the previous press to the pool and requests a new one for each
 * live enemy. Arcs stay listed until the next press that passes the guard.
 */
#include "projectiles/BulletArc.h"

#include "core/PoolMgr.h"
#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"

void Bullet电弧::Update() {
  if (!wl::Input::GetMouseButtonDown(0) || listEnemy.empty() || !Firpos) return;
  // A listed arc may be gone or already hidden, so only active ones are pushed.
  for (auto& line : list_Line显示的电弧)
    if (line && line->activeInHierarchy()) PoolMgr::GetInstance().PushObject(line.get());
  list_Line显示的电弧.clear();
  // Read once, so the arcs of one press share their origin.
  wl::Vec3 from = Firpos->transform().position();
  for (auto& enemy : listEnemy) {
    if (!enemy) continue;
    wl::Vec3 to = enemy->transform().position();
    PoolMgr::GetInstance().GetObj_Load委托异步加载(std::string(Path_FX炫彩电弧线), [&](wl::GameObject* arc) {
      arc->transform().SetParent(&Firpos->transform());
      if (auto* line = arc->GetComponentInChildren<wl::LineRenderer>()) {
        const wl::Vec3 points[] = {from, to};
        line->SetPositions(points);
        line->SetEnabled(true);
      }
      list_Line显示的电弧.push_back(arc);
    });
  }
}
