#pragma once

#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Ref.h"

// What a confirmation frame does when it is confirmed: a message by name to a scene object (with an
// optional argument), or a callable. Unset fields stay empty.
class ConfirmationAction {
 public:
  ConfirmationAction() = default;
  ConfirmationAction(Engine::GameObject* target, std::string method, std::string title, std::string text)
      : gameObject(target), method(std::move(method)), title(std::move(title)), text(std::move(text)) {}
  ConfirmationAction(Engine::GameObject* target, std::string method, Engine::MessageArg parameters, std::string title,
                     std::string text)
      : gameObject(target), method(std::move(method)), title(std::move(title)), text(std::move(text)),
        parameters(std::move(parameters)), hasParameters(true) {}
  ConfirmationAction(std::string title, std::string text, std::function<void()> action)
      : title(std::move(title)), text(std::move(text)), action(std::move(action)) {}

  // The message to the object when it is still there, else the callable; neither does nothing.
  void Run() const {
    if (gameObject) {
      gameObject->SendMessage(method, hasParameters ? parameters : Engine::MessageArg{},
                              Engine::SendMessageOptions::DontRequireReceiver);
    } else if (action) {
      action();
    }
  }

  Engine::Ref<Engine::GameObject> gameObject;
  std::string method;
  std::string title;
  std::string text;
  Engine::MessageArg parameters;
  bool hasParameters = false;
  std::function<void()> action;
};
