#include "platform/text/CaseMapping.h"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/stringpiece.h>

namespace Engine {

std::string CaseMapping::Upper(std::string_view text) {
  std::string upper;
  upper.reserve(text.size());
  icu::StringByteSink<std::string> sink(&upper);
  UErrorCode status = U_ZERO_ERROR;
  // The root locale: the game's languages need none of the special rules (Turkish, Lithuanian).
  icu::CaseMap::utf8ToUpper("", 0, icu::StringPiece(text.data(), static_cast<int32_t>(text.size())), sink,
                            nullptr, status);
  return U_SUCCESS(status) ? upper : std::string(text);
}

}  // namespace Engine
