/*
 * Scans for tags once, keeping open colours on a stack whose top colours the current run. Runs are
 * slices of the input, so no text is copied.
 */
#include "engine/render/RichText.h"

namespace wl {

void RichText::Parse(std::string_view s, Color base, std::vector<TextRun>& out) {
  static thread_local std::vector<Color> stack;  // kept: labels relaid every frame allocate nothing
  stack.assign(1, base);
  size_t runStart = 0;
  auto flush = [&](size_t end) {
    if (end > runStart) out.push_back({s.substr(runStart, end - runStart), stack.back()});
  };
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '<') continue;
    size_t close = s.find('>', i);
    if (close == std::string_view::npos) break;
    std::string_view tag = s.substr(i + 1, close - i - 1);
    constexpr std::string_view kOpen = "color=";
    bool consumed = false;
    // The base colour stays at the bottom, so stack.back() is valid throughout.
    if (tag == "/color" && stack.size() > 1) {
      flush(i);
      stack.pop_back();
      consumed = true;
    } else if (tag.substr(0, kOpen.size()) == kOpen) {
      std::string_view value = tag.substr(kOpen.size());
      if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
      if (auto c = Color::Parse(value)) {
        flush(i);
        stack.push_back(*c);
        consumed = true;
      }
    }
    // An unconsumed tag leaves i at its '<', so the scan resumes one character on and can still
    // find a real tag inside it.
    if (consumed) {
      runStart = close + 1;
      i = close;
    }
  }
  flush(s.size());
}

}  // namespace wl
