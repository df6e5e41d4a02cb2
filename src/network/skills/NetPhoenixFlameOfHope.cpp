/*
 * Hangs flame birds on the allies the server names and undoes the boost when its time is up. The
 * network hooks fill and empty lstHeroes while the frame step watches the clock, and Debuff then
 * cuts back whoever is still listed. Debuff books DeactiveBirds, which resets the script once the
 * flames have had time to fade. The caster's standard material is remembered at set-up, so that
 * the end of the boost and the reset can both put it back.
 */
#include "network/skills/NetPhoenixFlameOfHope.h"

#include <algorithm>

#include "network/NetAttributesController.h"
#include "network/NetHealthManager.h"
#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "skills/FlameOfHopeBirds.h"
#include "skills/SkinLook.h"

NetPhoenixFlameOfHope::NetPhoenixFlameOfHope() { cooldownAt = CooldownAt::Activation; }

void NetPhoenixFlameOfHope::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("buffDuration", buffDuration);
  r.Field("explosion", explosion);
  r.Field("FXTargets", FXTargets);
  r.Field("FX2Targets", FX2Targets);
  r.Field("effectTexture", effectTextureDescriptions_);
  // The reflected field holds descriptions, so the materials themselves are built from them after
  // each read; on a write there is nothing to build.
  if (r.reading()) effectTexture = SkinLook::Materials(effectTextureDescriptions_);
}

void NetPhoenixFlameOfHope::OnStartMe() {
  for (const auto& fx : FX2Targets) {
    if (fx) fx->gameObject()->BroadcastMessage(DEACTIVATE, Engine::SendMessageOptions::DontRequireReceiver);
  }
  if (heroAttributesController) {
    standardTexture = SkinLook::StandardMaterial(heroAttributesController->skins(), heroAttributesController->skinIndex);
  }
  disposePosition = {0, -5000, 0};
  effect = HeroPart("Graphics/Rebirth/selfExplosion");
  if (effect) effect->gameObject()->SendMessage(DEACTIVATE, Engine::SendMessageOptions::DontRequireReceiver);
}

void NetPhoenixFlameOfHope::OnActivate() {
  didPass1 = didPass2 = didDebuff = false;
  timeToSkill = 0;
  CrossFade("flameOfHope");
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  if (explosion) explosion->Play();
}

void NetPhoenixFlameOfHope::Step() {
  if (!isUsed) return;
  timeToSkill += Engine::Time::deltaTime();
  if (!didPass1 && timeToSkill > timeToPass1) SkillPass1();
  // The boost is counted from timeToPass2 and not from the cast: with a level value of 6 it ends
  // once the timer passes 0.5 + 6 = 6.5 s.
  if (!didDebuff && timeToSkill > timeToPass2 + LevelValue(buffDuration)) Debuff();
}

void NetPhoenixFlameOfHope::SkillPass1() {
  didPass1 = true;
  PlaySound(0, skillTargets ? skillTargets->GetComponent<Engine::AudioSource>() : nullptr);
  if (effect) ShowEffect(effect->gameObject(), true);
}

void NetPhoenixFlameOfHope::SetTarget(Engine::Transform*) {}
void NetPhoenixFlameOfHope::UnsetTarget(Engine::Transform*) {}

// Compares by identity. SetTargetClient relies on it so that a repeated message for the same unit
// does not hang a second pair of birds on it.
bool NetPhoenixFlameOfHope::Listed(const Engine::Transform* unit) const {
  return std::any_of(lstHeroes.begin(), lstHeroes.end(), [unit](const auto& listed) { return listed.get() == unit; });
}

NetAttributesController* NetPhoenixFlameOfHope::AttributesOf(Engine::Transform* unit, const char* hook) const {
  auto* attributes = unit->GetComponent<NetAttributesController>();
  if (!attributes) {
    Engine::Debug::LogWarning(std::string("Flame Of Hope: ") + hook + " skips " + unit->name() +
                                  ", which has no NetAttributesController",
                              name());
  }
  return attributes;
}

