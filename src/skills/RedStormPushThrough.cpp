/*
 * Raises the shields at the first timed step and releases the hero at the second, while the rest
 * runs on delayed calls and tweens that name their methods. RaiseShields schedules PlaySound and
 * FinishedSkill; FinishedSkill starts the fade-out, whose completion calls ResetScript. OnReset
 * cancels what is still pending and hides the shields.
 */
#include "skills/RedStormPushThrough.h"

#include <string>

#include "platform/animation/ValueTween.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "skills/RedStormCaladbolg.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/Skill.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

void RedStormPushThrough::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("duration", duration);
  r.Field("timeToPass1", timeToPass1);
  r.Field("timeToPass2", timeToPass2);
}

void RedStormPushThrough::OnStartMe() {
  SetPlacementAudio3D();
  if (!hero) return;
  Engine::Transform* root = hero->transform();
  effects.clear();
  for (const char* path : {"Graphics/push/escudos", "Graphics/push/escudos/arco", "Graphics/push/push_chao"}) {
    Engine::Transform* shield = root->Find(path);
    effects.emplace_back(shield ? shield->GetComponent<Engine::RenderComponent>() : nullptr);
  }
  if (Engine::Transform* spark = root->Find(std::string(RedStormCaladbolg::kWeapon) + "push_brilho_arma")) {
    sparkle = spark->gameObject();
  }
}

void RedStormPushThrough::OnActivate() {
  didPass1 = didPass2 = false;
  if (heroAttributes) heroAttributes->isInvincible = true;
  CrossFade("push", 2);
}

void RedStormPushThrough::OnRunning() {
  if (Once(didPass1, timeToSkill >= timeToPass1)) RaiseShields();
  // Only the cast ends here; the shields stand on, and isInvincible is cleared in OnReset.
  if (Once(didPass2, timeToSkill >= timeToPass2)) ReleaseHero();
}

void RedStormPushThrough::RaiseShields() {
  // The qualification is needed because this class's own PlaySound() hides the base overloads.
  SkillScript::PlaySound(0, SoundSource::TargetsChild);
  for (const auto& shield : effects) {
    if (shield) shield->SetEnabled(true);
  }
  if (sparkle) EffectKit::SwitchEffect(sparkle.get(), true, true);
  // The shields are enabled at once but stay at alpha 0 for half a second, then reach 0.5 after
  // another second.
  Engine::ValueTween::ValueTo(gameObject(), 0.0f, 0.5f, Engine::TweenPlan::Over(1).After(0.5f).Updating("UpdateAlpha"));
  Invoke("PlaySound", 0.5f);
  // The duration counts from the raising: at 5 s, with the shields up at 0.12 s, the fade starts
  // near 5.12 s and the reset comes near 6.12 s.
  Invoke("FinishedSkill", LevelValue(duration));
}

void RedStormPushThrough::PlaySound() {
  if (isUsed) SkillScript::PlaySound(1, SoundSource::TargetsChild, true);
}

void RedStormPushThrough::FinishedSkill() {
  if (!isUsed) return;
  if (skill && skill->sounds.size() > 1 && !skill->sounds[1].empty()) StopSound(SoundSource::PlacementChild);
  // With a duration under 1.5 s the fade-in is still running and would fight the fade-out over the
  // same alpha.
  StopTweens();
  Engine::ValueTween::ValueTo(gameObject(), 0.5f, 0.0f,
                              Engine::TweenPlan::Over(1).Updating("UpdateAlpha").Completing("ResetScript"));
}

void RedStormPushThrough::UpdateAlpha(float alpha) {
  for (const auto& shield : effects) {
    if (shield) Tint(shield->gameObject(), alpha);
  }
}

void RedStormPushThrough::OnReset() {
  CancelInvoke("PlaySound");
  CancelInvoke("FinishedSkill");
  StopTweens();
  if (skill && skill->sounds.size() > 1 && !skill->sounds[1].empty()) StopSound(SoundSource::PlacementChild);
  if (sparkle) sparkle->BroadcastMessage("Deactivate", kOptional);
  if (heroAttributes) heroAttributes->isInvincible = false;
  for (const auto& shield : effects) {
    if (!shield) continue;
    // Left at alpha 0 because the next use enables the renderers before its delayed fade-in
    // begins.
    Tint(shield->gameObject(), 0);
    shield->SetEnabled(false);
  }
}
