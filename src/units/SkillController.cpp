/*
 * Turns a hero's skill templates into live Skill objects and guards the path from a cast request
 * to the Skill that carries it out. StartSkillController has to run first: until it has filled
 * skillScripts, UseSkill finds no script and returns. Levels, states and grey flags are stored by
 * slot index, so one index addresses the same skill in each array. While the player aims, Update
 * also keeps the hero's run or idle clip in step with its movement.
 */
#include "units/SkillController.h"

#include <exception>
#include <string>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/graph/actions/AnimationActions.h"
#include "platform/graph/actions/MovementActions.h"
#include "platform/physics/Rigidbody.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillLearning.h"
#include "units/UnitServices.h"

namespace {
constexpr Engine::Vector3 kSkillParking{5000, 0, 0};
constexpr float kRunningSpeed = 0.1f;
}  // namespace

void SkillController::Reflect(Engine::Reflector& r) {
  // The fixed arrays travel through the reflector as vectors. On reading, templates beyond kSlots
  // are dropped and missing ones become empty references, so no old template survives a short
  // list.
  std::vector<Engine::TemplateRef> templates(skillTemplates.begin(), skillTemplates.end());
  r.Field("skill", templates);
  if (r.reading()) {
    for (int i = 0; i < kSlots; ++i) skillTemplates[i] = i < static_cast<int>(templates.size()) ? templates[i] : Engine::TemplateRef();
  }
  std::vector<int> levels(skillLevels.begin(), skillLevels.end());
  r.Field("skillLevels", levels);
  if (r.reading()) {
    // Unlike the templates, a short list of levels leaves the remaining slots at the values they
    // had.
    for (int i = 0; i < kSlots && i < static_cast<int>(levels.size()); ++i) skillLevels[i] = levels[i];
  }
}

void SkillController::Awake() {
  attributes = GetComponent<AttributesController>();
  inGray_ = {};
}

void SkillController::Start() {
  // The controller must be known before FindAimingAnimation, which reads the graph through it and
  // does nothing when it is null.
  attributes = unit();
  FindAimingAnimation();
  ForceHideCancel();
}

void SkillController::OnDestroy() {
  for (auto& object : skillObjects) object = nullptr;
}

// Prefers the cached reference and looks the component up only when that is empty. Being const it
// does not store the result, so callers that need it later assign it to attributes themselves.
AttributesController* SkillController::unit() const {
  return attributes ? attributes.get() : GetComponent<AttributesController>();
}

bool SkillController::CheckLevelUp(int slot) const {
  const AttributesController* owner = unit();
  return valid(slot) && owner && SkillLearning::CanLearn(slot, skillLevels[slot], owner->levelCurrent, owner->skillPoints);
}

// Spends one point and raises the slot by one level. skillLevels counts learned levels while the
// script's indexLevel is zero-based: going from level 1 to 2 stores 2 here and 1 in the script.
// With 3 points the player is told about the 2 left; spending the last point shows no message.
void SkillController::LevelUpSkill(int slot) {
  if (!CheckLevelUp(slot)) return;
  attributes = unit();
  const int points = attributes->skillPoints;
  attributes->skillPoints = points - 1;
  if (points > 1 && attributes->isPlayer) UnitServices::hud().showMessage(SkillLearning::PointsLeftMessage(points - 1));
  const int learned = skillLevels[slot];
  skillLevels[slot] = learned + 1;
  if (skillScripts[slot]) skillScripts[slot]->indexLevel = learned;
  // Learning the ultimate moves its next threshold up by a fixed step, apart from the point spent.
  if (slot == SkillLearning::kUltimateSlot) attributes->nextUltimateSkill += SkillLearning::kUltimateLevelStep;
}

Engine::GameObject* SkillController::skill(int slot) const {
  return valid(slot) ? skillObjects[slot].get() : nullptr;
}

// Fills the slots from the templates. An empty template leaves its slot untouched, and a copy
// without a Skill is logged and leaves the slot's script null, which UseSkill checks for.
void SkillController::StartSkillController() {
  for (int i = 0; i < kSlots; ++i) {
    if (!skillTemplates[i]) continue;
    Engine::GameObject* copy = Engine::Object::Instantiate(skillTemplates[i].get(), kSkillParking, Engine::Quaternion::identity());
    Skill* script = copy ? copy->GetComponentInChildren<Skill>(true) : nullptr;
    skillScripts[i] = script;
    if (!script) {
      Engine::Debug::LogWarning("Skill[" + std::to_string(i) + "] has no Skill component", name());
      continue;
    }
    const int learned = skillLevels[i];
    script->indexLevel = SkillLearning::IndexLevelFor(learned);
    // The Skill may sit on a child of the copy, so the slot keeps the object that carries the
    // script and not the copy's root.
    skillObjects[i] = script->gameObject();
    script->hero = gameObject();
    maxSkillLevels[i] = SkillLearning::MaxLevel(i);
  }
}

