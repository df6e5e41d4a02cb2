#include "skills/RageScaling.h"

#include <algorithm>

#include "platform/animation/ValueTween.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/SkinAttributes.h"

void RageScaling::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("FX", FX);
  r.Field("timeToFinish", timeToFinish);
  r.Field("effectScallingTime", effectScallingTime);
  r.Field("effectScallingProportion", effectScallingProportion);
  r.Field("effectTexture", effectTextureDescriptions_);
  if (r.reading()) {
    effectTexture.clear();
    for (const auto& description : effectTextureDescriptions_) effectTexture.push_back(Engine::MaterialLibrary::Get(description));
  }
}

void RageScaling::OnStartMe() {
  FX = CopyEffect(FX.get(), transform()->position() + Engine::Vector3{0, 1, 0}, transform()->rotation());
  if (Engine::GameObject* placement = placementChild()) {
    if (auto* renderer = placement->GetComponent<Engine::RenderComponent>()) renderer->SetEnabled(false);
  }
  if (Engine::GameObject* model = SkillScript::heroGraphics()) {
    heroGraphics = model->transform();
    standardScale = heroGraphics->localScale();
  }
  if (heroAttributes && !heroAttributes->skins().empty()) {
    const auto& skins = heroAttributes->skins();
    const int index = std::clamp(heroAttributes->skinIndex(), 0, static_cast<int>(skins.size()) - 1);
    if (skins[index]) standardTexture = skins[index]->skinMaterial;
  }
}

void RageScaling::OnActivate() {
  reseted = false;
  // Each use starts with the placement child back in its place under the skill object.
  if (Engine::GameObject* placement = placementChild()) ReattachToSkill(placement->transform());
  if (FX && placementChild()) FX->transform()->SetParent(placementChild()->transform());
  OnStartRage();
  SkillPass1();
}

void RageScaling::SkillPass1() {
  if (skillPosition) skillPosition->SetPositions();
  if (heroAttributes && !effectTexture.empty()) {
    const int index = std::clamp(heroAttributes->skinIndex(), 0, static_cast<int>(effectTexture.size()) - 1);
    WearMaterial(effectTexture[index]);
  }
  TweenValue(standardScale, standardScale * effectScallingProportion,
             Engine::TweenPlan::Over(effectScallingTime).Updating("UpdateScale"));
  if (skill) skill->ApplyEffectBuff();
  ShowEffect(FX.get());
  OnGrowing();
}

void RageScaling::UpdateScale(Engine::Vector3 v) {
  if (heroGraphics) heroGraphics->SetLocalScale(reseted ? standardScale : v);
}

void RageScaling::OnRunning() {
  if (Once(did, timeToSkill >= effectScallingTime)) ReleaseHero();
  if (timeToSkill > effectScallingTime + LevelValue(timeToFinish)) SkillPass2();
}

void RageScaling::SkillPass2() {
  OnShrinking();
  TweenValue(standardScale * effectScallingProportion, standardScale,
             Engine::TweenPlan::Over(effectScallingTime).Updating("UpdateScale").Completing("Finished"));
  timeToSkill = 0;
  if (skillPosition) skillPosition->SetPositions();
  ShowEffect(FX.get());
}

void RageScaling::Finished() {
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
  reseted = true;
  did = false;
  if (heroGraphics) heroGraphics->SetLocalScale(standardScale);
  WearMaterial(standardTexture);
}

void RageScaling::WearMaterial(const Engine::MaterialPtr& material) {
  if (!heroAttributes || heroAttributes->skins().empty() || !material) return;
  const auto& skins = heroAttributes->skins();
  const int index = std::clamp(heroAttributes->skinIndex(), 0, static_cast<int>(skins.size()) - 1);
  if (skins[index]) skins[index]->SwitchMaterial(material);
}
