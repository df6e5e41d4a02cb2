/*
 * Finds the glow part under the sword joint once, then switches its renderer and its clip as a
 * pair.
 */
#include "skills/RedStormBlade.h"

#include <string>

#include "platform/animation/Animation.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "skills/RedStormCaladbolg.h"

void RedStormBlade::Find(Engine::Transform* hero) {
  Engine::Transform* blade = hero ? hero->Find(std::string(RedStormCaladbolg::kWeapon) + "ultimate_glow_arma") : nullptr;
  glowWeapon = blade ? blade->GetComponent<Engine::RenderComponent>() : nullptr;
  glowAnimation = blade ? blade->GetComponent<Engine::Animation>() : nullptr;
}

void RedStormBlade::Glow(bool on) const {
  if (glowWeapon) glowWeapon->SetEnabled(on);
  // A blade without a clip still gets its renderer switched, so this check comes second.
  if (!glowAnimation) return;
  if (on) glowAnimation->Play();
  else glowAnimation->Stop();
}
