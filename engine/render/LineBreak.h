#pragma once
// Where a line of text may break: between words, between any two Chinese characters, but never
// before closing punctuation ("。", "，", "）", "!") nor after opening punctuation ("（", "“").
// Pure functions over code points, so the rules are checked without a font.
#include <cstddef>
#include <span>
#include <vector>

namespace wl::LineBreak {

// Characters that must not begin a line (full-width and ASCII closing punctuation, "…").
bool NoLineStart(char32_t c);
// Characters that must not end a line (opening brackets and quotes).
bool NoLineEnd(char32_t c);
// True when a line may end between `before` and `after`.
bool Allowed(char32_t before, char32_t after);

// Greedy breaking: the index of the first character of every line after the first, for
// characters of the given advances and a maximum line width. A "\n" ends its line (the next
// line starts after it); a space that overflows ends its line and is dropped from the width.
// A line with no allowed break is cut before the overflowing character, unless that would put
// closing punctuation first or opening punctuation last; then it runs on. Fills
// `starts`, reusing its storage.
void Lines(std::span<const char32_t> text, std::span<const float> advances, float maxWidth,
           std::vector<size_t>& starts);

}  // namespace wl::LineBreak
