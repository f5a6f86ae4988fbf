#pragma once
// Sound files to the mixer's format, provided by the platform folder (engine/sdl).
#include <string>
#include <vector>

namespace wl {

class SoundCodec {
 public:
  static SoundCodec& Get();  // defined by the platform folder the program links
  virtual ~SoundCodec() = default;

  // A WAV file of any format the platform reads to interleaved float stereo at sampleRate;
  // false with the problem in error, phrased to follow the clip's name ("is not a readable WAV: ...").
  virtual bool DecodeWav(const std::string& bytes, int sampleRate, std::vector<float>& stereo,
                         std::string& error) = 0;
};

}  // namespace wl
