/*
 * Shows a ball of light that grows over the hero and keeps an area active until the level's time
 * is up. OnStartMe collects the parts and remembers the ball's full scale; OnActivate hides
 * everything and parks the area. OnRunning then calls SkillPass1, which shows the parts, places
 * the area and lets it take targets, and SkillPass2, which frees the hero. `timer` is the script's
 * own clock for the end and is separate from `timeToSkill`, which times the two steps.
 */
#include "skills/PaladinBlindingLight.h"

#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/base/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"

namespace {
// The order matters: each path fills the `FX` slot of the same index, `kSky` must point at the sky
// mesh, and slot 2 is used to find the ball's node.
const char* const kFxPaths[] = {"Graphics/blindingball/blinding_fire", "Graphics/blindingball/blinding_plane2",
                                "Graphics/blindingball/blinding_plane1", "Graphics/blinding_meshsky"};
constexpr int kSky = 3;

void EnableRenderer(Engine::GameObject* part, bool enabled) {
  if (!part) return;
  if (auto* renderer = part->GetComponent<Engine::RenderComponent>()) renderer->SetEnabled(enabled);
}
}  // namespace

PaladinBlindingLight::PaladinBlindingLight() {
  // The area is placed when the ball appears, not at the start.
  placeOnStart = false;
  targetsOnStart = false;
}

void PaladinBlindingLight::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("timeToFinish", timeToFinish);
  r.Field("timeToPass1", timeToPass1);
  r.Field("timeToPass2", timeToPass2);
  r.Field("scallingTime", scallingTime);
}

void PaladinBlindingLight::OnStartMe() {
  if (!hero) return;
  for (size_t i = 0; i < FX.size(); ++i) {
    Engine::Transform* found = hero->transform()->Find(kFxPaths[i]);
    FX[i] = found ? found->gameObject() : nullptr;
  }
  if (Engine::Transform* ball = hero->transform()->Find("Graphics/blindingball")) blindingBall = ball->gameObject();
  // The parent of `blinding_plane1` is the `blindingball` node, so this is the same transform
  // whose scale is stored as `finalScale` below.
  if (FX[2]) FxTransform = FX[2]->transform()->parent();
  initialScale = {};
  if (blindingBall) finalScale = blindingBall->transform()->localScale();
  if (FX[kSky]) skyLight = FX[kSky]->GetComponent<Engine::Animation>();
}

void PaladinBlindingLight::ShowRenderers(bool shown) {
  for (const auto& part : FX) EnableRenderer(part.get(), shown);
}

void PaladinBlindingLight::OnActivate() {
  ShowRenderers(false);
  timer = 0;
  transform()->SetPosition(parking);
  if (FxTransform) FxTransform->SetLocalScale(finalScale);
  didPass1 = didPass2 = false;
  if (skillPosition) skillPosition->updatePosition = false;
  CrossFade("blinding");
}

void PaladinBlindingLight::OnRunning() {
  if (Once(didPass1, timeToSkill > timeToPass1)) SkillPass1();
  if (Once(didPass2, timeToSkill > timeToPass2)) SkillPass2();
  if (timer > LevelValue(timeToFinish)) {
    ResetScript();
    // Leaves before the increment, so the `timer` that OnReset has zeroed stays at zero.
    return;
  }
  // The ball stays unturned while the hero turns.
  if (FxTransform) FxTransform->SetRotation(Engine::Quaternion::identity());
  timer += Engine::Time::deltaTime();
}

void PaladinBlindingLight::SkillPass1() {
  // Shrunk to nothing before the renderers come on, so that the ball isn't seen at full size
  // before the tween's first step.
  if (FxTransform) FxTransform->SetLocalScale({});
  TweenValue(initialScale, finalScale, Engine::TweenPlan::Over(scallingTime).Updating("UpdateScale"));
  for (const auto& part : FX) ShowEffect(part.get(), true);
  if (skyLight) skyLight->Play("blinding_sky_anima");
  if (skillPosition) skillPosition->SetPositions();
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  // Started by name after 0.1 s; the use may have ended by then, which is why PlaySound tests
  // `isUsed`.
  Invoke("PlaySound", 0.1f);
}

void PaladinBlindingLight::PlaySound() {
  // The qualified name is needed because this class's own PlaySound hides the inherited one.
  if (isUsed) SkillScript::PlaySound(0, SoundSource::TargetsChild);
}

void PaladinBlindingLight::UpdateScale(Engine::Vector3 v) {
  if (FxTransform) FxTransform->SetLocalScale(v);
}

void PaladinBlindingLight::SkillPass2() {
  ReleaseHero();
  // Only the sky goes out here; the ball's parts stay visible until the reset.
  EnableRenderer(FX[kSky].get(), false);
}

void PaladinBlindingLight::OnReset() {
  ShowRenderers(false);
  // A reset during the growth would otherwise leave the ball at a partial scale.
  if (FxTransform) FxTransform->SetLocalScale(finalScale);
  didPass1 = didPass2 = false;
  timer = 0;
  if (skillPosition) skillPosition->updatePosition = false;
}
