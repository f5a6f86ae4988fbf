#pragma once
// A TrueType face (rasterised by the platform) and its glyph atlas, shared by its pixel sizes. The
// default face is a CJK font: WULIN_FONT when set, else fontconfig's match for Chinese
// (fonts-wqy-microhei), or on Android the system's CJK font.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"

namespace wl {

class Texture;

struct Glyph {
  const Texture* page = nullptr;  // null: nothing to draw (space, missing glyph)
  Rect rect;                      // offset from the pen on the baseline, pixels, y up
  Rect uv;
  float advance = 0;
};

class Font {
 public:
  // The shared CJK face; its first use logs a clear error when no font can be found.
  static Font& Default();
  // Opens a font file (TTF, TTC, OTF; faceIndex picks a face of a collection); check ok().
  explicit Font(std::string file, int faceIndex = 0);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool ok() const { return !data_.empty(); }
  const std::string& file() const { return file_; }

  // Glyphs are rasterised at a few fixed sizes and scaled from the next one up, so a label
  // that zooms does not fill memory with an atlas per frame.
  static int AtlasSize(float pixels);

  // At an atlas size (see AtlasSize).
  const Glyph& GetGlyph(char32_t codepoint, int atlasSize) const;
  float LineHeight(int atlasSize) const;
  float Ascent(int atlasSize) const;

  // WULIN_FONT, else the system's best face for Chinese text; false when there is none.
  static bool FindDefaultFontFile(std::string& file, int& faceIndex);

 private:
  struct Pages;
  struct Size;
  Size& SizeFor(int pixelSize) const;

  std::string file_;
  int faceIndex_;
  std::string data_;  // file bytes, shared by every size's face
  std::unique_ptr<Pages> pages_;
  mutable std::map<int, std::unique_ptr<Size>> sizes_;
};

}  // namespace wl
