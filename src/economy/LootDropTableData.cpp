/*
 * Keeps a lookup by name over the drop tables and rebuilds it after a load or a JSON replacement.
 * The lookup points into m_table, so a change to that vector has to be followed by BuildLookup,
 * and pointers from GetContent must not be held across a replacement.
 */
#include "economy/LootDropTableData.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/engine/Reflector.h"

namespace Loot {

void LootDropTableData::Reflect(Engine::Reflector& r) { r.Field("m_table", m_table); }

void LootDropTableData::OnLoaded() {
  BuildLookup();
  AbsGameData::OnLoaded();
}

// A replacement that fails part-way leaves the tables as they were.
void LootDropTableData::FromJson(const std::string& json) {
  std::vector<LootDropTableId> kept = m_table;
  try {
    AbsGameData::FromJson(json);
  } catch (...) {
    m_table = std::move(kept);
    // Rebuilt before the rethrow, so the caller that catches the error finds a lookup that matches
    // the restored tables.
    BuildLookup();
    throw;
  }
  BuildLookup();
}

void LootDropTableData::BuildLookup() {
  m_tableDict.clear();
  for (LootDropTableId& table : m_table) {
    if (m_tableDict.contains(table.name)) {
      Engine::Debug::LogError("[LootDropTableData] duplicated drop table id. Contains [" + table.name +
                              "], trying to add [" + table.name + "];");
      // The first table of a name wins.
      continue;
    }
    m_tableDict.emplace(table.name, &table.content);
  }
}

LootDropTableContent* LootDropTableData::GetContent(const std::string& id) {
  const auto it = m_tableDict.find(id);
  return it == m_tableDict.end() ? nullptr : it->second;
}

}  // namespace Loot
