#pragma once
// A black overlay that fades the scene in (opacity 1 to 0 over a second) whenever it is enabled
// or shown, and fades to black when hidden. It runs on real time, since the screens it covers
// may hold the game still.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"

class Scene场景淡入淡出 : public wl::Component {
 public:
  wl::Ref<wl::Image> blackImage;
  float alphe = 0;

  void Awake() override;
  void OnEnable() override;
  void Show();
  void Hide();

 private:
  wl::Routine ShowMe淡入();
  wl::Routine HideMe淡出();
  void Apply();
};
