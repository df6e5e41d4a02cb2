/*
 * Exercises PlayerPrefs through its static calls and checks the outcome in two places: in memory
 * through the getters, and in the database through CountRows, which reads the file over a
 * connection of its own. Tests open the store in the fixture's fresh folder, change values and
 * Save; many then Reopen, so that the getters have to answer from the file and not from what the
 * run still held. The store is shared static state, so changes made while it is closed wait and
 * apply at the next Open.
 */
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "PrefsTestSupport.h"
#include "platform/base/Log.h"

namespace Engine {
namespace {

TEST_F(PrefsTest, ValuesOfEveryKindSurviveReopening) {
  ASSERT_TRUE(PlayerPrefs::Open(dir_));
  EXPECT_EQ(PlayerPrefs::path(), storePath());
  PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
  PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
  PlayerPrefs::SetFloat("third", 1.0f / 3.0f);
  PlayerPrefs::SetFloat("infinite", -std::numeric_limits<float>::infinity());
  PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  PlayerPrefs::SetString("empty", "");
  // The length 6 is needed: built from the bare literal, the string would end at the zero byte and
  // hold only "a".
  PlayerPrefs::SetString("binary", std::string("a\0b\xff\xc3\xa9", 6));
  PlayerPrefs::SetString("json", R"({"cards":[{"id":3,"quantity":2}]})");
  PlayerPrefs::Save();
  Reopen();

  EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(PlayerPrefs::GetFloat("third"), 1.0f / 3.0f);
  EXPECT_EQ(PlayerPrefs::GetFloat("infinite"), -std::numeric_limits<float>::infinity());
  // NaN is unequal even to itself, so EXPECT_EQ could not pass here. The default of 1.0f shows
  // that the stored value came back.
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 1.0f)));
  EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
  // A default that is not empty tells a stored empty string from a missing key.
  EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
  EXPECT_EQ(PlayerPrefs::GetString("binary"), std::string("a\0b\xff\xc3\xa9", 6));
  EXPECT_EQ(PlayerPrefs::GetString("json"), R"({"cards":[{"id":3,"quantity":2}]})");
}

TEST_F(PrefsTest, GetOfAnotherKindOrAbsentKeyReturnsTheDefault) {
  ASSERT_TRUE(PlayerPrefs::Open(dir_));
  PlayerPrefs::SetInt("i", 7);
  PlayerPrefs::SetFloat("f", 2.5f);
  PlayerPrefs::SetString("s", "text");

  // Nothing is converted between kinds: the stored int 7 does not come back as 7.0f or "7", the
  // caller's default does.
  EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("s"), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("absent"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("absent", 4), 4);
  EXPECT_EQ(PlayerPrefs::GetString("absent"), "");
  EXPECT_TRUE(PlayerPrefs::HasKey("f"));
  EXPECT_FALSE(PlayerPrefs::HasKey("absent"));

  // A write of another kind replaces the kind too, in memory and in the file.
  PlayerPrefs::SetString("i", "now text");
  PlayerPrefs::Save();
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");
  // Text is stored as kind 2, so one match shows that the row changed its kind along with its
  // value.
  EXPECT_EQ(CountRows("key = 'i' AND kind = 2"), 1);
}

TEST_F(PrefsTest, KeysAndValuesWithQuotesAndSqlRoundTrip) {
  ASSERT_TRUE(PlayerPrefs::Open(dir_));
  // The quotes would end an SQL literal if keys or values were pasted into a statement. Below, the
  // value string serves as a key as well, which makes three rows with "other".
  const std::string key = "k'); DROP TABLE prefs; --\"";
  const std::string value = "v' OR '1'='1\"; DELETE FROM prefs; --";
  PlayerPrefs::SetString("other", "kept");
  PlayerPrefs::SetString(key, value);
  PlayerPrefs::SetInt(value, 5);
  PlayerPrefs::Save();
  Reopen();

  EXPECT_EQ(PlayerPrefs::GetString(key), value);
  EXPECT_EQ(PlayerPrefs::GetInt(value), 5);
  EXPECT_EQ(PlayerPrefs::GetString("other"), "kept");
  EXPECT_EQ(CountRows(), 3);

  PlayerPrefs::DeleteKey(key);
  PlayerPrefs::Save();
  EXPECT_EQ(CountRows(), 2);
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllReachTheFileOnSave) {
  ASSERT_TRUE(PlayerPrefs::Open(dir_));
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::Save();
  ASSERT_EQ(CountRows(), 2);

  PlayerPrefs::DeleteKey("a");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(CountRows("key = 'a'"), 1) << "nothing is written before Save";
  PlayerPrefs::Save();
  EXPECT_EQ(CountRows("key = 'a'"), 0);

  PlayerPrefs::SetInt("c", 3);
  // Drops both "b", which is already in the file, and "c", which was never saved.
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
  PlayerPrefs::Save();
  EXPECT_EQ(CountRows(), 0);

  // One Save carries both steps, so their order matters: the clearing must not take the key that
  // was set after it.
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInt("after", 1);
  PlayerPrefs::Save();
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("after"), 1);
  EXPECT_EQ(CountRows(), 1);
}

