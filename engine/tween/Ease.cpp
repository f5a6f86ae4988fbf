#include "engine/tween/Ease.h"

#include <algorithm>

namespace wl {

float EaseValue(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::OutBack: {
      // The usual back constant: the curve peaks about 10 % past the end.
      constexpr float c1 = 1.70158f;
      constexpr float c3 = c1 + 1;
      float u = t - 1;
      return 1 + c3 * u * u * u + c1 * u * u;
    }
  }
  return t;
}

}  // namespace wl
