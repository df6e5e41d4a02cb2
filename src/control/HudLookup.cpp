/*
 * Resolves a HUD object's name or slash-separated path to its transform.
 */
#include "control/HudLookup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace HudLookup {

Engine::Transform* Find(const std::string& path, Engine::Transform* under) {
  if (under) return under->Find(path);
  const size_t slash = path.find('/');
  // Without a slash, substr(0, npos) is the whole string, so a plain name is searched for as it
  // stands.
  Engine::GameObject* first = Engine::GameObject::Find(path.substr(0, slash));
  if (!first) return nullptr;
  return slash == std::string::npos ? first->transform() : first->transform()->Find(path.substr(slash + 1));
}

}  // namespace HudLookup
