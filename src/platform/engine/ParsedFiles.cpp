#include "platform/engine/ParsedFiles.h"

#include <unordered_map>
#include <utility>

#include "platform/base/Json.h"

namespace Engine {
namespace {

struct KeptParse {
  std::string text;
  std::shared_ptr<const Json> document;
};

std::unordered_map<std::string, KeptParse>& Kept() {
  // kept by design across resets: a parse is used again only for the very text it came from
  static std::unordered_map<std::string, KeptParse> kept;
  return kept;
}

}  // namespace

std::shared_ptr<const Json> ParsedFiles::Parse(const std::string& path, std::string text) {
  auto& kept = Kept();
  const auto found = kept.find(path);
  if (found != kept.end() && found->second.text == text) return found->second.document;
  auto document = std::make_shared<const Json>(ParseJson(text, path));
  if (document->is_discarded()) {
    if (found != kept.end()) kept.erase(found);
    return document;
  }
  kept[path] = {std::move(text), document};
  return document;
}

void ParsedFiles::Forget() { Kept().clear(); }

}  // namespace Engine
