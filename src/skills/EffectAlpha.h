#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/render/Material.h"

namespace Engine {
class GameObject;
class RenderComponent;
}

// Effect parts faded by the alpha of their colour alone ("_Color" unless another property is named),
// each keeping its own red, green and blue.
struct EffectAlpha {
  static std::vector<Engine::Ref<Engine::RenderComponent>> MeshRenderers(Engine::GameObject* effect);
  static void SetAlpha(const std::vector<Engine::Ref<Engine::RenderComponent>>& renderers, float alpha,
                       std::string_view property = Engine::Material::kColor);
};
