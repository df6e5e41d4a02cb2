#pragma once

#include "localization/Strings.h"

// The English table, the reference every other table follows.
class StringsEN : public Strings {
 public:
  static void LoadLanguage();
  // Also the base of the tables that keep most item and equipment texts in English: they load these,
  // then set their own.
  static void LoadItemTexts();
  static void LoadEquipmentTexts();

 private:
  static void LoadIdentity();
  static void LoadGeneralTexts();
  static void LoadStatNames();
  static void LoadSkillTexts();
  static void LoadHeroTexts();
  static void LoadMatchTexts();
  static void LoadMapTexts();
  static void LoadMenuTexts();
};
