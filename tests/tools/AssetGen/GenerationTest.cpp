/*
 * Runs the asset generator and checks its output on disk: the same bytes on every run, a file and
 * a manifest line for each listed path, and pictures whose measured size, tone and edges fit their
 * use. The byte test makes two folders of its own; the others read the shared folder from
 * generatedAssets(), so they must not change it. The helpers turn a manifest into a map and a
 * picture into average brightness or colour steps, which the tests then compare.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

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

// Manifest lines keyed by "path.ext" -> size column.
std::map<std::string, std::string> manifestOf(const fs::path& assets) {
    // Blank lines and lines starting with # are skipped. A path listed twice keeps its last size,
    // as the map holds one entry per key.
    std::map<std::string, std::string> sizes;
    std::ifstream in(assets / "manifest.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string path, ext, size, origin;
        std::getline(fields, path, '\t');
        std::getline(fields, ext, '\t');
        std::getline(fields, size, '\t');
        sizes[path + "." + ext] = size;
    }
    return sizes;
}

TEST(AssetGeneration, WritesTheSameBytesEveryRunWhateverTheThreadCount) {
    const fs::path a = testing::freshFolder("run-a"), b = testing::freshFolder("run-b");
    // One run uses 3 threads and the other passes 0, with the same catalogue and no overrides, so
    // a difference can only come from the run itself.
    generate(defaultCatalog(), GenerateOptions{a, {}, 3});
    generate(defaultCatalog(), GenerateOptions{b, {}, 0});
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(a)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        ++files;
        const fs::path twin = b / fs::relative(entry.path(), a);
        ASSERT_TRUE(fs::exists(twin)) << twin;
        ASSERT_EQ(bytesOf(entry.path()), bytesOf(twin)) << entry.path();
    }
    // An empty folder would pass the loop without one comparison, so a minimum count is needed
    // too.
    EXPECT_GT(files, 250);
}

TEST(AssetGeneration, CoversEveryResourcePathTheGameLoads) {
    std::vector<std::string> expected;
    for (const char* kind : {"剑", "刀", "棍", "弓", "法杖", "暗器"}) {
        for (int tier = 1; tier <= 8; ++tier) {
            expected.push_back("美术资源/ZBicon/武器/" + std::string(kind) + "/" + std::to_string(tier) + ".png");
        }
    }
    for (const char* kind : {"头盔", "衣服", "项链", "腰带", "靴子"}) {
        for (int tier = 1; tier <= 8; ++tier) {
            expected.push_back("美术资源/ZBicon/装备/" + std::string(kind) + "/" + std::to_string(tier) + ".png");
        }
    }
    // Level L <= 99 appends L to the prefix; every higher level uses "10010099".
    for (int level = 1; level <= 99; ++level) {
        // Level 7 gives 1001007.png and level 99 gives 10010099.png; the number is not padded.
        expected.push_back("美术资源/EnemyIcon/1001近战/100100" + std::to_string(level) + ".png");
    }
    for (const char* trigger : {"玩家站立触发", "玩家攻击触发", "玩家受伤触发", "玩家死亡触发", "敌人受伤触发", "敌人死亡触发"}) {
        expected.push_back("美术资源/UI/触发符文/" + std::string(trigger) + ".png");
    }
    expected.push_back("美术资源/UI/item/DD1.png");
    expected.push_back("Audio/Music/背景音效.wav");
    for (const char* sound : {"点击音效", "升级音效", "武器音效", "弓箭音效", "施法音效"}) {
        expected.push_back("Audio/SFX/" + std::string(sound) + ".wav");
    }
    const fs::path& assets = testing::generatedAssets();
    const auto manifest = manifestOf(assets);
    for (const std::string& file : expected) {
        EXPECT_TRUE(fs::is_regular_file(assets / file)) << file;
        EXPECT_EQ(manifest.count(file), 1u) << file;
    }
}

TEST(AssetGeneration, ManifestSizesMatchTheFiles) {
    const fs::path& assets = testing::generatedAssets();
    const auto manifest = manifestOf(assets);
    ASSERT_GT(manifest.size(), 250u);
    for (const auto& [file, size] : manifest) {
        ASSERT_TRUE(fs::is_regular_file(assets / file)) << file;
        // Sounds are checked for existence only; a picture's size column must read as width x
        // height in pixels, such as 128x128.
        if (file.ends_with(".png")) {
            const auto actual = readPngSize(assets / file);
            ASSERT_TRUE(actual) << file;
            EXPECT_EQ(size, std::to_string(actual->width) + "x" + std::to_string(actual->height)) << file;
        }
    }
    EXPECT_EQ(manifest.at("美术资源/ZBicon/武器/剑/1.png"), "128x128");
}

struct Tone {
    float luminance = 0.0f;
    float coverage = 0.0f;   // opaque share of the picture
};

// Premultiplied colours already carry their alpha, so dividing by the summed alpha gives the mean
// luminance of the visible part alone. One opaque white pixel beside a clear one gives luminance 1
// and coverage 0.5. At least one pixel must have some alpha, or the division is by zero.
Tone toneOf(const Image& img) {
    double lum = 0.0, weight = 0.0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const Rgba c = img.premultiplied(x, y);
            lum += 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
            weight += c.a;
        }
    }
    return {static_cast<float>(lum / weight), static_cast<float>(weight / (img.width() * img.height()))};
}

TEST(AssetGeneration, TougherEnemiesAreBiggerAndDarker) {
    const fs::path dir = testing::generatedAssets() / "美术资源/EnemyIcon/1001近战";
    // Levels 1, 99 and 50, in that order.
    const auto weak = loadPng(dir / "1001001.png"), strong = loadPng(dir / "10010099.png"), mid = loadPng(dir / "10010050.png");
    ASSERT_TRUE(weak && strong && mid);
    EXPECT_LT(weak->width(), mid->width());
    EXPECT_LT(mid->width(), strong->width());
    // Nearly twice as wide, with 8 pixels of slack: a weak picture 64 wide needs a strong one of
    // at least 120.
    EXPECT_GE(strong->width(), 2 * weak->width() - 8);
    EXPECT_LT(toneOf(*mid).luminance, toneOf(*weak).luminance);
}

// Mean colour step between two columns (or rows) of a picture.
float step(const Image& img, int a, int b, bool columns) {
    const int n = columns ? img.height() : img.width();
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) {
        const Rgba p = columns ? img.premultiplied(a, i) : img.premultiplied(i, a);
        const Rgba q = columns ? img.premultiplied(b, i) : img.premultiplied(i, b);
        // The three channel differences are added, not averaged, so opaque black against opaque
        // white counts as 3. Alpha itself is not compared.
        sum += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b);
    }
    return sum / static_cast<float>(n);
}

TEST(AssetGeneration, GroundTilesAreSeamlessAndEachStageLooksDifferent) {
    std::vector<Rgba> means;
    for (const char* scene : {"S1001", "S1002", "S1003"}) {
        const auto tile = loadPng(testing::generatedAssets() / "美术资源/Map" / scene / "地面.png");
        ASSERT_TRUE(tile);
        const int w = tile->width(), h = tile->height();
        for (const bool columns : {true, false}) {
            // A tile 64 wide has 63 neighbouring pairs inside it, 0-1 up to 62-63; the pair 63-0
            // is the seam and stays out of the average.
            const int last = (columns ? w : h) - 1;
            float inner = 0.0f;
            for (int i = 0; i < last; ++i) {
                inner += step(*tile, i, i + 1, columns);
            }
            inner /= static_cast<float>(last);
            // Crossing the seam must look like any other neighbouring step.
            EXPECT_LT(step(*tile, last, 0, columns), inner * 2.0f) << scene << (columns ? " left/right" : " top/bottom");
        }
        Rgba mean{0, 0, 0, 0};
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const Rgba c = tile->premultiplied(x, y);
                mean = Rgba{mean.r + c.r, mean.g + c.g, mean.b + c.b, 1.0f};
            }
        }
        means.push_back(Rgba{mean.r / (w * h), mean.g / (w * h), mean.b / (w * h), 1.0f});
    }
    for (std::size_t i = 0; i < means.size(); ++i) {
        for (std::size_t j = i + 1; j < means.size(); ++j) {
            // Each pair of stages is compared once. A difference of 0.06 in each channel sums to
            // 0.18 and passes, while 0.04 in each sums to 0.12 and fails.
            const float d = std::fabs(means[i].r - means[j].r) + std::fabs(means[i].g - means[j].g) + std::fabs(means[i].b - means[j].b);
            EXPECT_GT(d, 0.15f) << "stages " << i << " and " << j;
        }
    }
}

}  // namespace
}  // namespace assetgen
