/*
 * Strikes units wherever they stand: SkillPass1 gathers the matching units of the scene once, and
 * SkillPass2 changes their health and repeats itself on a timer over that same list. Which units
 * match follows from the sides set in OnAwake, the layers set in SetUserHero and the unit and
 * structure flags. A small pool of visuals made at awake is shared among the units struck.
 * SkillPass3 and ResetScript stop timers and sound, take the visuals back and empty the list.
 */
#include "items/ItemEarthquake.h"

#include <cmath>

#include "platform/animation/ValueTween.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/SkillEffect.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"

namespace {
constexpr float kFirstPass = 0.2f;
// This constant spaces the passes; effectInterval feeds the reported time and the length of the
// shake.
constexpr float kPassSpacing = 1.0f;
constexpr float kCooldownMargin = 1.5f;
constexpr float kShakeMargin = 0.5f;
constexpr float kShake = 2.0f;
}  // namespace

void ItemEarthquake::Reflect(Engine::Reflector& r) {
  ItemScript::Reflect(r);
  r.Field("effectInterval", effectInterval);
  r.Field("affectStructures", affectStructures);
  r.Field("affectUnits", affectUnits);
  r.Field("shakeCamera", shakeCamera);
  r.Field("effectTimes", effectTimes);
  r.Field("affectedEffectTemplate", affectedEffectTemplate);
  r.Field("playSoundInLoop", playSoundInLoop);
}

void ItemEarthquake::OnAwake() {
  if (affectedEffectTemplate) {
    for (int i = 0; i < kVisuals; ++i) {
      affectedEffects.emplace_back(
          Engine::Object::Instantiate(affectedEffectTemplate.get(), disposePosition, Engine::Quaternion::identity()));
    }
  }
  SidesFromEffects(affectEnemies, affectAllies);
  if (!skill) return;
  // Read once: the level of the item when its object was made.
  for (const auto& effect : skill->effects) {
    if (!effect || effect->effectHealthValue.empty()) continue;
    // Clamped to the table: with three values, level 5 reads index 2, and a negative level reads
    // index 0 below.
    const int level = std::min<int>(skill->indexLevel, static_cast<int>(effect->effectHealthValue.size()) - 1);
    const float value = effect->effectHealthValue[std::max(level, 0)];
    // Zero values are skipped and the last non-zero one wins. Under the default rounding mode
    // halves go to the even number: 12.5 gives 12.
    if (value != 0) damage = static_cast<int>(std::nearbyint(value));
  }
}

void ItemEarthquake::SetUserHero(Engine::GameObject* userHero) {
  hero = userHero;
  // Without a hero the layers keep their former values.
  if (!userHero) return;
  allyLayer = userHero->layer();
  // A hero on any layer other than BlueSide is treated as red.
  const bool blue = allyLayer == Engine::LayerMask::NameToLayer("BlueSide");
  enemyLayer = Engine::LayerMask::NameToLayer(blue ? "RedSide" : "BlueSide");
  enemyStructures = Engine::LayerMask::NameToLayer(blue ? "RedStructures" : "BlueStructures");
  allyStructures = Engine::LayerMask::NameToLayer(blue ? "BlueStructures" : "RedStructures");
}

Engine::AudioSource* ItemEarthquake::areaAudio() const {
  return skillPosition ? skillPosition->GetComponent<Engine::AudioSource>() : nullptr;
}

void ItemEarthquake::ActivateSkill(int indexSkill) {
  if (isUsed) return;
  isUsed = true;
  skillIndex = indexSkill;
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  Invoke(SKILL_PASS_1, kFirstPass);
  ReleaseHero();
  // With effectInterval 1 and effectTimes 3 this reports 4.5 s, and the camera shakes for 3.5 s.
  Report(skillIndex, indexSkill, effectInterval * static_cast<float>(effectTimes) + kCooldownMargin);
  if (shakeCamera) ShakePosition();
  if (AudioManager::instance) AudioManager::instance->Play(areaAudio(), playSoundInLoop, true);
}

void ItemEarthquake::ShakePosition() {
  Engine::Camera* camera = Engine::Camera::main();
  if (!camera) return;
  const float seconds = effectInterval * static_cast<float>(effectTimes) + kShakeMargin;
  Engine::ValueTween::ShakePosition(camera->gameObject(), {kShake, kShake, kShake}, Engine::TweenPlan::Over(seconds));
  Engine::ValueTween::ShakeRotation(camera->gameObject(), {kShake, kShake, kShake}, Engine::TweenPlan::Over(seconds));
}

bool ItemEarthquake::Gathers(const AttributesController& unit) const {
  const int layer = unit.gameObject()->layer();
  const bool ally = (affectUnits && layer == allyLayer) || (affectStructures && layer == allyStructures);
  const bool enemy = (affectUnits && layer == enemyLayer) || (affectStructures && layer == enemyStructures);
  // Both the side and the kind must match: with affectEnemies and affectUnits alone set, an enemy
  // structure is left out.
  return (affectAllies && ally) || (affectEnemies && enemy);
}

void ItemEarthquake::SkillPass1() {
  // No distance is tested, and units that appear after this pass are not added.
  for (AttributesController* unit : Engine::Object::FindObjectsOfType<AttributesController>()) {
    if (unit && Gathers(*unit)) affectedUnits.emplace_back(unit);
  }
  // The first strike follows in the same call, without waiting for a timer.
  SkillPass2();
}

void ItemEarthquake::SkillPass2() {
  int visual = 0;
  // Iterates over a copy, so a change to affectedUnits during a health change cannot break the
  // loop.
  const auto units = affectedUnits;
  for (const auto& unit : units) {
    if (!unit) continue;
    unit->SetCurrentHealth(damage, true, nullptr);
    if (affectedEffects.empty()) continue;
    // More units than visuals wrap around: the later unit takes the visual just given to an
    // earlier one.
    if (visual >= static_cast<int>(affectedEffects.size())) visual = 0;
    Engine::GameObject* effect = affectedEffects[visual++].get();
    AttachTo(effect, unit->transform());
    ShowVisual(effect, false, true);
  }
  ++effectedTimes;
  // With effectTimes 3, passes run at 0.2, 1.2, 2.2 and 3.2 s; the last raises the count to 4 and
  // ends the use.
  if (effectedTimes > effectTimes) SkillPass3();
  else Invoke(SKILL_PASS_2, kPassSpacing);
}

void ItemEarthquake::SkillPass3() {
  if (skill) skill->ResetScriptz();
  ResetScript();
}

void ItemEarthquake::ResetScript() {
  isUsed = false;
  CancelInvoke();
  // Acts on the same source ActivateSkill played on; a looping sound would otherwise go on after
  // the use.
  if (AudioManager::instance) AudioManager::instance->Stop(areaAudio(), false);
  if (skillPosition) skillPosition->updatePosition = false;
  Park();
  ReleaseHero();
  for (const auto& effect : affectedEffects) {
    if (!effect) continue;
    // The visuals still hang on the units struck, so they are brought back under the item for the
    // next use.
    effect->transform()->SetParent(transform(), false);
    effect->transform()->SetLocalPosition(disposePosition);
    HideVisual(effect.get(), true);
  }
  affectedUnits.clear();
  // The count must start again from zero, or the next use would end after its first pass.
  effectedTimes = 0;
}
