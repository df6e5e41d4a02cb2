// The server clock's HTTP "Date" header, and the saved timer stamps (ISO 8601 text).
#include <string>

#include "FuzzInput.h"
#include "core/DateTime.h"
#include "core/HttpDate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = FuzzText(data, size);
  (void)Vantiry::HttpDate::Parse(text);
  (void)Vantiry::HttpDate::Parse(text, 2026);
  (void)Vantiry::DateTime::ParseIso8601(text);
  return 0;
}
