/*
 * Gathers the trail renderers below a hero once, so that they can be switched together later
 * without a new search.
 */
#include "skills/HeroTrails.h"

#include "platform/engine/GameObject.h"
#include "platform/rendering/TrailRenderer.h"

namespace HeroTrails {

std::vector<Engine::Ref<Engine::TrailRenderer>> Find(Engine::GameObject* hero) {
  std::vector<Engine::Ref<Engine::TrailRenderer>> found;
  if (!hero) return found;
  for (auto* trail : hero->GetComponentsInChildren<Engine::TrailRenderer>(true)) found.push_back(trail);
  return found;
}

void Enable(const std::vector<Engine::Ref<Engine::TrailRenderer>>& trails, bool enabled) {
  for (const auto& trail : trails) {
    // The list may outlive a trail, so an entry can be null by now.
    if (trail) trail->SetEnabled(enabled);
  }
}

}  // namespace HeroTrails
