// A networked unit's buffs and effects over time. How an application meets the entries its effect
// left, removal and the sweeps are the rules every unit's lists follow (TimedEffectLists); how the
// entries run down each step is the networked unit's own: an application is counted once its
// interval timer is past the interval, which then starts again from 0. Effects over time change hit
// points through SetCurrentHealth, so on a client their entries run down and change nothing.
#include <string>

#include "network/NetAttributesController.h"
#include "network/NetText.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "units/TimedEffectLists.h"

namespace {

// Serves the log line of SetBuff; None and a value outside the enumeration both give "None".
const char* BuffName(BuffType type) {
  switch (type) {
    case BuffType::HealthBuff: return "HealthBuff";
    case BuffType::ArmorBuff: return "ArmorBuff";
    case BuffType::DamageBuff: return "DamageBuff";
    case BuffType::MovementBuff: return "MovementBuff";
    case BuffType::AbilityRegenerationBuff: return "AbilityRegenerationBuff";
    case BuffType::AttackRangeBuff: return "AttackRangeBuff";
    case BuffType::None: break;
  }
  return "None";
}

// Counts one application of an entry whose time is running, once its interval has passed.
template <typename Entry>
bool CountApplication(Entry& entry, float dt) {
  // An entry that has used up its applications stops counting here but stays in its list; its
  // duration decides when it goes.
  if (entry.applicationTimesCounter >= entry.applicationTimes) return false;
  entry.applicationIntervalTimer += dt;
  // The interval must be passed, not just reached: with an interval of 0.5 and steps of 0.25 the
  // third step counts, at 0.75, and the surplus 0.25 is dropped by the reset.
  if (entry.applicationIntervalTimer <= entry.applicationInterval) return false;
  entry.applicationIntervalTimer = 0;
  ++entry.applicationTimesCounter;
  return true;
}

}  // namespace

// Adds a buff entry unless the shared rules report that entries with this ID were renewed, in
// which case nothing is appended and the totals are left as they are.
void NetAttributesController::SetBuff(int ID, int casterIndex, Engine::GameObject* buffer, BuffType buffType,
                                      float buffValue, EffectManagement buffManagement, float buffDuration,
                                      int applicationTimes, float applicationInterval, bool applyBeforeFirstInterval,
                                      bool isStackable) {
  bool superseded = false;
  const bool renewed = TimedEffectLists::RenewBuffEntries(listBuffAttributes, ID, superseded);
  if (superseded) refreshBuffs = refreshBuffList = true;
  if (renewed) return;
  Engine::Debug::Log(gameObject()->name() + " Received Buff: " + BuffName(buffType) + " : " + NetText::Float(buffValue),
                     "NetAttributesController");
  BuffAttributes entry;
  // Assigns just the shared BuffEntry part of the entry; the caster's index and the buffer belong
  // to the networked type and are set separately.
  static_cast<BuffEntry&>(entry) = TimedEffectLists::NewBuffEntry(ID, buffType, buffValue, buffManagement, buffDuration,
                                                                   applicationTimes, applicationInterval,
                                                                   applyBeforeFirstInterval, isStackable);
  entry.casterIndex = casterIndex;
  entry.buffer = buffer;
  listBuffAttributes.push_back(entry);
  // Recalculated at once rather than at the next physics step, so an entry whose application count
  // already starts above 0 takes effect immediately.
  RefreshBuffValues();
}

// Every entry counts, expired or not, until a sweep takes it out.
void NetAttributesController::RefreshBuffValues() {
  TimedEffectLists::BuffTotals totals;
  for (const BuffAttributes& entry : listBuffAttributes) {
    // A buff of 5 that has been applied three times adds 15, and one not yet applied adds 0.
    // Summing from scratch means a removed entry needs no subtraction.
    totals.Add(entry.buffType, entry.buffValue * static_cast<float>(entry.applicationTimesCounter));
  }
  hpMaxBuff = totals.hpMax;
  armorBuff = totals.armor;
  damageBuff = totals.damage;
  movementBuff = totals.movement;
  abilityRegenerationBuff = totals.abilityRegeneration;
  attackRangeBuff = totals.attackRange;
  RefreshBuffs();
}

void NetAttributesController::BuffBehaviour() {
  const float dt = Engine::Time::fixedDeltaTime();
  refreshBuffs = refreshBuffList = false;
  for (BuffAttributes& entry : listBuffAttributes) {
    switch (entry.buffManagement) {
      case EffectManagement::Aura:
        // An aura collects applications while the unit is in range; once it is marked out of range
        // the count stands still and the duration starts to run.
        if (entry.outrangedAura) entry.buffDurationTimer += dt;
        else if (CountApplication(entry, dt)) refreshBuffs = true;
        break;
      case EffectManagement::Duration:
        entry.buffDurationTimer += dt;
        if (CountApplication(entry, dt)) refreshBuffs = true;
        break;
      // Skips the expiry test below as well. The count does not move here either, so a permanent
      // buff keeps contributing what it was created with until something removes it.
      case EffectManagement::Permanent:
        continue;
    }
    if (entry.buffDurationTimer > entry.buffDuration) {
      entry.expired = true;
      refreshBuffs = refreshBuffList = true;
    }
  }
  // The sweep has to come before the sum, because RefreshBuffValues would still count an expired
  // entry left in the list.
  if (refreshBuffList) RefreshBuffList();
  if (refreshBuffs) RefreshBuffValues();
}

