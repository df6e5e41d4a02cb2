/*
 * Keeps preference values in one SQLite table and sorts each file it is given into usable,
 * readable only, or not a store. Open first tries read-write access; a file judged not to be a
 * store is renamed away and the attempt repeated once, while one that is merely unavailable is
 * tried again with less access. Each attempt runs through OpenAndCheck, which leaves the
 * connection open only when its checks pass. LoadAll then reads the whole table and Write applies
 * a set of changed keys. The cause of a failed check travels in lastReason_, which Close leaves
 * alone so that later messages can still quote it.
 */
#include "platform/storage/PrefsDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "platform/base/Log.h"

namespace Engine {

namespace {

constexpr const char* kLogContext = "PlayerPrefs";
constexpr int kBusyTimeoutMs = 2000;
constexpr std::size_t kMaxReasonLength = 200;

// The low byte of an extended result code is its primary code: 267 & 0xff gives 11,
// SQLITE_CORRUPT. These two primary codes lead to the file being moved aside, so a busy or
// inaccessible file must not match here.
bool IsNotAStore(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// A prepared statement that finalizes itself.
class Statement {
 public:
  // On failure stmt_ stays null, so prepared() has to be checked before stepping or binding.
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  // Finalizing null does nothing. A statement has to be gone before its connection closes, because
  // sqlite3_close refuses while one is still alive; the checks keep theirs local for that.
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool prepared() const { return rc_ == SQLITE_OK && stmt_ != nullptr; }
  int prepareResult() const { return rc_; }
  sqlite3_stmt* get() const { return stmt_; }

  int Step() { return sqlite3_step(stmt_); }
  // sqlite3_reset keeps the bound values, so they are cleared separately; otherwise pointers given
  // to BindText would stay bound after their strings are gone.
  void Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  // SQLITE_STATIC makes SQLite use the caller's bytes without copying them, so the string must
  // live unchanged until Reset. The explicit length keeps embedded zero characters.
  void BindText(int index, const std::string& text) {
    sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  // Reads by byte count, so embedded zeros survive. NULL and a zero-length blob come back as a
  // null pointer, which becomes an empty string.
  std::string ColumnText(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
    const int size = sqlite3_column_bytes(stmt_, column);
    return bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_OK;
};

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

// Does not follow links, so a dangling symlink still counts as a taken name. A path whose status
// cannot be read counts as absent.
bool PathExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// Never reuses the name of an earlier moved-aside store.
std::string FreeCorruptName(const std::string& path) {
  const std::string base = path + ".corrupt-" + UtcStamp();
  std::string candidate = base;
  // The "-wal" name is tested too because the journal moves along under it. If the plain name is
  // taken, the next ones tried end in "-2", then "-3".
  for (int n = 2; PathExists(candidate) || PathExists(candidate + "-wal"); ++n) {
    candidate = base;
    candidate += "-";
    candidate += std::to_string(n);
  }
  return candidate;
}

// Collects rows into a map, accepting a value only if its SQLite storage type fits its kind. The
// other rows are counted, and the first such key is kept for the log message.
struct RowReader {
  PrefMap values;
  int unreadable = 0;
  std::string firstUnreadable;

  void Read(const Statement& row) {
    const std::string key = row.ColumnText(0);
    const sqlite3_int64 kind = sqlite3_column_int64(row.get(), 1);
    const int type = sqlite3_column_type(row.get(), 2);
    if (kind == 0 && type == SQLITE_INTEGER) {
      // Read as 64 bits and range-checked before narrowing: 3000000000 is counted as unreadable
      // instead of wrapping to a negative int.
      const sqlite3_int64 value = sqlite3_column_int64(row.get(), 2);
      if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
        values.insert_or_assign(key, PrefValue(std::in_place_index<0>, static_cast<int>(value)));
        return;
      }
    } else if (kind == 1 && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
      values.insert_or_assign(
          key, PrefValue(std::in_place_index<1>, static_cast<float>(sqlite3_column_double(row.get(), 2))));
      return;
    } else if (kind == 1 && type == SQLITE_NULL) {
      // SQLite stores a NaN as NULL.
      values.insert_or_assign(key, PrefValue(std::in_place_index<1>, std::nanf("")));
      return;
    } else if (kind == 2 && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
      values.insert_or_assign(key, PrefValue(std::in_place_index<2>, row.ColumnText(2)));
      return;
    }
    if (unreadable++ == 0) firstUnreadable = key;
  }
};

// Checked before SQLite opens the file: SQLite would already remove a journal lying beside it.
bool LooksLikeSqlite(const std::string& path) {
  static constexpr char kHeader[] = "SQLite format 3";  // with its terminating zero: 16 bytes
  // Whatever cannot be read here is left for SQLite to report.
  std::error_code error;
  // A missing or empty file passes, since SQLite can create a store there.
  if (!std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) == 0)
    return true;
  // A file that cannot be opened passes as well; calling it foreign would get a perhaps valid
  // store moved aside over a mere access problem.
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) return true;
  char header[sizeof kHeader] = {};
  file.read(header, sizeof header);
  // A file shorter than the header fails on the count: 10 bytes read is not 16.
  return file.gcount() == sizeof header && std::equal(header, header + sizeof header, kHeader);
}

bool NonEmptyFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) > 0;
}

