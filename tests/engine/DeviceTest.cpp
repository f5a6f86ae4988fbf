/*
 * Exercises file access on disk: exact bytes on a round trip, atomic replacement through a
 * temporary file, size limits, folder locks and failure reports. Tests that touch files do so
 * inside a scratch folder of their own, so their names cannot collide. Failures are checked by the
 * returned false and, for some calls, by the logged text.
 */
#include "engine/Device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "tests/support/ScratchFolder.h"

using namespace wl;
using wl::test::ScratchDataFolder;
using wl::test::ScratchFolder;

namespace {

// Saves hold any bytes: nothing may be lost at a NUL, a high byte or an empty file.
TEST(DeviceTest, FilesHoldTheirBytesExactly) {
  ScratchFolder dir;
  // The explicit length 6 keeps what follows the NUL: a, NUL, b, 0xff, CR, LF. Without it the
  // string would end after the a.
  const std::string cases[] = {"", "存档 save", std::string("a\0b\xff\r\n", 6), std::string(300000, 'x')};
  for (const std::string& bytes : cases) {
    const std::string file = dir.File("file.bin");
    ASSERT_TRUE(Device::WriteAllText(file, bytes));
    // Starts non-empty, so the empty case passes only if the read replaces the old content.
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
  EXPECT_FALSE(Device::PathExists(Device::TemporaryPathFor(file)));
  // Comparing the whole listing also catches a leftover under some other name.
  EXPECT_EQ(Device::ListFolder(dir.path()), std::vector<std::string>{"save.txt"});
}

TEST(DeviceTest, TemporaryNamesAreThisProcesssOwn) {
  const std::string tmp = Device::TemporaryPathFor("/saves/a.txt");
  EXPECT_TRUE(tmp.starts_with("/saves/a.txt.")) << tmp;
  EXPECT_TRUE(tmp.ends_with(Device::kTemporarySuffix)) << tmp;
  EXPECT_GT(tmp.size(), std::string("/saves/a.txt.tmp").size()) << "a per-process tag between name and suffix";
  // "/saves/a.txt" is 12 characters, so substr(12) is the part added to it; the same tail must
  // follow another path.
  EXPECT_EQ(Device::TemporaryPathFor("/saves/b.txt"), "/saves/b.txt" + tmp.substr(12));
}

TEST(DeviceTest, ReadsRefuseFilesAboveTheLimit) {
  ScratchFolder dir;
  dir.Write("big.txt", std::string(1000, 'x'));
  std::string read;
  // The limit is inclusive: 1000 bytes pass at 1000 and fail at 999.
  EXPECT_TRUE(Device::ReadAllText(dir.File("big.txt"), read, 1000));
  EXPECT_FALSE(Device::ReadAllText(dir.File("big.txt"), read, 999));
}

TEST(DeviceTest, AFolderLockIsHeldOnce) {
  ScratchFolder dir;
  ASSERT_TRUE(FileSystem::Get().LockFolder(dir.path()));
  EXPECT_FALSE(FileSystem::Get().LockFolder(dir.path())) << "a second taker is refused while the first holds it";
  // A lock covers one folder, so holding the first must not block the second.
  ScratchFolder other;
  EXPECT_TRUE(FileSystem::Get().LockFolder(other.path()));
}

TEST(DeviceTest, FailuresAreReportedAndLeaveNothingBehind) {
  ScratchFolder dir;
  LogCapture log;
  const std::string inMissingFolder = dir.File("no-such-folder/save.txt");
  EXPECT_FALSE(Device::WriteAllTextAtomic(inMissingFolder, "data"));
  EXPECT_TRUE(log.Contains("Cannot open for writing", LogLevel::Error));
  EXPECT_FALSE(Device::PathExists(Device::TemporaryPathFor(inMissingFolder)));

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
  // Two levels lie below the scratch folder, and both have to exist before the write can succeed.
  Device::SetPersistentDataPath(nested);
  EXPECT_EQ(Device::PersistentDataPath(), nested);
  EXPECT_TRUE(Device::WriteAllText(nested + "/x.txt", "x"));
}

}  // namespace
