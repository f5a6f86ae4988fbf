// Sounds under "Audio/", named after the members of the game's sound-name
// enumeration so the sound table maps one to one.
#include "audio/SoundEffects.h"
#include "core/ResourcePaths.h"
#include "gen/Catalog.h"
#include "gen/Families.h"

namespace assetgen {

void addSounds(Catalog& catalog) {
    catalog.addSound(ResourcePaths::kMusic背景音效, backgroundMusic);
    catalog.addSound(ResourcePaths::kSfx点击音效, clickSound);
    catalog.addSound(ResourcePaths::kSfx升级音效, levelUpSound);
    catalog.addSound(ResourcePaths::kSfx武器音效, swingSound);
    catalog.addSound(ResourcePaths::kSfx弓箭音效, bowSound);
    catalog.addSound(ResourcePaths::kSfx施法音效, castSound);
    catalog.addSound(ResourcePaths::kSfx拾取音效, pickupSound);
}

}  // namespace assetgen
