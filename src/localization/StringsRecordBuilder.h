#pragma once

#include "localization/Strings.h"

// Builds the map, item and equipment containers from the fields as they stand, with the fixed value
// fragments every language shares. A table calls each builder after it has set the fields it reads.
class StringsRecordBuilder : public Strings {
 public:
  static void BuildMapDescriptions();        // 42 records: quick match, tutorial, maps 01 to 40
  static void BuildItemDescriptionsV2();     // 24 records, keys 1, 2 and 4 to 25
  static void BuildItemDescriptions();       // 54 records; 0 to 9 with five level texts
  static void BuildEquipmentDescriptions();  // 21 records

 private:
  static ItemStrings SingleTextItem(int index);
  static ItemStrings FiveLevelItem(int index);
};