// The path as an SQLite URI, which reads '%', '?' and '#' as its own.
std::string ImmutableUri(const std::string& path) {
  // For example "/data/50%/a#1" becomes "file:/data/50%25/a%231?immutable=1". Unescaped, the '#'
  // would cut the name short and a '%' followed by two hex digits would be decoded.
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '%') uri += "%25";
    else if (c == '?') uri += "%3f";
    else if (c == '#') uri += "%23";
    else uri += c;
  }
  return uri + "?immutable=1";
}

}  // namespace

PrefsDatabase::~PrefsDatabase() { Close(); }

// Can be called repeatedly. It also empties path_ and readOnly_, so whoever reopens must set them
// afterwards.
void PrefsDatabase::Close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  path_.clear();
  readOnly_ = false;
}

// SQLite describes the latest call on the connection, so this must be read before another call
// replaces the message.
std::string PrefsDatabase::LastError() const { return db_ ? sqlite3_errmsg(db_) : "no database"; }

bool PrefsDatabase::Execute(const char* sql) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    Debug::LogError(
        std::string(sql) + " failed on " + path_ + ": " + (message ? message : sqlite3_errstr(rc)),
        kLogContext);
  }
  sqlite3_free(message);
  return rc == SQLITE_OK;
}

PrefsDatabase::OpenResult PrefsDatabase::Open(const std::string& path) {
  Close();
  // Tested before the first attempt, because a successful read-write open fills the empty file and
  // the difference would be lost.
  if (std::error_code error; std::filesystem::is_regular_file(path, error) && !NonEmptyFile(path)) {
    Debug::LogWarning("preference store " + path + " was an empty file; started a fresh store", kLogContext);
  }
  Check check = OpenAndCheck(path, Access::ReadWrite);
  if (check == Check::NotAStore) {
    if (!MoveAside(path)) return OpenResult::Failed;
    check = OpenAndCheck(path, Access::ReadWrite);
  }
  // A read-write attempt can still end read-only: PrepareForWrites sets readOnly_ and reports
  // Valid.
  if (check == Check::Valid) return readOnly_ ? OpenResult::OpenedReadOnly : OpenResult::Opened;
  if (check == Check::Unavailable && OpenForReading(path)) return OpenResult::OpenedReadOnly;
  if (check == Check::Unavailable)
    Debug::LogError("preference store " + path + " unavailable (" + lastReason_ + ")", kLogContext);
  Close();
  return OpenResult::Failed;
}

// The saved values of a store that cannot be written still load: the player keeps seeing the last
// committed progress, and nothing on disk is touched.
bool PrefsDatabase::OpenForReading(const std::string& path) {
  if (!NonEmptyFile(path)) return false;
  // Both attempts below may overwrite lastReason_. The write failure is put back because that is
  // what readOnlyReason() and the log in Open have to explain.
  const std::string writeFailure = lastReason_;
  bool opened = OpenAndCheck(path, Access::ReadOnly) == Check::Valid;
  // Without its journal and locks the file alone is read, which holds every commit only when no
  // journal lies beside it.
  if (!opened && !NonEmptyFile(path + "-wal")) opened = OpenAndCheck(path, Access::Immutable) == Check::Valid;
  lastReason_ = writeFailure;
  // Set after the attempts, since each begins with Close, which resets it to false.
  readOnly_ = opened;
  return opened;
}

