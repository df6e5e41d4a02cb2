/*
 * Runs the shields on three kinds of timing: Step counts up to the start and the hero's release,
 * Later calls bring the hum and the end, and tweens drive the alpha. SkillPass1 sets the later
 * events going, and FinishedSkill fades everything out and ends in ResetScript, so the use can
 * outlast the hero's release. The invincibility given in OnActivate holds until OnReset takes it
 * away.
 */
#include "network/skills/NetRedStormPushThrough.h"

#include <string>

#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/animation/ValueTween.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/rendering/RenderComponent.h"
#include "skills/RedStormRules.h"
#include "units/AudioManager.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
constexpr int kLoop = 1;  // the shields' hum, looped while they stand
}  // namespace

NetRedStormPushThrough::NetRedStormPushThrough() { cooldownAt = CooldownAt::Both; }

void NetRedStormPushThrough::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("duration", duration);
}

void NetRedStormPushThrough::OnStartMe() {
  SetAudio3D(AimSource());
  // The shields' root stays first, because FinishedSkill hangs its fade-out tween on the object in
  // slot 0.
  const char* paths[] = {"Graphics/push/escudos", "Graphics/push/escudos/arco", "Graphics/push/push_chao"};
  for (size_t i = 0; i < effects.size(); ++i) {
    Engine::Transform* part = HeroPart(paths[i]);
    effects[i] = part ? part->GetComponent<Engine::RenderComponent>() : nullptr;
  }
  sparkle = HeroPart(std::string(RedStormRules::kWeapon) + "push_brilho_arma");
}

void NetRedStormPushThrough::OnActivate() {
  timeToSkill = 0;
  didPass1 = didPass2 = false;
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  if (heroAttributesController) heroAttributesController->isInvincible = true;
  CrossFade("push", 2);
}

void NetRedStormPushThrough::Step() {
  if (!isUsed) return;
  timeToSkill += Engine::Time::deltaTime();
  if (Once(didPass1, timeToSkill >= timeToPass1)) SkillPass1();
  if (Once(didPass2, timeToSkill >= timeToPass2)) ReleaseHero();
}

void NetRedStormPushThrough::SkillPass1() {
  // The class's own PlaySound without parameters hides the inherited one, so the call has to name
  // the base class.
  NetSkillScript::PlaySound(0, AimSource());
  for (const auto& renderer : effects) {
    if (renderer) renderer->SetEnabled(true);
  }
  if (sparkle) sparkle->gameObject()->BroadcastMessage(ACTIVATE, kOptional);
  // With a duration of 4, counted from activation: the renderers come on at 0.12 s, the hum and
  // the fade-in start at 0.62 s, alpha reaches 0.5 at 1.62 s, the fade-out starts at 4.12 s and
  // the reset comes at 5.12 s. A duration under 1.5 makes the two fades overlap.
  TweenValue(0.0f, 0.5f, Engine::TweenPlan::Over(1).After(0.5f).Updating("UpdateAlpha"));
  Later("PlaySound", 0.5f);
  Later("FinishedSkill", LevelValue(duration));
}

void NetRedStormPushThrough::PlaySound() {
  // This is a delayed call, so the use may be over by now; a hum started after the reset would
  // loop on with no end of this use to stop it.
  if (isUsed) NetSkillScript::PlaySound(kLoop, AimSource(), true);
}

void NetRedStormPushThrough::FinishedSkill() {
  if (!isUsed) return;
  if (SoundPresent(kLoop) && AudioManager::instance) AudioManager::instance->FadeOutSource(AimSource());
  Engine::GameObject* shields = effects[0] ? effects[0]->gameObject() : gameObject();
  Engine::ValueTween::ValueTo(shields, 0.5f, 0.0f,
                              OwnedByThisUse(Engine::TweenPlan::Over(1).Updating("UpdateAlpha").Completing("ResetScript")));
}

void NetRedStormPushThrough::UpdateAlpha(float alpha) {
  for (const auto& renderer : effects) TintPart(renderer.get(), alpha);
}

void NetRedStormPushThrough::Finished() { ReleaseHero(); }

void NetRedStormPushThrough::OnReset() {
  didPass1 = didPass2 = false;
  if (SoundPresent(kLoop) && AudioManager::instance) AudioManager::instance->Stop(AimSource(), true);
  if (sparkle) sparkle->gameObject()->BroadcastMessage(DEACTIVATE, kOptional);
  if (heroAttributesController) heroAttributesController->isInvincible = false;
  // SkillPass1 enables the renderers half a second before its fade-in begins, so they have to be
  // left at alpha 0 or the next use would show them at once.
  UpdateAlpha(0);
  for (const auto& renderer : effects) {
    if (renderer) renderer->SetEnabled(false);
  }
}
