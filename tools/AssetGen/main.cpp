// Writes the game's default pictures and sounds; see assets/README.md.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "gen/Catalog.h"
#include "gen/ContactSheet.h"
#include "gen/Generator.h"

namespace {

// Exit code 2 marks a bad command line; 1 is kept for a run that failed.
int usage() {
    std::fputs("usage: wulin-assetgen --out DIR [--overrides DIR] [--threads N] [--sheet FILE [--sheet-prefix PATH]]\n",
               stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    assetgen::GenerateOptions options;
    std::string sheet, sheetPrefix;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Each option takes a value, so an argument in last place with nothing after it is an
        // error, whatever its name.
        if (i + 1 >= argc) {
            return usage();
        }
        // Taking the value here advances i a second time, so the loop moves through the arguments
        // in pairs.
        const char* value = argv[++i];
        if (arg == "--out") {
            options.output = value;
        } else if (arg == "--overrides") {
            options.overrides = value;
        } else if (arg == "--threads") {
            options.threads = static_cast<unsigned>(std::stoul(value));
        } else if (arg == "--sheet") {
            sheet = value;
        } else if (arg == "--sheet-prefix") {
            sheetPrefix = value;
        } else {
            return usage();
        }
    }
    // The output folder is the one required option.
    if (options.output.empty()) {
        return usage();
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        // The entries serve twice: their count is printed, and the contact sheet is drawn from
        // them.
        const auto entries = assetgen::generate(assetgen::defaultCatalog(), options);
        // Taken before the sheet is written, so the printed time covers generation alone.
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        std::printf("wulin-assetgen: %zu assets in %lld ms -> %s\n", entries.size(), static_cast<long long>(ms.count()),
                    options.output.string().c_str());
        if (!sheet.empty()) {
            assetgen::writeContactSheet(entries, options.output, sheetPrefix, sheet);
        }
    } catch (const std::exception& e) {
        // An exception from generation or from the sheet ends here as one line and exit code 1.
        std::fprintf(stderr, "wulin-assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
