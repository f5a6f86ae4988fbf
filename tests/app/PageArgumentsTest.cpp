/*
 * Checks how a page's query string turns into command-line arguments. A table of queries compares
 * the exact argument list and the number of ignored entries. The later tests put the resulting
 * arguments behind a program name and run them through the application's and autoplay's option
 * parsers, so the mapping and the parsers are checked together.
 */
#include "app/PageArguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "app/AppOptions.h"
#include "app/Autoplay.h"

namespace {

struct QueryCase {
  const char* query;
  std::vector<std::string> args;
  // Only the number of ignored entries is compared, not their names.
  size_t ignored;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its query instead
// of dumping the struct's bytes.
void PrintTo(const QueryCase& c, std::ostream* os) { *os << '"' << c.query << '"'; }

class PageArgumentsTest : public ::testing::TestWithParam<QueryCase> {};

TEST_P(PageArgumentsTest, MapsTheQueryToTheCommandLine) {
  const PageArguments got = ArgumentsFromQuery(GetParam().query);
  EXPECT_EQ(got.args, GetParam().args);
  EXPECT_EQ(got.ignored.size(), GetParam().ignored);
}

// One entry may give several arguments: autoplay=60 becomes --autoplay --seconds 60. A switch set
// to 0 gives no argument and is not counted as ignored. Malformed escapes such as %zz stay as
// typed, and names are decoded as well as values, so %73cene is scene.
INSTANTIATE_TEST_SUITE_P(
    Queries, PageArgumentsTest,
    ::testing::Values(
        QueryCase{"autoplay=60&seed=1", {"--autoplay", "--seconds", "60", "--seed", "1"}, 0},
        QueryCase{"?scene=S1001", {"--scene", "S1001"}, 0},
        QueryCase{"", {}, 0},
        QueryCase{"&&", {}, 0},
        // Form encoding: a skill list with a comma and Chinese names, '+' as a space.
        QueryCase{"skills=%E6%AD%BB%E4%BA%A1%2C%E5%B0%84%E7%BA%BF&log-level=info",
                  {"--skills", "死亡,射线", "--log-level", "info"}, 0},
        QueryCase{"scene=a+b", {"--scene", "a b"}, 0},
        QueryCase{"scene=%zz%4", {"--scene", "%zz%4"}, 0},
        QueryCase{"enemies=300&fill", {"--enemies", "300", "--fill"}, 0},
        QueryCase{"fill=1", {"--fill"}, 0},
        QueryCase{"fill=0", {}, 0},
        QueryCase{"frames=600&record=walk.jsonl", {"--frames", "600", "--record", "walk.jsonl"}, 0},
        // Files and modes a page must not reach: left out and named.
        QueryCase{"record=../../saves/x", {}, 1},
        QueryCase{"record=/tmp/x", {}, 1},
        QueryCase{"record=.hidden", {}, 1},
        QueryCase{"replay=a.jsonl&screenshot=a.png&headless&size=10x10", {}, 4},
        QueryCase{"--scene=S1001", {}, 1},
        QueryCase{"%73cene=S1002", {"--scene", "S1002"}, 0}));

// A value arrives as one argument: it cannot add an option of its own.
TEST(PageArguments, AValueStaysOneArgument) {
  // %20 decodes to a space, yet the result is still two arguments: --scene and the whole text.
  const PageArguments got = ArgumentsFromQuery("scene=S1001%20--replay%20x");
  ASSERT_EQ(got.args.size(), 2u);
  EXPECT_EQ(got.args[1], "S1001 --replay x");
}

std::optional<AppOptions> Parse(const PageArguments& page, std::string& error) {
  std::vector<std::string> all{"wulin"};
  all.insert(all.end(), page.args.begin(), page.args.end());
  // The pointers lead into the strings of all, so all must not change or go away before parsing
  // ends. Index 0 holds the program name, as in main.
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  return ParseAppOptions(static_cast<int>(argv.size()), argv.data(), error);
}

// The options' own parsers still judge the values, as on a command line.
TEST(PageArguments, ValuesAreCheckedByTheOptionParsers) {
  std::string error;
  EXPECT_FALSE(Parse(ArgumentsFromQuery("frames=many"), error));
  // The error has to name the option whose value was refused.
  EXPECT_NE(error.find("--frames"), std::string::npos);
  const auto ok = Parse(ArgumentsFromQuery("frames=30&scene=S1001&seed=7"), error);
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->frames, 30);
  EXPECT_EQ(ok->scene, "S1001");
  EXPECT_EQ(ok->seed, 7u);
}

TEST(PageArguments, AutoplayFromTheAddressParsesAsOnTheCommandLine) {
  PageArguments page = ArgumentsFromQuery("autoplay=60&seed=1&enemies=300");
  std::vector<std::string> all{"wulin"};
  all.insert(all.end(), page.args.begin(), page.args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  std::string error;
  // Autoplay has its own parser, so this test builds argv itself instead of going through Parse.
  const auto o = ParseAutoplayOptions(static_cast<int>(argv.size()), argv.data(), error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->seconds, 60);
  EXPECT_EQ(o->seed, 1u);
  EXPECT_EQ(o->enemies, 300);
}

}  // namespace
