#pragma once
// SDL surfaces of any pixel format as engine bitmaps (bytes R, G, B, A, top row first).
#include "engine/render/Bitmap.h"

struct SDL_Surface;

namespace wl {

// Converts and copies; the surface stays the caller's. False when SDL cannot convert it.
bool SurfaceToBitmap(SDL_Surface* surface, Bitmap& out);

}  // namespace wl
