#pragma once
// The tutorial spotlight: the screen darkens around one control after another; a tap on the
// lit control passes through to it (EventPermeate on the same object) and moves the light to
// the next one, whose hole closes in from the whole screen. After the last, the guide goes;
// Enter, the controller's B or the guide's own skip button end it at once (Escape stays the
// pause key).
#include <any>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "ui/Spotlight.h"

class Guide : public wl::Component {
 public:
  std::vector<wl::Ref<wl::Image>> targets;
  int index = 0;
  wl::Ref<Spotlight聚光> material;  // the dark screen's two parameters
  float diameter = 0;               // the radius to reach
  float current = 0;                // the radius now
  float yVelocity = 0;
  // Beyond the spotlight: a line of advice for each target, shown while it is lit.
  std::vector<std::string> tips;
  wl::Ref<wl::TextGraphic> tipText;

  static constexpr float kSmoothTime = 0.3f;  // real seconds

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void MaskGuide(wl::Image& target);
  // A tap went through to the lit control.
  void OnChangeGuid();
  // Ends the guide at once.
  void Skip();

 private:
  void 收到消息(const std::vector<std::any>& arguments);
  void Aim();

  wl::Ref<wl::Image> lit_;
};
