/*
 * Carries a skill script through its life: StartMe caches the hero and the skill's components,
 * ActivateSkill opens a use, and ResetScript closes it, each calling the derived script's hooks at
 * fixed points. A counter, use_, is raised at every activation and stamped on delayed calls and
 * tween completions, and CallOfUse compares it when they arrive. Step runs from Update and the
 * delayed calls from LateUpdate. The remaining methods are helpers for sound, animation and effect
 * objects that mostly do nothing when the part they need is absent.
 */
#include "network/skills/NetSkillScript.h"

#include <algorithm>

#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillController.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/rendering/RenderComponent.h"
#include "skills/MindEaterSound.h"

namespace {
using SlotState = NetSkillController::state;
}  // namespace

// The field name is read when Reflect runs, so a script that uses another cooldownField must have
// set it by then, as in its constructor.
void NetSkillScript::Reflect(Engine::Reflector& r) { r.Field(cooldownField, cooldown); }

void NetSkillScript::StartMe() {
  OnEveryStartMe();
  if (bStarted && startsOnce) return;
  skill = GetComponent<NetSkill>();
  skillTargets = gameObject()->GetComponentInChildren<NetSkillTargets>(true);
  skillPosition = gameObject()->GetComponentInChildren<NetSkillPosition>(true);
  hero = skill ? skill->hero.get() : nullptr;
  heroTransform = hero ? hero->transform() : nullptr;
  heroAttributesController = hero ? hero->GetComponent<NetAttributesController>() : nullptr;
  // HeroPart searches below heroTransform, so the hero's fields have to be filled before this
  // line; without a hero it gives null and heroAnimation stays empty.
  Engine::Transform* graphics = HeroPart("Graphics");
  heroAnimation = graphics ? graphics->GetComponent<Engine::Animation>() : nullptr;
  myTransform = transform();
  OnStartMe();
  // Set only after OnStartMe, so a script's start-up code still sees bStarted as false the first
  // time.
  bStarted = true;
}

bool NetSkillScript::IsPlayerHero() const { return heroAttributesController && heroAttributesController->isPlayer; }

void NetSkillScript::ActivateSkill(int indexSkill) {
  if (!skill || isUsed || (indexTested && indexSkill != skill->indexSkill)) return;
  const bool writes = slotWrite == SlotWrite::AnyHero || (slotWrite == SlotWrite::PlayerHero && IsPlayerHero());
  NetSkillController* slots = heroAttributesController ? heroAttributesController->skillController.get() : nullptr;
  // ValidSkill guards the index before it is used on skillState.
  if (writes && slots && slots->ValidSkill(indexSkill, "ActivateSkill")) slots->skillState[indexSkill] = SlotState::Using;
  isUsed = true;
  skillIndex = indexSkill;
  // Raised before OnActivate, so that delayed calls and tweens started in that hook already carry
  // the new use's number.
  ++use_;
  OnActivate();
  // OnActivate may have ended the use through ResetScript, which clears isUsed; the second test
  // keeps such a use from starting a cooldown.
  if (isUsed && (cooldownAt == CooldownAt::Activation || cooldownAt == CooldownAt::Both)) CooldownCall();
}

void NetSkillScript::ResetScript() {
  if (!isUsed) {
    OnIdleReset();
    if (skill) skill->FailSKill();
    return;
  }
  // isUsed stays true until the last line, so an activation arriving during these calls is
  // refused. For the same reason OnReset must not call ResetScript, which would enter this branch
  // again without end. Delayed calls are not cancelled here; a script that wants them gone calls
  // CancelLater.
  OnReset();
  if (!withoutCooldown_ && (cooldownAt == CooldownAt::Reset || cooldownAt == CooldownAt::Both)) CooldownCall();
  if (skill) skill->ResetScriptz();
  isUsed = false;
}

void NetSkillScript::EndWithoutCooldown() {
  // The flag covers just this one reset, so the next normal end makes its cooldown call again.
  withoutCooldown_ = true;
  ResetScript();
  withoutCooldown_ = false;
}

float NetSkillScript::LevelValue(const std::vector<float>& perLevel) const { return AtLevel(perLevel, level()); }

int NetSkillScript::level() const { return skill ? skill->indexLevel : 0; }

void NetSkillScript::CooldownCall() { CooldownCall(CurrentCooldown()); }

void NetSkillScript::CooldownCall(float seconds) {
  if (!heroAttributesController || !skill) return;
  // The slot is NetSkill's own index, not the one passed to ActivateSkill; the two can differ when
  // indexTested is false.
  if (skill->isItem) heroAttributesController->SetCooldownItem(skill->indexSkill, seconds);
  else heroAttributesController->SetCooldown(skill->indexSkill, seconds);
}

