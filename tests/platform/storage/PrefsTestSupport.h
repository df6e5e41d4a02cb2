/*
 * Gives the PlayerPrefs tests a fixture that closes the static store around each test and points
 * it at a new temporary folder. Its SQL helpers open the same file on a connection of their own,
 * so they see or change what is on disk, whatever the store holds in memory.
 */
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/storage/PlayerPrefs.h"

namespace Engine {

// A fresh data folder per test; the store is closed before and after.
class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::Close();
    // A writable array, because mkdtemp puts the folder's real name over the X's.
    char pattern[] = "/tmp/brightmarch-prefs-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    PlayerPrefs::Close();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  std::string storePath() const { return dir_ + "/prefs.sqlite"; }

  void Reopen() {
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(dir_));
  }

  // Reads the file directly, past the store's memory.
  int CountRows(const std::string& where = "1") const {
    sqlite3* db = nullptr;
    // Stays -1 when the file or the query fails, so a failed read is not taken for zero rows.
    int count = -1;
    if (sqlite3_open_v2(storePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      const std::string sql = "SELECT COUNT(*) FROM prefs WHERE " + where;
      sqlite3_exec(
          db, sql.c_str(),
          [](void* out, int, char** values, char**) {
            *static_cast<int*>(out) = std::atoi(values[0]);
            return 0;
          },
          &count, nullptr);
    }
    // SQLite can hand out a connection even when opening fails, so it is closed on both paths.
    sqlite3_close(db);
    return count;
  }

  void ExecuteOnFile(const std::string& sql) const {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(storePath().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }

  std::string dir_;
};

}  // namespace Engine
