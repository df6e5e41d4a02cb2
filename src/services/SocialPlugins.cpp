/*
 * Keeps the plug-in objects alive across scene loads and tracks the IddictionManager that started
 * last, which instance() returns until that component is destroyed.
 */
#include "services/SocialPlugins.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace {

Engine::Ref<IddictionManager>& Started() {
  static Engine::Ref<IddictionManager> started;
  return started;
}

constexpr float kStartDelaySeconds = 1.0f;

}  // namespace

void FacebookPlugin::Awake() { Engine::Object::DontDestroyOnLoad(gameObject()); }

void TwitterPlugin::Awake() { Engine::Object::DontDestroyOnLoad(gameObject()); }

IddictionManager* IddictionManager::instance() { return Started().get(); }

void IddictionManager::Awake() {
  // Guards this component against a second Awake; another IddictionManager has its own flag.
  if (isStarted) return;
  isStarted = true;
  Engine::Object::DontDestroyOnLoad(gameObject());
  Started() = gameObject()->GetComponent<IddictionManager>();
  Invoke("StartMe", kStartDelaySeconds);
}

void IddictionManager::OnDestroy() {
  // Destroying an older manager must not clear a newer one's entry.
  if (Started().get() == this) Started() = nullptr;
}
