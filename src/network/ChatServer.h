#pragma once

#include "network/ChatLine.h"

// The server's chat entry line: Enter takes an open line as sent (it empties it), and the line
// closes at the end of every frame, so it is only open within the frame Enter opened it.
class ChatServer : public ChatLine {
 public:
  static inline bool isEnabled = false;

 protected:
  bool& enabledFlag() override { return isEnabled; }
  void OnEnter() override {
    if (isEnabled) input.clear();
    isEnabled = !isEnabled;
  }
  void AfterFrame() override { isEnabled = false; }
};
