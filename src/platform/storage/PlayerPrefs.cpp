/*
 * Keeps typed key-value preferences in memory and writes the changes to a database file in the
 * data folder. Setters and deletions touch the map and note what changed; Save, Close or the end
 * of the outermost commit writes it. The one shared state is guarded by a mutex that the public
 * functions take, while helpers ending in Locked expect it to be held. Preferences work before
 * Open too: what was changed by then is laid over the stored values.
 */
#include "platform/storage/PlayerPrefs.h"

#include <bit>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/storage/PrefsCommit.h"
#include "platform/storage/PrefsDatabase.h"

namespace Engine {

namespace {

constexpr const char* kFileName = "prefs.sqlite";

// What is unsaved is described by two members: clearPending says that all stored keys go first,
// and changedKeys lists the keys touched since. A changed key that is missing from values stands
// for a deletion.
struct PrefsState {
  std::mutex mutex;
  PrefsDatabase database;
  PrefMap values;
  std::set<std::string, std::less<>> changedKeys;
  bool clearPending = false;
  std::string path;
  int commitDepth = 0;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

// Floats compare by bits so that setting the same NaN again is no change.
bool SameValue(const PrefValue& a, const PrefValue& b) {
  // A change of type is a change of value: int 1 and float 1 differ.
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<1>(&a)) {
    // A plain == would call NaN different from itself and mark the key as changed on every set. By
    // bits, 0.0 and -0.0 also count as different.
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<1>(b));
  }
  return a == b;
}

void SetValue(const std::string& key, PrefValue value) {
  PrefsState& state = State();
  std::lock_guard lock(state.mutex);
  const auto found = state.values.find(key);
  // Setting the same value again leaves the key unmarked, so a save has nothing to write for it.
  if (found != state.values.end() && SameValue(found->second, value)) return;
  state.values.insert_or_assign(key, std::move(value));
  state.changedKeys.insert(key);
}

// Kind is the index in the variant: 0 int, 1 float, 2 string. Nothing is converted: after
// SetInt("v", 3), GetFloat("v", 0.5f) returns 0.5.
template <std::size_t Kind, typename T>
T GetValue(const std::string& key, T defaultValue) {
  PrefsState& state = State();
  std::lock_guard lock(state.mutex);
  const auto found = state.values.find(key);
  if (found == state.values.end()) return defaultValue;
  const auto* value = std::get_if<Kind>(&found->second);
  return value ? *value : defaultValue;
}

// A read-only store keeps this run's changes in memory: there is nowhere to write them.
void SaveLocked(PrefsState& state) {
  if (!state.database.isOpen() || state.database.readOnly()) return;
  if (!state.clearPending && state.changedKeys.empty()) return;
  // The pending marks are dropped only after a successful write, so a failed one is tried again by
  // the next save.
  if (state.database.Write(state.clearPending, state.changedKeys, state.values)) {
    state.clearPending = false;
    state.changedKeys.clear();
  }
}

void CloseLocked(PrefsState& state) {
  // Saves even when a commit is still open, since the pending changes are dropped below.
  SaveLocked(state);
  // What a read-only store or a failed last save leaves unwritten is lost with the process: said so.
  if (state.database.isOpen() && (state.clearPending || !state.changedKeys.empty())) {
    Debug::LogError("preference store " + state.path + " closed with " + std::to_string(state.changedKeys.size()) +
                        " unsaved change(s)" + (state.clearPending ? " and an unsaved deletion of every key" : "") +
                        (state.database.readOnly() ? ": it cannot be written" : ": its last save failed"),
                    "PlayerPrefs");
  }
  state.database.Close();
  state.values.clear();
  // Left in place, these marks would carry changes of this store into the next one opened.
  state.changedKeys.clear();
  state.clearPending = false;
  state.path.clear();
  state.commitDepth = 0;
}

// Changes made before Open stay pending and apply over what the file holds.
PrefMap MergePending(PrefMap stored, const PrefsState& state) {
  // The deletion of everything comes first, as changedKeys holds only what was touched after it:
  // stored a and b, then DeleteAll and a set of c, give just c.
  if (state.clearPending) stored.clear();
  for (const std::string& key : state.changedKeys) {
    const auto current = state.values.find(key);
    if (current == state.values.end()) {
      stored.erase(key);
    } else {
      stored.insert_or_assign(key, current->second);
    }
  }
  return stored;
}

}  // namespace

