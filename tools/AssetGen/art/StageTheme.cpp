// Stage scenery under "美术资源/Map/<scene>/": a seamless ground tile, two
// backdrop layers and three obstacles per playable scene.
#include "art/StageTheme.h"

#include "core/Palette.h"
#include "core/ResourcePaths.h"
#include "gen/Catalog.h"
#include "gen/Families.h"

namespace assetgen {

const StageTheme& stageTheme(int index) {
    // Built on the first call and kept until the program ends, so references into it stay valid.
    // Values follow the field order of StageTheme, where most are colours, so two swapped ones
    // would still compile. A new row also needs kStageCount raised.
    static const StageTheme themes[kStageCount] = {
        {"S1001", Scenery::BambooForest, hex(0x5E8A4E), hex(0x3E6338), hex(0xA9C46A), hex(0xE4EAD4), hex(0x6F8F7A),
         hex(0x7C8078), hex(0x5E8A3E), hex(0xEDE6D6), 101u},
        {"S1002", Scenery::Loess, hex(0xCFA86A), hex(0xA67E46), hex(0xE8CC94), hex(0xF2DFB8), hex(0xB98A5A),
         hex(0x9C7650), hex(0xE2C48C), hex(0xC89A62), 202u},
        {"S1003", Scenery::SnowMountain, hex(0xE4E8EC), hex(0x9AA3AE), hex(0xFFFFFF), hex(0xD8DDE3), hex(0x4F5864),
         hex(0x5C6470), hex(0xF6F8FA), hex(0x8A9098), 303u},
    };
    // The index is not checked; callers must keep it from 0 to kStageCount - 1.
    return themes[index];
}

void addStagePictures(Catalog& catalog) {
    for (int i = 0; i < kStageCount; ++i) {
        using namespace ResourcePaths;
        const std::string& scene = stageTheme(i).scene;
        // Capturing the index is enough, because the theme is looked up again when the picture is
        // drawn.
        catalog.addPicture(StagePicture(scene, kMap地面), [i] { return drawGroundTile(stageTheme(i)); });
        catalog.addPicture(StagePicture(scene, kMap远景), [i] { return drawFarBackdrop(stageTheme(i)); });
        catalog.addPicture(StagePicture(scene, kMap中景), [i] { return drawMidBackdrop(stageTheme(i)); });
        catalog.addPicture(StagePicture(scene, kMap岩石), [i] { return drawRock(stageTheme(i)); });
        catalog.addPicture(StagePicture(scene, kMap树), [i] { return drawTree(stageTheme(i)); });
        catalog.addPicture(StagePicture(scene, kMap墙), [i] { return drawWall(stageTheme(i)); });
    }
    // Registered once, outside the loop, because its drawing function takes no theme.
    catalog.addPicture(ResourcePaths::kMap地面噪声, drawGroundNoise);
}

}  // namespace assetgen
