#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RichText.h"

namespace wl {

float TextMesh::WorldEm() const { return characterSize * std::fabs(transform().lossyScale().y); }

bool TextMesh::WorldBounds(Rect& bounds) const {
  const Vec2 at = transform().position().xy();
  if (laidOutPixels_ <= 0 || laidOutText_ != text_) {
    // Not laid out for this text yet (numbers that change every frame): a box no layout can
    // outgrow, whatever the alignment, so only labels well off the camera are left out.
    static std::vector<TextRun> runs;  // main thread only
    runs.clear();
    if (rich) RichText::Parse(text_, color, runs);
    else runs.push_back({text_, color});
    int characters = 0, lines = 1;
    for (const TextRun& run : runs)
      for (char c : run.text) {
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // UTF-8 lead bytes
        lines += c == '\n';
      }
    constexpr float kWidestAdvance = 2, kTallestLine = 2;  // in ems, beyond any CJK face
    const float em = WorldEm();
    const Vec2 half{(static_cast<float>(characters) * kWidestAdvance + 1) * em,
                    (static_cast<float>(lines) * kTallestLine + 1) * em};
    bounds = {at.x - half.x, at.y - half.y, 2 * half.x, 2 * half.y};
    return true;
  }
  const float unitsPerPixel = WorldEm() / laidOutPixels_;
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
