/*
 * Defines the common colours as compile-time constants, so a changed value here recolours whatever
 * uses that name at the next build.
 */
#pragma once

#include "core/Color.h"

// The shared ink-and-brush palette every picture draws from.
namespace assetgen::palette {

constexpr Rgba paper = hex(0xF2E6CC);
// Forms the contact sheet's checkerboard together with inkWash; the two need clearly different
// brightness for the squares to show.
constexpr Rgba paperShade = hex(0xD9C6A0);
constexpr Rgba ink = hex(0x1B1A1F);
constexpr Rgba inkSoft = hex(0x3A3940);
constexpr Rgba inkWash = hex(0x6D6B72);
constexpr Rgba cinnabar = hex(0xC8372D);
// The Deep entries are darker partners of the plain colour and the Pale ones lighter, useful as a
// pair in gradients.
constexpr Rgba cinnabarDeep = hex(0x7E1E1A);
constexpr Rgba jade = hex(0x3E9C74);
constexpr Rgba jadeDeep = hex(0x1F5C45);
constexpr Rgba jadePale = hex(0xA8D8BE);
constexpr Rgba indigo = hex(0x2E4A7D);
constexpr Rgba indigoDeep = hex(0x1A2848);
constexpr Rgba gold = hex(0xD9A93A);
constexpr Rgba goldPale = hex(0xF4D98A);
constexpr Rgba goldDeep = hex(0x8A6418);
constexpr Rgba bronze = hex(0xA86F3C);
constexpr Rgba iron = hex(0x8E9298);
constexpr Rgba steel = hex(0xC9D0D8);
constexpr Rgba wood = hex(0x7A5233);
constexpr Rgba woodDeep = hex(0x4A301E);
constexpr Rgba violet = hex(0x7B3FA0);
constexpr Rgba ember = hex(0xF08A24);
constexpr Rgba flame = hex(0xFFD46B);
constexpr Rgba poison = hex(0x7DBA3A);
constexpr Rgba skin = hex(0xE8C39E);
constexpr Rgba white = hex(0xFFFFFF);

}  // namespace assetgen::palette
