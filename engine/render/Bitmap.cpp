#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"

namespace wl {

Color Bitmap::ColorAt(int x, int y) const {
  const uint32_t p = At(x, y);
  return Color::FromRGBA8(p & 0xFF, p >> 8 & 0xFF, p >> 16 & 0xFF, p >> 24 & 0xFF);
}

bool Bitmap::SavePng(const std::string& file) const {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), width, height, 32,
                                                      width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    Log::Error("PNG cannot be written (" + std::string(SDL_GetError()) + "): " + file);
    return false;
  }
  const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  SDL_FreeSurface(s);
  if (!ok) Log::Error("PNG cannot be written (" + std::string(IMG_GetError()) + "): " + file);
  return ok;
}

}  // namespace wl
