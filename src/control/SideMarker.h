#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/rendering/MaterialDescription.h"

class AttributesController;

// A unit's side at a glance: the renderer on its object (the ring under a hero) wears the blue or
// the red material while its unit stands on that side. A hero's template serves both sides, so the
// marker follows the side the match gives it; a fallen unit keeps its last colour.
class SideMarker : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Start() override;
  void LateUpdate() override;

  Engine::MaterialDescription blue;
  Engine::MaterialDescription red;

 private:
  enum class Side { Unknown, Blue, Red };
  void Wear(Side side);

  Engine::Ref<AttributesController> unit_;
  Side worn_ = Side::Unknown;
};
