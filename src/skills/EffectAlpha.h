#pragma once

#include <vector>

#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class RenderComponent;
}

// Effect parts faded by the alpha of their colour alone, each keeping its own red, green and blue.
struct EffectAlpha {
  static std::vector<Engine::Ref<Engine::RenderComponent>> MeshRenderers(Engine::GameObject* effect);
  static void SetAlpha(const std::vector<Engine::Ref<Engine::RenderComponent>>& renderers, float alpha);
};
