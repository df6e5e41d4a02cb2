/*
 * Lifts the hero's model, flies him to the aimed point with a sword, strikes there and leaves the
 * sword behind to fade. OnActivate starts the rise; from then on OnRunning starts each step by
 * `timeToSkill`, not by the end of a tween, so the flight and lob times have to be kept in step
 * with the thresholds. The sword changes parent along the way: it hangs on the model during the
 * flight, stands free after SkillPass3 and returns to the skill in DeactivateSword. That last call
 * comes two seconds after the reset, so the sword outlives the use.
 */
#include "skills/PaladinEagleFlight.h"

#include <string_view>

#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/base/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/rendering/RenderComponent.h"
#include "skills/EagleLob.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"

namespace {

Engine::GameObject* Below(Engine::Transform* root, const char* path) {
  Engine::Transform* found = root ? root->Find(path) : nullptr;
  return found ? found->gameObject() : nullptr;
}

// Only the exact text "Activate" switches the part on; any other message switches it off.
void Send(const Engine::Ref<Engine::GameObject>& part, const char* message) {
  EffectKit::SwitchEffect(part.get(), std::string_view(message) == "Activate");
}

void EnableRenderer(Engine::GameObject* part, bool enabled) {
  if (!part) return;
  if (auto* renderer = part->GetComponent<Engine::RenderComponent>()) renderer->SetEnabled(enabled);
}
}  // namespace

void PaladinEagleFlight::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("fadeOutDelay", fadeOutDelay);
  r.Field("fadeOutTime", fadeOutTime);
}

void PaladinEagleFlight::OnStartMe() {
  if (hero) {
    heroTransform = hero->transform();
    if (Engine::GameObject* eagle = Below(heroTransform.get(), "Graphics/EagleFlight")) {
      eagleEffect = eagle->GetComponent<Engine::Animation>();
    }
    blindingBall = Below(heroTransform.get(), "Graphics/blindingball");
  }
  brightAndMagicSwordOfHeavens = Below(transform(), "BrightSword");
  sword = Below(transform(), "BrightSword/big_sword");
  cometa = Below(transform(), "BrightSword/big_sword/swordcometa");
  explosion = Below(transform(), "BrightSword/big_sword/swordexplosion");
  fire = Below(transform(), "BrightSword/big_sword/pivotFire/swordfire");
  if (Engine::GameObject* model = heroGraphics()) graphics = model->transform();
  // The sword starts out hidden and attached to the skill, the same state that each use returns it
  // to.
  DeactivateSword();
}

void PaladinEagleFlight::OnActivate() {
  if (Engine::BehaviourGraph* graph = heroAttributes ? heroAttributes->behavior() : nullptr) {
    if (Engine::GameObject* marker = graph->GetObject("target")) target = marker->transform();
  }
  didPass1 = didImpactFX = didPass2 = didPass3 = didReset = false;
  CrossFade("eaglestart");
  if (eagleEffect) {
    EnableRenderer(eagleEffect->gameObject(), true);
    eagleEffect->CrossFade("EagleFlight _anima");
  }
  // Drops any pitch or roll left on the hero, so that the rise starts from an upright pose.
  if (heroTransform) FlattenToYaw(heroTransform.get());
  if (brightAndMagicSwordOfHeavens && graphics) {
    // Hung on the model rather than on the hero, the sword rises and sinks with the lob.
    brightAndMagicSwordOfHeavens->transform()->SetParent(graphics.get());
    brightAndMagicSwordOfHeavens->transform()->SetLocalPosition({});
  }
  // The ball rides on the model: its own move cancels the model's, so it stays on the ground.
  Lob(lobHeight, Engine::TweenEase::EaseOutCubic, lobTime / 2);
  if (heroAttributes) heroAttributes->isInvincible = true;
  Invoke("PlaySound", 0.4f);
}

// Each call covers half of `lobTime`; a positive `modelRise` lifts the model and a negative one
// lowers it.
void PaladinEagleFlight::Lob(float modelRise, Engine::TweenEase ease, float delay) {
  EagleLob::Move(graphics.get(), blindingBall.get(), modelRise, lobTime / 2, ease, delay);
}

void PaladinEagleFlight::FlattenToYaw(Engine::Transform* node) const {
  node->SetEulerAngles({0, node->eulerAngles().y, 0});
}

void PaladinEagleFlight::PlaySound() {
  // The delayed call may come after the use has ended, and then it stays silent.
  if (isUsed) SkillScript::PlaySound(0, SoundSource::TargetsChild);
}

void PaladinEagleFlight::OnRunning() {
  // Checked in the order of the steps, so a long frame that passes several thresholds still runs
  // SkillPass2 before the impact and the impact before SkillPass3.
  if (Once(didPass1, timeToSkill > timeToPass1)) SkillPass1();
  if (Once(didPass2, timeToSkill > timeToPass2)) SkillPass2();
  if (Once(didImpactFX, timeToSkill > timeToImpactFX)) ImpactFX();
  if (Once(didPass3, timeToSkill > timeToPass3)) SkillPass3();
  if (timeToSkill > timeToReset && !didReset) ResetScript();
}

