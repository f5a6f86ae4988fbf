#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Image.h"

namespace assetgen {

class Catalog;

// How an equipment tier (1..8, by generation level) reads at a glance:
// metal, gem and tassel colours, how many ornaments and whether it glows.
struct TierLook {
    int tier = 1;
    Rgba metal;
    Rgba metalDark;
    Rgba gem;
    Rgba tassel;
    Rgba trim;        // bands, guards, buckles
    Rgba halo;
    int ornaments = 0;
    bool glows = false;
};

constexpr int kEquipmentIconSize = 128;

// One kind of weapon or armour: its name in the icon path and how to draw it at a tier.
struct EquipmentKind {
    const char* name;
    std::function<void(Image&, const TierLook&)> draw;
};
// Registers the icon of every kind at every tier in the icon folder, each finished the same way.
void addEquipmentIcons(Catalog& catalog, const std::string& folder, const std::vector<EquipmentKind>& kinds);

TierLook tierLook(int tier);
// Ink outline, tier halo and (top tier) sparkles, shared by every icon.
void finishIcon(Image& icon, const TierLook& look);
// A faceted gem with a highlight.
void drawGem(Image& image, Vec2 center, float radius, Rgba color);

}  // namespace assetgen
