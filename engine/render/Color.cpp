/*
 * Turns text into colours and float colours into packed bytes. Parse tries the hex form first and
 * then the name table, while FromHex accepts hex alone and replaces a failure with the fallback.
 * Both share ParseHex, which reports malformed text as an empty optional.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace wl {
namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Color> ParseHex(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha starts opaque, so six digits leave it at 255 and eight overwrite it.
  std::array<uint8_t, 4> bytes{0, 0, 0, 255};
  for (size_t i = 0; i < hex.size(); i += 2) {
    int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // Two digits make one byte: "A5" gives 10 * 16 + 5 = 165.
    bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return Color::FromRGBA8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// The colour names of HTML, as rich-text markup in other engines uses them.
constexpr std::pair<std::string_view, uint32_t> kNames[] = {
    {"aqua", 0x00FFFF},      {"black", 0x000000},  {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},      {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF}, {"gray", 0x808080},
    {"green", 0x008000},     {"grey", 0x808080},   {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF},   {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xFFA500},    {"purple", 0x800080}, {"red", 0xFF0000},       {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF},  {"yellow", 0xFFFF00},
};
}  // namespace

Color Color::FromHex(std::string_view hex, Color fallback) { return ParseHex(hex).value_or(fallback); }

std::optional<Color> Color::Parse(std::string_view text) {
  if (auto c = ParseHex(text)) return c;
  if (text == "clear" || text == "transparent") return Color::clear;
  for (auto& [name, rgb] : kNames) {
    if (name.size() != text.size()) continue;
    // Only the input is lowered, so names in the table must be written in lower case to match.
    bool same = std::equal(name.begin(), name.end(), text.begin(),
                           [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    // Table values hold red in the high byte, the reverse of ToRGBA8: orange, 0xFFA500, gives 255,
    // 165, 0.
    if (same) return FromRGBA8(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
  }
  return std::nullopt;
}

Color Color::Lerp(Color a, Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

uint32_t Color::ToRGBA8() const {
  // Adding a half rounds to nearest before the cast cuts the fraction: 0.5 gives 127.5 + 0.5 =
  // 128.
  auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

}  // namespace wl
