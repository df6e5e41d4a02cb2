#include "localization/tables/StringsEN.h"
#include "localization/tables/StringsRU.h"

// The equipment pieces keep their English names and texts; the Staff of Fire keeps the longer text the
// Russian table has always shown.
void StringsRU::LoadEquipmentTexts() {
  StringsEN::LoadEquipmentTexts();
  EQUIPMENT_STAFF_OF_FIRE_DESCRIPTION = "These Staves allow a Hero to cast Skills more often, and are also themselves capable of throwing potent fireballs";
}
