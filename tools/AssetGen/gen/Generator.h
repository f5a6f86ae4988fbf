#pragma once

#include <filesystem>
#include <vector>

#include "gen/Catalog.h"
#include "gen/Manifest.h"

namespace assetgen {

struct GenerateOptions {
    std::filesystem::path output;      // <build>/assets
    std::filesystem::path overrides;   // <source>/assets; may be empty
    unsigned threads = 0;              // 0: one per core
};

// Writes every asset of the catalogue, then the artists' overrides, then the
// manifest; returns what the manifest lists.
std::vector<ManifestEntry> generate(const Catalog& catalog, const GenerateOptions& options);

}  // namespace assetgen
