#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Upper-casing by Unicode letter, for banners and titles in every language: accented and Cyrillic
// letters change as their language writes them ("ß" becomes "SS"), scripts without case pass as
// they are. UTF-8 in and out; a text that cannot be mapped comes back unchanged.
class CaseMapping {
 public:
  static std::string Upper(std::string_view text);
};

}  // namespace Engine
