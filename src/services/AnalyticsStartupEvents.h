#pragma once

#include <string>

#include "platform/base/Json.h"

// The analytics events of the start-up and the first tutorial match. They write to the same
// event log as AnalyticsController, and only while the remote back-end is available.
class AnalyticsStartupEvents {
 public:
  static constexpr const char* FIRST_FLOW_PREFIX = "v3firstFlow_";
  static constexpr const char* kNewVersionKey = "NewVersion";

  // Collection is on as soon as the back-end is up; the currency names stay the facade's own.
  static void EnableFirebaseAnalytics();
  static bool collectionEnabled();
  static void SendNewUser();
  // "v3newVersion" when savedVersion is set and differs; then stores currentVersion as the
  // version that last ran. Nothing (and nothing stored) while the back-end is unavailable.
  static void SendVersionUpdate(const std::string& savedVersion, const std::string& currentVersion);
  static void SendFirstFlowDefaultHero(int heroId);
  // The start of a match; the arena pre-matches (level -2) only count funnel steps.
  static void SendLevelPlayed(bool isArena, int level, int prematchCount);

  // "03_attackLesson" for step 3; a step without a name repeats its number.
  static std::string firstFlowString(int step);
  // At least two digits, the sign before them: -1 gives "-01".
  static std::string TwoDigits(int value);

 private:
  static bool CanSend();
  static void Dispatch(const std::string& name, const Engine::OrderedJson& params);
};