// Size and modification time, down to the nanosecond, since two saves can fall within one second.
// The default size of -1 marks a file that is not there, which an empty file's 0 does not.
struct FileStamp {
  off_t size = -1;
  timespec modified{};
  bool operator==(const FileStamp& other) const {
    return size == other.size && modified.tv_sec == other.modified.tv_sec &&
           modified.tv_nsec == other.modified.tv_nsec;
  }
};

FileStamp StampOf(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return {};
  return {info.st_size, info.st_mtim};
}

TEST_F(PrefsTest, SaveWithoutChangesWritesNothing) {
  ASSERT_TRUE(PlayerPrefs::Open(dir_));
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetFloat("f", 0.5f);
  PlayerPrefs::Save();
  // In WAL mode a commit is appended to this journal first, so the main file's stamp could stay
  // the same although a Save wrote.
  const std::string journal = storePath() + "-wal";
  const FileStamp before = StampOf(journal);
  // A missing or empty journal would make the later comparison of equal stamps prove nothing.
  ASSERT_GT(before.size, 0);

  PlayerPrefs::Save();
  PlayerPrefs::SetInt("a", 1);  // the same value again is no change
  PlayerPrefs::SetFloat("f", 0.5f);
  PlayerPrefs::DeleteKey("never stored");
  PlayerPrefs::Save();
  EXPECT_EQ(StampOf(journal), before);

  PlayerPrefs::SetInt("a", 2);
  PlayerPrefs::Save();
  // A real change must move the stamp, which shows that the equality above could have failed.
  EXPECT_FALSE(StampOf(journal) == before);
}

TEST_F(PrefsTest, ChangesBeforeOpenApplyOverTheFile) {
  ASSERT_TRUE(PlayerPrefs::Open(dir_));
  PlayerPrefs::SetInt("kept", 1);
  PlayerPrefs::SetInt("replaced", 1);
  PlayerPrefs::SetInt("deleted", 1);
  PlayerPrefs::Close();

  PlayerPrefs::SetInt("replaced", 2);
  // Set and then deleted while closed: the deletion is what must remain pending, over the row with
  // value 1 that the first session saved.
  PlayerPrefs::SetInt("deleted", 0);
  PlayerPrefs::DeleteKey("deleted");
  PlayerPrefs::Save();  // no store yet: stays pending
  EXPECT_EQ(PlayerPrefs::GetInt("replaced"), 2);
  ASSERT_TRUE(PlayerPrefs::Open(dir_));
  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("replaced"), 2);
  // The same pair with the store open. A key that is set and deleted between two saves must leave
  // no row behind.
  PlayerPrefs::SetInt("deleted", 5);
  PlayerPrefs::DeleteKey("deleted");
  PlayerPrefs::Save();
  EXPECT_EQ(CountRows("key = 'replaced' AND value = 2"), 1);
  EXPECT_EQ(CountRows("key = 'deleted'"), 0);
}

TEST_F(PrefsTest, RowsItCannotReadAreIgnoredAndKept) {
  ASSERT_TRUE(PlayerPrefs::Open(dir_));
  PlayerPrefs::SetInt("good", 1);
  PlayerPrefs::Close();
  // Three rows that cannot be loaded: an unknown kind 9, an integer past the int maximum of
  // 2147483647, and text under the integer kind 0.
  ExecuteOnFile(
      "INSERT INTO prefs VALUES('future', 9, 'x'), ('huge', 0, 5000000000), ('wrongtype', 0, 'text')");

  LogCapture log;
  ASSERT_TRUE(PlayerPrefs::Open(dir_));
  EXPECT_TRUE(log.Contains("3 row(s)"));
  EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("future"));
  EXPECT_FALSE(PlayerPrefs::HasKey("huge"));
  PlayerPrefs::SetInt("good", 2);
  PlayerPrefs::Save();
  // The "good" row and the three unread ones. A Save that rewrote the whole table from memory
  // would leave 1.
  EXPECT_EQ(CountRows(), 4);
}

TEST_F(PrefsTest, UnusableFolderKeepsValuesInMemory) {
  // A regular file where the folder should be. No store can be created beneath it, even by root,
  // whom permissions would not stop.
  const std::string notAFolder = dir_ + "/file";
  std::ofstream(notAFolder) << "x";
  LogCapture log;
  EXPECT_FALSE(PlayerPrefs::Open(notAFolder));
  EXPECT_TRUE(log.Contains("in memory only"));
  EXPECT_FALSE(PlayerPrefs::isOpen());
  PlayerPrefs::SetInt("a", 3);
  PlayerPrefs::Save();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 3);
}

}  // namespace
}  // namespace Engine
