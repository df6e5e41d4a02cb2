/*
 * Switches the hero into rain mode for the length of a use and shows the storm around it.
 * OnActivate sets the mode, ties the sky to the camera and clears the clocks; Step then fires the
 * passes, random lightning flashes and, after the level's duration, Final. Final fades the rain
 * and schedules the reset, which ends the mode. Delayed calls handle the short-lived parts: the
 * end of a flash, the shock, the sound and the hero's release.
 */
#include "network/skills/NetDemonReapTheWhirlwind.h"

#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "network/skills/NetDemonParts.h"
#include "platform/base/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/rendering/Camera.h"
#include "units/AudioManager.h"

namespace {
constexpr int kDrum = 0, kThunder = 1;
}  // namespace

NetDemonReapTheWhirlwind::NetDemonReapTheWhirlwind() {
  slotWrite = SlotWrite::AnyHero;
  cooldownAt = CooldownAt::Both;
}

void NetDemonReapTheWhirlwind::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("timeToFinish", timeToFinish);
  r.Field("FX", FX);
  r.Field("ceu", ceu);
}

void NetDemonReapTheWhirlwind::OnEveryStartMe() { ShowRenderer(ceu.get(), false); }

void NetDemonReapTheWhirlwind::OnStartMe() {
  bioShock = HeroPart("Graphics/hit");
  handFX1 = HeroPart(NetDemonParts::LeftHand("tambor"));
  ShowRenderer(handFX1.get(), false);
}

// Other Demon skills read demonRain at each step: NetDemonCallLightning to size its area,
// NetDemonDustDevil to set its range. Both flags change together, from OnActivate until OnReset,
// so the mode also covers the closing fade.
void NetDemonReapTheWhirlwind::SetRain(bool on) {
  if (!heroAttributesController) return;
  heroAttributesController->isRanged = on;
  heroAttributesController->demonRain = on;
}

void NetDemonReapTheWhirlwind::OnActivate() {
  ShowRenderer(ceu.get(), false);
  raioTimer = 0;
  didFinish = false;
  SetWrapMode(false);
  SetRain(true);
  // Starts the rain fully transparent, so the fade in SkillPass1 does not begin with a jump.
  UpdateAlphaChuva(0);
  timer = 0;
  Park(kFarPark);
  // Moves the parent of ceu, so ceu keeps its own local pose below it. The sky hangs one unit in
  // front of the main camera, tilted by 30 degrees, and goes wherever that camera goes. Without a
  // main camera or a parent it stays where it is.
  if (Engine::Camera* camera = Engine::Camera::main(); camera && ceu && ceu->parent()) {
    Engine::Transform* sky = ceu->parent();
    sky->SetParent(camera->transform());
    sky->SetLocalPosition({0, 0, 1});
    sky->SetLocalRotation(Engine::Quaternion::Euler(0, 0, -30));
  }
  didPass1 = didPass2 = false;
  timeToSkill = 0;
  // The first random flash waits 3 to 5 s, later ones 2 to 5 s. The flashes from SkillPass1 and
  // Shock come on top and leave raioTimer alone.
  timeToRaio = Engine::Random::Range(3.0f, 5.0f);
  if (handFX1) {
    handFX1->SetLocalPosition({-0.07274775f, -0.02895631f, -0.07764547f});
    handFX1->SetLocalRotation(Engine::Quaternion::Euler(37.79366f, 11.65938f, 276.3279f));
  }
  SetWrapMode(true);
  CrossFade("skill4", 1);
  // Also the moment the hero is released, 2.3 s after activation, long before a lengthy rain ends.
  Later("DisableShock", 2.3f);
}

