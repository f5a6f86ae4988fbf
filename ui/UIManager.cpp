/*
 * Panels are loaded once by key, placed on a layer and kept in Panel_Dic until they are destroyed.
 * Show answers from that registry when it can and otherwise loads, letting its ready callback
 * decide whether the new panel is registered. Lookups go through RegisteredPanel, which drops
 * entries whose panel has gone, and placement first makes sure the canvas exists.
 */
#include "ui/UIManager.h"

#include "engine/Resources.h"
#include "engine/ui/EventTrigger.h"

UIManager::UIManager() { BuildCanvas(); }

void UIManager::BuildCanvas() {
  // Canvas and input dispatcher are tested separately, so losing one rebuilds only that one.
  if (!canvas相机) {
    if (wl::GameObject* root = ResMgr::GetInstance().Load同步加载<wl::GameObject>(Panel_Path + "Loading/Canvas")) {
      root->SetName("Canvas");
      root->MarkSurviveSceneLoad();
      canvas相机 = root;
      canvas = root->GetComponent<wl::UIRect>();
      auto layer = [root](const char* name) -> wl::GameObject* {
        wl::Transform* t = root->transform().Find(name);
        // A layer missing from the canvas stays null, and panels meant for it are then placed
        // without a parent.
        return t ? &t->gameObject() : nullptr;
      };
      Bot底层 = layer("bot");
      Mid中层 = layer("mid");
      Top高层 = layer("top");
    }
  }
  if (!eventSystem) {
    if (wl::GameObject* events = ResMgr::GetInstance().Load同步加载<wl::GameObject>(Panel_Path + "Loading/EventSystem")) {
      events->MarkSurviveSceneLoad();
      eventSystem = events;
    }
  }
}

void UIManager::Show(const std::string& panelName, E_UI显示层 layer, std::function<bool(BaseUI基类*)> ready) {
  const std::string key = PanelKey(panelName);
  if (BaseUI基类* open = RegisteredPanel(key)) {
    open->ShowMe();
    ready(open);
    return;
  }
  ResMgr::GetInstance().LoadAsync异步加载<wl::GameObject>(key, [this, key, layer, ready](wl::GameObject* made) {
    // A failed load ends here, so ready is not called and nothing is registered.
    if (!made) return;
    BaseUI基类* panel = made->GetComponent<BaseUI基类>();
    // Placed before ready runs, so the caller's callback sees the panel already on its layer and
    // stretched.
    PlaceOnLayer(*made, layer);
    if (!ready(panel)) return;
    if (!RegisteredPanel(key)) Panel_Dic[key] = panel;
  });
}

void UIManager::ShowPanel显示(const std::string& panelName, E_UI显示层 layer) {
  // The registry is asked first, so an open panel is shown again without needing its template.
  if (!RegisteredPanel(PanelKey(panelName)) && !wl::Resources::HasTemplate(PanelKey(panelName))) return;
  Show(panelName, layer, [](BaseUI基类* panel) { return panel != nullptr; });
}

BaseUI基类* UIManager::RegisteredPanel(const std::string& key) {
  auto it = Panel_Dic.find(key);
  if (it == Panel_Dic.end()) return nullptr;
  // The reference reads as empty once its panel is destroyed; erasing the entry lets the next Show
  // load a new one.
  if (!it->second) {
    Panel_Dic.erase(it);
    return nullptr;
  }
  return it->second.get();
}

wl::GameObject* UIManager::Get_UI_layerFather(E_UI显示层 layer) {
  BuildCanvas();
  switch (layer) {
    case E_UI显示层::Bot底层: return Bot底层.get();
    case E_UI显示层::Mid中层: return Mid中层.get();
    case E_UI显示层::Top高层: return Top高层.get();
  }
  return nullptr;
}

void UIManager::PlaceOnLayer(wl::GameObject& panel, E_UI显示层 layer) {
  BuildCanvas();
  // A value other than top or mid falls to the bottom layer here, whereas Get_UI_layerFather gives
  // null for an unknown one.
  wl::GameObject* father = layer == E_UI显示层::Top高层   ? Top高层.get()
                           : layer == E_UI显示层::Mid中层 ? Mid中层.get()
                                                          : Bot底层.get();
  wl::Transform& t = panel.transform();
  t.SetParent(father ? &father->transform() : nullptr, false);
  // Reset after parenting, so that position and scale count relative to the layer.
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalScale({1, 1, 1});
  if (auto* rect = panel.GetComponent<wl::UIRect>()) rect->StretchToParent();
}

void UIManager::HidePanel销毁面板(const std::string& panelName, bool is是否销毁) {
  const std::string key = PanelKey(panelName);
  BaseUI基类* panel = RegisteredPanel(key);
  if (!panel) return;
  panel->HideMe();
  // A panel that is only hidden keeps its entry, so the next Show finds it instead of loading
  // another.
  if (!is是否销毁) {
    panel->gameObject().SetActive(false);
    return;
  }
  wl::Destroy(&panel->gameObject());
  Panel_Dic.erase(key);
}

void UIManager::OnDestroy清空面板销毁所有面板() {
  // Entries may outlive their panels, hence the null test; the map is cleared after the loop so
  // that iteration stays valid.
  for (auto& [key, panel] : Panel_Dic)
    if (panel) wl::Destroy(&panel->gameObject());
  Panel_Dic.clear();
}

void UIManager::Change_SetActive控制物体显示隐藏(wl::GameObject* obj) {
  if (obj) obj->SetActive(!obj->activeSelf());
}

namespace {
void AddPointerListener(wl::GameObject& object, wl::PointerEventType type, UIManager::PointerCallback callback) {
  auto* relay = object.GetComponent<wl::EventTrigger>();
  // One relay serves the whole object, so further listeners join those already there.
  if (!relay) relay = object.AddComponent<wl::EventTrigger>();
  relay->AddListener(type, std::move(callback));
}
}  // namespace

void UIManager::AddEventListener给UI添加事件(wl::Component* control, wl::PointerEventType type,
                                             PointerCallback callback) {
  if (control) AddPointerListener(control->gameObject(), type, std::move(callback));
}

void UIManager::AddEventListener给spr添加事件(wl::GameObject* sprite, wl::PointerEventType type,
                                              PointerCallback callback) {
  if (sprite) AddPointerListener(*sprite, type, std::move(callback));
}
