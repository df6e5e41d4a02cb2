/*
 * Tracks achievement progress, opens the platform's achievement and leaderboard screens, submits
 * scores and moves a banner. A progress report goes through CheckAchievement, which filters and
 * records it, to SendAchievement, which unlocks it and marks it done in the profile. Both screens
 * share OpenScreen, which signs the player in first when needed. The banner runs as a chain of
 * coroutines: down, hold, back up.
 */
#include "services/GameCenter.h"

#include <algorithm>

#include "core/DebugU.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/SpriteText.h"
#include "services/PlayGameServices.h"
#include "services/ServicesHooks.h"

namespace {

constexpr const char* kLogContext = "GameCenter";

// Relies on a target above 0, which CheckAchievement ensures; a zero target would make any
// positive progress count as complete.
bool Completed(const GameCenterAchievementData& data) { return data._curAmount / data._achievAmount >= 1.0f; }

}  // namespace

GameCenter* GameCenter::instance() {
  // The search finds a GameCenter placed in the scene that has not registered itself yet, so no
  // second one is made beside it.
  if (!hasInstance() && !Engine::GameObject::FindObjectOfType<GameCenter>()) {
    Engine::GameObject* host = Engine::GameObject::Create("_GameCenter");
    host->AddComponent<GameCenter>();
  }
  return Singleton<GameCenter>::instance();
}

void GameCenter::Reflect(Engine::Reflector& r) {
  r.Field("userName", userName);
  r.Field("isAvailable", isAvailable);
  r.Field("achievementPopUp", achievementPopUp);
  r.Field("achievTitle", achievTitle);
  r.Field("popUpManager", popUpManager);
}

void GameCenter::Awake() { InitSinglenton(true); }

void GameCenter::CheckAchievement(const GameCenterAchievementData& data) {
  const ServicesProfile& profile = ServicesHooks::profile();
  if (!ServicesHooks::config().usePlayServices() || profile.getInt(data._saveKey) == 1) return;
  // A ratio against no target means nothing; such a report is the caller's fault.
  if (!(data._achievAmount > 0)) {
    // The test is written as "not above 0", so a NaN target ends up here too.
    Engine::Debug::LogWarning("achievement " + data._saveKey + " refused: its target " +
                                  std::to_string(data._achievAmount) + " is not above 0",
                              kLogContext);
    return;
  }
  if (const auto found = achievDataDict.find(data._saveKey); found != achievDataDict.end()) {
    // The first target stays: after 3 of 10, a report of 5 of 20 leaves the record at 5 of 10.
    found->second._curAmount = data._curAmount;
  } else {
    achievDataDict.emplace(data._saveKey, data);
  }
  SendAchievement(data);
}

// The report decides the unlock, the record decides the save. If the first report was 1 of 10 and
// the next is 5 of 5, the unlock is sent, but the record stands at 5 of 10, so nothing is saved
// and later reports are still examined.
void GameCenter::SendAchievement(const GameCenterAchievementData& data) {
  if (!Completed(data)) return;
  PlayGameServices::unlockAchievement(data._achievID);
  const auto record = achievDataDict.find(data._saveKey);
  if (record == achievDataDict.end() || !Completed(record->second)) return;
  ServicesHooks::profile().saveInt(data._saveKey, 1);
  // Once the profile holds 1, CheckAchievement returns before it looks for the record, so the
  // entry is no longer needed.
  achievDataDict.erase(record);
}

void GameCenter::GetAchievements() {
  LogAvailability("GetAchievements ");
  // Unavailable means no screen, no sign-in and no click sound.
  if (!isAvailable) return;
  OpenScreen(&PlayGameServices::showAchievements);
}

// Unlike the achievements, the leaderboards open whatever the scene says of availability.
void GameCenter::GetLeaderBoards() {
  LogAvailability("GetLeaderBoards ");
  OpenScreen(&PlayGameServices::showLeaderboards);
}

void GameCenter::LogAvailability(const std::string& what) const {
  if (Vantiry::DebugU::enabled()) Vantiry::DebugU::Log(what + (isAvailable ? "True" : "False"));
}

// A signed-out player gets just the sign-in; show is not remembered, so the screen needs another
// request. The click sound plays even with the services switched off, provided the scene has an
// "OptionsAnchor".
void GameCenter::OpenScreen(void (*show)()) {
  if (ServicesHooks::config().usePlayServices()) {
    if (PlayGameServices::isSignedIn()) show();
    else PlayGameServices::authenticate();
  }
  if (Engine::GameObject* options = Engine::GameObject::Find("OptionsAnchor"))
    options->SendMessage("PlayClickSound", Engine::SendMessageOptions::DontRequireReceiver);
}

void GameCenter::SendScore(const std::string& id, int64_t score) {
  if (ServicesHooks::config().usePlayServices()) PlayGameServices::submitScore(id, score);
}

bool GameCenter::isPlayerAuthenticated() const { return PlayGameServices::isSignedIn(); }

void GameCenter::ShowPopUp(const std::string& title) {
  if (!achievementPopUp) return;
  // The resting height is taken once, with 0 meaning not yet taken, so a banner shown again in
  // mid-move still returns to its first height. From 100 it drops to 60.
  if (originalY == 0) originalY = achievementPopUp->localPosition().y;
  if (achievTitle) achievTitle->SetText(Engine::CaseMapping::Upper(Strings::ACHIEVEMENT.str() + title));
  // Stops an earlier banner's pending dismissal, which would otherwise pull the new one away too
  // soon. It stops every coroutine of this component, so an unrelated one started here would end
  // as well.
  StopAllCoroutines();
  StartCoroutine(MoveBanner(originalY - kBannerDrop, 0, true));
}

void GameCenter::DismissPopUp() {
  if (!achievementPopUp) return;
  StartCoroutine(MoveBanner(originalY, kBannerHoldSeconds, false));
}

Engine::Routine GameCenter::MoveBanner(float toY, float delaySeconds, bool dismissAfter) {
  if (delaySeconds > 0) co_await Engine::WaitForSeconds{delaySeconds};
  if (!achievementPopUp) co_return;
  // Read after the delay, so the move starts from where the banner is by then.
  const float fromY = achievementPopUp->localPosition().y;
  for (float passed = 0; passed < kBannerSeconds; passed += Engine::Time::deltaTime()) {
    Engine::Vector3 at = achievementPopUp->localPosition();
    // Linear in time: from 100 to 60, half of kBannerSeconds gives 80.
    at.y = fromY + (toY - fromY) * (passed / kBannerSeconds);
    achievementPopUp->SetLocalPosition(at);
    co_await Engine::NextFrame{};
    // The banner may have gone while the coroutine was suspended, so it is tested after each wait.
    if (!achievementPopUp) co_return;
  }
  Engine::Vector3 at = achievementPopUp->localPosition();
  // The loop ends before drawing the full distance, so the exact end is set here.
  at.y = toY;
  achievementPopUp->SetLocalPosition(at);
  if (dismissAfter) DismissPopUp();
}

void GameCenter::Error(const std::string& error) {
  // Looked up when first needed and then kept; with no "PopUpManager" in the scene the message is
  // dropped.
  if (!popUpManager) popUpManager = Engine::GameObject::Find("PopUpManager");
  if (popUpManager) popUpManager->SendMessage("ShowMessage", error);
}
