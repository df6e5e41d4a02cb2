#pragma once

#include <memory>
#include <string>

#include "platform/base/JsonFwd.h"

namespace Engine {

// Scene files and object descriptions, parsed once per process: each match loads its scene and its
// templates afresh, and a file read again is parsed again only when its text differs from the text
// kept with the parse. A text that is not JSON is not kept, so it is refused (and logged) each time.
class ParsedFiles {
 public:
  // The document of `text`, read from `path`; discarded when the text is not JSON.
  static std::shared_ptr<const Json> Parse(const std::string& path, std::string text);
  // Lets the kept parses go (memory only: a kept parse is never used for another text).
  static void Forget();
};

}  // namespace Engine
