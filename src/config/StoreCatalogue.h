#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/Constants.h"

// The store catalogue file: XML whose first node is the root, each child of the root one item with
// an `ID` attribute. Read by the crystal tab, the older store rows and the in-match store.
struct StoreCatalogue {
  static constexpr const char* kConversionId = "conversion";

  struct Item {
    std::string id;  // the `ID` attribute; empty when absent
    // DESCRIPTION's children: element names and their texts, in file order.
    std::vector<std::string> descriptionLanguages;
    std::vector<std::string> descriptions;
    std::optional<std::string> image;  // IMAGES/DEFAULT, the last one when several
    std::optional<int> crystalCost;
    std::optional<int> goldAmount;

    bool isConversion() const { return id == kConversionId; }
    // The description for a language, from its element (BR, RU, CN, FR, ES, JP or DEFAULT).
    std::optional<std::string> Description(Constants::LANGUAGES language) const;
  };

  std::vector<Item> items;

  // The items in file order. A document that does not parse is logged with `source` and the
  // reason, and gives no items; so does one whose first node is not an element (a declaration or
  // a comment before the root takes the root's place). Unreadable numbers are logged and left out.
  static StoreCatalogue Read(std::string_view text, const std::string& source);
  static const char* LanguageElement(Constants::LANGUAGES language);
};
