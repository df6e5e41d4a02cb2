/*
 * Collects typed characters into a line, with text and key presses both passing through Type.
 * Update runs AfterFrame last, so a subclass can override there what Enter did to the open flag
 * within the same frame.
 */
#include "network/ChatLine.h"

#include "network/MessageList.h"
#include "platform/engine/Reflector.h"
#include "platform/input/Input.h"

void ChatLine::Reflect(Engine::Reflector& r) {
  r.Field("prefix", prefix);
  r.Field("cursor", cursor);
  r.Field("messageList", messageList);
}

void ChatLine::Awake() { InvokeRepeating("BlinkCursor", 0.5f, 0.5f); }

void ChatLine::Type(char typed) {
  if (typed == kBackspace) {
    if (enabledFlag() && !input.empty()) input.pop_back();
  } else if (typed == kLineFeed || typed == kCarriageReturn) {
    OnEnter();
  } else if (enabledFlag()) {
    input += typed;
  }
}

// The window hands over text and keys apart: the frame's text comes first, then its Backspace
// and Enter presses.
void ChatLine::Update() {
  for (const char typed : Engine::Input::inputString()) {
    // The unsigned cast lets bytes from 0x80 up through: as a signed char, 0xC3 would be -61 and
    // fail the comparison.
    if (static_cast<unsigned char>(typed) >= 0x20 || typed == kBackspace || typed == kLineFeed || typed == kCarriageReturn) {
      Type(typed);
    }
  }
  if (Engine::Input::GetKeyDown(Engine::KeyCode::Backspace)) Type(kBackspace);
  if (Engine::Input::GetKeyDown(Engine::KeyCode::Return)) Type(kLineFeed);
  AfterFrame();
}
