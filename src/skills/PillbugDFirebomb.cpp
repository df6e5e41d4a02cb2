/*
 * Rolls the hero as a fireball to a target point, explodes there and hops back to where the skill
 * began. SkillPass1 starts the wave that moves the skill's object, and OnRunning places the hero
 * on that object until it is near the target or the wave stops. Explode then applies the blast and
 * starts the hop, whose steps arrive in UpdatePosition and whose end arrives in FinishSkill.
 * FinishSkill restarts timeToSkill, and OnRunning uses it to call Finished and, one second later,
 * the reset.
 */
#include "skills/PillbugDFirebomb.h"

#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/rendering/TrailRenderer.h"
#include "skills/PillbugLob.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/SkillEffect.h"
#include "units/SkillPosition.h"

void PillbugDFirebomb::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("skillEffectManager", skillEffectManager);
  r.Field("explosionArea", explosionArea);
}

void PillbugDFirebomb::OnStartMe() {
  SetUpPillbug();
  if (heroAnimation) {
    // The speed is set once on the state that SkillPass1 later fades to.
    if (Engine::AnimationState* roll = heroAnimation->GetState("UltimateBall")) roll->speed = 1.5f;
  }
  // Only x is kept and OnReset writes it to all three axes, so the placement's scale has to be
  // uniform.
  if (Engine::GameObject* placement = placementChild()) positionOriginalScale = placement->transform()->localScale().x;
  Engine::Transform* heroRoot = hero ? hero->transform() : nullptr;
  if (hero) heroCollider = hero->GetComponent<Engine::Collider>();
  FindBall(heroRoot);
  // The pivot and the model are moved during the skill; FinishSkill and OnReset bring them back to
  // these local positions.
  if (ultimatePivot) pivotLocalPosition_ = ultimatePivot->localPosition();
  if (Engine::GameObject* model = heroGraphics()) modelLocalPosition_ = model->transform()->localPosition();
}

void PillbugDFirebomb::OnActivate() {
  ActivatePillbug();
  didPass1 = isChasing = didChase = movedBack = didFinished = false;
  // Taken before the roll, as this is where the hop back lands.
  if (hero) initialPosition = hero->transform()->position();
  CrossFade("ultimatein");
}

void PillbugDFirebomb::OnRunning() {
  if (Once(didPass1, timeToSkill >= timeToPass1)) SkillPass1();
  if (isChasing && hero && skillPosition) {
    const float left = Engine::Vector3::Distance(hero->transform()->position(), target);
    // Rolling goes on only while both hold. With a waveMinDistance of 1, a hero 3 away keeps
    // rolling and one 0.9 away explodes; a wave that stops early sets off the explosion where the
    // hero is.
    if (left > skill->waveMinDistance && skillPosition->isWaveMoving) {
      hero->transform()->LookAt(target);
      hero->transform()->SetPosition(transform()->position());
    } else {
      Explode();
    }
  }
  // Until the hop has landed the clock still counts from the activation, so timeToPass2 must not
  // be compared with it yet.
  if (!movedBack) return;
  if (Once(didFinished, timeToSkill >= timeToPass2)) Finished();
  if (timeToSkill >= timeToPass2 + 1) ResetScript();
}

void PillbugDFirebomb::SkillPass1() {
  PlaySound(0, SoundSource::PlacementChild, true);
  if (skillPosition) {
    skillPosition->StartWave();
    // Read after StartWave and kept for the whole roll.
    target = skillPosition->tmpLocation;
  }
  isChasing = true;
  // The collider stays off through the roll and the hop; FinishSkill or OnReset turns it on again.
  if (heroCollider) heroCollider->SetEnabled(false);
  CrossFade("UltimateBall");
  ShowBall(true);
  if (Engine::RenderComponent* arc = arcRenderer()) arc->SetEnabled(true);
  Engine::ValueTween::ValueTo(gameObject(), 0.0f, 0.5f, Engine::TweenPlan::Over(0.2f).Updating("UpdateAlpha"));
}

void PillbugDFirebomb::UpdateAlpha(float alpha) {
  TintBall(alpha, Engine::Material::kColor);
}

// Units met during the roll get the first effect, one by one; the second entry of
// skillEffectManager is kept for the explosion. Contacts before the roll or after the blast are
// ignored.
void PillbugDFirebomb::SetTarget(Engine::Transform* unit) {
  if (!isChasing || !unit || skillEffectManager.empty() || !skillEffectManager[0]) return;
  skillEffectManager[0]->ApplyEffectCurrentAgent(unit->gameObject(), heroAttributes.get());
}

