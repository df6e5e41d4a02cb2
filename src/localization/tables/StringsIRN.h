#pragma once

#include "localization/Strings.h"

// The Persian table, loaded in two steps around the shaping of every text field: LoadLanguage writes the
// texts in reading order with the chest and arena names, ResetArrays builds the stat arrays, the records
// and the hero records from the shaped fields.
class StringsIRN : public Strings {
 public:
  StringsIRN() = default;
  static void LoadLanguage();
  static void ResetArrays();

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
