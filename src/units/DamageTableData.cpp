/*
 * Holds damage factors by dealer and receiver role, filled once from a data asset. Init creates
 * the single instance and starts the load, OnLoaded fills the table, and GetModifier answers 1 for
 * whatever is not there.
 */
#include "units/DamageTableData.h"

#include <cctype>

#include "platform/engine/EnumNames.h"

namespace {

bool ParseRole(const std::string& name, CharacterSynergy& out) {
  for (const auto& [roleName, role] : Engine::EnumNames<CharacterSynergy>::values) {
    if (roleName == name) return out = role, true;
  }
  return false;
}

}  // namespace

void DamageTableData::Init(std::shared_ptr<DataTableAsset> asset) {
  // Only the first call counts, even one with a null asset, which leaves an empty table.
  if (m_instance) return;
  m_instance.reset(new DamageTableData());
  if (!asset) return;
  m_instance->m_object = std::move(asset);
  DamageTableData* self = m_instance.get();
  // Registered before LoadData, so a load that finishes within the call is still heard.
  m_instance->m_object->AddLoadedListener([self] { self->OnLoaded(); });
  m_instance->m_object->LoadData();
}

void DamageTableData::OnLoaded() {
  if (!m_object) return;
  // Moving the asset out keeps it alive until this method ends and makes a repeated call return
  // above.
  const auto asset = std::move(m_object);
  asset->ClearLoadedListeners();
  const auto* rows = asset->Table(TABLE_NAME);
  if (!rows) return;
  for (const auto& row : *rows) {
    for (const auto& [column, value] : row.cells) {
      if (column.empty() || row.name.empty()) continue;
      const auto factor = asset->GetFloat(TABLE_NAME, row.name, column);
      if (!factor) continue;
      CharacterSynergy dealer, receiver;
      // Rows are dealers and columns receivers. Cells with an unknown role or no readable number
      // are skipped and so count as 1.
      if (!ParseRole(UppercaseFirst(row.name), dealer) || !ParseRole(UppercaseFirst(column), receiver)) continue;
      m_damageTable[{dealer, receiver}] = *factor;
    }
  }
}

float DamageTableData::GetModifier(CharacterSynergy dealer, CharacterSynergy receiver) {
  if (!m_instance) return 1.0f;
  const auto it = m_instance->m_damageTable.find({dealer, receiver});
  return it == m_instance->m_damageTable.end() ? 1.0f : it->second;
}

// Brings table text to the form compared in ParseRole: "tANK" becomes "Tank".
std::string DamageTableData::UppercaseFirst(const std::string& text) {
  if (text.empty()) return {};
  std::string result = text;
  result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
  for (size_t i = 1; i < result.size(); ++i) {
    result[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(result[i])));
  }
  return result;
}
