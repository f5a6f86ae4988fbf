#pragma once
// The colours the between-fight screens share: ink frames, paper text, cinnabar for what
// cannot be undone, jade for what goes on, gold for headings.
#include "engine/render/Color.h"

namespace kit::palette {
inline const wl::Color kInk = wl::Color::FromHex("#1E1A17");
inline const wl::Color kPaper = wl::Color::FromHex("#F2E6CC");
inline const wl::Color kCinnabar = wl::Color::FromHex("#A8322A");
inline const wl::Color kGold = wl::Color::FromHex("#E8B84A");
inline const wl::Color kPaperText = wl::Color::FromHex("#2B2118");  // text on paper
inline const wl::Color kJade = wl::Color::FromHex("#3F8F6B");
inline const wl::Color kWater = wl::Color::FromHex("#4FA3E0");
}  // namespace kit::palette
