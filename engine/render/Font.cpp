/*
 * Rasterises glyphs on first use and packs them into atlas pages shared by all sizes of a font.
 * GetGlyph finds the record for the pixel size, opening the face if needed, and returns the cached
 * glyph or has Rasterise draw it, trim it and copy it to a page. Failures are cached as well: a
 * size without a face stays without one, and a glyph that cannot be drawn keeps its entry with no
 * page set. The const getters therefore change the caches.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <unordered_map>

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/render/FontRasterizer.h"
#include "engine/render/Texture.h"

namespace wl {
namespace {
// Chinese TTC fonts run to tens of megabytes; nothing sane is larger.
constexpr size_t kMaxFontBytes = size_t{512} << 20;
constexpr int kPageSize = 1024;
constexpr int kPadding = 1;  // keeps neighbours out of filtered samples
// Must stay in ascending order, since AtlasSize takes the first entry that is large enough.
constexpr std::array kAtlasSizes = {8, 10, 12, 14, 16, 18, 20, 24, 28, 32, 36, 40, 48, 56, 64, 80, 96, 128};
constexpr uint32_t kTransparentWhite = 0x00FFFFFFu;  // white with no alpha: no dark fringe when filtered
}  // namespace

// Glyphs of every size share pages, so labels of any sizes drawn one after another batch.
struct Font::Pages {
  std::vector<std::shared_ptr<Texture>> pages;
  int penX = 0, penY = 0, shelfHeight = 0;  // shelf packing in the newest page

  // Finds room for w x h pixels in the newest page, adding a page when it is full, and returns the
  // top-left pixel in x and y. False means the glyph is too large for any page.
  bool Reserve(int w, int h, int& x, int& y);
};

struct Font::Size {
  // Null when the font could not be opened; GetGlyph checks this before calling Rasterise, which
  // does not.
  std::unique_ptr<FontFace> face;
  float ascent = 0;
  float lineHeight = 0;
  Pages* pages = nullptr;
  std::unordered_map<char32_t, Glyph> glyphs;

  const Glyph& Rasterise(char32_t codepoint);
};

bool Font::Pages::Reserve(int w, int h, int& x, int& y) {
  if (w + kPadding > kPageSize || h + kPadding > kPageSize) return false;
  // A full row closes the shelf, and the next starts below its tallest glyph. This runs before the
  // page test because it moves penY.
  if (!pages.empty() && penX + w + kPadding > kPageSize) {
    penX = 0;
    penY += shelfHeight;
    shelfHeight = 0;
  }
  if (pages.empty() || penY + h + kPadding > kPageSize) {
    Bitmap page{kPageSize, kPageSize, std::vector<uint32_t>(static_cast<size_t>(kPageSize) * kPageSize, kTransparentWhite)};
    pages.push_back(std::make_shared<Texture>(std::move(page), "glyph atlas"));
    pages.back()->smoothScaling = true;
    penX = penY = shelfHeight = 0;
  }
  // Padding goes before each glyph: one 10 wide at pen 0 fills columns 1 to 10, the pen moves to
  // 11 and the next starts at 12, leaving column 11 empty.
  x = penX + kPadding;
  y = penY + kPadding;
  penX += w + kPadding;
  shelfHeight = std::max(shelfHeight, h + kPadding);
  return true;
}

const Glyph& Font::Size::Rasterise(char32_t cp) {
  // The entry is made before anything can fail, so every early return leaves it cached and the
  // glyph is not tried again. References to map elements survive later insertions.
  Glyph& g = glyphs[cp];
  GlyphBox box;
  if (!face->Box(cp, box)) return g;
  g.advance = static_cast<float>(box.advance);
  if (box.maxX <= box.minX || box.maxY <= box.minY) return g;  // blank (space)
  Bitmap cell;
  if (!face->Render(cp, cell)) return g;
  // Trim to the inked box: the rendered cell is a whole line tall.
  const auto alphaAt = [&cell](int x, int y) { return cell.pixels[static_cast<size_t>(y) * cell.width + x] >> 24; };
  // The box starts inside out; if no pixel has alpha, x1 stays -1 and no room is reserved.
  int x0 = cell.width, y0 = cell.height, x1 = -1, y1 = -1;
  for (int y = 0; y < cell.height; ++y)
    for (int x = 0; x < cell.width; ++x)
      if (alphaAt(x, y)) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  int ax = 0, ay = 0;
  if (x1 >= 0 && pages->Reserve(x1 - x0 + 1, y1 - y0 + 1, ax, ay)) {
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    // Reserve hands out space in the newest page only, so the last page is the right one.
    Texture& page = *pages->pages.back();
    Bitmap& dst = page.EditImage();
    for (int y = 0; y < h; ++y) {
      uint32_t* row = dst.pixels.data() + static_cast<size_t>(ay + y) * dst.width + ax;
      // Only the alpha is copied over white, so the vertex tint alone decides the glyph's colour.
      for (int x = 0; x < w; ++x) row[x] = kTransparentWhite | alphaAt(x0 + x, y0 + y) << 24;
    }
    page.MarkChanged();
    // Cell column c sits at pen + c + min(minX, 0); row r at ascent - r above the baseline.
    const float left = static_cast<float>(x0 + std::min(box.minX, 0));
    const float top = ascent - static_cast<float>(y0);
    g.page = &page;
    // The rectangle is relative to the pen on the baseline with y up, hence the bottom edge is the
    // top less the height.
    g.rect = {left, top - h, static_cast<float>(w), static_cast<float>(h)};
    // Rows count from the top but v from the bottom: a glyph 10 high at row 1 has its lower edge
    // at 1 - 11 / 1024.
    g.uv = {static_cast<float>(ax) / kPageSize, 1.0f - static_cast<float>(ay + h) / kPageSize,
            static_cast<float>(w) / kPageSize, static_cast<float>(h) / kPageSize};
  }
  return g;
}

Font::Font(std::string file, int faceIndex)
    : file_(std::move(file)), faceIndex_(faceIndex), pages_(std::make_unique<Pages>()) {
  if (!FileSystem::Get().Read(file_, data_, kMaxFontBytes) || data_.empty()) {
    data_.clear();
    Log::Error("Font file cannot be read: " + file_);
  }
}

Font::~Font() = default;

Font& Font::Default() {
  // Never freed: fonts must not close after the rasterizer has shut down at exit.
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
    if (FileSystem::Get().IsFile(env)) {
      file = env;
      return true;
    }
    Log::Error(std::string("WULIN_FONT names no font file: ") + env);
  }
  return FontRasterizer::Get().FindChineseFace(file, faceIndex);
}

int Font::AtlasSize(float pixels) {
  // Rounds up, so 17 pixels use the 18 atlas; sizes above 128 get 128.
  for (int s : kAtlasSizes)
    if (pixels <= static_cast<float>(s)) return s;
  return kAtlasSizes.back();
}

Font::Size& Font::SizeFor(int pixelSize) const {
  auto& slot = sizes_[pixelSize];
  if (!slot) {
    slot = std::make_unique<Size>();
    slot->pages = pages_.get();
    if (ok()) {
      std::string error;
      slot->face = FontRasterizer::Get().Open(data_, faceIndex_, pixelSize, error);
      if (!slot->face) Log::Error("Font cannot be opened: " + file_ + " (" + error + ")");
    }
    if (slot->face) {
      slot->ascent = slot->face->ascent();
      slot->lineHeight = slot->face->lineSkip();
    } else {
      // Without a face the pixel size serves as line height, so lines of text still advance.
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
