/*
 * Puts the store through damaged files and sudden death. Some tests write a broken file where the
 * store belongs and expect Open to succeed with a fresh store, the old file moved aside under a
 * name that CorruptCopies finds. The others run PlayerPrefs in a child process, kill it and read
 * in the parent what reached the disk. The child reports its progress through a descriptor, and
 * the parent waits for those reports, so it knows which Save had finished before the kill.
 */
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "PrefsTestSupport.h"
#include "support/ChildProcess.h"
#include "platform/base/Log.h"

namespace Engine {
namespace {

using TestSupport::Child;
using TestSupport::Report;

// Reads in binary, so contents compare byte for byte. A file that cannot be opened gives an empty
// string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// Leaves out the journal and its index, so that one store moved aside counts once. The directory's
// order is unspecified, and so is the order of the result.
std::vector<std::string> CorruptCopies(const std::string& dir) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("prefs.sqlite.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
      found.push_back(entry.path().string());
    }
  }
  return found;
}

// A store of 500 long rows, several pages of them.
void MakeFullStore(const std::string& path, const char* journalMode) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  // The recursive query counts i from 1 to 500, and '%.200c' repeats the letter 200 times: about
  // 100,000 bytes of values, over 24 pages of 4096. The damage done at fixed offsets by the
  // callers thus falls on pages in use.
  const std::string sql = std::string("PRAGMA journal_mode=") + journalMode +
                          ";"
                          "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
                          "INSERT INTO prefs SELECT 'key' || i, 2, printf('%.200c', 'v') FROM n";
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  // In WAL mode, closing the last connection moves the journal's content into the main file, so a
  // caller that cuts the file cuts the data itself.
  sqlite3_close(db);
}

struct BadStore {
  const char* name;
  void (*make)(const std::string& path);
  // SQLite itself drops a stray journal beside a readable file that is not in WAL mode.
  bool journalKept = true;
};

const BadStore kBadStores[] = {
    {"garbage bytes",
     [](const std::string& path) {
       std::ofstream(path, std::ios::binary) << std::string(5000, '\x5a') << "junk";
     }},
    {"damaged header",
     [](const std::string& path) {
       // A correct 16-byte signature followed by nonsense. Its closing zero is written on its own,
       // because streaming a literal stops at the first zero.
       std::ofstream(path, std::ios::binary) << "SQLite format 3" << '\0' << std::string(4096, '\x01');
     },
     false},
    {"another table shape",
     [](const std::string& path) {
       sqlite3* db = nullptr;
       sqlite3_open(path.c_str(), &db);
       // A sound database to SQLite, but its table lacks the key, kind and value columns, so an
       // integrity check alone would not reject it.
       sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('x', 'y')",
                    nullptr, nullptr, nullptr);
       sqlite3_close(db);
     },
     false},
    {"damaged page",
     [](const std::string& path) {
       MakeFullStore(path, "DELETE");
       std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
       // Offset 12388 lies 100 bytes into the fourth page, so the header and the first pages stay
       // intact. Opening with both in and out keeps the rest of the file.
       file.seekp(4096 * 3 + 100);
       file << std::string(2000, '\xff');
     },
     false},
    {"cut short",
     [](const std::string& path) {
       MakeFullStore(path, "WAL");
       // Keeps two pages, 8192 bytes, of a database whose header still tells of many more.
       std::filesystem::resize_file(path, 4096 * 2);
     },
     false},
};

TEST_F(PrefsTest, StoreThatIsNotValidIsMovedAsideAndReplaced) {
  for (const BadStore& bad : kBadStores) {
    SCOPED_TRACE(bad.name);
    // Copies left from the previous case would break the count of one below.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    bad.make(storePath());
    const std::string original = ReadFile(storePath());
    // Written last, after SQLite has closed the file. It belongs to no database here and must not
    // find its way into the replacement store.
    std::ofstream(storePath() + "-wal", std::ios::binary) << "stale journal";

    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(dir_));
    const std::vector<std::string> copies = CorruptCopies(dir_);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(ReadFile(copies[0]) == original) << "the moved file is kept as it was";
    if (bad.journalKept) {
      EXPECT_EQ(ReadFile(copies[0] + "-wal"), "stale journal");
    }
    EXPECT_TRUE(log.Contains(storePath() + " is not a valid store"));
    EXPECT_TRUE(log.Contains(copies[0]));

    PlayerPrefs::SetInt("fresh", 1);
    PlayerPrefs::Save();
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
    // Still one copy after reopening: the replacement is itself accepted as valid.
    EXPECT_EQ(CorruptCopies(dir_).size(), 1u);
    PlayerPrefs::Close();
  }
}

