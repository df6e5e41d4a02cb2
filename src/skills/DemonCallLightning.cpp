/*
 * Raises a staff at the aimed point and lets lightning strike there two seconds later. OnRunning
 * drives the first half by timeToSkill, with a flag per step; from SkillPass2 on, delayed calls
 * carry the use through Explode to ResetScript. With the default times the staff appears after 0.5
 * seconds, the strike falls at about 2.5 and the use ends at about 4.5. The hero is released when
 * the staff appears, so the rest runs without it. Apart from a use, Update keeps the size of the
 * circle in step with the hero's storm.
 */
#include "skills/DemonCallLightning.h"

#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "skills/DemonBody.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"

namespace {
// The speed is set before playing: 0.5 makes the clip last twice its normal length. An animation
// without that state is still told to play the clip.
void PlayClip(Engine::GameObject* effect, const char* clip, float speed) {
  if (!effect) return;
  for (auto* animation : effect->GetComponentsInChildren<Engine::Animation>(true)) {
    if (Engine::AnimationState* state = animation->GetState(clip)) state->speed = speed;
    animation->Play(clip);
  }
}
}  // namespace

DemonCallLightning::DemonCallLightning() {
  // Placed once the staff is back under the skill object; the strike's targets are taken when it falls.
  placeOnStart = false;
  targetsOnStart = false;
}

void DemonCallLightning::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("explosionArea", explosionArea);
  r.Field("explosionAreaRain", explosionAreaRain);
}

Engine::GameObject* DemonCallLightning::Below(const char* path) const {
  Engine::Transform* found = transform()->Find(path);
  return found ? found->gameObject() : nullptr;
}

void DemonCallLightning::OnStartMe() {
  parking = disposePosition;
  SetPlacementAudio3D();
  cajado = Below("TargetsPosition/skill1/cajado");
  raiosInicio = Below("TargetsPosition/skill1/skill1_cajado Inicio/dark");
  raiosCajado = Below("TargetsPosition/skill1/parent/raios ceu");
  cajadoRaios = Below("TargetsPosition/skill1/cajado/raios");
  explosion = Below("TargetsPosition/skill1/explosao");
  handFX1 = DemonBody::PalmLeaf(heroGraphics(), DemonBody::Hand::Left, "skill3_start");
  handFX2 = DemonBody::PalmLeaf(heroGraphics(), DemonBody::Hand::Right, "skill3_start");
  // Comes after the lookups above, because the path of cajadoRaios leads through the staff's old
  // place and would find nothing once the staff has moved.
  if (cajado) cajado->transform()->SetParent(transform());
  Engine::GameObject* placement = placementChild();
  if (placement && placement->transform()->localScale().x != explosionArea) {
    placement->transform()->SetLocalScale({explosionArea, explosionArea, explosionArea});
    if (skill) skill->ChangeArea();
  }
}

void DemonCallLightning::Update() {
  FollowStorm();
  SkillScript::Update();
}

// Runs every frame, so it returns early when the scale already fits and ChangeArea is called just
// on a change. With the defaults the scale goes from 1 to 1.5 when demonRain turns on and back
// when it turns off. It leaves the circle alone unless the staff hangs directly below the skill
// object.
void DemonCallLightning::FollowStorm() {
  Engine::GameObject* placement = placementChild();
  if (!heroAttributes || !placement || !cajado || cajado->transform()->parent() != transform()) return;
  const float wanted = heroAttributes->demonRain ? explosionAreaRain : explosionArea;
  if (placement->transform()->localScale().x == wanted) return;
  placement->transform()->SetLocalScale({wanted, wanted, wanted});
  if (skill) skill->ChangeArea();
}

void DemonCallLightning::ShowHands(bool on) {
  DemonBody::SetRenderers(handFX1.get(), on);
  DemonBody::SetRenderers(handFX2.get(), on);
}

void DemonCallLightning::OnActivate() {
  didPass1 = didPass2 = didFinish = false;
  ShowHands(true);
  if (raiosInicio) raiosInicio->transform()->SetLocalPosition({});
  // Hides what an earlier use left visible, since OnReset does not switch these renderers off.
  // SkillPass2 and Explode show the parts again when their moment comes.
  for (Engine::GameObject* part : {raiosCajado.get(), cajado.get(), raiosInicio.get(), cajadoRaios.get(), explosion.get()}) {
    DemonBody::SetRenderers(part, false);
  }
  if (cajado) cajado->transform()->SetParent(transform());
  skillIndex = skill ? skill->indexSkill : -1;
  if (skillPosition) skillPosition->SetPositions();
  CrossFade("skill1");
}

void DemonCallLightning::OnRunning() {
  // The staff is a child of the skill object and not of the placement child, so it has to be moved
  // there each frame.
  if (cajado && placementChild()) cajado->transform()->SetPosition(placementChild()->transform()->position());
  if (Once(didPass1, timeToSkill > timeToPass1) && skillPosition) targetPosition = skillPosition->tmpLocation;
  if (Once(didPass2, timeToSkill > timeToPass2)) SkillPass2();
}

void DemonCallLightning::SkillPass2() {
  PlaySound(0, SoundSource::PlacementChild);
  if (cajado) {
    if (auto* animation = cajado->GetComponent<Engine::Animation>()) animation->Play();
    DemonBody::SetRenderers(cajado.get(), true);
  }
  // This delay is the warning between the staff and the strike; OnReset cancels it if the use ends
  // first.
  Invoke("Explode", 2);
  if (raiosInicio) {
    DemonBody::SetRenderers(raiosInicio.get(), true);
    EffectKit::SwitchEffect(raiosInicio.get(), true, true);
    if (auto* animation = raiosInicio->GetComponent<Engine::Animation>()) animation->Play();
  }
  DemonBody::SetRenderers(cajadoRaios.get(), true);
  if (cajadoRaios) EffectKit::SwitchEffect(cajadoRaios.get(), true);
  SetHeroKinematic(false);
  ReleaseHero();
  // The hands keep their glow for a quarter of a second after the hero is released.
  Invoke("DisableHandFX", 0.25f);
}

void DemonCallLightning::DisableHandFX() { ShowHands(false); }

void DemonCallLightning::Explode() {
  if (!isUsed) return;
  // The opening lightning goes off as the strike's own takes over.
  DemonBody::SetRenderers(raiosInicio.get(), false);
  if (raiosCajado) {
    DemonBody::SetRenderers(raiosCajado.get(), true);
    raiosCajado->transform()->SetLocalPosition({-0.1457653f, 2.342385f, 0.2520941f});
    PlayClip(raiosCajado.get(), "raios ceu", 0.5f);
  }
  // Must come before ApplyEffectCurrent: the constructor turned off taking targets at the start,
  // so the strike depends on this step for them.
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  PlaySound(1, SoundSource::PlacementChild);
  PlayClip(explosion.get(), "plane_explosion", 0.5f);
  if (explosion) EffectKit::SwitchEffect(explosion.get(), true);
  if (skill) skill->ApplyEffectCurrent();
  // Leaves the explosion two seconds to play before OnReset deactivates it.
  Invoke("ResetScript", 2);
}

void DemonCallLightning::OnReset() {
  // A strike or end still pending belongs to this use.
  CancelInvoke();
  // Needed for a use that ends before DisableHandFX has run, as CancelInvoke has just dropped that
  // call.
  ShowHands(false);
  if (raiosCajado) {
    if (auto* animation = raiosCajado->GetComponent<Engine::Animation>()) animation->Stop();
  }
  if (explosion) explosion->SendMessage("Deactivate", Engine::SendMessageOptions::DontRequireReceiver);
}
