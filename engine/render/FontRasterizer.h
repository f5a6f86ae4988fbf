#pragma once
// TrueType faces rendered by the platform (engine/sdl): glyph boxes, coverage and line metrics
// at one pixel size. Font builds its atlases on top.
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

namespace wl {

// A glyph's inked box and advance in pixels, y up from the baseline.
struct GlyphBox {
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  int advance = 0;
};

class FontFace {
 public:
  virtual ~FontFace() = default;
  virtual float ascent() const = 0;
  virtual float lineSkip() const = 0;
  // False when the face has no such glyph.
  virtual bool Box(char32_t codepoint, GlyphBox& out) = 0;
  // The glyph in white over a whole line-tall cell, coverage in alpha; false when it cannot be drawn.
  virtual bool Render(char32_t codepoint, Bitmap& out) = 0;
};

class FontRasterizer {
 public:
  static FontRasterizer& Get();  // defined by the platform folder the program links
  virtual ~FontRasterizer() = default;

  // A face of the font file held in `bytes`, which must outlive it; none with the reason in error.
  virtual std::unique_ptr<FontFace> Open(const std::string& bytes, int faceIndex, int pixelSize,
                                         std::string& error) = 0;
  // The system's best face for Chinese text; false when there is none.
  virtual bool FindChineseFace(std::string& file, int& faceIndex) = 0;
};

}  // namespace wl
