#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class MessageList;

// The chat entry line of the networked mode, typed but never sent (no transport carries it): the
// characters of the frame go into the line while it is open, Backspace takes one back and Enter
// opens or closes it; the cursor blinks twice a second. ChatClient and ChatServer differ only in
// what Enter does and in how long the line stays open.
class ChatLine : public Engine::Behaviour {
 public:
  static constexpr char kBackspace = 8, kLineFeed = 10, kCarriageReturn = 13;

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Update() override;

  void BlinkCursor() { showCursor = !showCursor; }
  // One typed character, as the frame's input step hands them over in order.
  void Type(char typed);

  std::string prefix = "> ";
  std::string cursor = "_";
  Engine::Ref<MessageList> messageList;
  std::string input;
  bool showCursor = true;

 protected:
  virtual bool& enabledFlag() = 0;
  virtual void OnEnter() { enabledFlag() = !enabledFlag(); }
  virtual void AfterFrame() {}
};
