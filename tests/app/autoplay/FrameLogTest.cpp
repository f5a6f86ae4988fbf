// The frame log: each frame is put in one state, a switch before a fill before a stopped clock,
// and a log that cannot be written says so instead of dropping the lines.
#include "app/autoplay/FrameLog.h"

#include <gtest/gtest.h>

#include "tests/support/ScratchFolder.h"

TEST(FrameLogTest, EachFrameHasOneState) {
  const struct {
    bool switching;
    float timeScale;
    int added;
    FrameState want;
  } cases[] = {
      {false, 1, 0, FrameState::Playing},
      {false, 1, kMostEnemiesPerTopUp, FrameState::Playing},  // a top-up with its elite and boss
      {false, 0.5f, 1, FrameState::Playing},
      {false, 0, 0, FrameState::Paused},
      {false, 0, kMostEnemiesPerTopUp + 1, FrameState::Fill},
      {false, 1, 10000, FrameState::Fill},
      {true, 0, 10000, FrameState::Switch},
      {true, 1, 0, FrameState::Switch},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(FrameStateName(ClassifyFrame(c.switching, c.timeScale, c.added)), FrameStateName(c.want))
        << c.switching << " " << c.timeScale << " " << c.added;
}

TEST(FrameLogTest, WritesALinePerFrameUnderAHeader) {
  wl::test::ScratchFolder folder;
  {
    FrameLog log(folder.File("frames.csv"));
    ASSERT_EQ(log.error(), "");
    log.Write(0, 1.5, 0.25, FrameState::Switch, 0, 0);
    log.Write(1, 120.0, 0, FrameState::Fill, 10002, 10002);
  }
  EXPECT_EQ(folder.Read("frames.csv"),
            "frame,logic_ms,render_ms,state,enemies_alive,enemies_added\n"
            "0,1.500,0.250,switch,0,0\n"
            "1,120.000,0.000,fill,10002,10002\n");
}

TEST(FrameLogTest, AFileThatCannotBeWrittenIsAnError) {
  wl::test::ScratchFolder folder;
  FrameLog log(folder.File("no/such/folder/frames.csv"));
  EXPECT_NE(log.error().find("frames.csv"), std::string::npos);
  log.Write(0, 1, 0, FrameState::Playing, 0, 0);  // nothing to write to, and no crash
}
