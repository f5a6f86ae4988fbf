#pragma once
// A plain text label: tags such as <color=red> are shown as written.
#include "engine/ui/TextGraphic.h"

namespace wl {

class Label : public TextGraphic {
 public:
  Label() : TextGraphic(false) {}
};

}  // namespace wl
