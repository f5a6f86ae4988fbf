/*
 * Loads the manifest's matching pictures back from disk, so the sheet shows the files as written,
 * then scales each into a cell of a checkered grid and saves the result as a PNG.
 */
#include "gen/ContactSheet.h"

#include <algorithm>

#include "core/Effects.h"
#include "core/Fill.h"
#include "core/Palette.h"
#include "core/PngFile.h"

namespace assetgen {

void writeContactSheet(const std::vector<ManifestEntry>& entries, const std::filesystem::path& assets,
                       const std::string& prefix, const std::filesystem::path& file) {
    std::vector<Image> pictures;
    for (const ManifestEntry& e : entries) {
        // Searching at position 0 alone makes this a starts-with test. Pictures that fail to load
        // are left out and take no cell.
        if (e.extension == "png" && e.path.rfind(prefix, 0) == 0) {
            if (auto picture = loadPng(assets / (e.path + ".png"))) {
                pictures.push_back(std::move(*picture));
            }
        }
    }
    constexpr int cell = 136, columns = 10;
    // At least one cell keeps the sheet from having zero size when nothing matches.
    const int count = std::max<int>(1, static_cast<int>(pictures.size()));
    // Rounds up: 23 pictures need 3 rows.
    const int rows = (count + columns - 1) / columns;
    Image sheet(cell * std::min(columns, count), cell * rows);
    // Checkered mid-tones so both light and dark art stays visible.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const Rgba tone = (r + c) % 2 ? palette::paperShade : palette::inkWash;
            fill(sheet, box(Vec2{(c + 0.5f) * cell, (r + 0.5f) * cell}, Vec2{cell * 0.5f, cell * 0.5f}), tone);
        }
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Image& p = pictures[i];
        // A 256-pixel side is halved to 128, leaving a 4-pixel margin in the cell; smaller art is
        // never enlarged.
        const float scale = std::min(1.0f, 128.0f / static_cast<float>(std::max(p.width(), p.height())));
        const Vec2 center{(static_cast<float>(i % columns) + 0.5f) * cell, (static_cast<float>(i / columns) + 0.5f) * cell};
        composite(sheet, p, Placement{center, scale});
    }
    savePng(sheet, file);
}

}  // namespace assetgen
