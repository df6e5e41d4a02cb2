/*
 * Runs the timed effects on a unit: buffs that change its statistics and entries that change its
 * hit points over time. SetBuff and SetHealthOverTime renew an existing entry or append a new one;
 * BuffBehaviour and HealthOverTimeBehaviour advance the timers by one fixed step and mark finished
 * entries expired. Expired entries leave the lists only after those loops, and a change to the
 * buffs leads to RefreshBuffValues, which sums the bonuses from scratch.
 */
#include "platform/engine/Time.h"
#include "units/AttributesController.h"
#include "units/TimedEffectLists.h"
#include "units/UnitRules.h"

// When RenewBuffEntries reports a renewal, the call ends there and no second entry is added.
// Otherwise the shared timing fields come from NewBuffEntry, the buffer and calculation type are
// filled in here, and the totals are summed at once rather than at the next step.
void AttributesController::SetBuff(int ID, Engine::GameObject* buffer, BuffType buffType,
                                   BuffCalculationType calculationType, float buffValue,
                                   EffectManagement buffManagement, float buffDuration, int applicationTimes,
                                   float applicationInterval, bool applyBeforeFirstInterval, bool isStackable) {
  bool superseded = false;
  const bool renewed = TimedEffectLists::RenewBuffEntries(listBuffAttributes, ID, superseded);
  if (superseded) refreshBuffs = refreshBuffList = true;
  if (renewed) return;
  BuffAttributes entry;
  static_cast<BuffEntry&>(entry) = TimedEffectLists::NewBuffEntry(ID, buffType, buffValue, buffManagement, buffDuration,
                                                                   applicationTimes, applicationInterval,
                                                                   applyBeforeFirstInterval, isStackable);
  entry.buffer = buffer;
  entry.calculationType = calculationType;
  listBuffAttributes.push_back(entry);
  RefreshBuffValues();
}

// Nothing is removed here. An aura entry flagged outrangedAura runs down its duration in the two
// behaviour methods and expires there, so its effect can outlast the moment of leaving.
void AttributesController::OutOfEffectRange(int ID) {
  TimedEffectLists::MarkOutOfRange(listBuffAttributes, ID);
  TimedEffectLists::MarkOutOfRange(listHealthOverTime, ID);
}

void AttributesController::RemoveBuff(int ID) {
  if (TimedEffectLists::RemoveFirst(listBuffAttributes, ID)) RefreshBuffValues();
}

void AttributesController::DebuffAll() {
  hpMaxBuff = armorBuff = damageBuff = 0;
  movementBuff = abilityRegenerationBuff = attackRangeBuff = 0;
  for (auto& entry : listBuffAttributes) {
    if (entry.buffManagement != EffectManagement::Permanent) entry.expired = true;
  }
  // The list must be purged before the sum, because RefreshBuffValues does not look at expired.
  // Permanent entries survive, and their bonuses are added again.
  RefreshBuffList();
  RefreshBuffValues();
}

void AttributesController::RefreshBuffList() { TimedEffectLists::DropExpired(listBuffAttributes, tmpListBuffAttributes); }

