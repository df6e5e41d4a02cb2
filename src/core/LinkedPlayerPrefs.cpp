/*
 * Keeps a short list of strings in PlayerPrefs as numbered keys. No length is stored: the list
 * ends where the first key is missing, so readers and writers probe the keys in ascending order.
 */
#include "core/LinkedPlayerPrefs.h"

#include <cstdio>

#include "platform/base/Log.h"
#include "platform/storage/PlayerPrefs.h"

using Engine::PlayerPrefs;

// Index 7 of key "log" gives "log_007". Changing this format would cut off entries that are
// already stored.
std::string LinkedPlayerPrefs::EntryKey(const std::string& key, int index) {
  char digits[8];
  std::snprintf(digits, sizeof(digits), "%03d", index);
  return key + "_" + digits;
}

void LinkedPlayerPrefs::WarnEmpty(const std::string& key) {
  Engine::Debug::LogWarning("LinkedPlayerPrefs: key(" + key + ") don't have elements;");
}

std::vector<std::string> LinkedPlayerPrefs::GetString(const std::string& key) {
  std::vector<std::string> values;
  for (int i = 0; i < MAXELEMENTS && PlayerPrefs::HasKey(EntryKey(key, i)); ++i) {
    values.push_back(PlayerPrefs::GetString(EntryKey(key, i)));
  }
  if (values.empty()) WarnEmpty(key);
  return values;
}

void LinkedPlayerPrefs::AddString(const std::string& key, const std::string& value) {
  for (int i = 0; i < MAXELEMENTS; ++i) {
    if (!PlayerPrefs::HasKey(EntryKey(key, i))) {
      PlayerPrefs::SetString(EntryKey(key, i), value);
      return;
    }
  }
  // All slots are taken, so each entry moves down one: _001 into _000, up to _009 into _008. Going
  // upwards copies each entry before it is overwritten, and the new value then takes _009.
  for (int p = 0; p < MAXELEMENTS - 1; ++p) {
    if (!PlayerPrefs::HasKey(EntryKey(key, p)) || !PlayerPrefs::HasKey(EntryKey(key, p + 1))) {
      if (p == 0) WarnEmpty(key);
      break;
    }
    PlayerPrefs::SetString(EntryKey(key, p), PlayerPrefs::GetString(EntryKey(key, p + 1)));
  }
  PlayerPrefs::SetString(EntryKey(key, MAXELEMENTS - 1), value);
}

// Tries all ten slots instead of stopping at the first gap, so entries stored beyond a gap go too.
void LinkedPlayerPrefs::DeleteKey(const std::string& key) {
  for (int i = 0; i < MAXELEMENTS; ++i) PlayerPrefs::DeleteKey(EntryKey(key, i));
}

std::string LinkedPlayerPrefs::ToString(const std::string& key) {
  const std::vector<std::string> values = GetString(key);
  std::string text = "LinkedPlayerPrefs(" + key + ") {";
  for (size_t i = 0; i < values.size(); ++i) {
    text += " " + values[i];
    if (i + 1 < static_cast<size_t>(MAXELEMENTS)) text += ",";
  }
  return text + " }";
}