PrefsDatabase::Check PrefsDatabase::OpenAndCheck(const std::string& path, Access access) {
  Close();
  path_ = path;
  if (!LooksLikeSqlite(path)) {
    lastReason_ = "not an SQLite file";
    return Check::NotAStore;
  }
  const int flags = access == Access::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                    : access == Access::ReadOnly ? SQLITE_OPEN_READONLY
                                                 : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
  const std::string name = access == Access::Immutable ? ImmutableUri(path) : path;
  const int openRc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
  // SQLite usually hands back a connection even when opening fails. Failure takes its message from
  // it first, then Close releases it.
  if (openRc != SQLITE_OK) {
    const Check check = Failure(openRc, "open");
    Close();
    return check;
  }
  sqlite3_extended_result_codes(db_, 1);
  // A lock held by another connection is waited for up to 2000 ms before a call gives up as busy.
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);

  // Only a file known to be a store is switched to WAL, so a moved-aside file stays as it was.
  Check check = CheckIntegrity();
  if (check == Check::Valid) check = CheckSchema();
  if (check == Check::Valid && access == Access::ReadWrite) check = PrepareForWrites();
  if (check != Check::Valid) Close();
  return check;
}

// Records the reason and decides the file's fate: the codes of IsNotAStore allow moving it aside,
// while everything else, such as a lock outlasting the timeout, leaves it in place.
PrefsDatabase::Check PrefsDatabase::Failure(int rc, const std::string& what) {
  lastReason_ = what + ": " + (IsNotAStore(rc) || !db_ ? sqlite3_errstr(rc) : LastError());
  return IsNotAStore(rc) ? Check::NotAStore : Check::Unavailable;
}

// Damage shows up in two ways: as an error code from the statement, or as ordinary rows describing
// it. A healthy file gives the single row "ok".
PrefsDatabase::Check PrefsDatabase::CheckIntegrity() {
  Statement integrity(db_, "PRAGMA quick_check");
  if (!integrity.prepared()) return Failure(integrity.prepareResult(), "integrity check");
  const int rc = integrity.Step();
  if (rc != SQLITE_ROW) return Failure(rc, "integrity check");
  std::string verdict = integrity.ColumnText(0);
  if (verdict == "ok") return Check::Valid;
  // The first row names the database; the next few say what is wrong.
  for (int row = 0; row < 3 && integrity.Step() == SQLITE_ROW; ++row)
    verdict += " " + integrity.ColumnText(0);
  std::replace(verdict.begin(), verdict.end(), '\n', ' ');
  if (verdict.size() > kMaxReasonLength) verdict = verdict.substr(0, kMaxReasonLength) + "...";
  lastReason_ = "integrity check: " + verdict;
  return Check::NotAStore;
}

// A missing table is made later; a table of another shape means the file is something else.
PrefsDatabase::Check PrefsDatabase::CheckSchema() {
  Statement columns(db_, "SELECT name FROM pragma_table_info('prefs')");
  if (!columns.prepared()) return Failure(columns.prepareResult(), "schema");
  std::set<std::string> names;
  int rc;
  while ((rc = columns.Step()) == SQLITE_ROW) names.insert(columns.ColumnText(0));
  if (rc != SQLITE_DONE) return Failure(rc, "schema");
  // A missing table yields no column names and passes. Additional columns are accepted too.
  if (names.empty() || (names.contains("key") && names.contains("kind") && names.contains("value"))) {
    return Check::Valid;
  }
  lastReason_ = "table prefs lacks the key, kind and value columns";
  return Check::NotAStore;
}

PrefsDatabase::Check PrefsDatabase::PrepareForWrites() {
  // SQLite can fall back to a read-only connection although read-write was asked for. The store
  // still counts as valid, and the reason is recorded for readOnlyReason().
  if (sqlite3_db_readonly(db_, "main") == 1) {
    readOnly_ = true;
    lastReason_ = "the file is read-only";
    return Check::Valid;
  }
  {
    Statement journal(db_, "PRAGMA journal_mode=WAL");
    if (!journal.prepared()) return Failure(journal.prepareResult(), "journal mode");
    const int rc = journal.Step();
    if (rc != SQLITE_ROW) return Failure(rc, "journal mode");
    if (journal.ColumnText(0) != "wal") {
      Debug::LogWarning("preference store " + path_ + " runs without WAL journal", kLogContext);
    }
  }
  // The sync level belongs to the connection and is set on each writable open. The value column
  // has no declared type, so SQLite stores what is bound: the string "12" stays text, as RowReader
  // expects for kind 2. It also allows NULL, which a NaN turns into.
  for (const char* sql : {"PRAGMA synchronous=FULL",
                          "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)"}) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return Failure(sqlite3_errcode(db_), sql);
  }
  return Check::Valid;
}

