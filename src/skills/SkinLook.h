#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/render/Material.h"
#include "platform/rendering/MaterialDescription.h"

class SkinAttributes;

// The look of the skin a hero wears, for the skills that dress its model in another material for a
// while (the rages, the spirit form), whichever unit component holds the skins: the skin at the
// hero's skin index, the last one when the index runs past the list.
namespace SkinLook {
using Skins = std::vector<Engine::Ref<SkinAttributes>>;

// The material the worn skin shows when no skill dresses it; null without skins.
Engine::MaterialPtr StandardMaterial(const Skins& skins, int skinIndex);
// The worn skin's renderers show `material` (nothing without skins or material).
void Wear(const Skins& skins, int skinIndex, const Engine::MaterialPtr& material);
// Entry `skinIndex` of a per-skin list of materials; null when it is empty.
Engine::MaterialPtr ForSkin(const std::vector<Engine::MaterialPtr>& perSkin, int skinIndex);
// The materials an editor list describes, in its order.
std::vector<Engine::MaterialPtr> Materials(const std::vector<Engine::MaterialDescription>& descriptions);
}  // namespace SkinLook