void NetSkillScript::ReleaseHero() {
  // Only raises a flag: the use goes on and isUsed stays true until ResetScript.
  if (skill) skill->exitSkillState = true;
}

void NetSkillScript::Update() { Step(); }

void NetSkillScript::LateUpdate() { RunDueCalls(); }

// Sounds.

void NetSkillScript::PlaySound(int index, Engine::AudioSource* source, bool loop) {
  if (skill) PlayListedSound(skill->sounds, index, source, loop);
}

bool NetSkillScript::SoundPresent(int index) const {
  return skill && index >= 0 && index < static_cast<int>(skill->sounds.size()) && !skill->sounds[index].empty();
}

bool NetSkillScript::Holds(Engine::AudioSource* source, int index) const {
  // SoundPresent comes first because it also checks the range of the index used after it.
  return SoundPresent(index) && SourceHoldsSound(source, skill->sounds[index]);
}

Engine::AudioSource* NetSkillScript::HeroSource() const {
  return heroAttributesController ? heroAttributesController->soundEffect.get() : nullptr;
}

Engine::AudioSource* NetSkillScript::AimSource() const {
  return skillPosition ? skillPosition->GetComponent<Engine::AudioSource>() : nullptr;
}

Engine::AudioSource* NetSkillScript::OwnSource() const { return GetComponent<Engine::AudioSource>(); }

// Delayed calls.

void NetSkillScript::Later(const std::string& method, float seconds) {
  const Engine::ComponentType* type = Engine::ComponentRegistry::instance().TypeOf(*this);
  // A method that is not registered for this script's type is reported and dropped now, rather
  // than failing when the call falls due.
  if (!type || !type->FindMethod(method)) {
    Engine::Debug::LogError("Trying to Invoke method: " + (type ? type->name : std::string("?")) + "." + method +
                                " couldn't be called.",
                            name());
    return;
  }
  // A negative delay counts as zero. The sequence number identifies this call even when the same
  // method is pending several times.
  pending_.push_back({method, Engine::Time::timeAsDouble() + std::max(seconds, 0.0f), nextSequence_++, use_});
}

void NetSkillScript::CancelLater() { pending_.clear(); }

void NetSkillScript::CancelLater(const std::string& method) {
  std::erase_if(pending_, [&](const Pending& call) { return call.method == method; });
}

bool NetSkillScript::IsLater(const std::string& method) const {
  return std::any_of(pending_.begin(), pending_.end(), [&](const Pending& call) { return call.method == method; });
}

// Due calls run in the order they fell due; a call may schedule or cancel others, so each is found
// again before it runs.
void NetSkillScript::RunDueCalls() {
  const double now = Engine::Time::timeAsDouble();
  // The due calls are listed by sequence number before one of them runs. A call scheduled by a
  // running one is not in the list and waits for the next frame, even with a delay of zero, so a
  // method that reschedules itself cannot loop here. Sorting by time and then sequence runs calls
  // due at the same moment in the order they were made.
  std::vector<std::pair<double, uint64_t>> due;
  for (const Pending& call : pending_) {
    if (call.due <= now) due.emplace_back(call.due, call.sequence);
  }
  std::sort(due.begin(), due.end());
  for (const auto& [when, sequence] : due) {
    auto it = std::find_if(pending_.begin(), pending_.end(), [s = sequence](const Pending& c) { return c.sequence == s; });
    if (it == pending_.end()) continue;
    // Copied and erased before the call, because the method may add to or clear pending_, which
    // would leave the iterator invalid.
    const Pending call = *it;
    pending_.erase(it);
    CallOfUse(call.method, call.use, {});
  }
}

void NetSkillScript::CallOfUse(const std::string& method, int use, const Engine::MessageArg& arg) {
  // A call stamped 3 is dropped while use 4 runs, but goes through during use 3 or while the
  // script is idle.
  if (isUsed && use != use_) return;
  Engine::ComponentRegistry::Call(*this, method, arg);
}

// Tweens.

void NetSkillScript::CompleteOfUse(UseCall call) { CallOfUse(call.method, call.use, call.arg); }

Engine::TweenPlan NetSkillScript::OwnedByThisUse(Engine::TweenPlan plan) const {
  if (!plan.callbackTarget) plan.callbackTarget = gameObject();
  if (plan.onComplete.empty()) return plan;
  // The real completion method and its argument are packed with the use number before onComplete
  // is replaced; CompleteOfUse unpacks them. Only the completion is wrapped, so update methods
  // still arrive during a later use and must test the state themselves if that matters.
  plan.completeParams = Engine::MessageArg::Record(UseCall{plan.onComplete, use_, plan.completeParams});
  plan.onComplete = COMPLETE_OF_USE;
  return plan;
}

