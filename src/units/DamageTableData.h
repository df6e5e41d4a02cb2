#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "config/CharacterSynergy.h"
#include "units/DataTableAsset.h"

// Hero-versus-hero damage factors by (dealer role, receiver role), read once per process from the
// table "damageTable" of a data-table asset. Pairs the table lacks count as 1.
class DamageTableData {
 public:
  static constexpr const char* TABLE_NAME = "damageTable";

  // The first call wins; later calls change nothing, even with another asset.
  static void Init(std::shared_ptr<DataTableAsset> asset);
  static float GetModifier(CharacterSynergy dealer, CharacterSynergy receiver);
  static std::string UppercaseFirst(const std::string& text);
  static bool initialized() { return m_instance != nullptr; }
  // Tests only: forget the table.
  static void ResetForTests() { m_instance.reset(); }

 private:
  void OnLoaded();

  static inline std::unique_ptr<DamageTableData> m_instance;
  std::shared_ptr<DataTableAsset> m_object;
  std::map<std::pair<CharacterSynergy, CharacterSynergy>, float> m_damageTable;
};
