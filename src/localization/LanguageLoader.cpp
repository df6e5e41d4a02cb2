/*
 * Holds the active language and the replaceable hooks in one process-wide state, and fills the
 * text store from a language's table. A switch clears the saved flags, sets the language, runs the
 * table, saves the new flag and then calls the font hook. The language has to be set before the
 * table runs, because the default Persian shaper returns texts unchanged under another active
 * language. For Persian the loaded fields are shaped in place, and the records are then built
 * again from them.
 */
#include "localization/LanguageLoader.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "localization/FontManager.h"
#include "localization/LanguageTables.h"
#include "localization/Strings.h"
#include "localization/StringsFieldTable.h"
#include "platform/base/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/text/ArabicShaper.h"
#include "platform/text/Utf8.h"

namespace {

constexpr std::string_view kContext = "LanguageLoader";
constexpr std::string_view kProfilePrefix = "Profile00";

// A shaped text holds presentation forms and no base letters (digits and Arabic punctuation stay as they
// are); shaping it again would reverse its lines back, so the pass leaves such a text alone.
bool InDisplayForm(std::string_view text) {
  // One base letter is enough for false, even beside presentation forms. A text with neither, such
  // as "123" or an empty one, also gives false and goes to the shaper.
  bool presentationForms = false;
  for (const char32_t c : Engine::Utf8::Decode(text)) {
    // U+0628 falls in the first range and counts as a base letter, while its initial form U+FE91
    // matches the presentation test below. The Arabic digits from U+0660 to U+0669 lie between the
    // first two ranges and match neither test.
    const bool letter = (c >= 0x0620 && c <= 0x064A) || (c >= 0x066E && c <= 0x06D3) || c == 0x06D5 ||
                        (c >= 0x06EE && c <= 0x06EF) || (c >= 0x06FA && c <= 0x06FC) || c == 0x06FF;
    if (letter) return false;
    if ((c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC)) presentationForms = true;
  }
  return presentationForms;
}

// The shaper changes a text only while Persian is the active language.
std::string ShapeWhilePersian(std::string_view text) {
  if (LanguageLoader::language() != Language::PERSIAN) return std::string(text);
  return Engine::ArabicShaper::Shape(text);
}

// The initial values double as the defaults: ResetHooks builds a fresh instance and copies its
// hooks back.
struct LoaderState {
  Language language = Language::ENGLISH;
  LanguageLoader::Shaper persianShaper = &ShapeWhilePersian;
  std::function<void()> switchFonts = &FontManager::SwitchFontsForCurrentLanguage;
  std::function<void(Language)> onLanguageSet;
  bool debugOutput = false;
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
LoaderState& State() {
  static LoaderState state;
  return state;
}

// As the debug log lists things: "{ [0]a, [1]b }".
std::string ListForLog(const std::vector<std::string_view>& items) {
  std::string text = "{";
  for (std::size_t i = 0; i < items.size(); ++i) {
    text += " [" + std::to_string(i) + "]";
    text += items[i];
    // The comma follows each item but the last; an empty list gives "{ }".
    if (i + 1 < items.size()) text += ",";
  }
  return text + " }";
}

}  // namespace

Language LanguageLoader::language() { return State().language; }
// Stores the language and tells the listener, nothing more: no table is loaded and no flag is
// saved here.
void LanguageLoader::SetLanguage(Language language) {
  State().language = language;
  if (State().onLanguageSet) State().onLanguageSet(language);
}

void LanguageLoader::SetLanguageListener(std::function<void(Language)> listener) {
  State().onLanguageSet = std::move(listener);
  if (State().onLanguageSet) State().onLanguageSet(State().language);
}

std::string LanguageLoader::ProfileKey(std::string_view key) {
  std::string full(kProfilePrefix);
  full += key;
  return full;
}

void LanguageLoader::SaveFlag(std::string_view key, int value) {
  Engine::PlayerPrefs::SetInt(ProfileKey(key), value);
  Engine::PlayerPrefs::Save();
}

void LanguageLoader::SwitchLanguage(Language language) {
  // The loader takes the first flag that is 1, so an old ENGLISH flag left standing would win over
  // a new GERMAN one. The zeros are set without a save of their own; the one inside SaveFlag comes
  // after them and the new 1.
  for (const LanguageInfo& info : kLanguagesInFlagOrder)
    Engine::PlayerPrefs::SetInt(ProfileKey(info.flagKey), 0);
  SetLanguage(language);
  RunTable(language, false);
  SaveFlag(InfoOf(language).flagKey, 1);
  SwitchFonts();
}

void LanguageLoader::RunTable(Language language, bool debugOutput) {
  const LanguageTable* table = LanguageTables::Find(language);
  // The fallback fills English texts and returns before the shaping. The active language stays as
  // the caller set it.
  if (!table) {
    Engine::Debug::LogWarning("no text table for " + std::string(InfoOf(language).name) + ": loading English",
                              kContext);
    LanguageTables::English().load();
    return;
  }
  table->load();
  if (language == Language::PERSIAN) ShapePersianTexts(debugOutput);
}

// Shapes every text field for right-to-left display, then rebuilds the records from the shaped fields.
void LanguageLoader::ShapePersianTexts(bool debugOutput) {
  const Shaper& shaper = State().persianShaper;
  // An empty shaper does not end the pass: the fields are still counted and the records still
  // rebuilt.
  if (!shaper) Engine::Debug::LogWarning("no Persian shaper set: the Persian texts stay unshaped", kContext);

  int textFields = 0;
  int otherFields = 0;
  std::vector<std::string_view> otherKinds;
  for (const StringsField& field : StringsFieldTable::fields()) {
    // Fields that hold no text are only counted for the log, with each kind listed once in the
    // order first met.
    if (!field.text) {
      ++otherFields;
      if (std::find(otherKinds.begin(), otherKinds.end(), field.kindName) == otherKinds.end()) {
        otherKinds.push_back(field.kindName);
      }
      continue;
    }
    // A null field is neither shaped nor counted in either total.
    if (field.text->isNull()) continue;
    ++textFields;
    if (shaper && !InDisplayForm(field.text->str())) *field.text = Text(shaper(field.text->str()));
  }
  if (debugOutput) {
    Engine::Debug::Log("persians strings: " + std::to_string(textFields) +
                           " others: " + std::to_string(otherFields) + "\n" + ListForLog(otherKinds),
                       kContext);
    Engine::Debug::Log(Engine::ArabicShaper::DescribeFormsTable(), kContext);
  }

  // The table's second step builds the records and the hero records from the shaped fields.
  const LanguageTable* table = LanguageTables::Find(Language::PERSIAN);
  // A registered Persian table may lack the second step; then only the hero records are rebuilt.
  if (table && table->resetArrays) {
    table->resetArrays();
  } else {
    Strings::SetHeroStrings();
  }
}

void LanguageLoader::SetPersianShaper(Shaper shaper) { State().persianShaper = std::move(shaper); }
void LanguageLoader::SetFontSwitch(std::function<void()> switchFonts) {
  State().switchFonts = std::move(switchFonts);
}
// Puts back the hooks only; the active language and the debug setting keep their values.
void LanguageLoader::ResetHooks() {
  const LoaderState defaults;
  State().persianShaper = defaults.persianShaper;
  State().switchFonts = defaults.switchFonts;
  State().onLanguageSet = nullptr;
}
void LanguageLoader::SetDebugOutput(bool enabled) { State().debugOutput = enabled; }
bool LanguageLoader::debugOutput() { return State().debugOutput; }
void LanguageLoader::SwitchFonts() {
  // An empty hook means the fonts are left alone.
  if (State().switchFonts) State().switchFonts();
}
