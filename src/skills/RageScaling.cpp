/*
 * Grows the hero's model, holds it for the level's time and shrinks it back, with a material and a
 * buff worn meanwhile. OnActivate starts the growing, OnRunning releases the hero and later starts
 * the shrinking, and the shrink tween's end calls Finished, which resets the script. Scale and
 * material are captured once at set-up, and OnReset restores them from there.
 */
#include "skills/RageScaling.h"

#include "platform/animation/ValueTween.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "skills/SkinLook.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"

void RageScaling::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("FX", FX);
  r.Field("timeToFinish", timeToFinish);
  r.Field("effectScallingTime", effectScallingTime);
  r.Field("effectScallingProportion", effectScallingProportion);
  r.Field("effectTexture", effectTextureDescriptions_);
  // Materials are built from their descriptions on reading only; writing leaves them alone.
  if (r.reading()) effectTexture = SkinLook::Materials(effectTextureDescriptions_);
}

void RageScaling::OnStartMe() {
  FX = CopyEffect(FX.get(), transform()->position() + Engine::Vector3{0, 1, 0}, transform()->rotation());
  if (Engine::GameObject* placement = placementChild()) {
    if (auto* renderer = placement->GetComponent<Engine::RenderComponent>()) renderer->SetEnabled(false);
  }
  // Qualified because the field of the same name hides the base method.
  if (Engine::GameObject* model = SkillScript::heroGraphics()) {
    heroGraphics = model->transform();
    standardScale = heroGraphics->localScale();
  }
  if (heroAttributes && !heroAttributes->skins().empty()) {
    standardTexture = SkinLook::StandardMaterial(heroAttributes->skins(), heroAttributes->skinIndex());
  }
}

void RageScaling::OnActivate() {
  reseted = false;
  // Each use starts with the placement child back in its place under the skill object.
  if (Engine::GameObject* placement = placementChild()) ReattachToSkill(placement->transform());
  // Must come before SkillPass1 places the skill, so the effect moves along with its parent.
  if (FX && placementChild()) FX->transform()->SetParent(placementChild()->transform());
  OnStartRage();
  SkillPass1();
}

void RageScaling::SkillPass1() {
  if (skillPosition) skillPosition->SetPositions();
  if (heroAttributes && !effectTexture.empty()) WearMaterial(SkinLook::ForSkin(effectTexture, heroAttributes->skinIndex()));
  TweenValue(standardScale, standardScale * effectScallingProportion,
             Engine::TweenPlan::Over(effectScallingTime).Updating("UpdateScale"));
  if (skill) skill->ApplyEffectBuff();
  ShowEffect(FX.get());
  OnGrowing();
}

void RageScaling::UpdateScale(Engine::Vector3 v) {
  // A tween step that arrives after the reset writes the standard scale instead of its own value.
  if (heroGraphics) heroGraphics->SetLocalScale(reseted ? standardScale : v);
}

void RageScaling::OnRunning() {
  if (Once(did, timeToSkill >= effectScallingTime)) ReleaseHero();
  // With 0.5 s of growing and a level time of 5, the shrinking starts after 5.5 s.
  if (timeToSkill > effectScallingTime + LevelValue(timeToFinish)) SkillPass2();
}

void RageScaling::SkillPass2() {
  OnShrinking();
  TweenValue(standardScale * effectScallingProportion, standardScale,
             Engine::TweenPlan::Over(effectScallingTime).Updating("UpdateScale").Completing("Finished"));
  // Restarts the clock so the condition in OnRunning does not start the shrinking again each
  // frame; did stays set, so the hero is not released twice.
  timeToSkill = 0;
  if (skillPosition) skillPosition->SetPositions();
  ShowEffect(FX.get());
}

void RageScaling::Finished() {
  // Ignores a tween end that comes after the use is over.
  if (!isUsed) return;
  OnFinished();
  WearMaterial(standardTexture);
  if (Engine::GameObject* placement = placementChild()) placement->transform()->SetPosition(placementEndPoint);
  ResetScript();
  if (skill) skill->RemoveBuff(hero.get());
}

void RageScaling::OnReset() {
  if (skillPosition) skillPosition->updatePosition = false;
  // A scale tween of this use must not reach a later one.
  StopTweens();
  // Set before the scale is restored, so UpdateScale can no longer change it; OnActivate clears it
  // for the next use.
  reseted = true;
  did = false;
  if (heroGraphics) heroGraphics->SetLocalScale(standardScale);
  WearMaterial(standardTexture);
}

void RageScaling::WearMaterial(const Engine::MaterialPtr& material) {
  if (heroAttributes) SkinLook::Wear(heroAttributes->skins(), heroAttributes->skinIndex(), material);
}
