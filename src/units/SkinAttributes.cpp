/*
 * InitSkin settles which renderers and which material the skin uses, applies them, destroys the
 * listed objects and may buff a target. SwitchMaterial and renderers() work on the list InitSkin
 * may have filled, so they follow it.
 */
#include "units/SkinAttributes.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/rendering/RenderComponent.h"
#include "units/IndependentBuffApplier.h"

void SkinAttributes::Reflect(Engine::Reflector& r) {
  r.Field("skinRenders", skinRenders);
  r.Field("objectsToDestroy", objectsToDestroy);
  r.Field("setMaterialOnly", setMaterialOnly);
}

void SkinAttributes::InitSkin(Engine::GameObject* buffTarget) {
  // A skin that lists no renderers shows the ones of its own model.
  if (skinRenders.empty()) {
    for (auto* renderer : gameObject()->GetComponentsInChildren<Engine::RenderComponent>(true)) skinRenders.push_back(renderer);
  }
  // Must come after the list is filled, since the default is read from its first entry. If that
  // entry is null and no material was set, renderers are enabled but keep their own materials.
  if (!skinMaterial && !skinRenders.empty() && skinRenders.front()) skinMaterial = skinRenders.front()->sharedMaterial();
  for (const auto& renderer : skinRenders) {
    if (!renderer) continue;
    renderer->SetEnabled(true);
    if (skinMaterial) renderer->SetSharedMaterial(skinMaterial);
  }
  // These get the material but are not enabled, unlike the skin's own renderers.
  for (const auto& renderer : setMaterialOnly) {
    if (renderer && skinMaterial) renderer->SetSharedMaterial(skinMaterial);
  }
  for (const auto& object : objectsToDestroy) {
    if (object) Engine::Object::Destroy(object.get());
  }
  if (!buffTarget) return;
  if (auto* buffs = GetComponent<IndependentBuffApplier>()) buffs->ApplyEffectBuffAgent(buffTarget, -1);
}

// The skinMaterial field does not change, so the setMaterialOnly parts stay on it and a later
// InitSkin puts it back everywhere.
void SkinAttributes::SwitchMaterial(Engine::MaterialPtr newMaterial) {
  for (const auto& renderer : skinRenders) {
    if (renderer) renderer->SetSharedMaterial(newMaterial);
  }
  for (const auto& renderer : setMaterialOnly) {
    if (renderer && skinMaterial) renderer->SetSharedMaterial(skinMaterial);
  }
}

std::vector<Engine::RenderComponent*> SkinAttributes::renderers() const {
  std::vector<Engine::RenderComponent*> result;
  for (const auto& renderer : skinRenders) {
    if (renderer) result.push_back(renderer.get());
  }
  return result;
}
