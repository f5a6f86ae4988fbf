#include "ui/Guide.h"

#include <algorithm>
#include <cmath>

#include "core/MessageCenter.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UIRect.h"
#include "ui/EventPermeate.h"

namespace {
// Critically damped approach, as a spring that neither overshoots nor lags behind.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}
}  // namespace

void Guide::Awake() {
  if (!material) material = GetComponent<Spotlight聚光>();
}

// The first target is lit once the overlay stands where it is drawn: a panel is placed on its
// layer after it is made.
void Guide::Start() {
  if (index >= 0 && index < static_cast<int>(targets.size()) && targets[index]) MaskGuide(*targets[index]);
  MessageCenter::Instance().AddListerner(1, {this, &Guide::收到消息});
}

void Guide::OnDestroy() { MessageCenter::Instance().dic[1].Remove({this, &Guide::收到消息}); }

void Guide::收到消息(const std::vector<std::any>&) { OnChangeGuid(); }

void Guide::MaskGuide(wl::Image& target) {
  if (auto* through = GetComponent<EventPermeate>()) through->target = &target.gameObject();
  lit_ = &target;
  Aim();
  auto* root = GetComponent<wl::UIRect>();
  if (!root || !material) return;
  // The hole starts as wide as the screen and closes in.
  const wl::Rect r = root->rect();
  current = 0;
  for (wl::Vec2 corner : {wl::Vec2{r.x, r.y}, wl::Vec2{r.x + r.w, r.y}, wl::Vec2{r.x, r.y + r.h}, wl::Vec2{r.x + r.w, r.y + r.h}})
    current = std::max(current, (corner - material->_Center).Magnitude());
  material->_Silder = current;
  yVelocity = 0;
  if (tipText) tipText->text = index < static_cast<int>(tips.size()) ? tips[index] : "";
}

// The lit control's centre and half its diagonal, in this overlay's units from its centre; taken
// every frame, so the hole stays on the control while the layout settles or the window resizes.
void Guide::Aim() {
  auto* rect = lit_ ? lit_->GetComponent<wl::UIRect>() : nullptr;
  if (!rect || !material) return;
  const auto corners = rect->GetWorldCorners();
  const wl::Vec3 a = transform().InverseTransformPoint(corners[0]);
  const wl::Vec3 b = transform().InverseTransformPoint(corners[2]);
  material->_Center = {(a.x + b.x) / 2, (a.y + b.y) / 2};
  diameter = wl::Vec2{b.x - a.x, b.y - a.y}.Magnitude() / 2;
}

void Guide::Update() {
  if (wl::Input::GetKeyDown(wl::Key::Return) || wl::Input::GetPadButtonDown(wl::PadButton::B)) {
    Skip();
    return;
  }
  if (!material) return;
  Aim();
  const float next = SmoothDamp(current, diameter, yVelocity, kSmoothTime, wl::Time::unscaledDeltaTime());
  if (next == current) return;
  current = next;
  material->_Silder = current;
}

void Guide::OnChangeGuid() {
  ++index;
  if (index < static_cast<int>(targets.size()) && targets[index]) {
    MaskGuide(*targets[index]);
    return;
  }
  Skip();
}

void Guide::Skip() { wl::Destroy(&gameObject()); }
