/*
 * Moves the hero to a landing point with one tween while EagleLob raises and drops the model
 * separately. A clock in Step fires each stage once, and tweens and delayed calls come back to
 * public methods by name. Owner and proxy part in pass 1: the owner takes the point from its own
 * aim, a proxy waits for SetTargetOnProxy. The sword's fade and its return to the script's node
 * run on after the reset, outside the clock.
 */
#include "network/skills/NetPaladinEagleFlight.h"

#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/rendering/RenderComponent.h"
#include "skills/EagleLob.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;

void Send(const Engine::Ref<Engine::Transform>& part, const char* message) {
  if (part) part->gameObject()->SendMessage(message, kOptional);
}

void EnableRenderer(const Engine::Component* part, bool enabled) {
  if (auto* renderer = part ? part->GetComponent<Engine::RenderComponent>() : nullptr) renderer->SetEnabled(enabled);
}
}  // namespace

NetPaladinEagleFlight::NetPaladinEagleFlight() { cooldownAt = CooldownAt::Reset; }

void NetPaladinEagleFlight::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("fadeOutDelay", fadeOutDelay);
  r.Field("fadeOutTime", fadeOutTime);
}

void NetPaladinEagleFlight::OnStartMe() {
  Engine::Transform* eagle = HeroPart("Graphics/EagleFlight");
  eagleEffect = eagle ? eagle->GetComponent<Engine::Animation>() : nullptr;
  Engine::Transform* ball = HeroPart("Graphics/blindingball");
  blindingBall = ball ? ball->gameObject() : nullptr;
  brightAndMagicSwordOfHeavens = transform()->Find("BrightSword");
  sword = transform()->Find("BrightSword/big_sword");
  cometa = transform()->Find("BrightSword/big_sword/swordcometa");
  explosion = transform()->Find("BrightSword/big_sword/swordexplosion");
  fire = transform()->Find("BrightSword/big_sword/pivotFire/swordfire");
  graphics = heroGraphics();
  // Needs the sword and its parts to be found first, since it sends them messages and switches the
  // sword off.
  DeactivateSword();
}

void NetPaladinEagleFlight::OnActivate() {
  // The aim marker is looked up afresh at each use, on the owner's device alone. A missing graph
  // or object leaves target null, which SkillPass1 tests.
  if (IsPlayerHero()) {
    const Engine::BehaviourGraph* graph = heroAttributesController ? heroAttributesController->graph() : nullptr;
    const Engine::GameObject* marker = graph ? graph->GetObject("target") : nullptr;
    target = marker ? marker->transform() : nullptr;
  }
  timeToSkill = 0;
  didPass1 = didImpactFX = didPass3 = didReset = didPass2 = false;
  CrossFade(EAGLE_START);
  if (eagleEffect) {
    EnableRenderer(eagleEffect.get(), true);
    eagleEffect->CrossFade(FX_EAGLE_START);
  }
  if (heroTransform) UnturnedButYaw(heroTransform.get(), heroTransform->eulerAngles().y);
  AttachAt(brightAndMagicSwordOfHeavens.get(), graphics.get());
  // With the defaults the model waits 0.5 s and then rises by 5 over 0.5 s.
  Lob(lobHeight, Engine::TweenEase::EaseOutCubic, lobTime / 2);
  if (skillPosition) skillPosition->SetPositions();
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  // Paired with OnReset, which clears it; a path that ended the use without OnReset would leave
  // the hero invincible.
  if (heroAttributesController) heroAttributesController->isInvincible = true;
  Later("PlaySound", 0.4f);
}

void NetPaladinEagleFlight::Lob(float modelRise, Engine::TweenEase ease, float delay) {
  EagleLob::Move(graphics.get(), blindingBall.get(), modelRise, lobTime / 2, ease, delay);
}

// The negative height undoes the rise of the same size, starts without delay and speeds up towards
// the ground.
void NetPaladinEagleFlight::Drop() { Lob(-lobHeight, Engine::TweenEase::EaseInCubic, 0); }

// Starts from where the hero stands at the time of the call. The tween hands its values to
// UpdatePosition, which does the moving.
void NetPaladinEagleFlight::Fly(Engine::Vector3 to, bool completes) {
  if (!heroTransform) return;
  auto plan = Engine::TweenPlan::Over(flightTime).Updating(UPDATE_POSITION);
  if (completes) plan.Completing("SyncProxys");
  TweenValue(heroTransform->position(), to, plan);
}

// Keeps the given heading and clears pitch and roll, so the node stands upright.
void NetPaladinEagleFlight::UnturnedButYaw(Engine::Transform* node, float yaw) const {
  if (node) node->SetEulerAngles({0, yaw, 0});
}

void NetPaladinEagleFlight::PlaySound() {
  if (isUsed) NetSkillScript::PlaySound(0, AimSource());
}

