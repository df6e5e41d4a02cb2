#pragma once

// The named refill timers made at start-up. Each is created and disabled at once; the screens
// that use it fetch it later, which enables it.
class StartupTimers {
 public:
  static constexpr const char* kFreeChest = "freeChest";
  static constexpr const char* kMatchChest = "matchChest";
  static constexpr const char* kChestOpenSlot = "chestOpenSlot";
  static constexpr const char* kChestOpenSlot2 = "chestOpenSlot2";
  static constexpr const char* kChestOpenSlot3 = "chestOpenSlot3";
  static constexpr const char* kFreeHeroCard = "freeHeroCard";

  // "freeChest" and "matchChest", while free chests have a span.
  static void CreateChestTimers();
  // The three slot timers and "freeHeroCard", with the card system.
  static void CreateCardTimers();
};
