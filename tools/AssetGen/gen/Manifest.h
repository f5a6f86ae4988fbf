#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

struct ManifestEntry {
    std::string path;        // resource path, no extension
    std::string extension;
    std::string size;        // "WxH" for pictures, "S.SSSs" for sounds
    bool overridden = false;
};

// Reads the size of a written picture or sound.
std::string describeFile(const std::filesystem::path& file, const std::string& extension);

// One line per asset: path, extension, size and origin, tab-separated.
void writeManifest(const std::vector<ManifestEntry>& entries, const std::filesystem::path& file);

}  // namespace assetgen
