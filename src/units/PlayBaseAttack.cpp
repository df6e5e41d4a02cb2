/*
 * Runs a unit's repeating basic attack as a graph action. OnEnter draws one of two clips and fades
 * it in; OnUpdate times the cycle, lands one hit when the clip's hit time is reached, and starts
 * the next cycle once a second has passed. The model found through the graph leads to both the
 * animation and the attacking unit.
 */
#include "units/PlayBaseAttack.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/ActionReader.h"
#include "platform/graph/BehaviourGraph.h"
#include "units/AttributesController.h"
#include "units/GameRandom.h"

void PlayBaseAttack::Read(Engine::ActionReader& r) {
  r.Object("gameObject", gameObject);
  r.Param("anim1Name", anim1Name);
  r.Param("anim2Name", anim2Name);
  r.Number("hit1Time", hit1Time);
  r.Number("hit2Time", hit2Time);
  r.Flag("isRanged", isRanged);
  std::string mode;
  r.Text("playMode", mode);
  // Any other text leaves playMode at its default.
  if (mode == "StopSameLayer") playMode = Engine::PlayMode::StopSameLayer;
}

Engine::GameObject* PlayBaseAttack::model() const {
  // A unit without an animated model attacks from its own object.
  Engine::GameObject* found = nullptr;
  if (gameObject.source == Engine::ObjectParam::Source::Variable) {
    // The variable handle is made once from the name, but its value is read at each call, so a
    // changed model is noticed.
    if (!modelVariable_) modelVariable_.emplace(gameObject.name);
    const Engine::GraphVariable* variable = modelVariable_->Get(variables());
    found = variable ? variable->objectValue() : nullptr;
  } else {
    found = Get(gameObject);
  }
  return found ? found : owner();
}

const PlayBaseAttack::ModelParts& PlayBaseAttack::PartsOf(Engine::GameObject* model) const {
  return parts_.For(model, [model](ModelParts& parts) {
    // Searches upwards because the model may sit below the object that carries the unit's
    // attributes.
    parts.unit = model ? model->GetComponentInParent<AttributesController>() : nullptr;
    parts.animation = model ? model->GetComponent<Engine::Animation>() : nullptr;
  });
}

Engine::Animation* PlayBaseAttack::animation() const { return PartsOf(model()).animation.get(); }

AttributesController* PlayBaseAttack::unit() const { return PartsOf(model()).unit.get(); }

// The upper end is excluded, so a is 0 for the first clip or 1 for the second.
void PlayBaseAttack::DoRandom() { a = GameRandom::Range(0, 2); }

void PlayBaseAttack::OnEnter() {
  DoRandom();
  isMultiplayer = unit() == nullptr;
  if (Engine::Animation* anim = animation()) anim->CrossFade(Get(a == 1 ? anim2Name : anim1Name), 0.3f, playMode);
}

void PlayBaseAttack::OnUpdate() {
  AttributesController* attacker = unit();
  // These early returns leave the timer where it is: a cycle pauses while the unit cannot attack
  // or has no valid opponent, then resumes.
  if (isMultiplayer || !attacker || attacker->cannotAttack) return;
  Engine::GameObject* opponent = Engine::ValueOf<Engine::GameObject*>(opponent_.Get(graph().variables()));
  if (!opponent) return;
  const auto* opponentUnit = AttributesController::Of(opponent);
  if (!opponentUnit || !opponentUnit->graphIsValid()) return;
  timerToDamage += Engine::Time::deltaTime();
  Engine::Animation* anim = animation();
  // A model without clips counts as always showing the chosen attack.
  auto playing = [&](const std::string& clip) { return !anim || anim->IsPlaying(clip); };
  const std::string first = Get(anim1Name), second = Get(anim2Name);
  if (!didHit) {
    // Without an animation both halves can pass, so the smaller of the two hit times decides.
    if ((playing(first) && timerToDamage >= hit1Time) || (playing(second) && timerToDamage >= hit2Time)) {
      didHit = true;
      attacker->Attack(0, isRanged);
    }
    if (!didHit) return;
  }
  // The cycle lasts at least a second, and longer if the hit comes later. With a hit time of 0.4
  // the blow lands at 0.4 and the next cycle starts at 1.
  if (timerToDamage < 1) return;
  timerToDamage = 0;
  // Chosen before the new draw, which therefore shows one cycle later. If a was 0 and DoRandom now
  // gives 1, the first clip is replayed and the second follows at the next cycle's end.
  const std::string& cycleClip = a == 1 ? second : first;
  const bool wasPlaying = anim && anim->IsPlaying(cycleClip);
  DoRandom();
  didHit = false;
  if (anim) {
    anim->Rewind(cycleClip);
    // A clip still playing only needs the rewind; one that has ended or was not chosen before has
    // to be faded in.
    if (!wasPlaying) anim->CrossFade(cycleClip, 0.3f, playMode);
  }
}
