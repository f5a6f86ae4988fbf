/*
 * Builds a name index of a panel's controls at Awake and hooks the click feedback in the same
 * pass. A button click runs BtnOnClick, which starts the press animation and plays the sound; a
 * toggle change plays the sound alone.
 */
#include "ui/BaseUI.h"

#include <type_traits>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

template <class T>
void BaseUI基类::Index() {
  for (T* control : gameObject().GetComponentsInChildren<T>()) {
    wl::Ref<wl::GameObject> owner = &control->gameObject();
    // One name can hold several controls, such as a Button and an Image on the same object; the
    // lookup tells them apart by type.
    controlDic[owner->name()].emplace_back(control);
    if constexpr (std::is_same_v<T, wl::Button>) {
      // The pressed button is the one animated, however the click came about.
      wl::Ref<BaseUI基类> self = this;
      control->onClick.AddListener([self, owner] {
        if (self && owner) self->BtnOnClick(owner.get());
      });
    }
    if constexpr (std::is_same_v<T, wl::Toggle>) {
      control->onValueChanged.AddListener([](bool) { 点击音效(); });
    }
  }
}

void BaseUI基类::Awake() {
  Index<wl::Button>();
  Index<wl::Image>();
  Index<wl::RichLabel>();
  Index<wl::Label>();
  Index<wl::Toggle>();
  Index<wl::Slider>();
  Index<wl::ScrollView>();
}

void BaseUI基类::Set设置自己穿透(bool is是否关闭穿透自身) {
  auto* group = GetComponent<wl::CanvasGroup>();
  // The group is added on first use, so a panel that never calls this needs none.
  if (!group) group = gameObject().AddComponent<wl::CanvasGroup>();
  group->blocksRaycasts = is是否关闭穿透自身;
}

void BaseUI基类::BtnOnClick(wl::GameObject* obj) {
  // A disabled panel skips the animation, but the sound still plays.
  if (obj && isActiveAndEnabled()) StartCoroutine(播放按钮点击动画(obj));
  点击音效();
}

void BaseUI基类::点击音效() {
  // Until the hook is set, clicks are silent.
  if (Play点击音效) Play点击音效(E_MusicName::点击音效);
}

wl::Routine BaseUI基类::播放按钮点击动画(wl::Ref<wl::GameObject> obj) {
  // 1.2 for a moment, then 0.9, then back to 1.
  float scale = 1.2f;
  obj->transform().SetLocalScale({scale, scale, scale});
  for (;;) {
    if (!obj || !obj->activeInHierarchy()) co_return;
    co_await pressWait_;
    // The object may have been destroyed during the wait.
    if (!obj) co_return;
    if (obj->transform().localScale().x <= 1) break;
    scale *= 0.75f;
    obj->transform().SetLocalScale({scale, scale, scale});
  }
  obj->transform().SetLocalScale({1, 1, 1});
}
