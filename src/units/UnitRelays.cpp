/*
 * Turns animation events, messages and engine callbacks into small effects: a broadcast, a clip, a
 * material swap, a texture scroll, a turn towards the camera. Components that depend on another
 * object or a renderer look it up in Start and keep it in a Ref; their later calls test that Ref
 * and do nothing while it is empty. Event and message handlers are registered by name at the end,
 * so a renamed handler needs its string there kept in step with the clips and senders that use it.
 */
#include "units/UnitRelays.h"

#include <cmath>

#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderComponent.h"
#include "units/SkillSlots.h"

void AnimationEvent2::Reflect(Engine::Reflector& r) {
  r.Field("objectToActivate", objectToActivate);
  // The quoted name, odd spelling included, is how the reflector knows the field; renaming the
  // member alone does not change it.
  r.Field("objetctToFinish", objetctToFinish);
}

void AnimationEvent2::OnActivate() {
  if (objectToActivate) objectToActivate->BroadcastMessage("Activate");
}

void AnimationEvent2::OnFinish() {
  if (objetctToFinish) objetctToFinish->BroadcastMessage("Finish");
}

void AnimationEventObjects::Reflect(Engine::Reflector& r) {
  r.Field("objectToActivate", objectToActivate);
  r.Field("nomeDaAnimacao", nomeDaAnimacao);
}

void AnimationEventObjects::OnPlayAnimation() {
  // Pairs go by index and stop at the shorter list: three players with two clip names play two
  // clips. An empty player is skipped without shifting the pairs after it.
  for (size_t i = 0; i < objectToActivate.size() && i < nomeDaAnimacao.size(); ++i) {
    if (objectToActivate[i]) objectToActivate[i]->Play(nomeDaAnimacao[i]);
  }
}

void AnimEvents::Start() {
  // Only the direct parent is searched, so the model has to sit immediately under the object that
  // carries the slots; otherwise both passes do nothing.
  if (Engine::Transform* parent = transform()->parent()) skillController = parent->GetComponent<SkillSlots>();
}

void AnimEvents::SkillPass1(int slot) { Relay("SkillPass1", slot); }
void AnimEvents::SkillPass2(int slot) { Relay("SkillPass2", slot); }

// The pass name is also the message name, so the skill object hears the same word the clip fired.
// A slot without a skill object drops the event.
void AnimEvents::Relay(const char* pass, int slot) {
  if (!skillController) return;
  if (Engine::GameObject* skill = skillController->skill(slot)) skill->BroadcastMessage(pass);
}

void FTIE01_DeadTime::Reflect(Engine::Reflector& r) { r.Field("deadtime", deadtime); }

void FTIE01_DeadTime::Awake() {
  // The delay is read once, here: a change to deadtime after Awake has no effect on the removal.
  if (deadtime != 0) Engine::Object::Destroy(gameObject(), deadtime);
}

void Roll_Tank_Tracks::Reflect(Engine::Reflector& r) { r.Field("scrollSpeed", scrollSpeed); }

void Roll_Tank_Tracks::Start() {
  oldPosition = {};
  rend = GetComponent<Engine::RenderComponent>();
}

// Wrapping at 10 keeps the offset small however far the tank drives, and 10 is a whole number of
// texture repeats. From 9.9, a move of 0.5 at speed 18 over 0.02 s adds 0.18, giving 10.08 and so
// 0.08. fmod keeps the sign, so a negative speed runs down towards -10 and wraps there.
float Roll_Tank_Tracks::Advance(float current, float moved, float speed, float deltaTime) {
  return std::fmod(current + moved * speed * deltaTime, 10.0f);
}

void Roll_Tank_Tracks::Update() {
  newPosition = transform()->position();
  distance = (oldPosition - newPosition).magnitude();
  oldPosition = newPosition;
  offset = Advance(offset, distance, scrollSpeed, Engine::Time::deltaTime());
  if (!rend) return;
  if (Engine::Material* material = rend->material()) {
    material->SetTextureOffset(Engine::Material::kMainTex, {0, offset});
    // Colour and relief get the same offset, so the bumps stay in line with the picture.
    material->SetTextureOffset("_BumpMap", {0, offset});
  }
}

void AditionalEffects::Start() {
  // Without a death material there is nothing to swap, so the renderer and its usual material are
  // not looked up either.
  if (!deathMaterial) return;
  for (auto* renderer : gameObject()->GetComponentsInChildren<Engine::RenderComponent>(true)) {
    // There is no early exit: of several enabled renderers the last one found is the one that
    // changes its look.
    if (renderer->enabled()) skinnedMeshRenderer = renderer;
  }
  // Taken at Start, before Death can replace it, since this is what Respawn puts back.
  if (skinnedMeshRenderer) standardMaterial = skinnedMeshRenderer->sharedMaterial();
}

void AditionalEffects::Death() {
  if (deathMaterial && skinnedMeshRenderer) skinnedMeshRenderer->SetSharedMaterial(deathMaterial);
  // The sprite does not depend on the material swap: it is told to activate even when there is no
  // death material, and it may have no receiver for the message.
  if (deathSprite) deathSprite->BroadcastMessage("Activate", {}, Engine::SendMessageOptions::DontRequireReceiver);
}

void AditionalEffects::Respawn() {
  if (standardMaterial && skinnedMeshRenderer) skinnedMeshRenderer->SetSharedMaterial(standardMaterial);
}

void Billboard::Start() {
  myTransform = transform();
  // The main camera is taken once; a camera that becomes main later is not followed.
  if (Engine::Camera* camera = Engine::Camera::main()) targetTransform = camera->transform();
}

void Billboard::FixedUpdate() {
  if (myTransform && targetTransform) myTransform->LookAt(targetTransform.get());
}

void RegisterUnitRelays(Engine::ComponentRegistry& registry) {
  registry.Register<AnimationEvent2>("AnimationEvent2")
      .Method("OnActivate", &AnimationEvent2::OnActivate)
      .Method("OnFinish", &AnimationEvent2::OnFinish);
  registry.Register<AnimationEventObjects>("AnimationEventObjects")
      .Method("OnPlayAnimation", &AnimationEventObjects::OnPlayAnimation);
  registry.Register<AnimEvents>("AnimEvents")
      .Method("SkillPass1", &AnimEvents::SkillPass1)
      .Method("SkillPass2", &AnimEvents::SkillPass2);
  registry.Register<FTIE01_DeadTime>("FTIE01_DeadTime");
  registry.Register<Roll_Tank_Tracks>("Roll_Tank_Tracks");
  registry.Register<AditionalEffects>("AditionalEffects")
      .Method("Death", &AditionalEffects::Death)
      .Method("Respawn", &AditionalEffects::Respawn);
  registry.Register<Billboard>("Billboard");
}
