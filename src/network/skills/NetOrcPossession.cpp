/*
 * Grows the hero's model with a tween, holds it, then shrinks it with a second tween, while a
 * clock in Step decides when the shrink starts. Activation zeroes the clock and begins the growth
 * at once. The clock also times the single ReleaseHero call, at the end of the growth. The shrink
 * tween calls Finished by name, so a full use ends through the tween's completion and not through
 * the clock.
 */
#include "network/skills/NetOrcPossession.h"

#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "skills/SkinLook.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

NetOrcPossession::NetOrcPossession() { cooldownAt = CooldownAt::Activation; }

void NetOrcPossession::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("FX", FX);
  r.Field("timeToFinish", timeToFinish);
  r.Field("effectScallingTime", effectScallingTime);
  r.Field("effectScallingProportion", effectScallingProportion);
  r.Field("effectTexture", effectTextureDescriptions_);
  // Materials are built from the descriptions when data is read; a write passes through the
  // descriptions and leaves effectTexture as it is.
  if (r.reading()) effectTexture = SkinLook::Materials(effectTextureDescriptions_);
}

void NetOrcPossession::OnStartMe() {
  if (FX) FX = CopyEffect(FX.get(), transform()->position() + Engine::Vector3{0, 1, 0}, transform()->rotation());
  ShowRenderer(aim(), false);
  heroGraphicsPart = HeroPart("Graphics");
  if (heroAttributesController) {
    // Taken before the rage material is first worn, so Finished and OnReset have the original to
    // put back.
    standardTexture = SkinLook::StandardMaterial(heroAttributesController->skins(), heroAttributesController->skinIndex);
  }
  if (heroGraphicsPart) standardScale = heroGraphicsPart->localScale();
}

void NetOrcPossession::Wear(const Engine::MaterialPtr& material) {
  if (heroAttributesController) SkinLook::Wear(heroAttributesController->skins(), heroAttributesController->skinIndex, material);
}

void NetOrcPossession::ShowEffect() {
  if (!FX) return;
  ShowRenderer(FX->transform(), true);
  FX->SendMessage(ACTIVATE, kOptional);
}

void NetOrcPossession::OnActivate() {
  timeToSkill = 0;
  did = false;
  // Must be cleared before SkillPass1 starts the growth, since UpdateScale ignores the tween's
  // value while it is set.
  reseted = false;
  PlaySound(0, HeroSource());
  if (FX && aim()) FX->transform()->SetParent(aim());
  CrossFade(RAGE);
  SkillPass1();
}

void NetOrcPossession::SkillPass1() {
  PlaySound(1, AimSource());
  if (skillPosition) skillPosition->SetPositions();
  if (heroAttributesController) Wear(SkinLook::ForSkin(effectTexture, heroAttributesController->skinIndex));
  TweenValue(standardScale, standardScale * effectScallingProportion, Engine::TweenPlan::Over(effectScallingTime).Updating(UPDATE_SCALE));
  ShowEffect();
}

void NetOrcPossession::UpdateScale(Engine::Vector3 scale) {
  if (heroGraphicsPart) heroGraphicsPart->SetLocalScale(reseted ? standardScale : scale);
}

void NetOrcPossession::Step() {
  if (!isUsed) return;
  timeToSkill += Engine::Time::deltaTime();
  // With a growth of 0.5 s and a level value of 4, ReleaseHero runs on the first frame at 0.5 s or
  // later, and the shrink starts after 4.5 s.
  if (!did && timeToSkill >= effectScallingTime) {
    did = true;
    ReleaseHero();
  }
  if (timeToSkill > effectScallingTime + LevelValue(timeToFinish)) SkillPass2();
}

void NetOrcPossession::SkillPass2() {
  PlaySound(2, AimSource());
  TweenValue(standardScale * effectScallingProportion, standardScale,
             Engine::TweenPlan::Over(effectScallingTime).Updating(UPDATE_SCALE).Completing(FINISHED));
  // The script stays in use during the shrink, so without this zero the end test in Step would
  // pass again next frame and restart the shrink.
  timeToSkill = 0;
  if (skillPosition) skillPosition->SetPositions();
  ShowEffect();
}

void NetOrcPossession::Finished() {
  PlaySound(3, AimSource());
  if (aim()) aim()->SetPosition(kFarPark);
  Wear(standardTexture);
  ResetScript();
}

void NetOrcPossession::OnIdleReset() {
  if (skillPosition) skillPosition->updatePosition = false;
  Park(kFarPark);
}

void NetOrcPossession::OnReset() {
  OnIdleReset();
  // A tween may still report after the reset; the flag makes UpdateScale answer it with the
  // standard scale.
  reseted = true;
  did = false;
  timeToSkill = 0;
  if (heroGraphicsPart) heroGraphicsPart->SetLocalScale(standardScale);
  Wear(standardTexture);
}
