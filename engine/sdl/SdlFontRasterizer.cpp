// Glyphs through SDL_ttf; the default face is found by fontconfig, among an Android phone's
// system fonts, or where a web page packs its own (engine/web/WebPage.cmake).
#include <SDL.h>
#include <SDL_ttf.h>
#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)
#include <filesystem>
#else
#include <fontconfig/fontconfig.h>
#endif

#include "engine/render/FontRasterizer.h"
#include "engine/sdl/SurfaceBitmap.h"

namespace wl {
namespace {

#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)
// Phones carry a CJK face among the system fonts; a page brings its own.
bool SystemFontLookup(std::string& file, int& faceIndex) {
#if defined(__EMSCRIPTEN__)
  for (const char* f : {"/fonts/wulin-chinese.ttf"}) {
#else
  for (const char* f : {"/system/fonts/NotoSansCJK-Regular.ttc", "/system/fonts/NotoSansSC-Regular.otf",
                        "/system/fonts/DroidSansFallback.ttf"}) {
#endif
    std::error_code ec;
    if (std::filesystem::is_regular_file(f, ec)) {
      file = f;
      faceIndex = 0;
      return true;
    }
  }
  return false;
}
#else
bool MatchChineseFace(std::string& file, int& faceIndex) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=zh-cn"));
  if (!pattern) return false;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return false;
  bool ok = false;
  FcChar8* path = nullptr;
  FcCharSet* chars = nullptr;
  // Only a face that really holds Chinese glyphs will do (fontconfig always matches something).
  if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
      FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, U'中') &&
      FcCharSetHasChar(chars, U'武')) {
    file = reinterpret_cast<const char*>(path);
    int index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    faceIndex = index;
    ok = true;
  }
  FcPatternDestroy(match);
  return ok;
}

bool SystemFontLookup(std::string& file, int& faceIndex) {
  if (!FcInit()) return false;
  const bool found = MatchChineseFace(file, faceIndex);
  FcFini();  // the lookup runs once; keep none of fontconfig's caches
  return found;
}
#endif

class SdlFontFace : public FontFace {
 public:
  explicit SdlFontFace(TTF_Font* face) : face_(face) {}
  ~SdlFontFace() override { TTF_CloseFont(face_); }
  SdlFontFace(const SdlFontFace&) = delete;
  SdlFontFace& operator=(const SdlFontFace&) = delete;

  float ascent() const override { return static_cast<float>(TTF_FontAscent(face_)); }
  float lineSkip() const override { return static_cast<float>(TTF_FontLineSkip(face_)); }

  bool Box(char32_t cp, GlyphBox& out) override {
    return TTF_GlyphMetrics32(face_, static_cast<Uint32>(cp), &out.minX, &out.maxX, &out.minY, &out.maxY,
                              &out.advance) == 0;
  }

  bool Render(char32_t cp, Bitmap& out) override {
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(face_, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    if (!raw) return false;
    const bool ok = SurfaceToBitmap(raw, out);
    SDL_FreeSurface(raw);
    return ok;
  }

 private:
  TTF_Font* face_;
};

class SdlFontRasterizer : public FontRasterizer {
 public:
  std::unique_ptr<FontFace> Open(const std::string& bytes, int faceIndex, int pixelSize, std::string& error) override {
    if (!TTF_WasInit() && TTF_Init() != 0) {
      error = std::string("SDL_ttf cannot start: ") + TTF_GetError();
      return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* face = TTF_OpenFontIndexRW(rw, 1, pixelSize, faceIndex);
    if (!face) {
      error = TTF_GetError();
      return nullptr;
    }
    return std::make_unique<SdlFontFace>(face);
  }

  bool FindChineseFace(std::string& file, int& faceIndex) override { return SystemFontLookup(file, faceIndex); }
};

}  // namespace

FontRasterizer& FontRasterizer::Get() {
  // Never freed, and SDL_ttf never shut down: the default font lives until exit.
  static auto* fonts = new SdlFontRasterizer;
  return *fonts;
}

}  // namespace wl
