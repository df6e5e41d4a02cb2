#pragma once

#include <string>

// One achievement's progress as its caller reports it.
class GameCenterAchievementData {
 public:
  GameCenterAchievementData() = default;
  // onlyOnComplete is always taken as true: the service hears of an achievement only once done.
  GameCenterAchievementData(std::string achievID, std::string saveKey, float curAmount, float achievAmount,
                            std::string text, bool onlyOnComplete = true);

  std::string ToString() const;

  std::string _achievID;
  std::string _saveKey;
  float _curAmount = 0;
  float _achievAmount = 0;
  std::string _string;
  bool _onlyOnComplete = true;
};
