#pragma once

// Reads the game's sources for the method names its code calls by name: messages (SendMessage,
// BroadcastMessage, SendMessageUpwards) and delayed calls (Invoke, InvokeRepeating), with a
// literal name or a constant that holds one, and the kind of argument a message carries.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Message.h"

struct CodeSend {
  std::string where;  // "src/skills/MindEaterBrain.cpp:38"
  std::string call;   // SendMessage, Invoke, ...
  std::string method;
  bool delayed = false;  // Invoke-style: the sender's own type must offer the method
  // For a delayed call: the class whose member function makes it, then the classes derived from it
  // (a base class's delayed call reaches the type of the object that runs it).
  std::vector<std::string> senderClasses;
  // The argument's kind; empty when the code does not show it (`argument` holds the text then).
  std::optional<Engine::MessageArgKind> kind;
  std::string argument;
};

// Every such call in the .cpp and .h files below `sourceDir` (the checkout's src/).
std::vector<CodeSend> ReadCodeSends(const std::filesystem::path& sourceDir);

const char* KindName(Engine::MessageArgKind kind);
