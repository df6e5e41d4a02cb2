#pragma once

#include "localization/Strings.h"

// The Korean table. Constructing one changes nothing: every text lives in the store's static fields.
class StringsKR : public Strings {
 public:
  StringsKR() = default;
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