// Adds an effect that changes hit points repeatedly, unless entries with this ID were renewed.
// Negative values harm and positive ones heal, as in SetCurrentHealth.
void NetAttributesController::SetHealthOverTime(int ID, int casterIndex, Engine::GameObject* caster,
                                                EffectManagement effectManagement, float effectValue,
                                                float effectIncrease, int applicationTimes, float applicationInterval,
                                                float effectDuration, bool ignoreArmor, bool ignoreInvincibility,
                                                bool applyBeforeFirstInterval, bool isStackable) {
  bool superseded = false;
  const bool renewed = TimedEffectLists::RenewHealthOverTimeEntries(listHealthOverTime, ID, superseded);
  if (superseded) refreshHealthOverTimeList = true;
  if (renewed) return;
  EffectHealthOverTime entry;
  static_cast<OverTimeEntry&>(entry) =
      TimedEffectLists::NewOverTimeEntry(ID, effectManagement, effectValue, effectIncrease, applicationTimes,
                                         applicationInterval, effectDuration, ignoreArmor, ignoreInvincibility,
                                         applyBeforeFirstInterval, isStackable);
  entry.casterIndex = casterIndex;
  entry.caster = caster;
  // The early application is made before the entry joins the list, so whatever the change sets off
  // there does not meet a half-registered effect. The cast drops the fraction: -7.9 becomes -7.
  if (applyBeforeFirstInterval) SetCurrentHealth(static_cast<int>(effectValue), casterIndex, ignoreArmor, ignoreInvincibility);
  listHealthOverTime.push_back(entry);
}

// Advances the effects by one physics step: first the limits of time and count are tested, then
// the interval, then the change is applied.
void NetAttributesController::HealthOverTimeBehaviour() {
  const float dt = Engine::Time::fixedDeltaTime();
  refreshHealthOverTimeList = false;
  auto expire = [this](EffectHealthOverTime& entry) {
    entry.expired = true;
    refreshHealthOverTimeList = true;
  };
  // An application changes hit points, which may reach into this list: entries are reached by index.
  for (size_t i = 0; i < listHealthOverTime.size(); ++i) {
    EffectHealthOverTime& entry = listHealthOverTime[i];
    // Catches entries that were marked expired outside this pass; they apply nothing more and are
    // swept at the end.
    if (entry.expired) {
      refreshHealthOverTimeList = true;
      continue;
    }
    switch (entry.effectManagement) {
      case EffectManagement::Aura:
        // In range, an aura spends no duration. Out of range its time runs down, but unlike a buff
        // it keeps applying meanwhile.
        if (!entry.outrangedAura) break;
        if (entry.effectDurationTimer < entry.effectDuration) entry.effectDurationTimer += dt;
        else expire(entry);
        break;
      case EffectManagement::Duration:
        // Tested before the step is added: with a duration of 0.5 and steps of 0.25, two steps
        // fill the timer and the third expires the entry.
        if (entry.effectDurationTimer >= entry.effectDuration) {
          expire(entry);
          continue;
        }
        entry.effectDurationTimer += dt;
        break;
      case EffectManagement::Permanent:
        break;
    }
    // Permanent entries are exempt from the count limit, so they go on applying past
    // applicationTimes until they are removed.
    if (entry.effectManagement != EffectManagement::Permanent &&
        entry.applicationTimesCounter >= entry.applicationTimes) {
      expire(entry);
      continue;
    }
    entry.applicationIntervalTimer += dt;
    if (entry.applicationIntervalTimer <= entry.applicationInterval) continue;
    // The count before this application scales the increase: a value of -10 with an increase of -2
    // gives -10, -12 and -14 for counts 0, 1 and 2.
    const int change = static_cast<int>(entry.effectValue +
                                        entry.effectIncrease * static_cast<float>(entry.applicationTimesCounter));
    // Everything needed from the entry is copied, and its counter and timer are written, before
    // the call: a change to the list inside SetCurrentHealth could leave the reference dangling.
    const int casterIndex = entry.casterIndex;
    const bool ignoreArmor = entry.ignoreArmor, ignoreInvincibility = entry.ignoreInvincibility;
    ++entry.applicationTimesCounter;
    entry.applicationIntervalTimer = 0;
    SetCurrentHealth(change, casterIndex, ignoreArmor, ignoreInvincibility);
  }
  // Swept after the loop, so that removal does not shift the indices still to be visited.
  if (refreshHealthOverTimeList) RefreshHealthOverTimeList();
}

void NetAttributesController::RefreshBuffList() { TimedEffectLists::DropExpired(listBuffAttributes, tmpListBuffAttributes); }

void NetAttributesController::RefreshHealthOverTimeList() {
  TimedEffectLists::DropExpired(listHealthOverTime, tmpListHealthOverTime);
}

// Marks entries instead of removing them; the two step methods then let an aura run out its
// remaining duration.
void NetAttributesController::OutOfEffectRange(int ID) {
  TimedEffectLists::MarkOutOfRange(listBuffAttributes, ID);
  TimedEffectLists::MarkOutOfRange(listHealthOverTime, ID);
}

void NetAttributesController::RemoveBuff(int ID) {
  // The totals still include the removed entry's share, so they are rebuilt, but there is no need
  // when no entry had this ID.
  if (TimedEffectLists::RemoveFirst(listBuffAttributes, ID)) RefreshBuffValues();
}

// Effects over time feed no totals, so there is nothing to recalculate after a removal.
void NetAttributesController::RemoveHealthOverTime(int ID) { TimedEffectLists::RemoveFirst(listHealthOverTime, ID); }
