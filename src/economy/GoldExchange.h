#pragma once

#include <string>

// The store's exchange of crystals for gold, shared by its rows: one commit charges the crystals
// and grants the gold, then the received message (or the refusal when the crystals do not cover
// the price) shows. An exchange that gives nothing or costs nothing would hand out gold for free:
// it is refused, logged with `source`, and nothing changes.
struct GoldExchange {
  // The markup around the gold's name in the received message.
  struct Markup {
    const char* before = " [00FF00]";
    const char* after = "[FFFFFF] ";
  };

  static bool Valid(int crystals, int gold) { return crystals >= 1 && gold > 0; }
  static bool Convert(int crystals, int gold, const std::string& source, Markup markup);
  static bool Convert(int crystals, int gold, const std::string& source) { return Convert(crystals, gold, source, Markup{}); }
};