void PaladinEagleFlight::SkillPass1() {
  // Comes before the check below, so the sword appears even when there is nothing to aim the
  // flight with.
  ActivateSword();
  SetHeroKinematic(false);
  if (!heroTransform || !skillPosition) return;
  targetPosition = {skillPosition->tmpLocation.x, 0, skillPosition->tmpLocation.z};
  if (target) target->SetPosition(targetPosition);
  if (Engine::Vector3::Distance(heroTransform->position(), targetPosition) > 1e-4f) heroTransform->LookAt(targetPosition);
  // Takes back the rise that OnActivate began: the same height downwards, without a delay.
  Lob(-lobHeight, Engine::TweenEase::EaseInCubic, 0);
  // No completion call is set; what happens on arrival is started by the thresholds in OnRunning.
  TweenValue(heroTransform->position(), targetPosition, Engine::TweenPlan::Over(flightTime).Updating("UpdatePosition"));
}

void PaladinEagleFlight::UpdatePosition(Engine::Vector3 v) {
  if (!heroTransform) return;
  heroTransform->SetPosition(v);
  if (Engine::Vector3::Distance(v, targetPosition) > 1e-4f) heroTransform->LookAt(targetPosition);
  if (brightAndMagicSwordOfHeavens) {
    // Takes over only the hero's yaw, so the sword stays upright even when LookAt tilts him.
    brightAndMagicSwordOfHeavens->transform()->SetEulerAngles({0, heroTransform->eulerAngles().y, 0});
  }
}

void PaladinEagleFlight::SkillPass2() {
  SkillScript::PlaySound(2, SoundSource::TargetsChild);
  // The shake starts as the flight arrives.
  ShakeMainCamera(0.8f, 0.3f, flightTime);
  CrossFade("eagleend");
  if (eagleEffect) eagleEffect->CrossFade("EagleFlight _end_anima");
}

void PaladinEagleFlight::ImpactFX() {
  // The hit falls in the same frame in which the comet trail gives way to the explosion and the
  // fire.
  if (skill) skill->ApplyEffectCurrent();
  Send(cometa, "Deactivate");
  Send(explosion, "Activate");
  Send(fire, "Activate");
  if (brightAndMagicSwordOfHeavens) FlattenToYaw(brightAndMagicSwordOfHeavens->transform());
}

void PaladinEagleFlight::SkillPass3() {
  SkillScript::PlaySound(3, SoundSource::TargetsChild);
  // The sword stays standing at the impact point.
  if (brightAndMagicSwordOfHeavens) brightAndMagicSwordOfHeavens->transform()->SetParent(nullptr);
  ReleaseHero();
  // The sword keeps its look for `fadeOutDelay` seconds and then goes from 0.5, the alpha that
  // ActivateSword sets, down to 0 within `fadeOutTime`.
  Engine::ValueTween::ValueTo(gameObject(), 0.5f, 0.0f,
                              Engine::TweenPlan::Over(fadeOutTime).After(fadeOutDelay).Updating("UpdateFXAlpha"));
}

void PaladinEagleFlight::UpdateFXAlpha(float a) {
  // The parts fade together; one without a renderer or a material is skipped.
  for (const auto* part : {&sword, &cometa, &explosion, &fire}) {
    if (!*part) continue;
    if (auto* renderer = (*part)->GetComponent<Engine::RenderComponent>()) {
      if (Engine::Material* material = renderer->material()) material->SetColor({0.5f, 0.5f, 0.5f, a});
    }
  }
}

void PaladinEagleFlight::ActivateSword() {
  if (brightAndMagicSwordOfHeavens) brightAndMagicSwordOfHeavens->SetActive(true);
  Send(cometa, "Activate");
  // Undoes the previous use's fade, which left the materials at alpha 0.
  UpdateFXAlpha(0.5f);
}

void PaladinEagleFlight::DeactivateSword() {
  // SkillPass3 took the sword out of the hierarchy and OnActivate hung it on the model, so it has
  // to be brought back here.
  if (brightAndMagicSwordOfHeavens) ReattachToSkill(brightAndMagicSwordOfHeavens->transform());
  Send(cometa, "Deactivate");
  Send(fire, "Deactivate");
  Send(explosion, "Deactivate");
  // Switched off last, after the effects below it have been given their own switch.
  if (brightAndMagicSwordOfHeavens) brightAndMagicSwordOfHeavens->SetActive(false);
}

void PaladinEagleFlight::OnReset() {
  // Stays set until the next OnActivate and keeps OnRunning from resetting a second time.
  didReset = true;
  didPass1 = didImpactFX = didPass2 = didPass3 = false;
  // Needed for every ending, since OnActivate makes the hero invincible and no other step takes it
  // back.
  if (heroAttributes) heroAttributes->isInvincible = false;
  // The delay leaves the sword standing while it fades; a fade that lasts beyond it is cut off
  // when the sword is hidden.
  Invoke("DeactivateSword", 2.0f);
  EagleLob::Rest(heroTransform.get(), graphics.get(), blindingBall.get());
  if (eagleEffect) EnableRenderer(eagleEffect->gameObject(), false);
}
