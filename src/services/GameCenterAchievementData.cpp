/*
 * Holds one achievement's identifiers, progress, target and text, and renders them as a single
 * line.
 */
#include "services/GameCenterAchievementData.h"

#include <sstream>

GameCenterAchievementData::GameCenterAchievementData(std::string achievID, std::string saveKey, float curAmount,
                                                     float achievAmount, std::string text, bool)
    : _achievID(std::move(achievID)),
      _saveKey(std::move(saveKey)),
      _curAmount(curAmount),
      _achievAmount(achievAmount),
      _string(std::move(text)) {}

// Whole amounts print without decimals, so 3 of 10 reads "prog:3/10"; the stream's default
// precision keeps six significant digits.
std::string GameCenterAchievementData::ToString() const {
  std::ostringstream out;
  out << "ach:" << _saveKey << " prog:" << _curAmount << "/" << _achievAmount << " string:" << _string
      << " onlycomp:" << (_onlyOnComplete ? "True" : "False") << " id:" << _achievID;
  return out.str();
}
