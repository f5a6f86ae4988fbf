/*
 * Lays a folder of hand-made files over the generated assets and returns a sorted record of what
 * was copied. The folder tree is mirrored, so a file replaces the generated one at the same
 * relative path.
 */
#include "gen/Overrides.h"

#include <algorithm>
#include <system_error>

namespace assetgen {

namespace fs = std::filesystem;

std::vector<Override> applyOverrides(const fs::path& from, const fs::path& to) {
    std::vector<Override> applied;
    std::error_code missing;
    // The error_code overload turns a missing folder into an empty result instead of an exception.
    if (from.empty() || !fs::is_directory(from, missing)) {
        return applied;
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".png" && ext != ".wav")) {
            continue;
        }
        const fs::path relative = fs::relative(entry.path(), from);
        const fs::path target = to / relative;
        fs::create_directories(target.parent_path());
        fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
        // For "ui/a.png" this records path "ui/a" and extension "png"; generic_string gives
        // forward slashes on Windows too.
        fs::path stem = relative;
        stem.replace_extension();
        applied.push_back({stem.generic_string(), ext.substr(1)});
    }
    // Directory order differs between file systems; the manifest must not.
    std::sort(applied.begin(), applied.end(), [](const Override& a, const Override& b) {
        return a.path != b.path ? a.path < b.path : a.extension < b.extension;
    });
    return applied;
}

}  // namespace assetgen
