#pragma once
// Root of a UI tree, drawn over every camera in screen space. Its rectangle covers the screen
// in reference units: a layout made for the reference resolution is scaled to the window, so
// the same panels fit a 19.5:9 phone, a 4:3 tablet and a desktop window. Canvases draw in
// increasing sortOrder; inside one, children draw after their parent and later siblings over
// earlier ones. Mark the canvas object to survive scene loads to keep it for the whole run.
#include <string>
#include <vector>

#include "engine/render/Renderable.h"
#include "engine/ui/PointerEventData.h"

namespace wl {

class UIRect;

class Canvas final : public ScreenRenderable {
 public:
  enum class ScaleMode {
    Expand,              // the smaller of the two ratios: the whole reference area always fits
    MatchWidthOrHeight,  // blend of the width and height ratios by matchWidthOrHeight
  };
  Vec2 referenceResolution{1920, 1080};
  ScaleMode scaleMode = ScaleMode::Expand;
  float matchWidthOrHeight = 0.5f;  // 0: follow the width, 1: follow the height

  // Screen pixels per reference unit for the current screen size.
  float scaleFactor() const;
  UIRect& rectTransform() const;
  // A child covering the whole canvas; layers added later draw over earlier ones.
  GameObject* CreateLayer(const std::string& name) const;
  // A canvas inside another canvas's tree is an ordinary part of that tree.
  bool isRootCanvas() const;

  void DrawScreen(DrawList& list) override;
  // The controls under a screen point, topmost first.
  void Raycast(Vec2 screen, std::vector<RaycastResult>& out) const;

  // Root canvases from the bottom one to the top one.
  static std::vector<Canvas*> RootCanvases();

 private:
  friend class UIRect;
  void ApplyRoot() const;
};

}  // namespace wl
