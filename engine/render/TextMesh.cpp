#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"

namespace wl {

float TextMesh::WorldEm() const { return characterSize * std::fabs(transform().lossyScale().y); }

bool TextMesh::WorldBounds(Rect& bounds) const {
  if (laidOutPixels_ <= 0 || laidOutText_ != text_) return false;  // not laid out yet: always draw
  const float unitsPerPixel = WorldEm() / laidOutPixels_;
  const Vec2 at = transform().position().xy();
  const Rect& b = layout_.bounds;
  bounds = {at.x + b.x * unitsPerPixel, at.y + b.y * unitsPerPixel, b.w * unitsPerPixel, b.h * unitsPerPixel};
  return true;
}

void TextMesh::Draw(DrawList& list, const Camera& camera) {
  if (text_.empty() || color.a <= 0) return;
  const float pixels = WorldEm() * camera.pixelsPerUnit();
  if (pixels < 1) return;
  if (text_ != laidOutText_ || std::fabs(pixels - laidOutPixels_) > 0.01f || rich != laidOutRich_ ||
      alignment != laidOutAlignment_) {
    TextStyle style;
    style.size = pixels;
    style.alignment = alignment;
    style.rich = rich;
    Text::LayoutInto(layout_, text_, style);
    laidOutText_ = text_;
    laidOutPixels_ = pixels;
    laidOutRich_ = rich;
    laidOutAlignment_ = alignment;
  }
  list.Text(layout_, camera.WorldToScreenPoint(transform().position()).xy(), color, outlineColor,
            std::fmax(1.0f, std::round(pixels * outlineWidth)));
}

}  // namespace wl