// The impact is checked before pass 2 although it comes later.
void NetPaladinEagleFlight::Step() {
  if (!isUsed) return;
  timeToSkill += Engine::Time::deltaTime();
  if (!didPass1 && timeToSkill > timeToPass1) SkillPass1();
  // By default pass 2 is due at 1.0 s and the impact at 1.3 s, so this order shows just when one
  // frame crosses both: from 0.9 to 1.4 the impact runs first.
  if (!didImpactFX && timeToSkill > timeToImpactFX) ImpactFX();
  if (!didPass2 && timeToSkill > timeToPass2) SkillPass2();
  if (!didPass3 && timeToSkill > timeToPass3) SkillPass3();
  if (!didReset && timeToSkill > timeToReset) ResetScript();
}

// A proxy only shows the sword here: its flight starts when the server sends the landing point.
void NetPaladinEagleFlight::SkillPass1() {
  didPass1 = true;
  ActivateSword();
  if (!IsPlayerHero() || !skillPosition) return;
  // The height is dropped, so an aim of (3, 2, 7) lands at (3, 0, 7). It is stored before the
  // flight starts because UpdatePosition turns the hero towards it on each update.
  targetPosition = {skillPosition->tmpLocation.x, 0, skillPosition->tmpLocation.z};
  if (target) target->SetPosition(targetPosition);
  HeroLookAt(targetPosition);
  Drop();
  Fly(targetPosition, true);
}

// The point is also the one the proxy faces while it flies.
void NetPaladinEagleFlight::SetTargetOnProxy(Engine::Vector3 proxyTargetPosition) {
  // The owner has its own flight from SkillPass1, so a point sent to it is ignored.
  if (IsPlayerHero()) return;
  targetPosition = proxyTargetPosition;
  Drop();
  Fly(proxyTargetPosition, false);
}

void NetPaladinEagleFlight::UpdatePosition(Engine::Vector3 newPosition) {
  if (!heroTransform) return;
  heroTransform->SetPosition(newPosition);
  HeroLookAt(targetPosition);
  // Read after HeroLookAt, so the sword takes the hero's new heading.
  UnturnedButYaw(brightAndMagicSwordOfHeavens.get(), heroTransform->eulerAngles().y);
}

void NetPaladinEagleFlight::ActivateSword() {
  if (brightAndMagicSwordOfHeavens) brightAndMagicSwordOfHeavens->gameObject()->SetActive(true);
  Send(cometa, ACTIVATE);
  // Undoes the zero alpha left by an earlier fade; 0.5 is also the value from which SkillPass3
  // fades.
  UpdateFXAlpha(0.5f);
}

void NetPaladinEagleFlight::ImpactFX() {
  didImpactFX = true;
  Send(cometa, DEACTIVATE);
  Send(explosion, ACTIVATE);
  Send(fire, ACTIVATE);
  if (brightAndMagicSwordOfHeavens) UnturnedButYaw(brightAndMagicSwordOfHeavens.get(), brightAndMagicSwordOfHeavens->eulerAngles().y);
}

void NetPaladinEagleFlight::SkillPass2() {
  didPass2 = true;
  NetSkillScript::PlaySound(2, AimSource());
  ShakeMainCamera(0.8f, 0.3f, flightTime);
  CrossFade(EAGLE_END);
  if (eagleEffect) eagleEffect->CrossFade(FX_EAGLE_END);
}

// The owner's sword stays standing where it struck; a proxy's stays on its model.
void NetPaladinEagleFlight::SkillPass3() {
  didPass3 = true;
  NetSkillScript::PlaySound(3, AimSource());
  // Detached so that the sword no longer moves with the hero; DeactivateSword attaches it to the
  // script's node again.
  if (IsPlayerHero() && brightAndMagicSwordOfHeavens) brightAndMagicSwordOfHeavens->SetParent(nullptr);
  ReleaseHero();
  // With the defaults the fade starts 2.5 s into the use and ends at 3.5 s, before DeactivateSword
  // at about 4 s. A longer delay or fade that passes this point would be cut off.
  TweenValue(0.5f, 0.0f, Engine::TweenPlan::Over(fadeOutTime).After(fadeOutDelay).Updating("UpdateFXAlpha"));
}

void NetPaladinEagleFlight::UpdateFXAlpha(float newAlpha) {
  for (const auto* part : {&sword, &cometa, &explosion, &fire}) TintPart(part->get(), newAlpha);
}

// Belongs to its use: a late one leaves the sword of a new leap alone.
void NetPaladinEagleFlight::DeactivateSword() {
  AttachAt(brightAndMagicSwordOfHeavens.get(), transform());
  // The parts get their messages while the sword object is still active; it is switched off last.
  Send(cometa, DEACTIVATE);
  Send(fire, DEACTIVATE);
  Send(explosion, DEACTIVATE);
  if (brightAndMagicSwordOfHeavens) brightAndMagicSwordOfHeavens->gameObject()->SetActive(false);
}

// The flight tween runs on; the rise and drop stop.
void NetPaladinEagleFlight::OnReset() {
  // Set here and cleared at activation, so the clock asks for one reset per use.
  didReset = true;
  didPass1 = didImpactFX = didPass3 = didPass2 = false;
  if (heroAttributesController) heroAttributesController->isInvincible = false;
  Later("DeactivateSword", 2.0f);
  Park(kFarPark);
  EagleLob::Rest(heroTransform.get(), graphics.get(), blindingBall.get());
  if (eagleEffect) EnableRenderer(eagleEffect.get(), false);
}
