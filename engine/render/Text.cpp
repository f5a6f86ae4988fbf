#include "engine/render/Text.h"

#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/RichText.h"

namespace wl {
namespace {
// Decodes one UTF-8 sequence at s[i], advancing i; malformed bytes read as U+FFFD.
char32_t NextCodepoint(std::string_view s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b = byte(i++);
  int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
  if (extra < 0) return 0xFFFD;
  char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
    cp = cp << 6 | (byte(i++) & 0x3F);
  }
  return cp;
}

// Chinese, Japanese and Korean text may break between any two characters.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

struct Placed {
  const Glyph* glyph;
  float x;
  int line;
  Color color;
};

struct Scratch {
  std::vector<TextRun> runs;
  std::vector<Placed> placed;
  std::vector<float> lineWidths;
};
}  // namespace

TextLayout Text::Layout(std::string_view utf8, const TextStyle& style) {
  TextLayout out;
  LayoutInto(out, utf8, style);
  return out;
}

void Text::LayoutInto(TextLayout& out, std::string_view utf8, const TextStyle& style) {
  out.glyphs.clear();
  out.size = {};
  out.bounds = {};
  out.lineCount = 0;
  if (utf8.empty() || style.size <= 0) return;

  static Scratch s;  // main thread only; keeps per-frame labels free of allocations
  s.runs.clear();
  s.placed.clear();
  s.lineWidths.clear();
  if (style.rich) RichText::Parse(utf8, style.color, s.runs);
  else s.runs.push_back({utf8, style.color});

  const Font& font = style.font ? *style.font : Font::Default();
  const int atlas = Font::AtlasSize(style.size);
  const float scale = style.size / static_cast<float>(atlas);
  const float baseLine = font.LineHeight(atlas) * scale;
  const float lineStep = baseLine * style.lineSpacing;
  const float ascent = font.Ascent(atlas) * scale;

  int line = 0;
  float pen = 0;
  size_t lineStart = 0;              // first entry of the current line
  size_t breakAt = std::string::npos;  // entries from here move down when the line overflows
  bool lastBreaksAnywhere = false;
  auto newLine = [&](float width) {
    s.lineWidths.push_back(width);
    ++line;
    pen = 0;
    lineStart = s.placed.size();
    breakAt = std::string::npos;
  };
  for (const TextRun& run : s.runs) {
    for (size_t i = 0; i < run.text.size();) {
      char32_t cp = NextCodepoint(run.text, i);
      if (cp == U'\n') {
        newLine(pen);
        continue;
      }
      if (cp == U'\r') continue;
      const Glyph& g = font.GetGlyph(cp, atlas);
      const float advance = g.advance * scale;
      if (BreaksAnywhere(cp) || lastBreaksAnywhere) breakAt = s.placed.size();
      lastBreaksAnywhere = BreaksAnywhere(cp);
      if (style.maxWidth > 0 && pen + advance > style.maxWidth && pen > 0) {
        if (cp == U' ') {  // the space itself ends the line
          newLine(pen);
          continue;
        }
        if (breakAt != std::string::npos && breakAt > lineStart && breakAt <= s.placed.size()) {
          const float shift = breakAt < s.placed.size() ? s.placed[breakAt].x : pen;
          const size_t moved = breakAt;
          const float carried = pen - shift;
          newLine(shift);
          for (size_t k = moved; k < s.placed.size(); ++k) {
            s.placed[k].x -= shift;
            s.placed[k].line = line;
          }
          lineStart = moved;
          pen = carried;
        } else {
          newLine(pen);
        }
      }
      s.placed.push_back({&g, pen, line, run.color});
      pen += advance;
      if (cp == U' ') breakAt = s.placed.size();
    }
  }
  s.lineWidths.push_back(pen);

  out.lineCount = line + 1;
  float width = 0;
  for (float w : s.lineWidths) width = std::max(width, w);
  const float height = baseLine + lineStep * static_cast<float>(line);
  out.size = {width, height};

  const int col = static_cast<int>(style.alignment) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(style.alignment) / 3;  // 0 upper, 1 middle, 2 lower
  const float boxLeft = std::round(-width * 0.5f * static_cast<float>(col));
  const float boxTop = std::round(height * 0.5f * static_cast<float>(row));
  out.bounds = {boxLeft, boxTop - height, width, height};

  out.glyphs.reserve(s.placed.size());
  for (const Placed& p : s.placed) {
    if (!p.glyph->page) continue;
    const float lineWidth = s.lineWidths[p.line];
    const float lineX = boxLeft + std::round((width - lineWidth) * 0.5f * static_cast<float>(col));
    const float baseline = std::round(boxTop - ascent - lineStep * static_cast<float>(p.line));
    const Rect& r = p.glyph->rect;
    out.glyphs.push_back({p.glyph->page,
                          {lineX + p.x + r.x * scale, baseline + r.y * scale, r.w * scale, r.h * scale},
                          p.glyph->uv, p.color});
  }
}

}  // namespace wl
