#pragma once
// The sound output of the platform (engine/sdl): one stereo float stream pulled from the mixer.
#include <functional>
#include <string>

namespace wl {

class AudioDevice {
 public:
  static AudioDevice& Get();  // defined by the platform folder the program links
  virtual ~AudioDevice() = default;

  // Called on the device's own thread for the next `frames` frames of interleaved stereo.
  using Fill = std::function<void(float* interleavedStereo, int frames)>;
  // False with the reason in error when there is no device to open.
  virtual bool Open(int sampleRate, Fill fill, std::string& error) = 0;
  virtual void Close() = 0;
  virtual bool isOpen() const = 0;
};

}  // namespace wl
