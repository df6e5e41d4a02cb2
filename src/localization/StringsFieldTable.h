#pragma once

#include <string_view>
#include <vector>

#include "localization/Text.h"

// The field descriptor of Strings: every public field by its exact name, with write access to the text
// fields. Strings::Get and the Persian shaping pass walk it.
struct StringsField {
  std::string_view name;
  Text* text;                 // null for fields that are not texts
  std::string_view kindName;  // "Text", or the kind of a stat array or container
};

class StringsFieldTable {
 public:
  static const std::vector<StringsField>& fields();
  static const StringsField* Find(std::string_view name);
};
