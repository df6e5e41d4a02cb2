#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "config/TrustedTime.h"
#include "core/DateTime.h"
#include "core/GameTimerTypes.h"

// The clock timed features ask: the server clock once it has synchronised, else the trusted
// device time, else the device clock; `synced` says whether the answer can be trusted. It is
// also the date-time feeder of the named refill timers.
class DateTimeLogic : public Vantiry::Game::IGameTimerDateTime {
 public:
  struct ServerClock {
    std::function<bool()> synced;
    std::function<Vantiry::DateTime()> utcNow;
  };

  static DateTimeLogic& instance() { return *shared(); }
  // The same clock as a shared pointer, as the timer manager takes its feeder.
  static const std::shared_ptr<DateTimeLogic>& shared();

  DateTimeLogic(ServerClock server, TrustedTime& trusted, std::function<Vantiry::DateTime()> deviceUtcNow);

  bool synced() const override;
  Vantiry::DateTime UtcNow() const override;
  Vantiry::DateTime Now() const { return UtcNow().ToLocalTime(); }

  // "2026-12-26T09:30:00Z" or with an offset; without a zone also "2026-12-26 09:30:00",
  // "2026-12-26" and "12/26/2026 09:30:00" (month first), read as given, with no kind. Throws
  // std::invalid_argument for anything else.
  static Vantiry::DateTime Parse(std::string_view dateString);
  // The same, none for a text it cannot read.
  static std::optional<Vantiry::DateTime> TryParse(std::string_view dateString);

 private:
  ServerClock server_;
  TrustedTime& trusted_;
  std::function<Vantiry::DateTime()> deviceUtcNow_;
};
