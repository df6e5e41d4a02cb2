// AnalyticsController: the first-flow funnel and the events that raise its steps.

#include <array>
#include <cstdlib>

#include "services/AnalyticsController.h"
#include "services/ServicesHooks.h"

namespace {

// The index is the step number that firstFlowString looks up, so inserting or reordering a name
// shifts the later ones and the constants below. Step 3 is "_attackLesson", step 14
// "_prematch1Start".
constexpr std::array<const char*, 19> kFirstFlowSteps = {
    "_tutorialHero",       "_welcome",         "_walkingLesson",   "_attackLesson",   "_selectSkillLesson",
    "_castSkillLesson",    "_objectiveLesson", "_towerLesson",     "_towerWarningLesson", "_match",
    "_end",                "_chest",           "_maps",            "_upgradeHero",    "_prematch1Start",
    "_prematch1Finish",    "_prematch2Start",  "_prematch2Finish", "_firstNormalMatch"};

// Tutorial step n reports funnel step n + 1, so 12 reaches 13, "_upgradeHero". A higher limit
// would send 14, which belongs to the arena pre-matches.
constexpr int kLastTutorialFunnelStep = 12;
constexpr int kPrematch1Start = 14;
constexpr int kPrematch1Finish = 15;
constexpr int kPrematch2Start = 16;
constexpr int kPrematch2Finish = 17;
constexpr int kFirstNormalMatch = 18;
constexpr int kArenaPrematch = -2;
constexpr int kTutorialLevel = -1;

}  // namespace

void AnalyticsController::SendFirstFlow(int step, const std::string& suffix) {
  SendBoth(FIRST_FLOW_PREFIX + firstFlowString(step) + suffix, {});
}

// Sends the plain step first and then the same step with the hero appended without a separator,
// "00_tutorialHeroravager" for id 0. Ids other than 0 and 1 count as "shade".
void AnalyticsController::SendFirstFlowDefaultHero(int id) {
  SendFirstFlow(0);
  SendFirstFlow(0, id == 0 ? "ravager" : id == 1 ? "crusader" : "shade");
}

void AnalyticsController::SendTutorialStep(int step) {
  SendBoth("v3tutorialStepComplete", {{"step", "v3tutorial " + TwoDigits(step)}});
  if (step <= kLastTutorialFunnelStep) SendFirstFlow(step + 1);
}

void AnalyticsController::SendLevelPlayed(bool isArena, int level) {
  SendLevelPlayed(isArena, level, ServicesHooks::profile().prematchCount());
}

void AnalyticsController::SendLevelPlayed(bool isArena, int level, int prematchCount) {
  if (isArena && level == kArenaPrematch) {
    // Count 1 sends step 14 and count 2 step 16; other counts send nothing.
    if (prematchCount == 2) SendFirstFlow(kPrematch2Start);
    else if (prematchCount == 1) SendFirstFlow(kPrematch1Start);
    return;
  }
  SendBoth(isArena ? "v3arenaStart" : "v3levelStart", {{"level", "v3level " + TwoDigits(level)}});
  const ServicesProfile& profile = ServicesHooks::profile();
  if (level == kTutorialLevel || profile.getInt(kFirstNormalMatchKey) == 1) return;
  // The flag is kept in the profile, so the step goes out once per profile, at the first start
  // that is neither a pre-match nor the tutorial level.
  profile.saveInt(kFirstNormalMatchKey, 1);
  SendFirstFlow(kFirstNormalMatch);
}

// The arena post-match raises the pre-match count on a victory before this runs.
void AnalyticsController::SendPrematchFinished(LevelFinishStatus status) {
  const bool victory = status == LevelFinishStatus::victory;
  if (!victory && status != LevelFinishStatus::defeat) return;
  const int count = ServicesHooks::profile().prematchCount();
  SendFirstFlow(count == 3 ? kPrematch2Finish : kPrematch1Finish);
  // A win has already raised the count and a loss has not: the second pre-match starts at 2 and
  // ends at 3 when won, at 2 when lost.
  const bool second = victory ? count == 3 : count == 2;
  SendFirstFlow(second ? kPrematch2Finish : kPrematch1Finish, victory ? "_won" : "_lost");
}

// Without an answer in confirmed, just the first event is sent.
void AnalyticsController::SendFirstFreeChest(std::optional<bool> confirmed) {
  SendBoth("v3firstFlow__firstFreeChest", {});
  if (confirmed) SendBoth(std::string("v3firstFlow__firstFreeChest_confirm_") + (*confirmed ? "true" : "false"), {});
}

std::string AnalyticsController::firstFlowString(int step) {
  const std::string number = TwoDigits(step);
  if (step >= 0 && step < static_cast<int>(kFirstFlowSteps.size())) return number + kFirstFlowSteps[step];
  // Step 19 is past the table and gives "1919".
  return number + std::to_string(step);
}

std::string AnalyticsController::TwoDigits(int value) {
  // The sign is taken off before padding, so it does not count as a digit: -1 becomes "-01", 7
  // becomes "07" and 123 stays whole.
  std::string digits = std::to_string(std::abs(value));
  if (digits.size() < 2) digits = "0" + digits;
  return value < 0 ? "-" + digits : digits;
}
