// Pictures through SDL_image, converted to bytes R, G, B, A.
#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/ImageCodec.h"
#include "engine/sdl/SurfaceBitmap.h"

namespace wl {
namespace {

class SdlImageCodec : public ImageCodec {
 public:
  bool Decode(const std::string& bytes, Bitmap& out, std::string& error) override {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close rw whether or not it can decode, so only the surface is left to
    // free.
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) {
      error = IMG_GetError();
      return false;
    }
    const bool ok = SurfaceToBitmap(loaded, out);
    if (!ok) error = SDL_GetError();
    SDL_FreeSurface(loaded);
    return ok;
  }

  bool SavePng(const Bitmap& image, const std::string& file, std::string& error) override {
    // The surface borrows the bitmap's pixels without copying, so image must outlive it; freeing
    // the surface leaves them alone. The cast is there because SDL takes a plain pointer, and each
    // row is width * 4 bytes long.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.pixels.data()), image.width,
                                                        image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
      error = SDL_GetError();
      return false;
    }
    const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    // Read only on failure, as SDL_image's message may be left from an earlier call.
    if (!ok) error = IMG_GetError();
    return ok;
  }
};

}  // namespace

ImageCodec& ImageCodec::Get() {
  static auto* codec = new SdlImageCodec;  // never freed: statics torn down at exit may still use it
  return *codec;
}

}  // namespace wl
