#pragma once
// Splits markup into runs of one colour: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> and
// </color> nest; anything else, unmatched closings included, stays as literal text.
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace wl {

struct TextRun {
  std::string_view text;
  Color color;
};

class RichText {
 public:
  // Appends the runs of utf8 (which must outlive them) to out; base is the colour outside tags.
  static void Parse(std::string_view utf8, Color base, std::vector<TextRun>& out);
};

}  // namespace wl
