/*
 * Runs the whole build of the asset folder: worker threads write the catalogue, overrides are
 * applied on top, and the finished files are measured for the manifest. That order matters, since
 * sizes must come from the files that end up in the folder.
 */
#include "gen/Generator.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <map>
#include <mutex>
#include <thread>

#include "gen/Overrides.h"

namespace assetgen {

namespace fs = std::filesystem;

namespace {

fs::path fileOf(const fs::path& root, const std::string& path, const std::string& extension) {
    // Appends the extension as text, so a dot already in the path is kept.
    return root / fs::path(path + "." + extension);
}

void writeAll(const Catalog& catalog, const fs::path& root, unsigned threads) {
    const std::vector<Asset>& assets = catalog.assets();
    // Folders are made up front on one thread, so the workers only write files.
    for (const Asset& a : assets) {
        fs::create_directories(fileOf(root, a.path, a.extension).parent_path());
    }
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto work = [&] {
        // The atomic counter hands each index to exactly one worker, and faster workers simply
        // take more.
        for (std::size_t i = next++; i < assets.size(); i = next++) {
            try {
                assets[i].write(fileOf(root, assets[i].path, assets[i].extension));
            } catch (...) {
                // An exception leaving a thread would end the program, so it is stored instead.
                // The remaining assets are still written, and the last failure stored wins.
                const std::lock_guard<std::mutex> hold(failureLock);
                failure = std::current_exception();
            }
        }
    };
    const unsigned count = threads > 0 ? threads : std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too; a count of 4 creates 3 threads.
    for (unsigned t = 1; t < count; ++t) {
        pool.emplace_back(work);
    }
    work();
    for (std::thread& t : pool) {
        t.join();
    }
    // After the joins no worker is left, so failure can be read without the lock.
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace

std::vector<ManifestEntry> generate(const Catalog& catalog, const GenerateOptions& options) {
    writeAll(catalog, options.output, options.threads);
    const std::vector<Override> overrides = applyOverrides(options.overrides, options.output);

    // Maps each override to whether the catalogue also has that path; entries still false after
    // the loop are additions.
    std::map<std::string, bool> replaced;
    for (const Override& o : overrides) {
        replaced[o.path + "." + o.extension] = false;
    }
    std::vector<ManifestEntry> entries;
    for (const Asset& a : catalog.assets()) {
        const auto hit = replaced.find(a.path + "." + a.extension);
        const bool overridden = hit != replaced.end();
        if (overridden) {
            hit->second = true;
        }
        entries.push_back({a.path, a.extension, describeFile(fileOf(options.output, a.path, a.extension), a.extension),
                           overridden});
    }
    // Art an artist added at a path nothing generates is listed too.
    for (const Override& o : overrides) {
        if (!replaced[o.path + "." + o.extension]) {
            entries.push_back({o.path, o.extension, describeFile(fileOf(options.output, o.path, o.extension), o.extension),
                               true});
        }
    }
    writeManifest(entries, options.output / "manifest.txt");
    return entries;
}

}  // namespace assetgen