// Sums in three passes: flat values, shares of the base, then shares of the base plus the bonuses
// so far. A share is a fraction multiplied by the times applied, so an entry with a count of 0
// adds nothing. With hpMax 1000, a flat 50, 0.25 from base and 0.5 from total, each applied once,
// hpMaxBuff goes to 50, to 300, then to 300 + 0.5 * 1300 = 950.
void AttributesController::RefreshBuffValues() {
  TimedEffectLists::BuffTotals flat;
  std::vector<const BuffAttributes*> fromBase, fromTotal;
  for (const auto& entry : listBuffAttributes) {
    if (entry.calculationType == BuffCalculationType::PercentFromBase) {
      fromBase.push_back(&entry);
      continue;
    }
    if (entry.calculationType == BuffCalculationType::PercentFromTotal) {
      fromTotal.push_back(&entry);
      continue;
    }
    flat.Add(entry.buffType, entry.buffValue * static_cast<float>(entry.applicationTimesCounter));
  }
  // The percentages come after the flat bonuses: one of the total counts them.
  hpMaxBuff = flat.hpMax;
  armorBuff = flat.armor;
  damageBuff = flat.damage;
  movementBuff = flat.movement;
  abilityRegenerationBuff = flat.abilityRegeneration;
  attackRangeBuff = flat.attackRange;
  for (const auto* entry : fromBase) {
    const float share = entry->buffValue * static_cast<float>(entry->applicationTimesCounter);
    switch (entry->buffType) {
      case BuffType::HealthBuff: hpMaxBuff += static_cast<int>(share * static_cast<float>(hpMax)); break;
      // Health, armor and damage shares lose their fraction: an armor of 15 with a share of 0.25
      // gives 3.75 and adds 3.
      case BuffType::ArmorBuff: armorBuff += static_cast<int>(armor * share); break;
      case BuffType::DamageBuff: damageBuff += static_cast<int>(damage * share); break;
      case BuffType::MovementBuff: movementBuff += movement * share; break;
      case BuffType::AbilityRegenerationBuff: abilityRegenerationBuff += abilityRegeneration * share; break;
      case BuffType::AttackRangeBuff: attackRangeBuff += attackRange * share; break;
      case BuffType::None: break;
    }
  }
  // Shares of the total compound, since each counts the bonuses before it: on a movement of 100,
  // two entries of 0.5 add 50 and then 75.
  for (const auto* entry : fromTotal) {
    const float share = entry->buffValue * static_cast<float>(entry->applicationTimesCounter);
    switch (entry->buffType) {
      case BuffType::HealthBuff: hpMaxBuff += static_cast<int>(static_cast<float>(hpMax + hpMaxBuff) * share); break;
      case BuffType::ArmorBuff: armorBuff += static_cast<int>((armor + static_cast<float>(armorBuff)) * share); break;
      case BuffType::DamageBuff: damageBuff += static_cast<int>((damage + static_cast<float>(damageBuff)) * share); break;
      case BuffType::MovementBuff: movementBuff += (movement + movementBuff) * share; break;
      case BuffType::AbilityRegenerationBuff:
        abilityRegenerationBuff += (abilityRegeneration + abilityRegenerationBuff) * share;
        break;
      case BuffType::AttackRangeBuff: attackRangeBuff += (attackRange + attackRangeBuff) * share; break;
      case BuffType::None: break;
    }
  }
  RefreshBuffs();
}

void AttributesController::RefreshBuffs() {
  UnitRules::RefreshStats(*this);
}

void AttributesController::BuffBehaviour() {
  const float dt = Engine::Time::fixedDeltaTime();
  // Entries already marked expired raise both flags again in the loop, so starting from false
  // loses none of them.
  refreshBuffs = refreshBuffList = false;
  auto intervalStep = [&](BuffAttributes& entry) {
    entry.applicationIntervalTimer += dt;
    if (entry.applicationIntervalTimer >= entry.applicationInterval) {
      // The remainder is kept, so the interval does not drift; at most one application is added
      // per step.
      entry.applicationIntervalTimer -= entry.applicationInterval;
      ++entry.applicationTimesCounter;
      refreshBuffs = true;
    }
  };
  auto expire = [&](BuffAttributes& entry) {
    entry.expired = true;
    refreshBuffs = refreshBuffList = true;
  };
  for (auto& entry : listBuffAttributes) {
    if (entry.expired) {
      refreshBuffs = refreshBuffList = true;
      continue;
    }
    switch (entry.buffManagement) {
      // In range, an aura gains applications up to its limit and does not expire here. Out of
      // range only its duration runs, and no more applications are added.
      case EffectManagement::Aura:
        if (entry.outrangedAura) {
          entry.buffDurationTimer += dt;
          if (entry.buffDurationTimer >= entry.buffDuration) expire(entry);
        } else if (entry.applicationTimesCounter < entry.applicationTimes) {
          intervalStep(entry);
        }
        break;
      case EffectManagement::Duration:
        entry.buffDurationTimer += dt;
        if (entry.buffDurationTimer >= entry.buffDuration) expire(entry);
        else if (entry.applicationTimesCounter < entry.applicationTimes) intervalStep(entry);
        break;
      case EffectManagement::Permanent: break;
    }
  }
  // Purge first, then sum, for the same reason as in DebuffAll.
  if (refreshBuffList) RefreshBuffList();
  if (refreshBuffs) RefreshBuffValues();
}

