#pragma once
// A text label that understands colour tags: "<color=red>", "<color=#FF2000>" ... "</color>".
#include "engine/ui/TextGraphic.h"

namespace wl {

class RichLabel : public TextGraphic {
 public:
  RichLabel() : TextGraphic(true) {}
};

}  // namespace wl
