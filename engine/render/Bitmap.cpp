/*
 * Unpacks a stored pixel, red in the lowest byte, into a float colour, and saves through the
 * shared codec, logging its reason on failure.
 */
#include "engine/render/Bitmap.h"

#include "engine/Log.h"
#include "engine/render/ImageCodec.h"

namespace wl {

Color Bitmap::ColorAt(int x, int y) const {
  const uint32_t p = At(x, y);
  return Color::FromRGBA8(p & 0xFF, p >> 8 & 0xFF, p >> 16 & 0xFF, p >> 24 & 0xFF);
}

bool Bitmap::SavePng(const std::string& file) const {
  std::string error;
  if (ImageCodec::Get().SavePng(*this, file, error)) return true;
  Log::Error("PNG cannot be written (" + error + "): " + file);
  return false;
}

}  // namespace wl