void AttributesController::SetHealthOverTime(int ID, AttributesController* caster, EffectManagement effectManagement,
                                             float effectValue, float effectIncrease, int applicationTimes,
                                             float applicationInterval, float effectDuration, bool ignoreArmor,
                                             bool ignoreInvincibility, bool applyBeforeFirstInterval,
                                             bool isStackable) {
  bool superseded = false;
  const bool renewed = TimedEffectLists::RenewHealthOverTimeEntries(listHealthOverTime, ID, superseded);
  if (superseded) refreshHealthOverTimeList = true;
  if (renewed) return;
  EffectHealthOverTime entry;
  static_cast<OverTimeEntry&>(entry) =
      TimedEffectLists::NewOverTimeEntry(ID, effectManagement, effectValue, effectIncrease, applicationTimes,
                                         applicationInterval, effectDuration, ignoreArmor, ignoreInvincibility,
                                         applyBeforeFirstInterval, isStackable);
  entry.caster = caster;
  // The first change is applied before the entry joins the list, so whatever it triggers does not
  // find the entry there yet.
  if (applyBeforeFirstInterval) SetCurrentHealth(static_cast<int>(effectValue), ignoreArmor, ignoreInvincibility, caster);
  listHealthOverTime.push_back(entry);
}

void AttributesController::RemoveHealthOverTime(int ID) { TimedEffectLists::RemoveFirst(listHealthOverTime, ID); }

void AttributesController::RefreshHealthOverTimeList() {
  TimedEffectLists::DropExpired(listHealthOverTime, tmpListHealthOverTime);
}

void AttributesController::HealthOverTimeBehaviour() {
  const float dt = Engine::Time::fixedDeltaTime();
  refreshHealthOverTimeList = false;
  // A tick's subscribers may add entries, which can move the list: entries are reached by index
  // and each tick changes hit points only after it is done with its entry.
  for (size_t i = 0; i < listHealthOverTime.size(); ++i) {
    auto tick = [&](bool ignoreInvincibility) {
      EffectHealthOverTime& entry = listHealthOverTime[i];
      entry.applicationIntervalTimer += dt;
      // The timer has to pass the interval, not just reach it, and restarts from 0 without the
      // remainder.
      if (entry.applicationIntervalTimer <= entry.applicationInterval) return;
      // The change grows with the count: value 10 and increase 5 give 20 when two applications
      // came before.
      const int change = static_cast<int>(entry.effectValue +
                                          entry.effectIncrease * static_cast<float>(entry.applicationTimesCounter));
      // Copied out because the reference may dangle once SetCurrentHealth lets the list grow.
      const bool ignoreArmor = entry.ignoreArmor;
      AttributesController* caster = entry.caster.get();
      entry.applicationIntervalTimer = 0;
      ++entry.applicationTimesCounter;
      SetCurrentHealth(change, ignoreArmor, ignoreInvincibility, caster);
    };
    EffectHealthOverTime& entry = listHealthOverTime[i];
    if (entry.expired) {
      refreshHealthOverTimeList = true;
      continue;
    }
    switch (entry.effectManagement) {
      case EffectManagement::Aura:
        if (entry.outrangedAura) {
          entry.effectDurationTimer += dt;
          if (entry.effectDurationTimer >= entry.effectDuration) {
            entry.expired = true;
            refreshHealthOverTimeList = true;
          }
        }
        // Unlike a buff aura, this one ends as soon as its applications are used up, in range or
        // not.
        if (entry.applicationTimesCounter >= entry.applicationTimes) {
          entry.expired = true;
          refreshHealthOverTimeList = true;
          break;
        }
        tick(false);
        break;
      case EffectManagement::Duration:
        // The comma expression advances the duration timer only while time is left, then tests the
        // count; whichever limit is reached first ends the entry.
        if (entry.effectDurationTimer < entry.effectDuration &&
            (entry.effectDurationTimer += dt, entry.applicationTimesCounter < entry.applicationTimes)) {
          tick(entry.ignoreInvincibility);
        } else {
          entry.expired = true;
          refreshHealthOverTimeList = true;
        }
        break;
      // No limit on time or count applies: the entry ticks until something else removes it.
      case EffectManagement::Permanent: tick(false); break;
    }
  }
  if (refreshHealthOverTimeList) RefreshHealthOverTimeList();
}
