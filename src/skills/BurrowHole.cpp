/*
 * Drives the hole's clip, parent, scale and tint around one use. FindHole comes first and stores
 * the parent and scale that the other calls restore; without a hole they do nothing.
 */
#include "skills/BurrowHole.h"

#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "skills/EffectKit.h"

void BurrowHole::FindHole(Engine::Transform* heroRoot) {
  Engine::Transform* found = heroRoot ? heroRoot->Find("Graphics/burrow_hole") : nullptr;
  hole = found ? found->GetComponent<Engine::Animation>() : nullptr;
  if (!hole) return;
  holeRenderer = hole->GetComponent<Engine::RenderComponent>();
  holeParent = hole->transform()->parent();
  // Read while the hole has its normal size: after PutHoleBack this would store zero, and OpenHole
  // could no longer show it.
  holeScale = hole->transform()->localScale();
  if (Engine::AnimationState* in = hole->GetState("burrow_in")) in->speed = 2;
}

void BurrowHole::OpenHole(const char* clip) const {
  if (!hole) return;
  hole->transform()->SetLocalScale(holeScale);  // the clip grows it from nothing where it scales
  if (holeRenderer) holeRenderer->SetEnabled(true);
  hole->Play(clip);
}

void BurrowHole::LeaveHoleBehind() const {
  if (hole) hole->transform()->SetParent(nullptr);
}

void BurrowHole::TintHole(float alpha, std::string_view property) const {
  if (hole) EffectKit::Tint(hole->gameObject(), alpha, property);
}

void BurrowHole::PutHoleBack(std::string_view property) const {
  if (!hole) return;
  hole->transform()->SetLocalScale({});
  hole->transform()->SetParent(holeParent.get());
  // Set after the parent, because it is relative to it.
  hole->transform()->SetLocalPosition({0, 0.01f, 0});
  TintHole(1, property);
}
