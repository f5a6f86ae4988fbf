// Sounds under "Audio/", named after the members of the game's sound-name
// enumeration so the sound table maps one to one.
#include "audio/SoundEffects.h"
#include "gen/Catalog.h"
#include "gen/Families.h"

namespace assetgen {

void addSounds(Catalog& catalog) {
    catalog.addSound("Audio/Music/背景音效", backgroundMusic);
    catalog.addSound("Audio/SFX/点击音效", clickSound);
    catalog.addSound("Audio/SFX/升级音效", levelUpSound);
    catalog.addSound("Audio/SFX/武器音效", swingSound);
    catalog.addSound("Audio/SFX/弓箭音效", bowSound);
    catalog.addSound("Audio/SFX/施法音效", castSound);
}

}  // namespace assetgen
