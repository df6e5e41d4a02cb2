#include "localization/tables/StringsKR.h"

#include "localization/StringsRecordBuilder.h"

// The equipment pieces show their items' texts; the spike mail, which has no item, keeps the Portuguese
// texts the Korean table shares with the Japanese one for it.
void StringsKR::LoadEquipmentTexts() {
  StringsRecordBuilder::TakeEquipmentTextsFromItems();
  EQUIPMENT_SPIKE_MAIL_NAME = "Armadura de Espinhos";
  EQUIPMENT_SPIKE_MAIL_DESCRIPTION = "Quando sua arma não é mais suficiente, você pode vestir isso e piorar o dia dos seus inimigos";
}
