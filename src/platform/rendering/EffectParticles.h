#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {

class RenderComponent;

// The particles of an effect: the particle systems on its object play while the renderer of its
// parent (the effect's own mesh) is shown, and stop, letting the living ones run out, when it is
// hidden. However the effect is switched (its renderer, its object, a message), its particles follow.
// Between switches it leaves the frame passes: the renderer wakes it.
class EffectParticles : public Behaviour {
 public:
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  bool LeaderShown() const;
  void SetPlaying(bool playing);

  Ref<RenderComponent> leader_;
  bool playing_ = false;
};

}  // namespace Engine
