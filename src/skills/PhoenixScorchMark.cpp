/*
 * Writes one half-grey colour with the given alpha to the renderers' materials, skipping renderers
 * that have none.
 */
#include "skills/PhoenixScorchMark.h"

#include "platform/engine/GameObject.h"
#include "platform/rendering/RenderComponent.h"

void PhoenixScorchMark::UpdateAlpha(float alpha) {
  for (auto* renderer : gameObject()->GetComponentsInChildren<Engine::RenderComponent>(true)) {
    if (Engine::Material* material = renderer->material()) material->SetColor({0.5f, 0.5f, 0.5f, alpha});
  }
}
