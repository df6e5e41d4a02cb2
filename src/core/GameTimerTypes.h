/*
 * Defines the small contracts that timers, groups and clocks share, plus the option flags a timer
 * is created with. A timer receives its clock as an argument of OnUpdate, so it need not hold one
 * itself.
 */
#pragma once

#include <cstdint>

#include "core/DateTime.h"

namespace Vantiry {

enum class DataSaveLocation { UNDEFINED = 0, LOCAL = 1 };

class ILoadAndSaveable {
 public:
  virtual ~ILoadAndSaveable() = default;
  virtual void LoadData() = 0;
  virtual void SaveData() = 0;
};

namespace Game {

// Each option is a separate bit, so a new one must take the next free power of two.
enum class GameTimerOptions : uint32_t {
  None = 0,
  ForceMax = 1,
  OnlyOnline = 2,
  AutoSaveData = 4,
  DynamicInterval = 8,
};

constexpr GameTimerOptions operator|(GameTimerOptions a, GameTimerOptions b) {
  return static_cast<GameTimerOptions>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
// AutoSaveData | DynamicInterval is 4 | 8 = 12, so testing it for OnlyOnline gives 12 & 2 = 0,
// false. Testing for None is false for any options, and testing for a combination is true if a
// single bit of it matches.
constexpr bool HasOption(GameTimerOptions options, GameTimerOptions option) {
  return (static_cast<uint32_t>(options) & static_cast<uint32_t>(option)) != 0;
}

// The clock the named timers count with.
class IGameTimerDateTime {
 public:
  virtual ~IGameTimerDateTime() = default;
  virtual bool synced() const = 0;
  virtual DateTime UtcNow() const = 0;
};

// The library's default feeder: the server-synchronised clock.
class GameTimerDateTimeServerU : public IGameTimerDateTime {
 public:
  bool synced() const override;
  DateTime UtcNow() const override;
};

class GameTimerGroup;

class IGameTimer {
 public:
  virtual ~IGameTimer() = default;
  virtual GameTimerGroup* group() const = 0;
  virtual void SetGroup(GameTimerGroup* group) = 0;
  virtual void OnUpdate(const IGameTimerDateTime& feeder) = 0;
};

}  // namespace Game
}  // namespace Vantiry
