/*
 * Declares the registration functions that defaultCatalog calls one after another to fill a
 * catalogue. A new family needs both a declaration here and a call there.
 */
#pragma once

namespace assetgen {

// References need no full definition, so Catalog.h is not included here.
class Catalog;

// Each family adds its pictures or sounds to the catalogue.
void addWeaponIcons(Catalog& catalog);
void addArmourIcons(Catalog& catalog);
void addEnemyPictures(Catalog& catalog);
void addRuneIcons(Catalog& catalog);
void addGrowthSkillIcons(Catalog& catalog);
void addDropPictures(Catalog& catalog);
void addFeelSprites(Catalog& catalog);
void addProjectileSprites(Catalog& catalog);
void addAreaEffectSprites(Catalog& catalog);
void addHeroPictures(Catalog& catalog);
void addInterfacePanels(Catalog& catalog);
void addInterfaceIcons(Catalog& catalog);
void addStagePictures(Catalog& catalog);
void addSounds(Catalog& catalog);

}  // namespace assetgen
