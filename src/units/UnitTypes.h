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

// One timed stat change, keyed by the ID of the effect that made it.
struct BuffAttributes {
  int ID = 0;
  Engine::Ref<Engine::GameObject> buffer;
  EffectManagement buffManagement = EffectManagement::Aura;
  BuffCalculationType calculationType = BuffCalculationType::RawBonus;
  BuffType buffType = BuffType::None;
  bool isStackable = false;
  float buffValue = 0;
  float buffDuration = 0, buffDurationTimer = 0;
  int applicationTimes = 0, applicationTimesCounter = 0;
  float applicationInterval = 0, applicationIntervalTimer = 0;
  bool outrangedAura = false;
  bool expired = false;
};

// One heal or damage over time; tick n (from 0) changes hit points by effectValue + effectIncrease * n.
struct EffectHealthOverTime {
  int ID = 0;
  Engine::Ref<AttributesController> caster;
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

template <>
struct Engine::EnumNames<CharacterType> {
  static constexpr std::pair<std::string_view, CharacterType> values[] = {
      {"Hero", CharacterType::Hero}, {"Minion", CharacterType::Minion},
      {"Tower", CharacterType::Tower}, {"Source", CharacterType::Source}};
};
