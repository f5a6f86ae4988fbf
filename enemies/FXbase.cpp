/*
 * A mark's sprites are hidden on enable and shown once it has been placed on its holder.
 */
#include "enemies/FXbase.h"

#include "core/PoolMgr.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace {
void ShowPicture(wl::GameObject& g, bool shown) {
  for (auto* sprite : g.GetComponentsInChildren<wl::SpriteRenderer>(true)) sprite->SetEnabled(shown);
}
}  // namespace

void FXbase::OnEnable() { ShowPicture(gameObject(), false); }

void FXbase::Init显示眩晕动画() {
  if (enabled()) ShowPicture(gameObject(), true);
}

void FXbase::挂上眩晕标记(const std::string& path, wl::Transform& holder, wl::Ref<wl::GameObject>& mark) {
  // The callback captures holder and mark by reference, so both must still exist when it runs.
  PoolMgr::GetInstance().GetObj_Load委托异步加载(path, [&](wl::GameObject* fx) {
    fx->transform().SetParent(&holder);
    fx->transform().SetPosition(holder.position());
    if (auto* base = fx->GetComponent<FXbase>()) base->Init显示眩晕动画();
    mark = fx;
  });
}

void FX眩晕特效::Destory回收销毁方法(bool is是否回收) {
  // An inactive mark is left alone, so one lying inactive in the pool is not pushed again.
  if (!gameObject().activeInHierarchy()) return;
  if (is是否回收) PoolMgr::GetInstance().PushObject(&gameObject());
  else wl::Destroy(&gameObject());
}
