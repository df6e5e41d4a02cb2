#pragma once

#include <cstdio>
#include <string>

#include "platform/text/CaseMapping.h"

// How the networked mode writes its texts.
namespace NetText {

// Names and messages in upper case, as the HUD's older labels show them: by letter, in every language.
inline std::string Upper(const std::string& text) { return Engine::CaseMapping::Upper(text); }

// A float in its shortest usual form: whole numbers without a point, others with up to seven
// significant digits ("300", "12.5").
inline std::string Float(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

}  // namespace NetText
