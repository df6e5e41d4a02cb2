/*
 * Looks up skins and materials by a hero's skin index, bringing the index into range first, and
 * turns material descriptions into materials.
 */
#include "skills/SkinLook.h"

#include <algorithm>

#include "units/SkinAttributes.h"

namespace SkinLook {

namespace {
template <typename List>
int Clamped(const List& list, int index) {
  // With 3 entries, index 5 gives 2 and index -1 gives 0. An empty list would make the upper bound
  // -1, below the lower one, which std::clamp does not allow, so callers test for empty first.
  return std::clamp(index, 0, static_cast<int>(list.size()) - 1);
}
}  // namespace

Engine::MaterialPtr StandardMaterial(const Skins& skins, int skinIndex) {
  if (skins.empty()) return nullptr;
  const auto& skin = skins[Clamped(skins, skinIndex)];
  // An entry in the list may itself be null, which gives no material.
  return skin ? skin->skinMaterial : nullptr;
}

void Wear(const Skins& skins, int skinIndex, const Engine::MaterialPtr& material) {
  if (skins.empty() || !material) return;
  if (const auto& skin = skins[Clamped(skins, skinIndex)]) skin->SwitchMaterial(material);
}

Engine::MaterialPtr ForSkin(const std::vector<Engine::MaterialPtr>& perSkin, int skinIndex) {
  return perSkin.empty() ? nullptr : perSkin[Clamped(perSkin, skinIndex)];
}

std::vector<Engine::MaterialPtr> Materials(const std::vector<Engine::MaterialDescription>& descriptions) {
  std::vector<Engine::MaterialPtr> materials;
  for (const auto& description : descriptions) materials.push_back(Engine::MaterialLibrary::Get(description));
  return materials;
}

}  // namespace SkinLook
