#pragma once

#include "audio/Wave.h"

namespace assetgen {

Wave clickSound();
Wave swingSound();
Wave bowSound();
Wave castSound();
Wave levelUpSound();
Wave pickupSound();
// Loops seamlessly: the last sample runs straight into the first.
Wave backgroundMusic();
constexpr float kMusicSeconds = 32.0f;

}  // namespace assetgen
