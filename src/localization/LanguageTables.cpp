/*
 * Maps each language to the functions that fill the text store for it. The entries sit in one
 * array indexed by the enum's number, built from the defaults on first use; Register replaces an
 * entry and Reset copies the defaults back. An entry without a load counts as no table, and the
 * loader then falls back to English.
 */
#include "localization/LanguageTables.h"

#include <array>

#include "localization/tables/StringsCN.h"
#include "localization/tables/StringsDE.h"
#include "localization/tables/StringsEN.h"
#include "localization/tables/StringsES.h"
#include "localization/tables/StringsFR.h"
#include "localization/tables/StringsIRN.h"
#include "localization/tables/StringsJP.h"
#include "localization/tables/StringsKR.h"
#include "localization/tables/StringsPT.h"
#include "localization/tables/StringsRU.h"

namespace {

// Each entry is placed by its enum number, so the order of these lines does not matter.
std::array<LanguageTable, kLanguageCount> DefaultTables() {
  std::array<LanguageTable, kLanguageCount> all{};
  all[static_cast<int>(Language::ENGLISH)] = LanguageTables::English();
  all[static_cast<int>(Language::PTBR)] = {&StringsPT::LoadLanguage, nullptr};
  all[static_cast<int>(Language::RUSSIAN)] = {&StringsRU::LoadLanguage, nullptr};
  all[static_cast<int>(Language::CHINESE)] = {&StringsCN::LoadLanguage, nullptr};
  all[static_cast<int>(Language::SPANISH)] = {&StringsES::LoadLanguage, nullptr};
  all[static_cast<int>(Language::FRENCH)] = {&StringsFR::LoadLanguage, nullptr};
  all[static_cast<int>(Language::JAPANESE)] = {&StringsJP::LoadLanguage, nullptr};
  all[static_cast<int>(Language::KOREAN)] = {&StringsKR::LoadLanguage, nullptr};
  all[static_cast<int>(Language::GERMAN)] = {&StringsDE::LoadLanguage, nullptr};
  // Persian alone has a second step, because its records must be built again once shaping has
  // changed the fields.
  all[static_cast<int>(Language::PERSIAN)] = {&StringsIRN::LoadLanguage, &StringsIRN::ResetArrays};
  return all;
}

std::array<LanguageTable, kLanguageCount>& Tables() {
  static std::array<LanguageTable, kLanguageCount> tables = DefaultTables();
  return tables;
}

}  // namespace

const LanguageTable& LanguageTables::English() {
  static const LanguageTable english{&StringsEN::LoadLanguage, nullptr};
  return english;
}

// The number is used directly as an index, so it must be 0 to 9. The pointer leads into the shared
// array, so a later Register or Reset changes what it shows.
const LanguageTable* LanguageTables::Find(Language language) {
  const LanguageTable& table = Tables()[static_cast<int>(language)];
  return table.load ? &table : nullptr;
}

void LanguageTables::Register(Language language, LanguageTable table) {
  // English cannot be removed: an entry without a load is replaced by its own table, so Find keeps
  // returning one for it.
  if (language == Language::ENGLISH && !table.load) table = English();
  Tables()[static_cast<int>(language)] = table;
}

void LanguageTables::Reset() { Tables() = DefaultTables(); }
