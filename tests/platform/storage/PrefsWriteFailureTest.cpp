/*
 * Checks what the store does when its file cannot be written or is empty. The getters and the
 * captured log tell what the run sees, CountRows what the file holds. FailingVfs must exist before
 * Open, because it only affects files opened through it. The permission test does its work in a
 * child process, since giving up root cannot be undone.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "FailingVfs.h"
#include "PrefsTestSupport.h"
#include "platform/base/Log.h"

namespace Engine {
namespace {

constexpr uid_t kNobody = 65534;

// There is no Save here: the callers rely on Close to write the pending change.
void SaveGold(const std::string& dir, int gold) {
  ASSERT_TRUE(PlayerPrefs::Open(dir));
  PlayerPrefs::SetInt("gold", gold);
  PlayerPrefs::Close();
}

TEST_F(PrefsTest, FullDiskKeepsTheLastCommitAndWritesTheChangesOnceThereIsRoom) {
  FailingVfs disk;
  ASSERT_TRUE(PlayerPrefs::Open(dir_));
  PlayerPrefs::SetInt("gold", 100);
  PlayerPrefs::Save();

  disk.SetFull(true);
  {
    LogCapture log;
    PlayerPrefs::SetInt("gold", 40);
    PlayerPrefs::SetString("chest", "opened");
    PlayerPrefs::Save();
    EXPECT_TRUE(log.Contains("saving preference store " + storePath() + " failed")) << log.text();
    EXPECT_TRUE(log.Contains("disk is full")) << log.text();
  }
  EXPECT_EQ(PlayerPrefs::GetInt("gold"), 40) << "the run goes on with its own values";
  // Must come before CountRows, whose new connection goes through the same file layer and needs
  // shared memory to read a WAL store.
  disk.SetFull(false);
  EXPECT_EQ(CountRows("key = 'gold' AND value = 100"), 1);
  EXPECT_EQ(CountRows("key = 'chest'"), 0);

  // Nothing was set since the failed Save, so this one can only write the changes that Save kept
  // pending.
  PlayerPrefs::Save();
  EXPECT_EQ(CountRows("key = 'gold' AND value = 40"), 1);
  EXPECT_EQ(CountRows("key = 'chest'"), 1);

  // Full again at the quit: the change is lost, and said so; the file keeps the last commit.
  disk.SetFull(true);
  PlayerPrefs::SetInt("gold", 7);
  {
    LogCapture log;
    PlayerPrefs::Close();
    // The one change is gold = 7; the chest was written by the Save before.
    EXPECT_TRUE(log.Contains("preference store " + storePath() + " closed with 1 unsaved change(s): its last save failed"))
        << log.text();
  }
  disk.SetFull(false);
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("gold"), 40);
  EXPECT_EQ(PlayerPrefs::GetString("chest"), "opened");
}

TEST_F(PrefsTest, FullDiskAtTheStartLoadsTheSaveAndWritesNothing) {
  SaveGold(dir_, 100);
  FailingVfs disk;
  // Full before Open, so the journal's index cannot be mapped from the start, unlike in the test
  // above, where the store opened with room to spare.
  disk.SetFull(true);
  LogCapture log;
  ASSERT_TRUE(PlayerPrefs::Open(dir_));
  EXPECT_EQ(PlayerPrefs::GetInt("gold"), 100);
  EXPECT_TRUE(log.Contains("preference store " + storePath() + " cannot be written")) << log.text();
  EXPECT_TRUE(log.Contains("nothing of this run will be saved")) << log.text();
  PlayerPrefs::SetInt("gold", 5);
  PlayerPrefs::Save();
  EXPECT_EQ(PlayerPrefs::GetInt("gold"), 5);
  PlayerPrefs::Close();

  disk.SetFull(false);
  EXPECT_EQ(CountRows("key = 'gold' AND value = 100"), 1);
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("gold"), 100);
}

// No permission stops root, so a run as root tries them as an ordinary player.
void BecomeAPlayer() {
  // The group goes first: once the user id is no longer root's, the process may not change its
  // group.
  if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
}

void ChangeOwner(const std::string& dir) {
  // Only root can give files away. An ordinary user already owns them and takes the permission
  // test as itself.
  if (geteuid() != 0) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
    ASSERT_EQ(chown(entry.path().c_str(), kNobody, kNobody), 0);
  // The iterator visits what is inside the folder, not the folder itself.
  ASSERT_EQ(chown(dir.c_str(), kNobody, kNobody), 0);
}

TEST_F(PrefsTest, ReadOnlySaveLoadsItsValuesAndIsLeftAsItWas) {
  struct Case {
    const char* name;
    std::string path;
  };
  // A read-only file refuses changes to its content; a read-only folder refuses new files beside
  // the store, such as its journal.
  for (const Case& readOnly : {Case{"the file", storePath()}, Case{"the folder", dir_}}) {
    SCOPED_TRACE(readOnly.name);
    std::filesystem::remove_all(dir_);
    SaveGold(dir_, 100);
    ChangeOwner(dir_);
    ASSERT_EQ(chmod(readOnly.path.c_str(), 0555), 0);

    const std::string dir = dir_;
    // The exit code tells which step failed: 3 for giving up root, 1 for Open, 2 for the loaded
    // value. The pattern is matched against the child's stderr.
    EXPECT_EXIT(
        {
          BecomeAPlayer();
          if (!PlayerPrefs::Open(dir)) _exit(1);
          if (PlayerPrefs::GetInt("gold") != 100) _exit(2);
          PlayerPrefs::SetInt("gold", 5);
          PlayerPrefs::SetInt("more", 1);
          PlayerPrefs::Close();
          _exit(0);
        },
        ::testing::ExitedWithCode(0), "prefs.sqlite cannot be written .*its saved values are loaded");

    // Write permission has to return before the next round or TearDown can remove the folder's
    // content.
    ASSERT_EQ(chmod(readOnly.path.c_str(), 0755), 0);
    EXPECT_EQ(CountRows("key = 'gold' AND value = 100"), 1);
    EXPECT_EQ(CountRows(), 1);
  }
}

TEST_F(PrefsTest, EmptyFileIsReportedAndServesAsAFreshStore) {
  // Leaves a file of zero bytes, which SQLite opens as a new database without an error.
  std::ofstream(storePath()).close();
  LogCapture log;
  ASSERT_TRUE(PlayerPrefs::Open(dir_));
  EXPECT_TRUE(log.Contains("preference store " + storePath() + " was an empty file")) << log.text();
  PlayerPrefs::SetInt("gold", 3);
  // Reopen closes first, and that Close writes the value.
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("gold"), 3);
}

}  // namespace
}  // namespace Engine
