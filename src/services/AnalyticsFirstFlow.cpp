// AnalyticsController: the events of the start-up and of the first tutorial match.

#include <array>
#include <cstdlib>

#include "platform/base/Application.h"
#include "platform/base/Json.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/AnalyticsController.h"
#include "services/FirebaseController.h"

namespace {

bool s_collectionEnabled = false;

constexpr std::array<const char*, 19> kFirstFlowSteps = {
    "_tutorialHero",       "_welcome",         "_walkingLesson",   "_attackLesson",   "_selectSkillLesson",
    "_castSkillLesson",    "_objectiveLesson", "_towerLesson",     "_towerWarningLesson", "_match",
    "_end",                "_chest",           "_maps",            "_upgradeHero",    "_prematch1Start",
    "_prematch1Finish",    "_prematch2Start",  "_prematch2Finish", "_firstNormalMatch"};

constexpr int kPrematch1Start = 14;
constexpr int kPrematch2Start = 16;

void SendFirstFlow(int step, const std::string& suffix = {}) {
  AnalyticsController::SendEvent(AnalyticsController::FIRST_FLOW_PREFIX +
                                 AnalyticsController::firstFlowString(step) + suffix);
}

}  // namespace

bool AnalyticsController::remoteBackendUp() { return FirebaseController::isAvailable() && isAvailable(); }

void AnalyticsController::DispatchWhileRemoteUp(const std::string& name, const Engine::OrderedJson& params) {
  if (remoteBackendUp()) Dispatch(name, params);
}

void AnalyticsController::EnableFirebaseAnalytics() {
  if (FirebaseController::isAvailable()) s_collectionEnabled = true;
}

bool AnalyticsController::collectionEnabled() { return s_collectionEnabled; }

void AnalyticsController::SendNewUser() {
  Engine::OrderedJson params;
  params["platform"] = Engine::Application::isMobilePlatform() ? "Android" : "LinuxPlayer";
  params["bundleID"] = "com.brightmarch.game";
  params["marketPlace"] = "";
  DispatchWhileRemoteUp("v3newUser", params);
}

void AnalyticsController::SendVersionUpdate(const std::string& savedVersion, const std::string& currentVersion) {
  if (!remoteBackendUp() || savedVersion.empty() || savedVersion == currentVersion) return;
  Engine::OrderedJson params;
  params["curVersion"] = currentVersion;
  params["oldVersion"] = savedVersion;
  DispatchWhileRemoteUp("v3newVersion", params);
  Engine::PlayerPrefs::SetString(kNewVersionKey, currentVersion);
  Engine::PlayerPrefs::Save();
}

void AnalyticsController::SendFirstFlowDefaultHero(int heroId) {
  SendFirstFlow(0);
  SendFirstFlow(0, heroId == 0 ? "ravager" : heroId == 1 ? "crusader" : "shade");
}

void AnalyticsController::SendLevelPlayed(bool isArena, int level, int prematchCount) {
  if (isArena && level == -2) {
    if (prematchCount == 2) SendFirstFlow(kPrematch2Start);
    else if (prematchCount == 1) SendFirstFlow(kPrematch1Start);
    return;
  }
  Engine::OrderedJson params;
  params["level"] = "v3level " + TwoDigits(level);
  DispatchWhileRemoteUp(isArena ? "v3arenaStart" : "v3levelStart", params);
}

std::string AnalyticsController::firstFlowString(int step) {
  const std::string number = TwoDigits(step);
  if (step >= 0 && step < static_cast<int>(kFirstFlowSteps.size())) return number + kFirstFlowSteps[step];
  return number + std::to_string(step);
}

std::string AnalyticsController::TwoDigits(int value) {
  std::string digits = std::to_string(std::abs(value));
  if (digits.size() < 2) digits = "0" + digits;
  return value < 0 ? "-" + digits : digits;
}
