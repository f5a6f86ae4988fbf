#pragma once
// Owns the one canvas (layers bot, mid, top) that lives for the whole run and the registry of
// open panels. A panel of type N is the resource Panel_Path + "N/N" and exists at most once.
#include <functional>
#include <map>
#include <string>

#include "core/BaseManager.h"
#include "core/ResMgr.h"
#include "core/TypeName.h"
#include "engine/GameObject.h"
#include "engine/Listener.h"
#include "engine/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIRect.h"
#include "ui/BaseUI.h"
#include "ui/UILayer.h"

class UIManager : public BaseManager<UIManager> {
 public:
  // Give the callback its owner ({this, [this](wl::PointerEventData& e) { ... }}) so it dies with it.
  using PointerCallback = wl::Listener<wl::PointerEventData&>;

  // Shows the panel of type T, loading it (a frame or more later) if it is not open. The
  // callback gets the panel once it exists; a registered panel is handed over at once, with its
  // active state untouched. A panel whose resource is missing is simply not shown.
  template <class T>
  void ShowPanel显示(std::function<void(T*)> callback = nullptr, E_UI显示层 layer = E_UI显示层::Mid中层) {
    Show(TypeName<T>(), layer, [callback](BaseUI基类* panel) {
      T* typed = dynamic_cast<T*>(panel);
      if (!typed) {
        wl::Log::Error("面板上没有面板组件:" + TypeName<T>());
        return false;
      }
      if (callback) callback(typed);
      return true;
    });
  }

  // The same by type name, for panels of a higher layer of the game; a panel whose layout is
  // not registered is quietly not shown (the screen is not part of this build yet).
  void ShowPanel显示(const std::string& panelName, E_UI显示层 layer = E_UI显示层::Mid中层);

  // Hides the panel whose type name is panelName; destroys it and forgets it when asked.
  void HidePanel销毁面板(const std::string& panelName, bool is是否销毁);

  template <class T>
  T* GetPanel得到面板() {
    return dynamic_cast<T*>(RegisteredPanel(PanelKey(TypeName<T>())));
  }

  // The layer's parent object; nullptr for a value outside 1-3.
  wl::GameObject* Get_UI_layerFather(E_UI显示层 layer);
  // Destroys every registered panel and forgets them; scene switching calls it.
  void OnDestroy清空面板销毁所有面板();
  void Change_SetActive控制物体显示隐藏(wl::GameObject* obj);

  // Each call adds one (event, callback) entry to the object's pointer-event relay.
  static void AddEventListener给UI添加事件(wl::Component* control, wl::PointerEventType type,
                                           PointerCallback callback);
  static void AddEventListener给spr添加事件(wl::GameObject* sprite, wl::PointerEventType type,
                                            PointerCallback callback);

  std::string Panel_Path = "UI_Panel_所有UI面板/";
  std::map<std::string, wl::Ref<BaseUI基类>, std::less<>> Panel_Dic;
  wl::Ref<wl::UIRect> canvas;
  wl::Ref<wl::GameObject> canvas相机;
  wl::Ref<wl::GameObject> eventSystem;
  wl::Ref<wl::GameObject> Bot底层, Mid中层, Top高层;

 private:
  friend class BaseManager<UIManager>;
  UIManager();
  // Builds the canvas and the input dispatcher when missing (first use, or after an engine reset
  // took them); the layer lookups and panel placement call it.
  void BuildCanvas();
  // Shows the registered panel, or loads it; ready gets the panel and says whether it is fit to
  // be registered.
  void Show(const std::string& panelName, E_UI显示层 layer, std::function<bool(BaseUI基类*)> ready);
  std::string PanelKey(const std::string& panelName) const { return Panel_Path + panelName + "/" + panelName; }
  // The live panel under the key, or nullptr (a panel destroyed behind our back is forgotten).
  BaseUI基类* RegisteredPanel(const std::string& key);
  void PlaceOnLayer(wl::GameObject& panel, E_UI显示层 layer);
};
