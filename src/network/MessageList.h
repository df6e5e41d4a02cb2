#pragma once

#include <string>

#include "platform/base/Color.h"
#include "platform/engine/Behaviour.h"

// The chat's message list; this build has no display for it, so a message goes nowhere.
class MessageList : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void AddMessage(const std::string& text, Engine::Color color) {}

  float lineSize = 20;
  int layerTag = 0;
};
