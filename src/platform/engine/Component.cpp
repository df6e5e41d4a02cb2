/*
 * Forwards names, tags and messages to the game object that owns the component. Names and tags are
 * stored there, so renaming through one component renames the object for all its components.
 * `gameObject_` starts null and isn't checked, so these calls can't be made from a constructor.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"

namespace Engine {

Component::~Component() = default;

const std::string& Component::name() const { return gameObject_->name(); }
void Component::SetName(std::string name) { gameObject_->SetName(std::move(name)); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Component::SendMessage(std::string_view method, const MessageArg& arg, SendMessageOptions options) const {
  gameObject_->SendMessage(method, arg, options);
}
void Component::BroadcastMessage(std::string_view method, const MessageArg& arg, SendMessageOptions options) const {
  gameObject_->BroadcastMessage(method, arg, options);
}
void Component::SendMessageUpwards(std::string_view method, const MessageArg& arg, SendMessageOptions options) const {
  gameObject_->SendMessageUpwards(method, arg, options);
}

}  // namespace Engine
