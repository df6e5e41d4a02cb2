/*
 * Declares the loaders of the Japanese texts. All are static, so no object is needed, and
 * LoadLanguage is the one entry open to callers.
 */
#pragma once

#include "localization/Strings.h"

// The Japanese table.
class StringsJP : public Strings {
 public:
  static void LoadLanguage();

 private:
  static void LoadIdentity();
  static void LoadGeneralTexts();
  static void LoadStatNames();
  static void LoadSkillTexts();
  static void LoadHeroTexts();
  static void LoadMatchTexts();
  static void LoadMapTexts();
  static void LoadItemTexts();
  static void LoadEquipmentTexts();
  static void LoadMenuTexts();
  static void LoadPopupTexts();
};
