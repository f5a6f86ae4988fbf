/*
 * Copies any SDL surface into a tightly packed Bitmap by way of a temporary RGBA surface.
 */
#include "engine/sdl/SurfaceBitmap.h"

#include <SDL.h>

#include <cstring>

namespace wl {

bool SurfaceToBitmap(SDL_Surface* surface, Bitmap& out) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return false;
  out.width = rgba->w;
  out.height = rgba->h;
  out.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h);
  // Row by row, because SDL may pad its rows: pitch can exceed width * 4.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out.pixels.data() + static_cast<size_t>(y) * rgba->w,
                static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace wl
