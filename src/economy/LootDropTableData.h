#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/AbsGameData.h"
#include "economy/LootDropTableContent.h"

namespace Loot {

// The named drop tables (the golden chest's). Configuration may replace the whole asset from
// JSON; the name lookup is built again then, so later lookups answer from the replacement.
class LootDropTableData : public Vantiry::AbsGameData {
 public:
  static constexpr const char* kClassName = "LootDropTableData";

  std::vector<LootDropTableId> m_table;

  void Reflect(Engine::Reflector& reflector) override;
  void OnLoaded() override;
  void FromJson(const std::string& json) override;

  bool Contains(const std::string& id) const { return m_tableDict.contains(id); }
  LootDropTableContent* GetContent(const std::string& id);

 private:
  void BuildLookup();
  std::map<std::string, LootDropTableContent*> m_tableDict;
};

}  // namespace Loot
