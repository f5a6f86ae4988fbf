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

void FX眩晕特效::Destory回收销毁方法(bool is是否回收) {
  if (!gameObject().activeInHierarchy()) return;
  if (is是否回收) PoolMgr::GetInstance().PushObject(&gameObject());
  else wl::Destroy(&gameObject());
}
