#pragma once

#include "network/ChatLine.h"

// A player's chat entry line: Enter opens it and closes it again, keeping the typed line.
class ChatClient : public ChatLine {
 public:
  static inline bool isEnabled = false;

 protected:
  bool& enabledFlag() override { return isEnabled; }
};