void NetSkillScript::TweenValue(float from, float to, Engine::TweenPlan plan) {
  Engine::ValueTween::ValueTo(gameObject(), from, to, OwnedByThisUse(std::move(plan)));
}

void NetSkillScript::TweenValue(Engine::Vector3 from, Engine::Vector3 to, Engine::TweenPlan plan) {
  Engine::ValueTween::ValueTo(gameObject(), from, to, OwnedByThisUse(std::move(plan)));
}

void NetSkillScript::StopTweens() { Engine::ValueTween::Stop(gameObject()); }

// The hero's model.

Engine::Transform* NetSkillScript::HeroPart(const std::string& path) const {
  return heroTransform ? heroTransform->Find(path) : nullptr;
}

Engine::Transform* NetSkillScript::heroGraphics() const { return heroAnimation ? heroAnimation->transform() : nullptr; }

Engine::Transform* NetSkillScript::aim() const { return skillPosition ? skillPosition->transform() : nullptr; }

void NetSkillScript::SetClipSpeed(const std::string& clip, float speed) {
  if (Engine::AnimationState* state = heroAnimation ? heroAnimation->GetState(clip) : nullptr) state->speed = speed;
}

void NetSkillScript::CrossFade(const std::string& clip, float speed) {
  if (!heroAnimation) return;
  // The speed stays on the clip's state, so it is written on each fade; the default of 1 also
  // undoes a speed set earlier for the same clip.
  SetClipSpeed(clip, speed);
  heroAnimation->CrossFade(clip);
}

void NetSkillScript::SetWrapMode(bool clampForever) {
  if (heroAnimation) heroAnimation->wrapMode = clampForever ? Engine::WrapMode::ClampForever : Engine::WrapMode::Default;
}

void NetSkillScript::HeroLookAt(Engine::Vector3 point) {
  // A point at the hero's own position gives no direction to face, so the hero keeps its rotation
  // when the distance is 0.0001 or less.
  if (heroTransform && Engine::Vector3::Distance(heroTransform->position(), point) > 1e-4f) heroTransform->LookAt(point);
}

void NetSkillScript::SetHeroKinematic(bool kinematic) {
  if (Engine::Rigidbody* body = hero ? hero->GetComponent<Engine::Rigidbody>() : nullptr) body->isKinematic = kinematic;
}

void NetSkillScript::Park(Engine::Vector3 at) { transform()->SetPosition(at); }

void NetSkillScript::AttachAt(Engine::Transform* child, Engine::Transform* parent, bool unturned) {
  if (!child) return;
  // The parent is set first because the local position and rotation below are measured from it.
  // Without unturned, the rotation is not reset.
  child->SetParent(parent);
  child->SetLocalPosition({});
  if (unturned) child->SetLocalRotation(Engine::Quaternion::identity());
}

void NetSkillScript::ShowRenderer(const Engine::Component* part, bool on) {
  if (auto* renderer = part ? part->GetComponent<Engine::RenderComponent>() : nullptr) renderer->SetEnabled(on);
}

void NetSkillScript::ShowRenderersBelow(const Engine::Component* part, bool on) {
  if (!part) return;
  for (auto* renderer : part->gameObject()->GetComponentsInChildren<Engine::RenderComponent>(true)) renderer->SetEnabled(on);
}

void NetSkillScript::SetClipSpeedOn(const Engine::Component* part, const std::string& clip, float speed) {
  auto* animation = part ? part->GetComponent<Engine::Animation>() : nullptr;
  if (Engine::AnimationState* state = animation ? animation->GetState(clip) : nullptr) state->speed = speed;
}

void NetSkillScript::TintPart(const Engine::Component* part, float alpha) {
  auto* renderer = part ? part->GetComponent<Engine::RenderComponent>() : nullptr;
  if (Engine::Material* material = renderer ? renderer->material() : nullptr) {
    material->SetColor(Engine::Material::kTintColor, {0.5f, 0.5f, 0.5f, alpha});
  }
}

Engine::Transform* NetSkillScript::CopyAt(const Engine::Ref<Engine::Transform>& original, Engine::Vector3 at) {
  Engine::GameObject* copy = CopyEffect(original ? original->gameObject() : nullptr, at, Engine::Quaternion::identity());
  // Null when no copy was made, so callers must test the result before using it.
  return copy ? copy->transform() : nullptr;
}

void NetSkillScript::Unparent(Engine::Transform* part, Engine::Vector3 at) {
  if (!part) return;
  part->SetParent(nullptr);
  part->SetPosition(at);
}
