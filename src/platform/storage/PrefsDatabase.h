#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace Engine {

// A preference value; the variant's index is the stored kind (0 int, 1 float, 2 string).
using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// The SQLite file behind PlayerPrefs: one table prefs(key, kind, value) in WAL mode with full
// syncs, so that a committed Save survives the process being killed.
class PrefsDatabase {
 public:
  // OpenedReadOnly: the file's values can be read but nothing can be written (a read-only file or
  // folder, a full disk); readOnlyReason() says why.
  enum class OpenResult { Opened, OpenedReadOnly, Failed };

  PrefsDatabase() = default;
  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  // Opens or creates the file; a file that is not a valid store is moved aside and replaced. A
  // store that cannot be written is opened for reading, so that the saved values still load.
  OpenResult Open(const std::string& path);
  void Close();
  bool isOpen() const { return db_ != nullptr; }
  bool readOnly() const { return readOnly_; }
  const std::string& readOnlyReason() const { return lastReason_; }

  // Every row of a readable kind; rows it cannot read are reported and left in the file.
  PrefMap LoadAll();

  // One transaction: optionally empties the table, then writes each changed key as it now is in
  // `values` (a key missing there is deleted). Returns false, with nothing written, on failure
  // and always on a read-only store.
  bool Write(bool clearFirst, const std::set<std::string, std::less<>>& changedKeys, const PrefMap& values);

 private:
  enum class Check { Valid, NotAStore, Unavailable };
  // Immutable: the file alone, without locks or journal, for a folder where not even those can be made.
  enum class Access { ReadWrite, ReadOnly, Immutable };

  Check OpenAndCheck(const std::string& path, Access access);
  bool OpenForReading(const std::string& path);
  Check CheckIntegrity();
  Check CheckSchema();
  Check PrepareForWrites();
  Check Failure(int rc, const std::string& what);
  bool MoveAside(const std::string& path);
  bool Execute(const char* sql);
  std::string LastError() const;

  sqlite3* db_ = nullptr;
  std::string path_;
  std::string lastReason_;
  bool readOnly_ = false;
};

}  // namespace Engine
