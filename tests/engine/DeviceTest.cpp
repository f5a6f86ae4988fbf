#include "engine/Device.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "tests/support/ScratchFolder.h"

using namespace wl;
using wl::test::ScratchDataFolder;
using wl::test::ScratchFolder;

namespace {

// Saves hold any bytes: nothing may be lost at a NUL, a high byte or an empty file.
TEST(DeviceTest, FilesHoldTheirBytesExactly) {
  ScratchFolder dir;
  const std::string cases[] = {"", "存档 save", std::string("a\0b\xff\r\n", 6), std::string(300000, 'x')};
  for (const std::string& bytes : cases) {
    const std::string file = dir.File("file.bin");
    ASSERT_TRUE(Device::WriteAllText(file, bytes));
    std::string read = "stale";
    ASSERT_TRUE(Device::ReadAllText(file, read));
    EXPECT_EQ(read, bytes);
    EXPECT_TRUE(Device::FileExists(file));
  }
}

TEST(DeviceTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
  ScratchFolder dir;
  const std::string file = dir.File("save.txt");
  ASSERT_TRUE(Device::WriteAllText(file, "old"));
  ASSERT_TRUE(Device::WriteAllTextAtomic(file, "new"));
  EXPECT_EQ(dir.Read("save.txt"), "new");
  EXPECT_FALSE(dir.Has("save.txt.tmp"));
}

TEST(DeviceTest, FailuresAreReportedAndLeaveNothingBehind) {
  ScratchFolder dir;
  LogCapture log;
  const std::string inMissingFolder = dir.File("no-such-folder/save.txt");
  EXPECT_FALSE(Device::WriteAllTextAtomic(inMissingFolder, "data"));
  EXPECT_TRUE(log.Contains("Cannot open for writing", LogLevel::Error));
  EXPECT_FALSE(Device::FileExists(inMissingFolder + ".tmp"));

  EXPECT_FALSE(Device::RenameFile(dir.File("missing.txt"), dir.File("other.txt")));
  EXPECT_TRUE(log.Contains("Rename failed", LogLevel::Error));

  std::string read;
  EXPECT_FALSE(Device::ReadAllText(dir.File("missing.txt"), read));
  ASSERT_TRUE(Device::WriteAllText(dir.File("gone.txt"), "x"));
  EXPECT_TRUE(Device::DeleteFile(dir.File("gone.txt")));
  EXPECT_FALSE(Device::DeleteFile(dir.File("gone.txt")));
  EXPECT_FALSE(dir.Has("gone.txt"));
}

TEST(DeviceTest, DataFolderIsCreatedOnDemand) {
  ScratchDataFolder dir;
  const std::string nested = dir.File("a/b");
  Device::SetPersistentDataPath(nested);
  EXPECT_EQ(Device::PersistentDataPath(), nested);
  EXPECT_TRUE(Device::WriteAllText(nested + "/x.txt", "x"));
}

}  // namespace
