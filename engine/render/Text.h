#pragma once
// Text layout: UTF-8 (with optional colour tags) to positioned glyphs of a font's atlas.
// Layouts are cheap to rebuild: glyphs are rasterised once per font size and kept in atlases.
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"

namespace wl {

class Font;

enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

struct TextStyle {
  float size = 24;  // pixel height of a line's em square
  Color color = Color::white;
  TextAlignment alignment = TextAlignment::UpperLeft;
  // Understands <color=#RRGGBB>, <color=#RRGGBBAA>, <color=red> ... </color>.
  bool rich = true;
  float maxWidth = 0;     // wrap lines wider than this (pixels); 0: no wrapping
  float lineSpacing = 1;  // multiple of the font's line height
  const Font* font = nullptr;  // null: the default CJK font
};

struct GlyphQuad {
  const Texture* page;  // atlas page holding the glyph
  Rect rect;            // pixels relative to the anchor point, y up
  Rect uv;
  Color color;
};

struct TextLayout {
  std::vector<GlyphQuad> glyphs;
  Vec2 size;    // measured width and height in pixels
  Rect bounds;  // the measured box relative to the anchor point
  int lineCount = 0;
};

class Text {
 public:
  static TextLayout Layout(std::string_view utf8, const TextStyle& style);
  // Same as Layout, reusing out's storage (labels that change every frame).
  static void LayoutInto(TextLayout& out, std::string_view utf8, const TextStyle& style);
  static Vec2 Measure(std::string_view utf8, const TextStyle& style) { return Layout(utf8, style).size; }
};

}  // namespace wl
