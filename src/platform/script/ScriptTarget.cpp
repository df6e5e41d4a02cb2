/*
 * Looks up the active object a script names, by matching a slash-separated path against the object
 * and its parents. The text is cut into names, the objects are searched for the last name, and
 * each hit is checked upwards through its transforms; the first full match wins.
 */
#include "platform/script/ScriptTarget.h"

#include <vector>

#include "platform/base/Json.h"
#include "platform/engine/Transform.h"

namespace Engine {

namespace {

std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    parts.push_back(path.substr(0, slash));
    // The last name has no slash behind it. "A/B" gives A and B, and "A/" gives just A, as nothing
    // is left after the slash.
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

// Whether the object's parents, nearest first, carry the path's names before its last one.
bool EndsWithPath(GameObject* object, const std::vector<std::string_view>& parts, bool fromTop) {
  Transform* at = object->transform();
  for (size_t i = parts.size(); i-- > 0;) {
    if (at == nullptr || at->gameObject()->name() != parts[i]) return false;
    at = at->parent();
  }
  // With a leading slash the walk must have run out of parents: "/A/B" refuses a B whose A has a
  // parent itself.
  return !fromTop || at == nullptr;
}

}  // namespace

GameObject* FindScriptTarget(std::string_view nameOrPath) {
  const bool fromTop = !nameOrPath.empty() && nameOrPath.front() == '/';
  if (fromTop) nameOrPath.remove_prefix(1);
  const std::vector<std::string_view> parts = Split(nameOrPath);
  if (parts.empty()) return nullptr;
  for (GameObject* object : GameObject::AllObjects(false)) {
    if (object->name() == parts.back() && EndsWithPath(object, parts, fromTop)) return object;
  }
  return nullptr;
}

std::optional<std::string> ReadTargetName(const Json& entry, const std::string& key, std::string& error) {
  const Json& value = entry.at(key);
  if (value.is_string() && !value.get<std::string>().empty()) return value.get<std::string>();
  error = "\"" + key + "\" names an object";
  return std::nullopt;
}

}  // namespace Engine
