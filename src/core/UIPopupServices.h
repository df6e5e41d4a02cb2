#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Hook.h"

namespace Vantiry {

// What the popup service needs of the game's higher layers (texts, sound, the drop catalogue,
// the daily rewards, the charity event, the trusted clock). The game installs these at
// start-up; until then each answers as if the feature were absent (an empty hook does nothing
// and answers false, zero or nothing).
struct UIPopupServices {
  struct CivilDate {
    int year = 1;
    int month = 1;
    int day = 1;
  };
  struct CharityEventDates {
    CivilDate eventEnd;
    CivilDate announceEnd;
  };

  // A text of the text store by key; the key itself when absent.
  Engine::Hook<std::string(const std::string& key)> text{};
  Engine::Hook<void(const std::string& clip)> playSound{};
  // The tags of the drop catalogue's hero cards, in list order.
  Engine::Hook<std::vector<uint32_t>()> heroCardTags{};
  Engine::Hook<bool()> dailyRewardsValid{};
  Engine::Hook<bool()> dailyRewardReady{};
  Engine::Hook<void(bool forcedOpen)> setDailyRewardsForcedOpen{};
  // The charity event's dates while its configuration is valid.
  Engine::Hook<std::optional<CharityEventDates>()> charityEvent{};
  // Now on the trusted clock, in the platform's 64-bit binary date form.
  Engine::Hook<int64_t()> nowBinary{};

  std::string Text(const std::string& key) const { return text ? text(key) : key; }
};

}  // namespace Vantiry
