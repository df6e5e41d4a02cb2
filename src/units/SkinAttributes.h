#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Material.h"

namespace Engine {
class GameObject;
class RenderComponent;
}

// One skin model inside a hero template: the renderers that show it, the parts of the default
// look it removes, and the material it wears.
class SkinAttributes : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;

  // Puts the skin on; with a buff target the buff set on the skin's object (its applier, on the
  // side of the effect's own skill) goes to it.
  void InitSkin(Engine::GameObject* buffTarget);
  void SwitchMaterial(Engine::MaterialPtr newMaterial);
  std::vector<Engine::RenderComponent*> renderers() const;

  Engine::MaterialPtr skinMaterial;  // the first renderer's material unless set
  std::vector<Engine::Ref<Engine::RenderComponent>> skinRenders;
  std::vector<Engine::Ref<Engine::GameObject>> objectsToDestroy;
  std::vector<Engine::Ref<Engine::RenderComponent>> setMaterialOnly;
};
