#pragma once

#include <cstdint>
#include <functional>

// What both deal views listen to: the set-up's currency event, the card amounts, and, while the
// server clock is synchronising, the end of that synchronisation (heard once).
class DealListeners {
 public:
  struct Handlers {
    std::function<void()> onCurrency;
    std::function<void(uint16_t id)> onCards;
    std::function<void(bool success)> onSync;
  };

  ~DealListeners() { Unsubscribe(); }
  // Adds what is not subscribed yet.
  void Subscribe(const Handlers& handlers);
  void Unsubscribe();
  void StopSync();

 private:
  int currency_ = 0, cards_ = 0, sync_ = 0;
};
