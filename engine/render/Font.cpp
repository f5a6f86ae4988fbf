#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#ifndef __ANDROID__
#include <fontconfig/fontconfig.h>
#endif

#include <array>
#include <cstdlib>
#include <filesystem>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/render/Texture.h"

namespace wl {
namespace {
constexpr int kPageSize = 1024;
constexpr int kPadding = 1;  // keeps neighbours out of filtered samples
constexpr std::array kAtlasSizes = {8, 10, 12, 14, 16, 18, 20, 24, 28, 32, 36, 40, 48, 56, 64, 80, 96, 128};
constexpr uint32_t kTransparentWhite = 0x00FFFFFFu;  // white with no alpha: no dark fringe when filtered

// Through SDL_RWops, so a font packed inside an APK reads like any file.
bool ReadWholeFile(const std::string& file, std::string& out) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return false;
  const Sint64 size = SDL_RWsize(rw);
  bool ok = size > 0;
  if (ok) {
    out.resize(static_cast<size_t>(size));
    ok = SDL_RWread(rw, out.data(), 1, out.size()) == out.size();
  }
  SDL_RWclose(rw);
  return ok;
}

#ifdef __ANDROID__
// Phones carry a CJK face among the system fonts.
bool SystemFontLookup(std::string& file, int& faceIndex) {
  for (const char* f : {"/system/fonts/NotoSansCJK-Regular.ttc", "/system/fonts/NotoSansSC-Regular.otf",
                        "/system/fonts/DroidSansFallback.ttf"}) {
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

}  // namespace

struct Font::Size {
  TTF_Font* face = nullptr;
  float ascent = 0;
  float lineHeight = 0;
  std::vector<std::shared_ptr<Texture>> pages;
  int penX = 0, penY = 0, shelfHeight = 0;  // shelf packing in the newest page
  std::unordered_map<char32_t, Glyph> glyphs;

  ~Size() {
    if (face) TTF_CloseFont(face);
  }
  const Glyph& Rasterise(char32_t codepoint);
  bool Reserve(int w, int h, int& x, int& y);
};

bool Font::Size::Reserve(int w, int h, int& x, int& y) {
  if (w + kPadding > kPageSize || h + kPadding > kPageSize) return false;
  if (!pages.empty() && penX + w + kPadding > kPageSize) {
    penX = 0;
    penY += shelfHeight;
    shelfHeight = 0;
  }
  if (pages.empty() || penY + h + kPadding > kPageSize) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPageSize, kPageSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    SDL_FillRect(s, nullptr, kTransparentWhite);
    pages.push_back(std::make_shared<Texture>(s, "glyph atlas"));
    pages.back()->smoothScaling = true;
    penX = penY = shelfHeight = 0;
  }
  x = penX + kPadding;
  y = penY + kPadding;
  penX += w + kPadding;
  shelfHeight = std::max(shelfHeight, h + kPadding);
  return true;
}

const Glyph& Font::Size::Rasterise(char32_t cp) {
  Glyph& g = glyphs[cp];
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(face, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) != 0) return g;
  g.advance = static_cast<float>(advance);
  if (maxx <= minx || maxy <= miny) return g;  // blank (space)
  SDL_Surface* raw = TTF_RenderGlyph32_Blended(face, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
  if (!raw) return g;
  SDL_Surface* src = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!src) return g;
  // Trim to the inked box: the rendered cell is a whole line tall.
  const auto alphaAt = [src](int x, int y) {
    return static_cast<const uint8_t*>(src->pixels)[y * src->pitch + x * 4 + 3];
  };
  int x0 = src->w, y0 = src->h, x1 = -1, y1 = -1;
  for (int y = 0; y < src->h; ++y)
    for (int x = 0; x < src->w; ++x)
      if (alphaAt(x, y)) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  int ax = 0, ay = 0;
  if (x1 >= 0 && Reserve(x1 - x0 + 1, y1 - y0 + 1, ax, ay)) {
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    Texture& page = *pages.back();
    SDL_Surface* dst = page.surface();
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + (ay + y) * dst->pitch) + ax;
      for (int x = 0; x < w; ++x) row[x] = kTransparentWhite | static_cast<uint32_t>(alphaAt(x0 + x, y0 + y)) << 24;
    }
    page.MarkChanged();
    // Cell column c sits at pen + c + min(minx, 0); row r at ascent - r above the baseline.
    const float left = static_cast<float>(x0 + std::min(minx, 0));
    const float top = ascent - static_cast<float>(y0);
    g.page = &page;
    g.rect = {left, top - h, static_cast<float>(w), static_cast<float>(h)};
    g.uv = {static_cast<float>(ax) / kPageSize, 1.0f - static_cast<float>(ay + h) / kPageSize,
            static_cast<float>(w) / kPageSize, static_cast<float>(h) / kPageSize};
  }
  SDL_FreeSurface(src);
  return g;
}

Font::Font(std::string file, int faceIndex) : file_(std::move(file)), faceIndex_(faceIndex) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
    return;
  }
  if (!ReadWholeFile(file_, data_)) Log::Error("Font file cannot be read: " + file_);
}

Font::~Font() = default;

Font& Font::Default() {
  // Never freed: fonts must not close after SDL_ttf has shut down at exit.
  static Font* font = [] {
    std::string file;
    int index = 0;
    if (!FindDefaultFontFile(file, index)) {
      Log::Error(
          "No Chinese font found: install the Debian package fonts-wqy-microhei "
          "(apt-get install fonts-wqy-microhei) or set WULIN_FONT to a .ttf/.ttc file");
    }
    return new Font(file, index);
  }();
  return *font;
}

bool Font::FindDefaultFontFile(std::string& file, int& faceIndex) {
  faceIndex = 0;
  if (const char* env = std::getenv("WULIN_FONT"); env && *env) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(env, ec)) {
      file = env;
      return true;
    }
    Log::Error(std::string("WULIN_FONT names no font file: ") + env);
  }
  return SystemFontLookup(file, faceIndex);
}

int Font::AtlasSize(float pixels) {
  for (int s : kAtlasSizes)
    if (pixels <= static_cast<float>(s)) return s;
  return kAtlasSizes.back();
}

Font::Size& Font::SizeFor(int pixelSize) const {
  auto& slot = sizes_[pixelSize];
  if (!slot) {
    slot = std::make_unique<Size>();
    if (ok()) {
      SDL_RWops* rw = SDL_RWFromConstMem(data_.data(), static_cast<int>(data_.size()));
      slot->face = TTF_OpenFontIndexRW(rw, 1, pixelSize, faceIndex_);
      if (!slot->face) Log::Error("Font cannot be opened: " + file_ + " (" + TTF_GetError() + ")");
    }
    if (slot->face) {
      slot->ascent = static_cast<float>(TTF_FontAscent(slot->face));
      slot->lineHeight = static_cast<float>(TTF_FontLineSkip(slot->face));
    } else {
      slot->lineHeight = static_cast<float>(pixelSize);
    }
  }
  return *slot;
}

const Glyph& Font::GetGlyph(char32_t codepoint, int atlasSize) const {
  Size& s = SizeFor(atlasSize);
  if (auto it = s.glyphs.find(codepoint); it != s.glyphs.end()) return it->second;
  if (!s.face) return s.glyphs[codepoint];
  return s.Rasterise(codepoint);
}

float Font::LineHeight(int atlasSize) const { return SizeFor(atlasSize).lineHeight; }
float Font::Ascent(int atlasSize) const { return SizeFor(atlasSize).ascent; }

}  // namespace wl
