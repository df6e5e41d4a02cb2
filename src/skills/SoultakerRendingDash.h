#pragma once

#include <array>

#include "skills/BarbarianDash.h"

namespace Engine {
class Animation;
}

// The dash the Barbarian's is modelled on: the same ride on the wave, with the knives in both
// hands shown and fading out and the dash's trails, stopped by an obstacle in the way.
class SoultakerRendingDash : public BarbarianDash {
 public:
  void Reflect(Engine::Reflector& r) override;
  void OnCollisionEnter(Engine::Collider* other) override;

  void UpdateAlpha(float a);

  std::array<Engine::Ref<Engine::Animation>, 2> blades;
  Engine::Ref<Engine::GameObject> trails;

 protected:
  void OnStartMe() override;
  void PlayWindUp() override;
  void ShowDash() override;
  void OnDashEnded() override;
  void HideDash() override;
};
