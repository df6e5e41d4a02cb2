/*
 * Keeps a single component alive across scene loads and registers it by name with two methods that
 * can be called by name. Start claims the shared instance and OnDestroy gives it up.
 */
#include "config/DateTimeBinding.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

void DateTimeBinding::Register(Engine::ComponentRegistry& registry) {
  if (registry.Find(kTypeName)) return;
  registry.Register<DateTimeBinding>(kTypeName)
      .Method("StartListening", &DateTimeBinding::StartListening)
      .Method("ShowMessage", &DateTimeBinding::ShowMessage);
}

void DateTimeBinding::Start() {
  if (instance_ && instance_ != this) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  instance_ = this;
  Engine::Object::DontDestroyOnLoad(gameObject());
  StartListening();
}

void DateTimeBinding::OnDestroy() {
  // A duplicate that Start destroys also ends up here and must not clear the instance that stays.
  if (instance_ != this) return;
  instance_ = nullptr;
}

// No plug-in on this platform: listening, the texts and the dialog do nothing.
void DateTimeBinding::StartListening() {}
void DateTimeBinding::SetMessage(const std::string&, const std::string&, const std::string&,
                                 const std::string&) {}
void DateTimeBinding::ShowMessage() {}
