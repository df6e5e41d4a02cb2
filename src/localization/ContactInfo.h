#pragma once

#include <string>
#include <string_view>

#include "localization/Text.h"

// The game's addresses and the charity of the donation popup, which every language table writes at the
// end of the same texts. They are configuration: content/settings/contacts.json, read on first use. A
// missing or broken file is logged and leaves the texts without the address.
class ContactInfo {
 public:
  struct Values {
    std::string website;
    std::string forum;
    std::string supportEmail;
    std::string charityName;
    std::string charityWebsite;
  };

  static const Values& values();
  static void Reload();  // reads the file again (tests, a changed content folder)

  // The text followed by a blank and the web address.
  static Text WithWebsite(std::string_view text);
  // The text followed by the forum address in brackets.
  static Text WithForum(std::string_view text);
  // The text followed at once by the forum address in square brackets.
  static Text WithForumInSquareBrackets(std::string_view text);
  // The text followed by the support address in orange, to the end of the text.
  static Text WithSupportEmail(std::string_view text);
  // The text followed by the charity's name and its address, light blue and underlined.
  static Text WithCharity(std::string_view text);

  static constexpr const char* kFile = "settings/contacts.json";
};
