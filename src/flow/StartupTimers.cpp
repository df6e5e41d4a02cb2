/*
 * Creates the start-up refill timers in a disabled state, each group behind its own configuration
 * switch. Both methods go through CreateDisabled, which registers a timer with GameTimerManager
 * and turns it off again in the same call.
 */
#include "flow/StartupTimers.h"

#include "config/Constants.h"
#include "core/DebugU.h"
#include "core/GameTimerManager.h"

namespace {

using Vantiry::TimeSpan;
using Vantiry::Game::GameTimerManager;
using Vantiry::Game::GameTimerOptions;

void CreateDisabled(const char* id, TimeSpan interval, int maxValue, GameTimerOptions options) {
  GameTimerManager* manager = GameTimerManager::instance();
  // Without a manager no timer is made, and the caller isn't told.
  if (!manager) return;
  manager->CreateTimer(id, interval, maxValue, options);
  manager->DisableTimer(id);
}

}  // namespace

void StartupTimers::CreateChestTimers() {
  // A span of 0 or less skips the match chest timer too, not just the free chest.
  if (Constants::FREE_CHEST_SPAN <= 0) return;
  CreateDisabled(kFreeChest, TimeSpan::FromSeconds(Constants::FREE_CHEST_SPAN), 1,
                 GameTimerOptions::OnlyOnline | GameTimerOptions::AutoSaveData | GameTimerOptions::DynamicInterval);
  // With debugging on, the match chest's interval is a minute instead of an hour.
  const TimeSpan matchChestInterval = Vantiry::DebugU::enabled() ? TimeSpan::FromMinutes(1) : TimeSpan::FromHours(1);
  CreateDisabled(kMatchChest, matchChestInterval, 2,
                 GameTimerOptions::ForceMax | GameTimerOptions::OnlyOnline | GameTimerOptions::AutoSaveData);
}

void StartupTimers::CreateCardTimers() {
  if (!Constants::CARDS_SYSTEM) return;
  const GameTimerOptions all = GameTimerOptions::ForceMax | GameTimerOptions::OnlyOnline |
                               GameTimerOptions::AutoSaveData | GameTimerOptions::DynamicInterval;
  for (const char* id : {kChestOpenSlot, kChestOpenSlot2, kChestOpenSlot3})
    CreateDisabled(id, TimeSpan::FromSeconds(30), 1, all);
  CreateDisabled(kFreeHeroCard, TimeSpan::FromHours(1), 2, GameTimerOptions::ForceMax | GameTimerOptions::AutoSaveData);
}
