/*
 * Generates the assets with a folder of hand-made files laid over them, and checks which version
 * reaches the output folder and what the manifest says of it. Each test fills a fresh override
 * folder, runs the generator, then compares file bytes or whole manifest lines, which hold path,
 * extension, size and origin separated by tabs.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/Fill.h"
#include "core/PngFile.h"
#include "gen/Generator.h"
#include "tests/tools/AssetGen/TestFolders.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string manifestLine(const fs::path& assets, const std::string& path) {
    std::ifstream in(assets / "manifest.txt");
    std::string line;
    while (std::getline(in, line)) {
        // The match must start the line, and the tab ends the path, so DD1 does not match a line
        // for DD10. An unlisted path gives an empty string.
        if (line.rfind(path + "\t", 0) == 0) {
            return line;
        }
    }
    return {};
}

void writeArtistPicture(const fs::path& file) {
    fs::create_directories(file.parent_path());
    // These dimensions must come back as 4x6 in the manifest, so its size column has to follow the
    // override.
    Image img(4, 6);
    fill(img, box(Vec2{2.0f, 3.0f}, Vec2{2.0f, 3.0f}), Rgba{1.0f, 0.0f, 0.0f, 1.0f});
    savePng(img, file);
}

TEST(AssetOverrides, AnArtistsFileReplacesTheGeneratedOneAtTheSamePath) {
    const fs::path overrides = testing::freshFolder("overrides"), out = testing::freshFolder("overridden");
    writeArtistPicture(overrides / "美术资源/UI/item/DD1.png");
    generate(defaultCatalog(), GenerateOptions{out, overrides, 0});

    EXPECT_EQ(bytesOf(out / "美术资源/UI/item/DD1.png"), bytesOf(overrides / "美术资源/UI/item/DD1.png"));
    EXPECT_EQ(manifestLine(out, "美术资源/UI/item/DD1"), "美术资源/UI/item/DD1\tpng\t4x6\toverride");
    // Its neighbours are still the generated ones.
    EXPECT_EQ(manifestLine(out, "美术资源/UI/item/光晕"), "美术资源/UI/item/光晕\tpng\t128x128\tgenerated");
}

TEST(AssetOverrides, NewArtIsListedAndNotesAreNotCopied) {
    const fs::path overrides = testing::freshFolder("extra"), out = testing::freshFolder("extra-out");
    writeArtistPicture(overrides / "美术资源/UI/新图/旗帜.png");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // generate() runs.
    std::ofstream(overrides / "README.md") << "notes for artists\n";
    generate(defaultCatalog(), GenerateOptions{out, overrides, 0});

    EXPECT_TRUE(fs::is_regular_file(out / "美术资源/UI/新图/旗帜.png"));
    EXPECT_EQ(manifestLine(out, "美术资源/UI/新图/旗帜"), "美术资源/UI/新图/旗帜\tpng\t4x6\toverride");
    EXPECT_FALSE(fs::exists(out / "README.md"));
}

TEST(AssetOverrides, RemovingAnOverrideBringsTheGeneratedPictureBack) {
    const fs::path overrides = testing::freshFolder("removed"), out = testing::freshFolder("removed-out");
    const fs::path art = overrides / "美术资源/ZBicon/武器/剑/3.png";
    writeArtistPicture(art);
    generate(defaultCatalog(), GenerateOptions{out, overrides, 0});
    fs::remove(art);
    // The output folder still holds the artist's picture from the first run, so this run has to
    // overwrite it.
    generate(defaultCatalog(), GenerateOptions{out, overrides, 0});

    EXPECT_EQ(bytesOf(out / "美术资源/ZBicon/武器/剑/3.png"), bytesOf(testing::generatedAssets() / "美术资源/ZBicon/武器/剑/3.png"));
}

}  // namespace
}  // namespace assetgen
