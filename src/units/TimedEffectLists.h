#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "units/UnitTypes.h"

// The rules a unit's buff and over-time lists follow, whichever unit keeps them (a match unit
// names its caster by object, a networked one by player slot, so the entry types differ): how a
// new application meets the entries its effect left, removal by effect, and the sweep of expired
// entries. A buff entry needs ID, buffManagement, isStackable, outrangedAura, expired and
// buffDurationTimer; an over-time entry the same with effectManagement and effectDurationTimer.
namespace TimedEffectLists {

// For each entry of effect `ID`: an aura is renewed in place and the application ends there (true);
// a duration entry that does not stack is superseded (marked expired, `superseded` set); a
// permanent entry is left as it is.
template <typename Entry>
bool RenewBuffEntries(std::vector<Entry>& list, int ID, bool& superseded) {
  for (Entry& entry : list) {
    if (entry.ID != ID) continue;
    if (entry.buffManagement == EffectManagement::Duration && !entry.isStackable) {
      entry.expired = true;
      superseded = true;
    } else if (entry.buffManagement == EffectManagement::Aura) {
      entry.outrangedAura = false;
      entry.expired = false;
      entry.buffDurationTimer = 0;
      return true;
    }
  }
  return false;
}

// The same for effects over time, except that a renewed aura keeps its expired mark.
template <typename Entry>
bool RenewHealthOverTimeEntries(std::vector<Entry>& list, int ID, bool& superseded) {
  for (Entry& entry : list) {
    if (entry.ID != ID) continue;
    if (entry.effectManagement == EffectManagement::Aura) {
      entry.effectDurationTimer = 0;
      entry.outrangedAura = false;
      return true;
    }
    if (entry.effectManagement == EffectManagement::Duration && !entry.isStackable) {
      entry.expired = true;
      superseded = true;
    }
  }
  return false;
}

template <typename Entry>
void MarkOutOfRange(std::vector<Entry>& list, int ID) {
  for (Entry& entry : list) {
    if (entry.ID == ID) entry.outrangedAura = true;
  }
}

// Takes out the first entry of effect `ID`; false when there is none.
template <typename Entry>
bool RemoveFirst(std::vector<Entry>& list, int ID) {
  const auto it = std::find_if(list.begin(), list.end(), [ID](const Entry& entry) { return entry.ID == ID; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

// The sweep: the entries not marked expired stay, in their order; the scratch list is the
// sweep's own and is left empty.
template <typename Entry>
void DropExpired(std::vector<Entry>& list, std::vector<Entry>& scratch) {
  scratch.clear();
  for (auto& entry : list) {
    if (!entry.expired) scratch.push_back(std::move(entry));
  }
  list.swap(scratch);
  scratch.clear();
}

// A new entry of an application; its count starts at 1 when the first application comes at once.
inline BuffEntry NewBuffEntry(int ID, BuffType buffType, float buffValue, EffectManagement buffManagement,
                              float buffDuration, int applicationTimes, float applicationInterval,
                              bool applyBeforeFirstInterval, bool isStackable) {
  BuffEntry entry;
  entry.ID = ID;
  entry.buffType = buffType;
  entry.buffValue = buffValue;
  entry.buffManagement = buffManagement;
  entry.buffDuration = buffDuration;
  entry.applicationTimes = applicationTimes;
  entry.applicationInterval = applicationInterval;
  entry.isStackable = isStackable;
  entry.applicationTimesCounter = applyBeforeFirstInterval ? 1 : 0;
  return entry;
}

inline OverTimeEntry NewOverTimeEntry(int ID, EffectManagement effectManagement, float effectValue, float effectIncrease,
                                      int applicationTimes, float applicationInterval, float effectDuration,
                                      bool ignoreArmor, bool ignoreInvincibility, bool applyBeforeFirstInterval,
                                      bool isStackable) {
  OverTimeEntry entry;
  entry.ID = ID;
  entry.effectManagement = effectManagement;
  entry.effectValue = effectValue;
  entry.effectIncrease = effectIncrease;
  entry.applicationTimes = applicationTimes;
  entry.applicationInterval = applicationInterval;
  entry.effectDuration = effectDuration;
  entry.ignoreArmor = ignoreArmor;
  entry.ignoreInvincibility = ignoreInvincibility;
  entry.isStackable = isStackable;
  entry.applicationTimesCounter = applyBeforeFirstInterval ? 1 : 0;
  return entry;
}

// Flat bonuses summed per stat: the three whole-number stats take each entry's product truncated.
struct BuffTotals {
  int hpMax = 0, armor = 0, damage = 0;
  float movement = 0, abilityRegeneration = 0, attackRange = 0;

  void Add(BuffType type, float amount) {
    switch (type) {
      case BuffType::HealthBuff: hpMax += static_cast<int>(amount); break;
      case BuffType::ArmorBuff: armor += static_cast<int>(amount); break;
      case BuffType::DamageBuff: damage += static_cast<int>(amount); break;
      case BuffType::MovementBuff: movement += amount; break;
      case BuffType::AbilityRegenerationBuff: abilityRegeneration += amount; break;
      case BuffType::AttackRangeBuff: attackRange += amount; break;
      case BuffType::None: break;
    }
  }
};

}  // namespace TimedEffectLists
