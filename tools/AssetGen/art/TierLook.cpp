/*
 * Turns a tier number into colours and ornament counts, and uses them to produce a finished icon
 * for each equipment kind at each tier. Registration stores one drawing function per kind and
 * tier; when run, it looks up the tier, lets the kind draw itself on an empty square, then adds
 * the shared finish. The finish has to come last because it works on the picture drawn so far.
 */
#include "art/TierLook.h"

#include "core/Effects.h"
#include "core/Fill.h"
#include "core/Palette.h"
#include "core/ResourcePaths.h"
#include "gen/Catalog.h"

namespace assetgen {

TierLook tierLook(int tier) {
    using namespace palette;
    TierLook t;
    switch (tier) {
        case 1:
            // Values follow the field order of TierLook: tier, metal, dark metal, gem, tassel,
            // trim, halo, ornaments, glows. The halo can stay empty here because finishIcon reads
            // it only when glows is true.
            t = {tier, iron, shade(iron, 0.45f), inkWash, paperShade, wood, Rgba{}, 0, false};
            break;
        case 2:
            t = {tier, bronze, shade(bronze, 0.45f), jade, jade, bronze, Rgba{}, 0, false};
            break;
        case 3:
            t = {tier, steel, shade(steel, 0.5f), jade, jade, bronze, Rgba{}, 1, false};
            break;
        case 4:
            t = {tier, steel, shade(steel, 0.5f), hex(0x3F7FD8), indigo, gold, Rgba{}, 1, false};
            break;
        case 5:
            t = {tier, lighten(steel, 0.4f), shade(steel, 0.4f), violet, violet, gold, withAlpha(violet, 0.8f), 2, true};
            break;
        case 6:
            t = {tier, lighten(steel, 0.3f), shade(steel, 0.45f), cinnabar, cinnabar, gold, withAlpha(ember, 0.8f), 2, true};
            break;
        case 7:
            t = {tier, hex(0x6E7A96), hex(0x232838), gold, gold, goldPale, withAlpha(gold, 0.9f), 3, true};
            break;
        // Tier 8 lands here, and so does any number outside 1 to 7; the tier field keeps the
        // number that was passed.
        default:
            t = {tier, hex(0xF4F1E6), hex(0xB9B09A), white, goldPale, gold, withAlpha(goldPale, 1.0f), 3, true};
            break;
    }
    return t;
}

void drawGem(Image& image, Vec2 center, float radius, Rgba color) {
    fill(image, circle(center, radius), radial(center + Vec2{-radius * 0.3f, -radius * 0.3f}, radius * 1.3f,
                                              {{0.0f, lighten(color, 0.55f)}, {0.6f, color}, {1.0f, shade(color, 0.5f)}}));
    // The highlight scales with the gem and stays inside it: its far edge is about 0.78 of the
    // radius from the centre.
    fill(image, circle(center + Vec2{-radius * 0.35f, -radius * 0.35f}, radius * 0.28f), withAlpha(palette::white, 0.85f));
}

void finishIcon(Image& icon, const TierLook& look) {
    outline(icon, palette::ink, 2.5f);
    if (look.glows) {
        // Size and strength grow from tier 5, the first that glows: 7 and 1.2 there, 13 and 2.1 at
        // tier 8. A glowing tier below 5 would get less than the base values.
        glow(icon, look.halo, 7.0f + static_cast<float>(look.tier - 5) * 2.0f, 1.2f + 0.3f * static_cast<float>(look.tier - 5));
    }
    if (look.tier >= ResourcePaths::kEquipmentTiers) {
        // Four-point glints mark the top tier even when tinted by grade.
        const Vec2 spots[] = {{24.0f, 30.0f}, {104.0f, 92.0f}, {98.0f, 22.0f}};
        for (const Vec2 s : spots) {
            // Points 8 pixels out alternate with inner corners about 2.3 pixels out, which makes a
            // thin four-pointed star. Glints follow the outline, so they stay free of ink.
            fill(icon, polygon({s + Vec2{0.0f, -8.0f}, s + Vec2{1.6f, -1.6f}, s + Vec2{8.0f, 0.0f}, s + Vec2{1.6f, 1.6f},
                                s + Vec2{0.0f, 8.0f}, s + Vec2{-1.6f, 1.6f}, s + Vec2{-8.0f, 0.0f}, s + Vec2{-1.6f, -1.6f}}),
                 palette::white);
        }
    }
}

void addEquipmentIcons(Catalog& catalog, const std::string& folder, const std::vector<EquipmentKind>& kinds) {
    for (const EquipmentKind& kind : kinds) {
        for (int tier = 1; tier <= ResourcePaths::kEquipmentTiers; ++tier) {
            // The draw function and tier are copied into the capture, so the caller's list of
            // kinds may be gone by the time the icon is drawn.
            catalog.addPicture(ResourcePaths::EquipmentIcon(folder, kind.name, tier), [draw = kind.draw, tier] {
                Image img(kEquipmentIconSize, kEquipmentIconSize);
                const TierLook look = tierLook(tier);
                draw(img, look);
                finishIcon(img, look);
                return img;
            });
        }
    }
}

}  // namespace assetgen
