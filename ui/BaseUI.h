#pragma once
// Base of every panel and smart cell. Indexes the child controls by object name when created,
// so panel code asks for "btn1" instead of holding references, and gives every button a short
// press animation with the click sound (toggles click too). Panels that override Awake call the
// base first.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class BaseUI基类 : public wl::Component {
 public:
  // The first control of kind T indexed under the name, or nullptr. Controls under objects that
  // were inactive when the panel was created are not indexed.
  template <class T>
  T* GetControlUIZJ组件(const std::string& controlName) const {
    auto it = controlDic.find(controlName);
    if (it == controlDic.end()) return nullptr;
    for (const auto& control : it->second)
      if (auto* typed = dynamic_cast<T*>(control.get())) return typed;
    return nullptr;
  }

  // true: the panel catches pointers; false: they pass through to what lies below.
  void Set设置自己穿透(bool is是否关闭穿透自身);

  void Awake() override;
  virtual void BtnOnClick(wl::GameObject* obj);
  virtual void ShowMe() {}
  virtual void HideMe() {}

  // Keyboard and controller reach: a panel takes the focus unless it says not (the HUD stays out
  // of the way of steering), and Escape or B presses its close button when it names one.
  bool is键盘导航 = true;
  std::string 关闭按钮;

  // The click of buttons and toggles; set by the stage's music manager.
  inline static std::function<void(E_MusicName)> Play点击音效;

  // Control kinds in indexing order: button, image, rich label, label, toggle, slider, scroll view.
  std::map<std::string, std::vector<wl::Ref<wl::Component>>, std::less<>> controlDic;

 protected:
  wl::Routine 播放按钮点击动画(wl::Ref<wl::GameObject> obj);

 private:
  template <class T>
  void Index();
  static void 点击音效();

  wl::WaitRealSeconds pressWait_{0.1f};  // real time, so presses animate while paused
};
