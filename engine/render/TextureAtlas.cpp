#include "engine/render/TextureAtlas.h"

#include <algorithm>

namespace wl {
namespace {
// Texels x0..x1, y0..y1 (exclusive ends, rows from the top).
struct TexelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int Area() const { return (x1 - x0) * (y1 - y0); }
};

// The largest box of alpha-255 texels two or more wide and high: row by row, the run of opaque
// texels above each column is a histogram whose largest rectangle a stack finds.
TexelBox LargestOpaque(const Bitmap& picture) {
  const int n = picture.width;
  TexelBox best;
  std::vector<int> heights(static_cast<size_t>(std::max(n, 0)), 0), stack;
  for (int y = 0; y < picture.height; ++y) {
    const uint32_t* row = picture.pixels.data() + static_cast<size_t>(y) * n;
    for (int x = 0; x < n; ++x) heights[x] = (row[x] >> 24) == 255 ? heights[x] + 1 : 0;
    stack.clear();
    for (int i = 0; i <= n; ++i) {
      const int h = i < n ? heights[i] : 0;
      while (!stack.empty() && heights[stack.back()] >= h) {
        const int height = heights[stack.back()];
        stack.pop_back();
        const int left = stack.empty() ? 0 : stack.back() + 1;
        if (height >= 2 && i - left >= 2 && height * (i - left) > best.Area()) best = {left, y + 1 - height, i, y + 1};
      }
      stack.push_back(i);
    }
  }
  return best;
}
}  // namespace


TextureAtlas::TextureAtlas(int pageSize, int largestPicture)
    : pageSize_(pageSize), largest_(std::min(largestPicture, pageSize - 2 * kGutter)) {}

bool TextureAtlas::Fits(int width, int height) const {
  return width > 0 && height > 0 && width <= largest_ && height <= largest_;
}

// Best-fitting shelf: the lowest one the cell fits in, else a new shelf under the last one.
bool TextureAtlas::PlaceOn(Page& page, int w, int h, int& x, int& y) const {
  Shelf* best = nullptr;
  for (Shelf& s : page.shelves)
    if (s.height >= h && s.x + w <= pageSize_ && (!best || s.height < best->height)) best = &s;
  if (!best) {
    if (page.top + h > pageSize_) return false;
    page.shelves.push_back({page.top, h, 0});
    page.top += h;
    best = &page.shelves.back();
  }
  x = best->x;
  y = best->y;
  best->x += w;
  return true;
}

TextureAtlas::Place TextureAtlas::Find(uint64_t id, int width, int height) {
  if (auto it = places_.find(id); it != places_.end()) return it->second;
  if (!Fits(width, height)) return {};
  const int w = width + 2 * kGutter, h = height + 2 * kGutter;
  Place place;
  for (int p = 0; p < pageCount() && place.page < 0; ++p)
    if (PlaceOn(pages_[p], w, h, place.x, place.y)) place.page = p;
  if (place.page < 0) {
    pages_.emplace_back();
    place.page = pageCount() - 1;
    PlaceOn(pages_.back(), w, h, place.x, place.y);
  }
  ++pages_[place.page].pictures;
  place.x += kGutter;
  place.y += kGutter;
  places_[id] = place;
  return place;
}

void TextureAtlas::Release(uint64_t id) {
  auto it = places_.find(id);
  if (it == places_.end()) return;
  Page& page = pages_[it->second.page];
  places_.erase(it);
  if (--page.pictures == 0) page = Page{};
}

void TextureAtlas::Extrude(const Bitmap& picture, std::vector<uint32_t>& out) {
  const int w = picture.width + 2 * kGutter, h = picture.height + 2 * kGutter;
  out.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const int sy = std::clamp(y - kGutter, 0, picture.height - 1);
    const uint32_t* src = picture.pixels.data() + static_cast<size_t>(sy) * picture.width;
    uint32_t* dst = out.data() + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x) dst[x] = src[std::clamp(x - kGutter, 0, picture.width - 1)];
  }
}

Rect TextureAtlas::VisibleUv(const Bitmap& picture) {
  int x0 = picture.width, y0 = picture.height, x1 = -1, y1 = -1;
  for (int y = 0; y < picture.height; ++y) {
    const uint32_t* row = picture.pixels.data() + static_cast<size_t>(y) * picture.width;
    for (int x = 0; x < picture.width; ++x)
      if (row[x] >> 24) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  }
  if (x1 < 0) return {};
  // A filtered sample takes the two texels round it, so one texel of margin on each side.
  const float w = static_cast<float>(picture.width), h = static_cast<float>(picture.height);
  const float left = static_cast<float>(std::max(0, x0 - 1)), right = static_cast<float>(std::min(picture.width, x1 + 2));
  const float top = static_cast<float>(std::max(0, y0 - 1)), bottom = static_cast<float>(std::min(picture.height, y1 + 2));
  return {left / w, 1 - bottom / h, (right - left) / w, (bottom - top) / h};  // rows count from the top
}

Rect TextureAtlas::OpaqueUv(const Bitmap& picture) {
  const TexelBox b = LargestOpaque(picture);
  if (b.Area() == 0) return {};
  // A filtered sample mixes the texels either side of it: half a texel in from the box's edge,
  // both are in it (so a box under two texels wide has no such inside).
  const float w = static_cast<float>(picture.width), h = static_cast<float>(picture.height);
  const float left = (static_cast<float>(b.x0) + 0.5f) / w, right = (static_cast<float>(b.x1) - 0.5f) / w;
  const float bottom = 1 - (static_cast<float>(b.y1) - 0.5f) / h, top = 1 - (static_cast<float>(b.y0) + 0.5f) / h;
  return {left, bottom, right - left, top - bottom};
}

}  // namespace wl
