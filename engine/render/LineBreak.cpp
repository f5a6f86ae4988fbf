/*
 * Tests pairs of neighbouring characters against two punctuation tables and wraps text greedily in
 * one pass. The walker remembers the latest break the pair test accepted; when a character
 * overflows, it cuts there and measures again whatever moved to the new line.
 */
#include "engine/render/LineBreak.h"

#include <string_view>

namespace wl::LineBreak {
namespace {

constexpr std::u32string_view kClosing =
    U"。，、．：；？！）］｝」』】〕〉》〗〙〛”’…‥·・～％°—々ぁぃぅぇぉっゃゅょァィゥェォッャュョ!),.:;?]}%";
constexpr std::u32string_view kOpening = U"（［｛「『【〔〈《〖〘〚“‘＄￥([{$¥";

// Chinese, Japanese and Korean text may break between any two characters.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || c == U'“' || c == U'”' || c == U'‘' || c == U'’' || c == U'…' ||
         c == U'—';
}

}  // namespace

bool NoLineStart(char32_t c) { return kClosing.find(c) != std::u32string_view::npos; }
bool NoLineEnd(char32_t c) { return kOpening.find(c) != std::u32string_view::npos; }

bool Allowed(char32_t before, char32_t after) {
  if (after == U' ' || after == U'\n') return false;  // the line ends after the space instead
  // Tested ahead of the space rule, so closing punctuation is kept off a new line even after a
  // space.
  if (NoLineStart(after) || NoLineEnd(before)) return false;
  if (before == U' ') return true;
  return BreaksAnywhere(before) || BreaksAnywhere(after);
}

void Lines(std::span<const char32_t> text, std::span<const float> advances, float maxWidth,
           std::vector<size_t>& starts) {
  starts.clear();
  constexpr size_t kNone = static_cast<size_t>(-1);
  float pen = 0;
  size_t lineStart = 0, breakAt = kNone;
  auto startLine = [&](size_t at) {
    starts.push_back(at);
    lineStart = at;
    breakAt = kNone;
    pen = 0;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'\n') {
      startLine(i + 1);
      continue;
    }
    if (i > lineStart && Allowed(text[i - 1], c)) breakAt = i;
    // A zero or negative maxWidth wraps at newlines only. Requiring pen > 0 lets a character wider
    // than the whole line still be placed, without an empty line before it.
    if (maxWidth > 0 && pen > 0 && pen + advances[i] > maxWidth) {
      if (c == U' ') {  // the space itself ends the line
        startLine(i + 1);
        continue;
      }
      const size_t at = breakAt != kNone                                   ? breakAt
                        : NoLineStart(c) || (i > 0 && NoLineEnd(text[i - 1])) ? kNone
                                                                              : i;
      if (at == kNone) {  // no break allowed yet: the line runs on
        pen += advances[i];
        continue;
      }
      startLine(at);
      // startLine reset pen and breakAt, so the characters carried down are counted again. With
      // advances of 10 and maxWidth 35, "a bcd" overflows at c, restarts at b with pen 10, and c
      // brings it to 20.
      for (size_t k = at; k < i; ++k) {
        if (k > at && Allowed(text[k - 1], text[k])) breakAt = k;
        pen += advances[k];
      }
      if (i > at && Allowed(text[i - 1], c)) breakAt = i;
    }
    pen += advances[i];
  }
}

}  // namespace wl::LineBreak