bool PrefsDatabase::MoveAside(const std::string& path) {
  Close();
  // The target lies in the same folder, so the rename need not cross file systems.
  const std::string target = FreeCorruptName(path);
  std::error_code error;
  std::filesystem::rename(path, target, error);
  if (error) {
    Debug::LogError("preference store " + path + " is not a valid store (" + lastReason_ +
                        ") and could not be moved to " + target + ": " + error.message(),
                    kLogContext);
    return false;
  }
  // A journal left beside a fresh file would be replayed into it, so it moves with its store.
  for (const char* suffix : {"-wal", "-shm"}) {
    if (!PathExists(path + suffix)) continue;
    std::filesystem::rename(path + suffix, target + suffix, error);
    if (error) {
      Debug::LogError("preference store " + path + " moved to " + target + ", but its journal " + path +
                          suffix + " could not follow: " + error.message(),
                      kLogContext);
      // Failing here keeps Open from creating a fresh store beside the old journal.
      return false;
    }
  }
  Debug::LogError("preference store " + path + " is not a valid store (" + lastReason_ + "); moved it to " +
                      target + " and started a fresh store",
                  kLogContext);
  return true;
}

PrefMap PrefsDatabase::LoadAll() {
  RowReader reader;
  if (!db_) return {};
  Statement select(db_, "SELECT key, kind, value FROM prefs");
  if (!select.prepared()) {
    Debug::LogError("cannot read preference store " + path_ + ": " + LastError(), kLogContext);
    return {};
  }
  int rc;
  while ((rc = select.Step()) == SQLITE_ROW) reader.Read(select);
  // The rows read before the error are still returned.
  if (rc != SQLITE_DONE) {
    Debug::LogError("reading preference store " + path_ + " stopped early: " + LastError(), kLogContext);
  }
  if (reader.unreadable > 0) {
    Debug::LogWarning("preference store " + path_ + ": " + std::to_string(reader.unreadable) +
                          " row(s) of unknown kind or value ignored, first key \"" + reader.firstUnreadable +
                          "\"",
                      kLogContext);
  }
  // A member of a local object is not moved implicitly; without std::move the whole map would be
  // copied.
  return std::move(reader.values);
}

bool PrefsDatabase::Write(bool clearFirst, const std::set<std::string, std::less<>>& changedKeys,
                          const PrefMap& values) {
  if (!db_ || readOnly_) return false;
  // IMMEDIATE takes the write lock now, so a competing writer shows up before anything is changed.
  // A failure here leaves no transaction to roll back.
  if (!Execute("BEGIN IMMEDIATE")) return false;

  // Logs before the ROLLBACK, whose own result would replace the error text. It returns false so
  // that each failing step can return it directly.
  auto rollback = [&](const std::string& what) {
    Debug::LogError("saving preference store " + path_ + " failed (" + what + "): " + LastError(),
                    kLogContext);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  };

  // Clearing comes first, so the keys written below survive it.
  if (clearFirst && sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return rollback("clear");
  }
  Statement upsert(db_,
                   "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                   "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
  Statement remove(db_, "DELETE FROM prefs WHERE key = ?1");
  if (!upsert.prepared() || !remove.prepared()) return rollback("prepare");

  for (const std::string& key : changedKeys) {
    // With changedKeys {a, b} and values {a: 5}, a is stored as kind 0 with value 5 and the row of
    // b is deleted. Deleting a key that has no row also counts as success.
    const auto found = values.find(key);
    Statement& statement = found == values.end() ? remove : upsert;
    statement.BindText(1, key);
    if (found != values.end()) {
      const PrefValue& value = found->second;
      // The variant index goes to disk as the kind, so reordering the alternatives of PrefValue
      // would misread existing stores.
      sqlite3_bind_int(upsert.get(), 2, static_cast<int>(value.index()));
      if (const int* i = std::get_if<0>(&value)) sqlite3_bind_int(upsert.get(), 3, *i);
      if (const float* f = std::get_if<1>(&value)) sqlite3_bind_double(upsert.get(), 3, *f);
      if (const std::string* s = std::get_if<2>(&value)) upsert.BindText(3, *s);
    }
    const int rc = statement.Step();
    // Makes the statement ready for the next key and drops its pointers; the step's result was
    // saved beforehand.
    statement.Reset();
    if (rc != SQLITE_DONE) return rollback("key \"" + key + "\"");
  }
  // A failed commit is rolled back as well, so the connection is not left inside a transaction
  // that would block the next BEGIN.
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return rollback("commit");
  return true;
}

}  // namespace Engine
