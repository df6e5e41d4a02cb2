/*
 * Looks up materials by the hero's skin index and puts them on the worn skin. Missing heroes,
 * skins or materials give null or do nothing, so callers can pass a lookup's result straight to
 * Wear.
 */
#include "skills/PhoenixSkinMaterial.h"

#include <algorithm>

#include "platform/engine/Reflector.h"
#include "units/AttributesController.h"
#include "units/SkinAttributes.h"

namespace {
SkinAttributes* WornSkin(const AttributesController* hero) {
  // The empty check must come before the clamp: with no skins the upper bound would be -1, below
  // the lower one, which std::clamp does not allow.
  if (!hero || hero->skins().empty()) return nullptr;
  const auto& skins = hero->skins();
  // With three skins an index of 5 gives skin 2, and -1 gives skin 0.
  return skins[std::clamp(hero->skinIndex(), 0, static_cast<int>(skins.size()) - 1)].get();
}
}  // namespace

void PhoenixSkinMaterial::Reflect(Engine::Reflector& r, const char* name,
                                  std::vector<Engine::MaterialDescription>& descriptions,
                                  std::vector<Engine::MaterialPtr>& materials) {
  r.Field(name, descriptions);
  if (!r.reading()) return;
  // Cleared first, so reading a second time replaces the list instead of adding to it.
  materials.clear();
  for (const auto& description : descriptions) materials.push_back(Engine::MaterialLibrary::Get(description));
}

Engine::MaterialPtr PhoenixSkinMaterial::Standard(const AttributesController* hero) {
  SkinAttributes* skin = WornSkin(hero);
  return skin ? skin->skinMaterial : nullptr;
}

Engine::MaterialPtr PhoenixSkinMaterial::ForWornSkin(const AttributesController* hero,
                                                     const std::vector<Engine::MaterialPtr>& perSkin) {
  if (!hero || perSkin.empty()) return nullptr;
  return perSkin[std::clamp(hero->skinIndex(), 0, static_cast<int>(perSkin.size()) - 1)];
}

void PhoenixSkinMaterial::Wear(AttributesController* hero, const Engine::MaterialPtr& material) {
  SkinAttributes* skin = WornSkin(hero);
  if (skin && material) skin->SwitchMaterial(material);
}
