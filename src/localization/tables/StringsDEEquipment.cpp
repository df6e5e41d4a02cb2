#include "localization/tables/StringsDE.h"

#include "localization/StringsRecordBuilder.h"

// The spike mail has no item; every other piece shows its item's texts.
void StringsDE::LoadEquipmentTexts() {
  StringsRecordBuilder::TakeEquipmentTextsFromItems();
  EQUIPMENT_SPIKE_MAIL_NAME = "Stachelrüstung";
  EQUIPMENT_SPIKE_MAIL_DESCRIPTION = "Wenn deine Waffe nicht reicht, schnall dir diese Rüstung um und verdirb deinem Feind den Tag noch mehr.";
}
