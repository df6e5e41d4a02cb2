#include "services/Notification.h"

#include "platform/base/Log.h"

void Notification::SetNotification(int id, int delaySeconds, const std::string& title, const std::string& message) {
  requests_[id] = {delaySeconds, title, message};
  Engine::Debug::Log("notification " + std::to_string(id) + " in " + std::to_string(delaySeconds) + " s: " + title,
                     "Notification");
}

void Notification::CancelNotification(int id) {
  if (requests_.erase(id) > 0) Engine::Debug::Log("notification " + std::to_string(id) + " cancelled", "Notification");
}

std::optional<Notification::Request> Notification::Requested(int id) {
  const auto it = requests_.find(id);
  if (it == requests_.end()) return std::nullopt;
  return it->second;
}
