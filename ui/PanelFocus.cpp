/*
 * Lets keyboard and controller work the buttons of the topmost panel. Each Update finds that
 * panel, repairs the focus if the panel or its buttons changed, then handles at most one action:
 * close, press or move. The focused button carries a frame object that is rebuilt when the focus
 * moves. Presses go through the button's own click event, so panel code sees them as clicks.
 */
#include "ui/PanelFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "core/ResourcePaths.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "ui/UIManager.h"

namespace {
using wl::Input;
using wl::Key;
using wl::PadButton;

constexpr float kFramePadding = 14;
const wl::Color kFrameColor = wl::Color::FromHex("#FFD75A");

wl::Vec2 Centre(const wl::Button& b) {
  const wl::Rect r = b.GetComponent<wl::UIRect>()->screenRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

// Layer first, then the later sibling: what draws on top.
std::tuple<int, int> Height(BaseUI基类& panel) {
  wl::GameObject* layer = panel.gameObject().parent();
  // Rank 0 is left for a panel whose parent is none of the three layers.
  int layerRank = 0, sibling = 0;
  auto& ui = UIManager::GetInstance();
  for (int l = 1; l <= 3; ++l)
    if (layer && layer == ui.Get_UI_layerFather(static_cast<E_UI显示层>(l))) layerRank = l;
  if (layer)
    for (const auto& child : layer->children()) {
      // Counting the children before the panel gives its sibling position.
      if (child.get() == &panel.gameObject()) break;
      ++sibling;
    }
  // Tuples compare the layer first, so {2, 0} beats {1, 9}.
  return {layerRank, sibling};
}

bool Pressed(Key key, PadButton pad) { return Input::GetKeyDown(key) || Input::GetPadButtonDown(pad); }
}  // namespace

BaseUI基类* PanelFocus键盘焦点::TopPanel() {
  BaseUI基类* top = nullptr;
  // Below any real height, so the first eligible panel is always taken.
  std::tuple<int, int> best{-1, -1};
  for (const auto& [key, ref] : UIManager::GetInstance().Panel_Dic) {
    BaseUI基类* panel = ref.get();
    if (!panel || !panel->is键盘导航 || !panel->gameObject().activeInHierarchy()) continue;
    if (auto h = Height(*panel); h > best) {
      best = h;
      top = panel;
    }
  }
  return top;
}

std::vector<wl::Button*> PanelFocus键盘焦点::Buttons(BaseUI基类& panel) {
  std::vector<wl::Button*> out;
  // Buttons that are hidden or not interactable can't take the focus.
  for (wl::Button* b : panel.gameObject().GetComponentsInChildren<wl::Button>())
    if (b->isActiveAndEnabled() && b->IsInteractable()) out.push_back(b);
  return out;
}

void PanelFocus键盘焦点::Update() {
  BaseUI基类* panel = TopPanel();
  if (!panel) {
    Focus(nullptr);
    return;
  }
  const std::vector<wl::Button*> buttons = Buttons(*panel);
  // Looked up afresh each frame, since the focused button may have been destroyed, hidden or
  // disabled since the last one.
  const bool stillThere = focused_ && std::find(buttons.begin(), buttons.end(), focused_.get()) != buttons.end();
  // A new panel starts at its first usable button; a panel without one clears the focus.
  if (panel != panel_.get() || !stillThere) Focus(buttons.empty() ? nullptr : buttons.front());
  panel_ = panel;

  if (Pressed(Key::Escape, PadButton::B) && !panel->关闭按钮.empty()) {
    if (auto* close = panel->GetControlUIZJ组件<wl::Button>(panel->关闭按钮); close && close->IsInteractable()) Press(*close);
    // The key is used up even when the close button is missing or not interactable.
    return;
  }
  if (focused_ && (Pressed(Key::Return, PadButton::A) || Input::GetKeyDown(Key::Space))) {
    Press(*focused_);
    // The click may have closed the panel or changed its buttons, so the list is not used again
    // this frame.
    return;
  }
  if (const wl::Vec2 d = Direction(); d.SqrMagnitude() > 0) Move(d, buttons);
}

wl::Vec2 PanelFocus键盘焦点::Direction() {
  wl::Vec2 d;
  // Opposite keys pressed in the same frame cancel out; two on different axes give a diagonal.
  if (Pressed(Key::LeftArrow, PadButton::DPadLeft)) d.x -= 1;
  if (Pressed(Key::RightArrow, PadButton::DPadRight)) d.x += 1;
  if (Pressed(Key::UpArrow, PadButton::DPadUp)) d.y += 1;
  if (Pressed(Key::DownArrow, PadButton::DPadDown)) d.y -= 1;
  if (d.SqrMagnitude() > 0) return d;
  const wl::Vec2 stick = Input::stick(0);
  const float now = wl::Time::realtimeSinceStartup();
  // The squared length is compared, so 0.25 means a stick pushed less than halfway.
  if (stick.SqrMagnitude() < 0.25f) {
    nextStickStep_ = 0;  // centred: the next push steps at once
    return {};
  }
  // A held stick steps once per repeat interval instead of every frame.
  if (now < nextStickStep_) return {};
  nextStickStep_ = now + kStickRepeatSeconds;
  // The stick moves along its stronger axis only, with ties going sideways.
  return std::abs(stick.x) >= std::abs(stick.y) ? wl::Vec2{stick.x > 0 ? 1.0f : -1.0f, 0}
                                                 : wl::Vec2{0, stick.y > 0 ? 1.0f : -1.0f};
}

// The nearest button whose centre lies within 60 degrees either side of the direction,
// distances across the direction counting double.
void PanelFocus键盘焦点::Move(wl::Vec2 direction, const std::vector<wl::Button*>& buttons) {
  if (!focused_) return;
  const wl::Vec2 from = Centre(*focused_);
  wl::Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (wl::Button* b : buttons) {
    if (b == focused_.get()) continue;
    const wl::Vec2 off = Centre(*b) - from;
    const float along = wl::Vec2::Dot(off, direction);
    // For a direction of length 1, along is the length times the cosine of the angle, and cos 60°
    // is 0.5. Going right, an offset of (10, 40) is dropped: 10 is less than half of 41.2.
    if (along <= 0 || along < off.Magnitude() * 0.5f) continue;
    const float across = std::abs(wl::Vec2::Cross(direction, off));
    // Going right, an offset of (100, 20) scores 140 and (60, 50) scores 160, so the straighter
    // one wins though it is farther away.
    if (const float score = along + 2 * across; score < bestScore) {
      bestScore = score;
      best = b;
    }
  }
  // With no button that way, the focus stays put.
  if (best) Focus(best);
}

void PanelFocus键盘焦点::Focus(wl::Button* button) {
  // Nothing to do if the button is already framed. If its frame is gone, the code goes on and
  // makes a new one.
  if (button == focused_.get() && (frame_ || !button)) return;
  focused_ = button;
  if (frame_) wl::Destroy(frame_.get());
  frame_ = nullptr;
  if (!button) return;
  // A gold frame just outside the button; its middle is open, so the face shows through.
  wl::GameObject* frame = wl::GameObject::Create("FocusFrame", &button->gameObject());
  auto* rect = frame->AddComponent<wl::UIRect>();
  rect->StretchToParent();
  // Negative minimum and positive maximum offsets push the stretched frame 14 units beyond each
  // side of the button.
  rect->SetOffsetMin({-kFramePadding, -kFramePadding});
  rect->SetOffsetMax({kFramePadding, kFramePadding});
  auto* img = frame->AddComponent<wl::Image>();
  img->sprite = wl::Resources::TryLoad<wl::Texture>(ResourcePaths::kPanel品质框);
  img->type = wl::Image::Type::Sliced;
  img->border = {24, 24, 24, 24};
  img->color = kFrameColor;
  // The frame covers the button, so it must not catch the pointer meant for it.
  img->raycastTarget = false;
  frame_ = frame;
}

// Nothing here tests the button's state. Update checks the close button first, and a focused one
// comes from this frame's usable list.
void PanelFocus键盘焦点::Press(wl::Button& button) {
  // What a tap runs: the listeners of the click, the panel's press animation among them.
  button.onClick.Invoke();
}
