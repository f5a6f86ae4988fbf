#pragma once
// The designer's sound table: which clip plays for which sound name.
#include <memory>
#include <vector>

#include "data/Enums.h"
#include "engine/audio/AudioClip.h"

struct AudioDate {
  E_MusicName Soundname = E_MusicName::Null;
  std::shared_ptr<wl::AudioClip> Clip;
  float pitchMin低音 = 0.8f;  // not read: every effect uses the fixed pitch range
  float pitchMax高音 = 1.2f;
};

struct AudioDate_toList_DateSO {
  std::vector<AudioDate> List播放音效;
};
