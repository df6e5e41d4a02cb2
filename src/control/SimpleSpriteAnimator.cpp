#include "control/SimpleSpriteAnimator.h"

#include "platform/engine/GameObject.h"
#include "platform/rendering/RenderComponent.h"

void SimpleSpriteAnimator::Activate() { ShowRenderer(true); }

void SimpleSpriteAnimator::Deactivate() { ShowRenderer(false); }

void SimpleSpriteAnimator::ShowRenderer(bool shown) {
  if (auto* renderer = GetComponent<Engine::RenderComponent>()) renderer->SetEnabled(shown);
}