// The server's choice of targets is taken as it comes: neither the side nor the caster is checked.
void NetPhoenixFlameOfHope::SetTargetClient(Engine::Transform* unit) {
  if (!isUsed || !unit || Listed(unit)) return;
  NetAttributesController* attributes = AttributesOf(unit, "SetTargetClient");
  if (!attributes) return;
  // Listed before the birds are looked at, so a unit is still cut back at the end when there is no
  // bird to hang on it.
  lstHeroes.emplace_back(unit);
  if (FXTargets.empty()) return;
  // The returned index is kept for the next call, so each new ally carries on in the bird lists
  // from where the last one left off.
  fxIndex = FlameOfHopeBirds::Hang(FXTargets, FX2Targets, fxIndex, attributes->PivotTop.get());
}

void NetPhoenixFlameOfHope::UnsetTargetClient(Engine::Transform* unit) {
  // Unlike SetTargetClient this does not ask for a running use: a leave message that arrives after
  // the reset has emptied the list still cuts the unit back, and the erase then finds nothing to
  // remove.
  if (!unit) return;
  NetAttributesController* attributes = AttributesOf(unit, "UnsetTargetClient");
  if (!attributes) return;
  if (attributes->PivotTop) FlameOfHopeBirds::SendHome(FXTargets, FX2Targets, myTransform.get(), attributes->PivotTop.get());
  CutBack(attributes);
  std::erase_if(lstHeroes, [unit](const auto& listed) { return listed.get() == unit; });
}

void NetPhoenixFlameOfHope::CutBack(NetAttributesController* unit) {
  affectedAtt = unit;
  // Units at or below their base maximum are left alone, so the end of the boost takes away the
  // surplus and no more. With hpMax 1000, hpMaxBuff 200 and hpCurrent 1150 the points drop to 1000
  // and the bar shows 1000 of 1200; at 900 nothing changes.
  if (!unit || unit->hpCurrent <= unit->hpMax) return;
  unit->hpCurrent = unit->hpMax;
  if (!unit->NetHealthManager) return;
  const auto buffedMax = static_cast<float>(unit->hpMax + unit->hpMaxBuff);
  unit->NetHealthManager->StartHealth(buffedMax);
  unit->NetHealthManager->SetHp(buffedMax, static_cast<float>(unit->hpCurrent));
}

void NetPhoenixFlameOfHope::Debuff() {
  if (!isUsed) return;
  // Set first, as the use runs on for another half second and the frame step would otherwise call
  // this again on each frame.
  didDebuff = true;
  FlameOfHopeBirds::FadeFlames(FX2Targets, myTransform.get());
  for (const auto& unit : lstHeroes) {
    // A listed unit may be gone by now, hence the test; one that has lost its attributes reaches
    // CutBack as null and is ignored there.
    if (unit) CutBack(unit->GetComponent<NetAttributesController>());
  }
  lstHeroes.clear();
  Later("DeactiveBirds", 0.5f);
  if (heroAttributesController) {
    // The caster need not be in the list, so it is cut back on its own; if it was listed, the
    // minimum changes nothing.
    heroAttributesController->hpCurrent = std::min(heroAttributesController->hpCurrent, heroAttributesController->hpMax);
    heroAttributesController->RefreshHPLabel();
  }
  WearStandard();
}

void NetPhoenixFlameOfHope::DeactiveBirds() {
  // A reset during the half second of waiting has already done this work.
  if (isUsed) ResetScript();
}

void NetPhoenixFlameOfHope::WearStandard() {
  if (heroAttributesController) {
    SkinLook::Wear(heroAttributesController->skins(), heroAttributesController->skinIndex, standardTexture);
  }
}

void NetPhoenixFlameOfHope::ParkSkill() {
  // Position updates are switched off before the object moves, so that they do not pull it back
  // from its parking place.
  if (skillPosition) skillPosition->updatePosition = false;
  if (myTransform) myTransform->SetPosition(disposePosition);
}

// With no use to undo, parking is enough; birds, skin and list are left as they are.
void NetPhoenixFlameOfHope::OnIdleReset() { ParkSkill(); }

// Heroes still listed keep their hit points: only the end of the boost cuts them back.
void NetPhoenixFlameOfHope::OnReset() {
  FlameOfHopeBirds::SendHome(FXTargets, FX2Targets, myTransform.get());
  if (heroAttributesController) heroAttributesController->RefreshHPLabel();
  lstHeroes.clear();
  ParkSkill();
  WearStandard();
  if (effect) HideEffect(effect->gameObject());
}