bool PlayerPrefs::Open(const std::string& dataDir) {
  PrefsState& state = State();
  std::lock_guard lock(state.mutex);
  // The old store is saved and closed before another is opened, so its changes end up in its own
  // file.
  if (state.database.isOpen()) CloseLocked(state);

  std::error_code error;
  std::filesystem::create_directories(dataDir, error);
  // Not the end of Open: whether the store can be used is decided by opening the database.
  if (error) Debug::LogError("cannot create data folder " + dataDir + ": " + error.message(), "PlayerPrefs");

  const std::string path = (std::filesystem::path(dataDir) / kFileName).string();
  const PrefsDatabase::OpenResult opened = state.database.Open(path);
  if (opened == PrefsDatabase::OpenResult::Failed) {
    Debug::LogError("no preference store at " + path + "; preferences are kept in memory only",
                    "PlayerPrefs");
    // Values and pending marks stay as they are, so a later Open that succeeds still applies them.
    return false;
  }
  if (opened == PrefsDatabase::OpenResult::OpenedReadOnly) {
    Debug::LogError("preference store " + path + " cannot be written (" + state.database.readOnlyReason() +
                        "): its saved values are loaded, but nothing of this run will be saved",
                    "PlayerPrefs");
  }
  // The pending marks are kept after the merge, because the file does not hold those changes until
  // the next save.
  state.values = MergePending(state.database.LoadAll(), state);
  state.path = path;
  return true;
}

void PlayerPrefs::Close() {
  PrefsState& state = State();
  std::lock_guard lock(state.mutex);
  CloseLocked(state);
}

bool PlayerPrefs::isOpen() {
  PrefsState& state = State();
  std::lock_guard lock(state.mutex);
  return state.database.isOpen();
}

std::string PlayerPrefs::path() {
  PrefsState& state = State();
  std::lock_guard lock(state.mutex);
  return state.path;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
  SetValue(key, PrefValue(std::in_place_index<0>, value));
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
  SetValue(key, PrefValue(std::in_place_index<1>, value));
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  SetValue(key, PrefValue(std::in_place_index<2>, value));
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return GetValue<0>(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  return GetValue<1>(key, defaultValue);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return GetValue<2>(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) {
  PrefsState& state = State();
  std::lock_guard lock(state.mutex);
  return state.values.contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  PrefsState& state = State();
  std::lock_guard lock(state.mutex);
  // The key leaves values but joins changedKeys, the pair that MergePending reads as a deletion.
  if (state.values.erase(key) > 0) state.changedKeys.insert(key);
}

void PlayerPrefs::DeleteAll() {
  PrefsState& state = State();
  std::lock_guard lock(state.mutex);
  state.values.clear();
  // Earlier changes are covered by the full deletion; keys set from now on are marked anew and
  // survive it.
  state.changedKeys.clear();
  state.clearPending = true;
}

void PlayerPrefs::Save() {
  PrefsState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.commitDepth > 0) return;  // the open commit's end writes it
  SaveLocked(state);
}

// Commits nest: after two calls the first EndPrefsCommit only lowers the depth, and the second one
// writes.
void BeginPrefsCommit() {
  PrefsState& state = State();
  std::lock_guard lock(state.mutex);
  ++state.commitDepth;
}

void EndPrefsCommit() {
  PrefsState& state = State();
  std::lock_guard lock(state.mutex);
  // An end without an open commit does nothing. That also covers a Close in the middle of a
  // commit, which sets the depth back to 0.
  if (state.commitDepth > 0 && --state.commitDepth == 0) SaveLocked(state);
}

}  // namespace Engine
