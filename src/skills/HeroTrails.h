#pragma once

#include <vector>

#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class TrailRenderer;
}

// The trail renderers of a hero's weapons, switched on for a swing or a leap.
namespace HeroTrails {
std::vector<Engine::Ref<Engine::TrailRenderer>> Find(Engine::GameObject* hero);
void Enable(const std::vector<Engine::Ref<Engine::TrailRenderer>>& trails, bool enabled);
}  // namespace HeroTrails
