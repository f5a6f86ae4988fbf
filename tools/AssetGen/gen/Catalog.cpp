/*
 * Collects assets as a path, an extension and a deferred write function. Nothing is drawn or
 * synthesised while the catalogue is built; that happens when the generator calls write.
 */
#include "gen/Catalog.h"

#include <utility>

#include "gen/Families.h"
#include "core/PngFile.h"

namespace assetgen {

void Catalog::addPicture(std::string path, std::function<Image()> draw) {
    // The generator calls these from several threads, so draw functions must not share changing
    // state without a lock.
    assets_.push_back({std::move(path), "png", [d = std::move(draw)](const std::filesystem::path& file) {
                           savePng(d(), file);
                       }});
}

void Catalog::addSound(std::string path, std::function<Wave()> make) {
    assets_.push_back({std::move(path), "wav", [m = std::move(make)](const std::filesystem::path& file) {
                           saveWav(m(), file);
                       }});
}

Catalog defaultCatalog() {
    // This order carries over to the manifest entries.
    Catalog catalog;
    addWeaponIcons(catalog);
    addArmourIcons(catalog);
    addEnemyPictures(catalog);
    addRuneIcons(catalog);
    addGrowthSkillIcons(catalog);
    addDropPictures(catalog);
    addFeelSprites(catalog);
    addProjectileSprites(catalog);
    addAreaEffectSprites(catalog);
    addHeroPictures(catalog);
    addInterfacePanels(catalog);
    addInterfaceIcons(catalog);
    addStagePictures(catalog);
    addSounds(catalog);
    return catalog;
}

}  // namespace assetgen
