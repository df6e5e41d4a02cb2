#pragma once

#include "localization/Language.h"

// One language table: its load and, for the Persian table, the rebuild of its records after shaping.
struct LanguageTable {
  void (*load)() = nullptr;
  void (*resetArrays)() = nullptr;
};

// The tables the game has, by language. English is always there; every other table registers itself
// here when it is added, and a language without a table loads English.
class LanguageTables {
 public:
  static const LanguageTable* Find(Language language);
  static const LanguageTable& English();
  // A table with no load removes the language's table.
  static void Register(Language language, LanguageTable table);
  // Every language back to its own table.
  static void Reset();
};