void NetDemonReapTheWhirlwind::Step() {
  if (!isUsed) return;
  timeToSkill += Engine::Time::deltaTime();
  if (!didPass1 && timeToSkill > timeToPass1) SkillPass1();
  if (!didPass2 && timeToSkill > timeToPass2) SkillPass2();
  // didFinish stops new random flashes once the closing fade has begun.
  if (raioTimer >= timeToRaio && !didFinish) {
    Raio();
    raioTimer = 0;
    timeToRaio = Engine::Random::Range(2.0f, 5.0f);
  }
  // The duration depends on the skill's level. didFinish is set first, so Final is called once
  // although timer keeps growing until the reset.
  if (!didFinish && timer > LevelValue(timeToFinish)) {
    didFinish = true;
    Final();
  }
  timer += Engine::Time::deltaTime();
  raioTimer += Engine::Time::deltaTime();
}

void NetDemonReapTheWhirlwind::Raio() {
  ShowRenderer(ceu.get(), true);
  // A flash is the sky renderer switched on for a tenth of a second.
  Later("RaioFim", 0.1f);
}

void NetDemonReapTheWhirlwind::RaioFim() { ShowRenderer(ceu.get(), false); }

void NetDemonReapTheWhirlwind::SkillPass1() {
  Raio();
  Later("Shock", 0.5f);
  ShowRenderersBelow(FX.get(), true);
  // Ends at 0.5, the value from which Final fades out; change both together or the rain will jump
  // in brightness.
  TweenValue(0.0f, 0.5f, Engine::TweenPlan::Over(2).Updating("UpdateAlphaChuva"));
  if (skillPosition) skillPosition->SetPositions();
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  didPass1 = true;
  Later("PlaySound", 1);
}

// Comes half a second after SkillPass1 with a second flash, and takes the drum out of the hand as
// the shock appears.
void NetDemonReapTheWhirlwind::Shock() {
  Raio();
  ShowRenderersBelow(bioShock.get(), true);
  ShowRenderer(handFX1.get(), false);
}

void NetDemonReapTheWhirlwind::DisableShock() {
  ReleaseHero();
  ShowRenderersBelow(bioShock.get(), false);
}

void NetDemonReapTheWhirlwind::EnableTambor() { ShowRenderer(handFX1.get(), true); }

// The drum at the first use of the object's life, the thunder at every later one.
void NetDemonReapTheWhirlwind::PlaySound() {
  // Scheduled a second ahead, so the use may have ended meanwhile. Without a drum sound the flag
  // stays false and the thunder plays from the first use on.
  if (!isUsed) return;
  if (!drumSoundPlayed && SoundPresent(kDrum)) {
    NetSkillScript::PlaySound(kDrum, HeroSource());
    drumSoundPlayed = true;
  } else {
    NetSkillScript::PlaySound(kThunder, HeroSource());
  }
}

void NetDemonReapTheWhirlwind::UpdateAlphaChuva(float alpha) {
  Tint(FX ? FX->gameObject() : nullptr, alpha, Engine::Material::kTintColor);
}

void NetDemonReapTheWhirlwind::Final() {
  TweenValue(0.5f, 0.0f, Engine::TweenPlan::Over(0.5f).Updating("UpdateAlphaChuva"));
  // The fade takes 0.5 s and the reset comes after 1 s, so the rain is fully transparent before
  // OnReset hides its renderers. A duration of 20 s thus ends at about 21 s.
  Later("ResetScript", 1);
}

// Unlike OnReset, leaves the rain flags, the renderers and the sound as they are.
void NetDemonReapTheWhirlwind::OnIdleReset() {
  if (skillPosition) skillPosition->updatePosition = false;
  Park(kFarPark);
}

void NetDemonReapTheWhirlwind::OnReset() {
  SetRain(false);
  ShowRenderersBelow(FX.get(), false);
  Park(kFarPark);
  // Fades the hero's source only while it holds the thunder; any other sound on it is left to
  // finish.
  if (Holds(HeroSource(), kThunder) && AudioManager::instance) AudioManager::instance->FadeOutSource(HeroSource());
  didPass1 = didPass2 = false;
  timeToSkill = 0;
  if (skillPosition) skillPosition->updatePosition = false;
  timer = 0;
}
