/*
 * Checks the log file against real folders on disk, and the console's own level filter. A log file
 * takes lines for as long as its object lives, so the tests close it by scope. The console switch
 * and level are shared by the whole process: a test that changes them has to put them back.
 */
#include "engine/LogFile.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Device.h"
#include "engine/Log.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Run 0 is the newest run; higher numbers go back in time.
std::string RunOf(const wl::test::ScratchFolder& dir, int run) {
  std::string text;
  wl::Device::ReadAllText(wl::LogFile::PathOfRun(dir.path(), run), text);
  return text;
}

}  // namespace

TEST(LogFile, TakesEveryLevelWhateverTheConsoleShows) {
  wl::test::ScratchFolder dir;
  wl::Log::SetConsoleEnabled(false);
  {
    wl::LogFile file(dir.path());
    ASSERT_TRUE(file.isOpen());
    wl::Log::Info("走路");
    wl::Log::Warning("小心");
    wl::Log::Error("跌倒");
  }
  wl::Log::SetConsoleEnabled(true);
  EXPECT_EQ(RunOf(dir, 0), "[info] 走路\n[warn] 小心\n[error] 跌倒\n");
  wl::Log::Info("after the file closed");
  EXPECT_EQ(RunOf(dir, 0).find("after"), std::string::npos);
}

TEST(LogFile, KeepsTheLastThreeRuns) {
  wl::test::ScratchFolder dir;
  wl::Log::SetConsoleEnabled(false);
  // Five runs share three places: 5, 4 and 3 end up at 0, 1 and 2, while 1 and 2 are gone.
  for (int run = 1; run <= 5; ++run) {
    wl::LogFile file(dir.path());
    wl::Log::Error("run " + std::to_string(run));
  }
  wl::Log::SetConsoleEnabled(true);
  EXPECT_EQ(RunOf(dir, 0), "[error] run 5\n");
  EXPECT_EQ(RunOf(dir, 1), "[error] run 4\n");
  EXPECT_EQ(RunOf(dir, 2), "[error] run 3\n");
  EXPECT_FALSE(wl::Device::FileExists(wl::LogFile::PathOfRun(dir.path(), 3)));
}

TEST(LogFile, AnUnwritableFolderLeavesTheConsoleAlone) {
  wl::test::ScratchFolder dir;
  // Has to exist before the log file, because the warning comes while that is being opened.
  wl::LogCapture capture;
  wl::LogFile file(dir.path() + "/no/such/folder");
  EXPECT_FALSE(file.isOpen());
  EXPECT_TRUE(capture.Contains("No log file", wl::LogLevel::Warning));
}

TEST(Log, TheConsoleShowsWarningsAndErrorsUnlessAskedForInfo) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  wl::Log::Info("quiet info");
  wl::Log::Warning("loud warning");
  wl::Log::SetConsoleLevel(wl::LogLevel::Info);
  wl::Log::Info("asked-for info");
  wl::Log::SetConsoleLevel(wl::LogLevel::Warning);
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out, "[info] asked-for info\n");
  EXPECT_EQ(err, "[warn] loud warning\n");
}
