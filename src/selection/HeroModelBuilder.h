#pragma once

#include <memory>
#include <string>

#include "platform/engine/Template.h"

// Turns a hero's unit template into the template of its altar model, with nothing of the unit's
// play (no colliders, brain or graphs), built once per unit template and shared: the body of its
// "Graphics" ("Rig", with the clips that move it) and each skin as the unit's skins list it (their
// renderers, skin 0 shown), or for an older model its skin meshes "Skin0", "Skin1"… under one
// object with a HeroModelSkin.
class HeroModelBuilder {
 public:
  // Null (logged) when the unit template is missing or has no skin meshes.
  static std::shared_ptr<const Engine::Template> ModelOf(const std::string& unitTemplatePath);
  static void Clear();
};