void SkillController::StartMe() {
  for (const auto& object : skillObjects) {
    if (!object) continue;
    // The broadcast starts one level above the skill object, so that its siblings hear it too; an
    // object without a parent is its own root.
    Engine::Transform* up = object->transform()->parent();
    Engine::GameObject* root = up ? up->gameObject() : object.get();
    root->BroadcastMessage("StartMe", {}, Engine::SendMessageOptions::DontRequireReceiver);
  }
}

void SkillController::UpdateSkillController() {
  for (int i = 0; i < kSlots; ++i) {
    if (skillScripts[i]) skillObjects[i] = skillScripts[i]->gameObject();
    UnitServices::playerControl().setSkillCastIcon(i, false, true);
    maxSkillLevels[i] = SkillLearning::MaxLevel(i);
  }
}

void SkillController::Grayscale(int slot, bool gray) {
  if (!valid(slot)) return;
  attributes = unit();
  // The flag is stored for every unit, but the icon belongs to the controlled one and changes only
  // for it.
  inGray_[slot] = gray;
  if (attributes && attributes->isControlled()) UnitServices::playerControl().setSkillCastIcon(slot, gray, false);
}

bool SkillController::GraphBlocksCast() const {
  const std::string state = attributes ? attributes->activeStateName() : std::string();
  return state == "Dead" || state == "Zero HP" || state == "ZeroHP" || state == "Stun";
}

// Lets a cast through only for a learned skill in a Ready slot, on a unit whose graph and flags
// allow it. A refused request returns silently.
void SkillController::UseSkill(int index) {
  attributes = unit();
  if (!valid(index) || !attributes) return;
  if (skillLevels[index] < 1 || skillState[index] != SkillSlotState::Ready) return;
  if (GraphBlocksCast() || attributes->disableSkills) return;
  try {
    if (attributes->activeStateName() == "Skill") return;
    Skill* script = skillScripts[index].get();
    if (!script) return;
    const std::pair<Engine::GameObject*, int> args{gameObject(), index};
    // For a unit that is not the player, the script is reset and the slot marked as Anticipation
    // before the cast, so a second request meets a slot that is no longer Ready. The player's slot
    // state is not changed here.
    if (!attributes->isPlayer) {
      script->ResetScriptz();
      skillState[index] = SkillSlotState::Anticipation;
    }
    script->UseSkill(args);
  } catch (const std::exception& error) {
    Engine::Debug::LogError("ERRO OLHAR AQUI " + gameObject()->name() + " " + std::to_string(index) + "     " +
                                error.what() + "\ngraph: " +
                                (attributes->behavior() ? attributes->behavior()->graphName() : std::string("none")) +
                                "\nstate: " + attributes->activeStateName(),
                            name());
  }
}

void SkillController::ForceHideCancel() {
  for (int i = 0; i < kSlots; ++i) UnitServices::playerControl().setSkillCancelIcon(i, false);
}

void SkillController::CheckDoubleTap() {
  for (SkillSlotState s : skillState) {
    if (s == SkillSlotState::Anticipation) isSecondTap = true;
  }
}

void SkillController::ResetSkills() {
  if (!attributes) return;
  for (int i = 0; i < kSlots; ++i) {
    const bool busy = skillState[i] == SkillSlotState::Anticipation || skillState[i] == SkillSlotState::Using;
    // A resetSkill list shorter than the slots counts as false for the missing ones, so those
    // skills are not interrupted.
    const bool allowed = i < static_cast<int>(attributes->resetSkill.size()) && attributes->resetSkill[i];
    if (busy && allowed && skillObjects[i]) {
      skillObjects[i]->SendMessage("ResetScript", {}, Engine::SendMessageOptions::DontRequireReceiver);
    }
  }
}

void SkillController::FindAimingAnimation() {
  Engine::BehaviourGraph* graph = attributes ? attributes->behaviorPlayer.get() : nullptr;
  Engine::GraphState* aiming = graph ? graph->FindState("Skill Anticipation") : nullptr;
  if (!aiming) return;
  for (const auto& action : aiming->actions()) {
    // The pointer is borrowed from the graph state. If several actions play an animation, the last
    // one is kept.
    if (dynamic_cast<Engine::PlayAnimationAction*>(action.get())) fsmPlayAnimation_ = action.get();
    if (auto* kinematic = dynamic_cast<Engine::SetIsKinematicAction*>(action.get())) kinematic->isKinematic.Set(false);
  }
}

void SkillController::Update() { UpdateAimingAnimation(); }

void SkillController::UpdateAimingAnimation() {
  if (!fsmPlayAnimation_ || !attributes || !attributes->isPlayer) return;
  Engine::BehaviourGraph* graph = attributes->behavior();
  if (!graph || graph->activeStateName() != "Skill Anticipation") return;
  Engine::Rigidbody* body = attributes->rigidbody();
  const bool running = body && body->velocity.magnitude() > kRunningSpeed;
  // The cast needs no check because FindAimingAnimation stores only actions that passed a
  // dynamic_cast to this type. The clip is set before the action is entered again, so the entry
  // sees this frame's choice: a speed of 0.05 gives idle, 2 gives run.
  static_cast<Engine::PlayAnimationAction*>(fsmPlayAnimation_)->clip.Set(running ? "run" : "idle");
  graph->ReEnterAction(*fsmPlayAnimation_);
}
