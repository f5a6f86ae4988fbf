#pragma once
// Sizes a one-line tip's dark strip to its text: a short tip gets a short strip, a long one
// as wide as fits and broken onto more lines, so no text runs past the strip.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/UIRect.h"

class TipFit提示尺寸 : public wl::Component {
 public:
  static constexpr float kPadding = 56;     // each side, past the strip's rounded ends
  static constexpr float kMaxWidth = 1500;  // reference units; wider text takes more lines

  wl::Ref<wl::TextGraphic> label;
  wl::Ref<wl::UIRect> strip;
  float minHeight = 96;

  void LateUpdate() override;

 private:
  std::string fitted_;
  bool done_ = false;
};
