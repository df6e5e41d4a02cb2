#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Engine {

class Reflector;

// One entry of a widget's event list: either a function set by code, or a method named in a
// scene file and called by message on `target`.
struct EventDelegate {
  Ref<GameObject> target;
  std::string methodName;
  std::function<void()> callback;
  bool oneShot = false;

  EventDelegate() = default;
  EventDelegate(std::function<void()> function, bool once = false) : callback(std::move(function)), oneShot(once) {}
  EventDelegate(GameObject* object, std::string method) : target(object), methodName(std::move(method)) {}

  bool isValid() const { return callback != nullptr || (target && !methodName.empty()); }
  void Execute() const;
  void Reflect(Reflector& reflector);

  // Runs every entry in order; one-shot entries are removed once they ran.
  static void Execute(std::vector<EventDelegate>& list);
  static void Add(std::vector<EventDelegate>& list, std::function<void()> callback, bool oneShot = false);
  static void Set(std::vector<EventDelegate>& list, std::function<void()> callback);
  // Entries that call `method` on `object`; functions cannot be compared, so those stay.
  static void Remove(std::vector<EventDelegate>& list, GameObject* object, const std::string& method);
};

}  // namespace Engine
