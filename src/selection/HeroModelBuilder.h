#pragma once

#include <memory>
#include <string>

#include "platform/engine/Template.h"

// Turns a hero's unit template into the template of its altar model: the skin meshes of its
// "Graphics" ("Skin0", "Skin1"…) under one object with a HeroModelSkin, skin 0 shown, and nothing
// of the unit's play (no colliders, brain or graphs). Built once per unit template and shared.
class HeroModelBuilder {
 public:
  // Null (logged) when the unit template is missing or has no skin meshes.
  static std::shared_ptr<const Engine::Template> ModelOf(const std::string& unitTemplatePath);
  static void Clear();
};
