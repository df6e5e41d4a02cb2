#pragma once

#include <string>
#include <vector>

namespace Vantiry {

// The web endpoints the server clock asks, from content/settings/server-time.json
// ({"endpoints": ["https://...", ...]}). A missing or broken file is reported and the
// built-in endpoints are used.
class ServerTimeSettings {
 public:
  static const std::vector<std::string>& endpoints();
  static std::vector<std::string> BuiltInEndpoints();
  // Reads the file again on next use (after the content folder changed).
  static void Reload();
};

}  // namespace Vantiry
