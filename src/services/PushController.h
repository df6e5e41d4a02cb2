#pragma once

// The retired push start-up: kept so the start-up sequence can call it; it only marks the call.
class PushController {
 public:
  static void Init();
  static int initCalls() { return initCalls_; }
  static void Forget() { initCalls_ = 0; }

 private:
  static inline int initCalls_ = 0;
};
