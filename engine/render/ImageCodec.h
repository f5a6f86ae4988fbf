#pragma once
// Picture files to RGBA bitmaps and back, provided by the platform folder (engine/sdl), so
// textures and screenshots never see the image library.
#include <string>

#include "engine/render/Bitmap.h"

namespace wl {

class ImageCodec {
 public:
  static ImageCodec& Get();  // defined by the platform folder the program links
  virtual ~ImageCodec() = default;

  // PNG (or any format the platform reads) to bytes R, G, B, A, top row first; false with the
  // reason in error.
  virtual bool Decode(const std::string& bytes, Bitmap& out, std::string& error) = 0;
  virtual bool SavePng(const Bitmap& image, const std::string& file, std::string& error) = 0;
};

}  // namespace wl