void PillbugDFirebomb::StopPlacementSource() {
  Engine::AudioSource* audio = AudioOf(SoundSource::PlacementChild);
  if (audio && AudioManager::instance) AudioManager::instance->Stop(audio, true);
}

void PillbugDFirebomb::Explode() {
  StopPlacementSource();
  PlaySound(1, SoundSource::PlacementChild);
  PlaySound(2, SoundSource::HeroEffect);
  Engine::GameObject* placement = placementChild();
  // The placement grows to the blast's size before the explosion effect is applied; OnReset
  // shrinks it again.
  if (placement) placement->transform()->SetLocalScale({explosionArea, explosionArea, explosionArea});
  if (skillEffectManager.size() > 1 && skillEffectManager[1]) skillEffectManager[1]->ApplyEffectCurrent(heroAttributes.get());
  // Under the placement the pivot no longer follows the hero's model, which is about to hop away.
  if (ultimatePivot && placement) ultimatePivot->SetParent(placement->transform());
  if (trail) trail->SetEnabled(true);
  if (arcBall) arcBall->Play();
  if (explosionSpriteSheet) ShowEffect(explosionSpriteSheet->gameObject(), true);
  if (skillPosition) skillPosition->StopWave();
  // Must be cleared, or OnRunning would keep setting the hero to the skill's position and work
  // against the hop.
  isChasing = false;
  MovePillBugBack();
  didChase = true;
}

void PillbugDFirebomb::MovePillBugBack() {
  ShowBall(false);
  if (!hero) return;
  // Both callbacks are passed by name and have to match the methods below.
  PillbugLob::Start(gameObject(), heroGraphics(), hero->transform()->position(), initialPosition, height, time,
                    "UpdatePosition", "FinishSkill");
  ShakeMainCamera(0.5f, 0.3f, 0);
}

void PillbugDFirebomb::UpdatePosition(Engine::Vector3 v) {
  if (hero) hero->transform()->SetPosition(v);
}

void PillbugDFirebomb::FinishSkill() {
  // A hop that ends after the skill is over must not change the hero any more.
  if (!isUsed) return;
  if (ultimatePivot && heroGraphics()) {
    ultimatePivot->SetParent(heroGraphics()->transform());
    ultimatePivot->SetLocalPosition(pivotLocalPosition_);
  }
  if (Engine::RenderComponent* arc = arcRenderer()) arc->SetEnabled(false);
  if (heroCollider) heroCollider->SetEnabled(true);
  movedBack = true;
  // Counts from the landing now; didPass1 is still latched, so the roll does not start again.
  timeToSkill = 0;
  if (heroAnimation) heroAnimation->Play("ultimateout");
}

void PillbugDFirebomb::Finished() {
  SetHeroKinematic(false);
  if (trail) trail->SetEnabled(false);
  if (explosionSpriteSheet) HideEffect(explosionSpriteSheet->gameObject());
  ReleaseHero();
}

void PillbugDFirebomb::OnReset() {
  // Ended mid-roll or mid-hop: the roll and the hop stop where they are, the model back in its place.
  StopTweens();
  if (Engine::GameObject* model = heroGraphics()) {
    // The hop was also given the model, so tweens running on the model are stopped apart from the
    // skill's own.
    Engine::ValueTween::Stop(model);
    model->transform()->SetLocalPosition(modelLocalPosition_);
    if (ultimatePivot) {
      ultimatePivot->SetParent(model->transform());
      ultimatePivot->SetLocalPosition(pivotLocalPosition_);
    }
  }
  // After an explosion the wave has already been stopped, so this serves only an end during the
  // roll.
  if (isChasing && skillPosition) skillPosition->StopWave();
  didPass1 = isChasing = didChase = movedBack = didFinished = false;
  if (trail) trail->SetEnabled(false);
  SetHeroKinematic(false);
  ShowBall(false);
  if (Engine::RenderComponent* arc = arcRenderer()) arc->SetEnabled(false);
  if (heroCollider) heroCollider->SetEnabled(true);
  if (explosionSpriteSheet) HideEffect(explosionSpriteSheet->gameObject());
  if (Engine::GameObject* placement = placementChild()) {
    placement->transform()->SetLocalScale({positionOriginalScale, positionOriginalScale, positionOriginalScale});
  }
  StopPlacementSource();
  if (arcBall) arcBall->transform()->SetLocalScale(arcBallOriginalScale);
}
