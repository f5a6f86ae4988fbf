/*
 * Turns a UTF-8 string into glyph quads placed round an anchor at (0, 0), y up. LayoutInto decodes
 * the coloured runs into parallel arrays, takes the line starts from LineBreak, walks a pen along
 * each line and then shifts the lines to suit the alignment. That shift comes last because it
 * needs the widest line and the line count. The working arrays are one static set shared by all
 * calls, so two layouts must not overlap.
 */
#include "engine/render/Text.h"

#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/LineBreak.h"
#include "engine/render/RichText.h"

namespace wl {
namespace {
// Decodes one UTF-8 sequence at s[i], advancing i; malformed bytes read as U+FFFD.
char32_t NextCodepoint(std::string_view s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b = byte(i++);
  int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
  if (extra < 0) return 0xFFFD;
  // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for 1, 2 or 3 extra bytes. E4 B8 AD
  // gives 4, then 0x138, then 0x4E2D.
  char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The byte that breaks a sequence is not consumed, so the next call decodes it by itself.
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
    cp = cp << 6 | (byte(i++) & 0x3F);
  }
  return cp;
}

struct Placed {
  const Glyph* glyph;  // null: a line end that draws nothing
  float x;
  int line;
  Color color;
};

struct Scratch {
  std::vector<TextRun> runs;
  std::vector<char32_t> codepoints;
  std::vector<float> advances;
  std::vector<Placed> placed;
  std::vector<float> lineWidths;
  std::vector<size_t> starts;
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
  s.codepoints.clear();
  s.advances.clear();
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

  for (const TextRun& run : s.runs)
    for (size_t i = 0; i < run.text.size();) {
      const char32_t cp = NextCodepoint(run.text, i);
      if (cp == U'\r') continue;
      // These pointers are read again once the whole text has been fetched, so GetGlyph's
      // references must survive later calls.
      const Glyph* g = cp == U'\n' ? nullptr : &font.GetGlyph(cp, atlas);
      s.codepoints.push_back(cp);
      s.advances.push_back(g ? g->advance * scale : 0);
      s.placed.push_back({g, 0, 0, run.color});
    }
  std::vector<size_t>& starts = s.starts;
  LineBreak::Lines(s.codepoints, s.advances, style.maxWidth, starts);

  // A space or "\n" that ends a line is neither drawn nor measured.
  int line = 0;
  float pen = 0;
  size_t next = 0;
  for (size_t k = 0; k < s.placed.size(); ++k) {
    if (next < starts.size() && starts[next] == k) {
      s.lineWidths.push_back(pen);
      ++line, ++next, pen = 0;
    }
    const bool endsLine = next < starts.size() && starts[next] == k + 1 &&
                          (s.codepoints[k] == U' ' || s.codepoints[k] == U'\n');
    if (endsLine) s.placed[k].glyph = nullptr;
    s.placed[k].x = pen;
    s.placed[k].line = line;
    if (!endsLine) pen += s.advances[k];
  }
  // The loop above never reaches a start equal to the glyph count. For "ab\n" this closes the line
  // "ab" and leaves an empty second line of width 0.
  for (; next < starts.size(); ++next) {  // a "\n" at the very end
    s.lineWidths.push_back(pen);
    ++line, pen = 0;
  }
  s.lineWidths.push_back(pen);

  out.lineCount = line + 1;
  float width = 0;
  for (float w : s.lineWidths) width = std::max(width, w);
  // Line spacing counts only between lines: three lines with baseLine 30 and lineSpacing 1.5 are
  // 30 + 45 * 2 = 120 high.
  const float height = baseLine + lineStep * static_cast<float>(line);
  out.size = {width, height};

  const int col = static_cast<int>(style.alignment) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(style.alignment) / 3;  // 0 upper, 1 middle, 2 lower
  // A box 100 wide starts at 0, -50 or -100. Its top lies at 0, half the height or the full height
  // above the anchor.
  const float boxLeft = std::round(-width * 0.5f * static_cast<float>(col));
  const float boxTop = std::round(height * 0.5f * static_cast<float>(row));
  out.bounds = {boxLeft, boxTop - height, width, height};

  out.glyphs.reserve(s.placed.size());
  for (const Placed& p : s.placed) {
    // A glyph without a page draws nothing, but unless it ends a line its advance has already
    // moved the pen.
    if (!p.glyph || !p.glyph->page) continue;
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
