#pragma once
// RGBA colour with float channels in 0..1, as tints and vertex colours use it.
#include <cstdint>
#include <optional>
#include <string_view>

namespace wl {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

  // "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); a malformed text gives the fallback.
  static Color FromHex(std::string_view hex, Color fallback = Color(1, 1, 1, 1));
  // A hex text or a common colour name ("red", "green", "white", "yellow", "orange"...).
  static std::optional<Color> Parse(std::string_view text);
  static constexpr Color FromRGBA8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
  static Color Lerp(Color a, Color b, float t);
  // Bytes R, G, B, A in memory order.
  uint32_t ToRGBA8() const;

  static const Color white, black, clear, red, green, blue, yellow, cyan, magenta, gray, grey;
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
inline constexpr Color Color::yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1};

}  // namespace wl