TEST_F(PrefsTest, SecondBadStoreNeverOverwritesTheFirstCopy) {
  std::ofstream(storePath(), std::ios::binary) << "first garbage";
  ASSERT_TRUE(PlayerPrefs::Open(dir_));
  PlayerPrefs::Close();
  // Clears what the first session may have left, so that the second garbage file stands alone.
  // Removing a file that is absent is no error.
  std::filesystem::remove(storePath() + "-wal");
  std::filesystem::remove(storePath() + "-shm");
  std::ofstream(storePath(), std::ios::binary | std::ios::trunc) << "second garbage";
  ASSERT_TRUE(PlayerPrefs::Open(dir_));

  std::vector<std::string> contents;
  for (const std::string& copy : CorruptCopies(dir_)) contents.push_back(ReadFile(copy));
  // Sorted because the directory lists the copies in no fixed order.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
}


TEST_F(PrefsTest, SavedValuesSurviveSigkillAndUnsavedOnesDoNot) {
  const std::string dir = dir_;
  Child child([&](int fd) {
    if (!PlayerPrefs::Open(dir)) _exit(2);
    PlayerPrefs::SetInt("gold", 120);
    PlayerPrefs::SetFloat("ratio", 0.75f);
    PlayerPrefs::SetString("name", "saved");
    PlayerPrefs::Save();
    Report(fd, 1);
    PlayerPrefs::SetInt("gold", 999);
    PlayerPrefs::SetString("late", "unsaved");
    Report(fd, 2);
  });
  ASSERT_TRUE(child.started());
  ASSERT_EQ(child.Read(), 1);
  // Waiting for the second report puts the kill after the unsaved changes were made, so their
  // absence below is not a matter of timing.
  ASSERT_EQ(child.Read(), 2);
  child.Kill();

  ASSERT_TRUE(PlayerPrefs::Open(dir_));
  EXPECT_EQ(PlayerPrefs::GetInt("gold"), 120);
  EXPECT_EQ(PlayerPrefs::GetFloat("ratio"), 0.75f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "saved");
  EXPECT_FALSE(PlayerPrefs::HasKey("late"));
}

// Kills a child in the middle of saving over and over: every key must come back from one Save,
// never a mix, and never older than the last Save the child finished.
TEST_F(PrefsTest, KillDuringSavesLeavesTheLastCompletedSave) {
  constexpr int kKeys = 40;
  // The fixed seed repeats the same waits and delays in each run; where exactly the kill lands
  // still depends on scheduling.
  std::mt19937 random(12345);
  const std::string dir = dir_;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    Child child([&](int fd) {
      if (!PlayerPrefs::Open(dir)) _exit(2);
      // Carries on from the store the last round left: an empty one starts at 1, one that ended at
      // 12 starts at 13. Generations therefore keep growing from round to round.
      for (long long generation = PlayerPrefs::GetInt("k0") + 1;; ++generation) {
        for (int k = 0; k < kKeys; ++k) {
          PlayerPrefs::SetInt("k" + std::to_string(k), static_cast<int>(generation));
        }
        // The length follows from the generation, 700 for generation 57, so the parent can tell
        // whether the text came from the same Save as the keys.
        PlayerPrefs::SetString("text", std::string(static_cast<std::size_t>(generation % 50) * 100, 'x'));
        PlayerPrefs::Save();
        Report(fd, generation);
      }
    });
    ASSERT_TRUE(child.started());
    const int savesToWait = std::uniform_int_distribution<int>(1, 8)(random);
    long long lastReported = -1;
    for (int i = 0; i < savesToWait; ++i) lastReported = child.Read();
    ASSERT_GT(lastReported, 0);
    // A delay of up to 3 ms after the last report read lets the kill fall at varying points of a
    // later save.
    usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
    child.Kill();

    ASSERT_TRUE(PlayerPrefs::Open(dir_));
    const int generation = PlayerPrefs::GetInt("k0");
    // The child may have finished more saves than the parent read. With 5 as the last report, 7 is
    // fine and 4 is a lost save.
    EXPECT_GE(generation, lastReported);
    for (int k = 1; k < kKeys; ++k) ASSERT_EQ(PlayerPrefs::GetInt("k" + std::to_string(k)), generation) << k;
    EXPECT_EQ(PlayerPrefs::GetString("text").size(), static_cast<std::size_t>(generation % 50) * 100);
    PlayerPrefs::Close();
  }
  // A kill in mid-save must not make the next Open take the store for a damaged one.
  EXPECT_TRUE(CorruptCopies(dir_).empty());
}

}  // namespace
}  // namespace Engine
