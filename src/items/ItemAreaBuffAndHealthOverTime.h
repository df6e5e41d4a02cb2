#pragma once

#include <vector>

#include "items/ItemAreaScript.h"

namespace Engine {
class ParticleSystem;
}

// The repeated application of ItemAreaHealthOverTime with the item's particle systems and its
// first sound at use instead of a visual on the user.
class ItemAreaBuffAndHealthOverTime : public ItemAreaScript {
 public:
  ItemAreaBuffAndHealthOverTime() : ItemAreaScript(true) {}

  std::vector<Engine::Ref<Engine::ParticleSystem>> particles;

 protected:
  void OnAwake() override;
  void ShowUseVisuals() override;
  void Rest() override;
};
