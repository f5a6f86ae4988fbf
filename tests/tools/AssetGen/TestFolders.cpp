/*
 * Hands out temporary folders and records them in a static list whose destructor deletes them at
 * program exit. The shared assets are generated on first request, and later calls return the same
 * folder.
 */
#include "tests/tools/AssetGen/TestFolders.h"

#include <unistd.h>

#include <vector>

#include "gen/Generator.h"

namespace assetgen::testing {

namespace fs = std::filesystem;

namespace {

struct Cleanup {
    std::vector<fs::path> folders;
    ~Cleanup() {
        for (const fs::path& f : folders) {
            std::error_code ignored;
            fs::remove_all(f, ignored);
        }
    }
};

Cleanup& cleanup() {
    static Cleanup c;
    return c;
}

}  // namespace

fs::path freshFolder(const std::string& name) {
    // The process id keeps test programs running side by side apart; a name reused within one
    // program empties the earlier folder.
    const fs::path folder = fs::temp_directory_path() / ("wulin-assetgen-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    cleanup().folders.push_back(folder);
    return folder;
}

const fs::path& generatedAssets() {
    static const fs::path folder = [] {
        const fs::path out = freshFolder("shared");
        generate(defaultCatalog(), GenerateOptions{out, {}, 0});
        return out;
    }();
    return folder;
}

}  // namespace assetgen::testing
