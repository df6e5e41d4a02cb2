/*
 * Brings a save up to date by running numbered steps in order, each counted off in PlayerPrefs as
 * it finishes. New players pass through the same numbers, and most steps use PlayedBefore to
 * decide whether to change anything. Once the stored number reaches kStepCount, Run only saves the
 * store.
 */
#include "flow/OldUserMigrations.h"

#include <array>
#include <string>

#include "config/Constants.h"
#include "config/Profile.h"
#include "config/LiveProfile.h"
#include "config/SaveKey.h"
#include "core/DebugU.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

using Engine::PlayerPrefs;

constexpr std::array<const char*, 5> kOldDailyRewardKeys = {
    "dailyRewardProgress", "dailyRewardWeekProgress", "dailyRewardLastDate", "dailyCachedRandomIds",
    "dailyRewardCached"};

constexpr int kTutorialStage = -1;
constexpr int kMenuTourDone = 5;

// Called only where a step did its work, so a "Checking" line without this one after it means the
// step changed nothing.
void LogExecuted(int step) {
  if (Vantiry::DebugU::enabled()) Vantiry::DebugU::Log("|_execute old users logic " + std::to_string(step));
}

}  // namespace

bool OldUserMigrations::PlayedBefore() { return PlayerPrefs::HasKey(SaveKey::GAMEFLOW_PLAYTIMES); }

void OldUserMigrations::Run() {
  // No stored number means starting at 0; a stored 7 runs steps 7 and 8 only.
  int step = PlayerPrefs::GetInt(kNextStepKey, 0);
  while (step < kStepCount) {
    if (Vantiry::DebugU::enabled()) Vantiry::DebugU::Log("Checking old users logic " + std::to_string(step));
    RunStep(step);
    ++step;
    // Written after RunStep returns, so a step that did not finish is still the next one.
    PlayerPrefs::SetInt(kNextStepKey, step);
  }
  PlayerPrefs::Save();
}

void OldUserMigrations::RunStep(int step) {
  Profile& profile = LiveProfile();
  const bool playedBefore = PlayedBefore();
  switch (step) {
    case 0:
      if (playedBefore && profile.RestoreInt(SaveKey::TUTORIAL_COMPLETED) != 1) {
        profile.Save(SaveKey::TUTORIAL_COMPLETED, 1, true);
        profile.Save(SaveKey::StageKey(kTutorialStage, SaveKey::MAP_MAIN_OBJECTIVE), 1, true);
        profile.Save(SaveKey::TUTORIAL_MENU_STEP, kMenuTourDone, true);
        LogExecuted(step);
      }
      break;
    case 2:
      if (playedBefore) {
        profile.Save(SaveKey::TUTORIAL_COMPLETED, 1, true);
        profile.Save(SaveKey::NEW03_DISPLAYED, 1, true);
        // PostMatch updates the win/loss record only from this count on, so an old player's
        // matches count at once.
        profile.SetPrematchCount(Constants::PREMATCH_AMOUNT);
        LogExecuted(step);
      }
      break;
    case 3:
      // A value already stored is kept; otherwise old saves get 0 and new ones 1.
      if (!PlayerPrefs::HasKey(SaveKey::GAMEFLOW_HERO_UNLOCK_CARD_AMOUNT_CONFIG)) {
        PlayerPrefs::SetInt(SaveKey::GAMEFLOW_HERO_UNLOCK_CARD_AMOUNT_CONFIG, playedBefore ? 0 : 1);
        LogExecuted(step);
      }
      break;
    case 4:
      if (playedBefore) {
        PlayerPrefs::SetInt(SaveKey::CONTROL_SCHEME, 0);
        PlayerPrefs::SetInt(kControlSchemePopupKey, 1);
        LogExecuted(step);
      }
      break;
    case 5:
      // The one step meant for new players alone.
      if (!playedBefore) {
        PlayerPrefs::SetInt(SaveKey::GAMEFLOW_NEW_USER_ONLY, 1);
        LogExecuted(step);
      }
      break;
    case 7:
      for (const char* key : kOldDailyRewardKeys) PlayerPrefs::DeleteKey(key);
      LogExecuted(step);
      break;
    case 8:
      if (playedBefore) {
        Constants::SetSESSION_NUMBER(2);
        LogExecuted(step);
      }
      break;
    default:
      break;  // steps 1 and 6 no longer apply
  }
}
