/*
 * Measures asset files and writes the tab-separated list of them. Sizes are read from the files
 * themselves, so overrides show their real dimensions.
 */
#include "gen/Manifest.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "audio/Wave.h"
#include "core/PngFile.h"

namespace assetgen {

std::string describeFile(const std::filesystem::path& file, const std::string& extension) {
    if (extension == "png") {
        if (const auto size = readPngSize(file)) {
            return std::to_string(size->width) + "x" + std::to_string(size->height);
        }
    } else if (const auto wav = readWav(file)) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3fs", static_cast<double>(wav->seconds()));
        return text;
    }
    return "unreadable";
}

void writeManifest(const std::vector<ManifestEntry>& entries, const std::filesystem::path& file) {
    // Binary mode keeps line ends as a bare newline on every platform.
    std::ofstream out(file, std::ios::binary);
    out << "# resource path\textension\tsize\torigin\n";
    for (const ManifestEntry& e : entries) {
        out << e.path << '\t' << e.extension << '\t' << e.size << '\t' << (e.overridden ? "override" : "generated")
            << '\n';
    }
    // Stream errors persist, so this one check also catches a failed open.
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace assetgen
