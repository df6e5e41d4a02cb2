#include "localization/tables/StringsFR.h"

#include "localization/StringsRecordBuilder.h"

// The spike mail has no item; every other piece shows its item's texts.
void StringsFR::LoadEquipmentTexts() {
  StringsRecordBuilder::TakeEquipmentTextsFromItems();
  EQUIPMENT_SPIKE_MAIL_NAME = "Armure à pointes";
  EQUIPMENT_SPIKE_MAIL_DESCRIPTION = "Quand votre arme ne suffit pas, enfilez cette armure pour gâcher encore plus la journée de l'ennemi";
}
