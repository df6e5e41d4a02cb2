#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}
class AttributesController;

enum class CharacterType { Hero = 0, Minion = 1, Tower = 2, Source = 3 };
enum class BuffType {
  None = 0,
  HealthBuff = 1,
  ArmorBuff = 2,
  DamageBuff = 3,
  MovementBuff = 4,
  AbilityRegenerationBuff = 5,
  AttackRangeBuff = 6
};
enum class BuffCalculationType { RawBonus = 0, PercentFromBase = 1, PercentFromTotal = 2 };
enum class EffectManagement { Aura = 0, Duration = 1, Permanent = 2 };

// What every buff entry holds, whichever unit keeps the list: the effect that made it, how it ends,
// the stat it changes, and how far it has run.
struct BuffEntry {
  int ID = 0;
  EffectManagement buffManagement = EffectManagement::Aura;
  BuffType buffType = BuffType::None;
  bool isStackable = false;
  float buffValue = 0;
  float buffDuration = 0, buffDurationTimer = 0;
  int applicationTimes = 0, applicationTimesCounter = 0;
  float applicationInterval = 0, applicationIntervalTimer = 0;
  bool outrangedAura = false;
  bool expired = false;
};

// One timed stat change of a match unit, keyed by the ID of the effect that made it.
struct BuffAttributes : BuffEntry {
  Engine::Ref<Engine::GameObject> buffer;
  BuffCalculationType calculationType = BuffCalculationType::RawBonus;
};

// What every heal or damage over time holds: application n (from 0) changes hit points by
// effectValue + effectIncrease * n.
struct OverTimeEntry {
  int ID = 0;
  bool isStackable = false;
  float effectValue = 0, effectIncrease = 0;
  EffectManagement effectManagement = EffectManagement::Aura;
  float effectDuration = 0, effectDurationTimer = 0;
  int applicationTimes = 0, applicationTimesCounter = 0;
  float applicationInterval = 0, applicationIntervalTimer = 0;
  bool ignoreArmor = false, ignoreInvincibility = false;
  bool outrangedAura = false;
  bool expired = false;
};

// One heal or damage over time of a match unit, from its caster.
struct EffectHealthOverTime : OverTimeEntry {
  Engine::Ref<AttributesController> caster;
};

template <>
struct Engine::EnumNames<CharacterType> {
  static constexpr std::pair<std::string_view, CharacterType> values[] = {
      {"Hero", CharacterType::Hero}, {"Minion", CharacterType::Minion},
      {"Tower", CharacterType::Tower}, {"Source", CharacterType::Source}};
};
