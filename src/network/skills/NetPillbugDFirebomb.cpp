/*
 * Shows the hero as a ball from the launch on, then lobs it back to the place stored at
 * activation. The steps build on one another in the order OnActivate, SkillPass1, MovePillBugBack,
 * Finished; the end of the lob calls FinishSkill 0.6 s after the hop starts. None of these steps
 * resets the script, so OnReset puts the collider, the arc, the ball and the sound right from
 * whichever step the use had reached.
 */
#include "network/skills/NetPillbugDFirebomb.h"

#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/rendering/TrailRenderer.h"
#include "skills/PillbugLob.h"
#include "units/AudioManager.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

NetPillbugDFirebomb::NetPillbugDFirebomb() { cooldownAt = CooldownAt::Reset; }

void NetPillbugDFirebomb::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("explosionArea", explosionArea);
}

void NetPillbugDFirebomb::OnStartMe() {
  disposePosition = {0, -5000, 0};
  HearAimSourceNear();
  SetClipSpeed("UltimateBall", 1.5f);
  if (hero) heroCollider = hero->GetComponent<Engine::Collider>();
  FindBall(heroTransform.get());
  // Only x is kept, and OnReset writes it to all three axes, so the object is expected to have a
  // uniform scale.
  if (skillPosition) positionOriginalScale = skillPosition->transform()->localScale().x;
}

void NetPillbugDFirebomb::OnActivate() {
  timeToSkill = 0;
  didPass1 = didPass2 = didChase = movedBack = false;
  // Taken before anything moves the hero: this is where MovePillBugBack lands it.
  if (heroTransform) initialPosition = heroTransform->position();
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  CrossFade("ultimatein");
}

// The unit passed in is ignored; the aimed point comes from `skillPosition` in SkillPass1.
void NetPillbugDFirebomb::SetTarget(Engine::Transform*) {}

void NetPillbugDFirebomb::SkillPass1() {
  PlaySound(0, AimSource(), true);
  if (skillPosition) {
    skillPosition->StartWave();
    target = skillPosition->tmpLocation;
  }
  isChasing = true;
  // The collider stays off through the chase and the hop, until FinishSkill or a reset turns it on
  // again.
  if (heroCollider) heroCollider->SetEnabled(false);
  CrossFade("UltimateBall", 1.5f);
  ShowBall(true);
  if (Engine::RenderComponent* arc = arcRenderer()) arc->SetEnabled(true);
  // Fades the ball in: UpdateAlpha receives values rising from 0 to 0.5 within 0.2 s.
  TweenValue(0.0f, 0.5f, Engine::TweenPlan::Over(0.2f).Updating("UpdateAlpha"));
}

void NetPillbugDFirebomb::UpdateAlpha(float newAlpha) { TintBall(newAlpha, Engine::Material::kTintColor); }

// Runs whatever the state: without a launch it still glides back to the last activation's place.
void NetPillbugDFirebomb::MovePillBugBack() {
  ShowBall(false);
  if (!heroTransform) return;
  Engine::Transform* model = heroGraphics();
  // The lob starts from wherever the hero stands now. Its plan moves the hero through
  // UpdatePosition and ends in FinishSkill.
  PillbugLob::Start(gameObject(), model ? model->gameObject() : nullptr, heroTransform->position(), initialPosition,
                    height, OwnedByThisUse(Engine::TweenPlan::Over(time).Updating("UpdatePosition").Completing("FinishSkill")));
  ShakeMainCamera(0.5f, 0.3f, 0);
}

void NetPillbugDFirebomb::UpdatePosition(Engine::Vector3 newPosition) {
  if (heroTransform) heroTransform->SetPosition(newPosition);
}

void NetPillbugDFirebomb::FinishSkill() {
  // After a reset during the glide, the collider and the arc are already restored, and playing the
  // exit clip would disturb whatever the hero does by then.
  if (!isUsed) return;
  if (ultimatePivot && heroGraphics()) ultimatePivot->SetParent(heroGraphics());
  if (Engine::RenderComponent* arc = arcRenderer()) arc->SetEnabled(false);
  if (heroCollider) heroCollider->SetEnabled(true);
  movedBack = true;
  timeToSkill = 0;
  if (heroAnimation) heroAnimation->Play("ultimateout");
}

// Hides the effects and lets the hero go, but leaves the script in use; the sound started in
// SkillPass1 goes on until OnReset stops it.
void NetPillbugDFirebomb::Finished() {
  if (trail) trail->SetEnabled(false);
  if (explosionSpriteSheet) explosionSpriteSheet->gameObject()->SendMessage(DEACTIVATE, kOptional);
  ReleaseHero();
}

void NetPillbugDFirebomb::StopAimSource() {
  Engine::AudioSource* source = AimSource();
  if (source && AudioManager::instance) AudioManager::instance->Stop(source, true);
}

// A glide already started runs to its end; its landing then finds the script idle.
void NetPillbugDFirebomb::OnReset() {
  didPass1 = didPass2 = didChase = movedBack = false;
  if (trail) trail->SetEnabled(false);
  timeToSkill = 0;
  if (skillPosition) skillPosition->StopWave();
  if (Engine::RenderComponent* arc = arcRenderer()) arc->SetEnabled(false);
  // Needed for a use cut off between SkillPass1 and FinishSkill, which would otherwise leave the
  // hero without its collider.
  if (heroCollider) heroCollider->SetEnabled(true);
  ShowBall(false);
  if (explosionSpriteSheet) explosionSpriteSheet->gameObject()->SendMessage(DEACTIVATE, kOptional);
  transform()->SetPosition(disposePosition);
  if (skillPosition) skillPosition->transform()->SetLocalScale({positionOriginalScale, positionOriginalScale, positionOriginalScale});
  StopAimSource();
  if (arcBall) arcBall->transform()->SetLocalScale(arcBallOriginalScale);
  isChasing = didFinished = false;
}
