/*
 * Collects an effect's renderers once so that later fades can rewrite their alpha without
 * searching the hierarchy again.
 */
#include "skills/EffectAlpha.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/rendering/RenderComponent.h"

std::vector<Engine::Ref<Engine::RenderComponent>> EffectAlpha::MeshRenderers(Engine::GameObject* effect) {
  std::vector<Engine::Ref<Engine::RenderComponent>> renderers;
  if (!effect) return renderers;
  // Passing true takes in parts that are switched off at the time, so they fade too once shown.
  for (auto* renderer : effect->GetComponentsInChildren<Engine::RenderComponent>(true)) renderers.emplace_back(renderer);
  return renderers;
}

void EffectAlpha::SetAlpha(const std::vector<Engine::Ref<Engine::RenderComponent>>& renderers, float alpha,
                           std::string_view property) {
  for (const auto& renderer : renderers) {
    // A collected renderer may be gone by the time of a fade, so each reference is tested before
    // use.
    Engine::Material* material = renderer ? renderer->material() : nullptr;
    if (!material) continue;
    Engine::Color color = material->GetColor(property);
    color.a = alpha;
    material->SetColor(property, color);
  }
}
