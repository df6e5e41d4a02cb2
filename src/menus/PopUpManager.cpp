#include "menus/PopUpManager.h"

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/UILabel.h"

void PopUpManager::Reflect(Engine::Reflector& r) {
  r.Field("messagePopup", messagePopup);
  r.Field("messageLabel", messageLabel);
}

void PopUpManager::Start() { Dismiss(); }

void PopUpManager::ShowMessage(const std::string& text) {
  if (messageLabel) messageLabel->SetText(text);
  if (messagePopup) messagePopup->SetActive(true);
  Engine::Debug::Log("Message: " + text, "PopUpManager");
}

void PopUpManager::Dismiss() {
  if (messagePopup) messagePopup->SetActive(false);
}

void PopUpManager::ShowSceneMessage(const std::string& text) {
  if (PopUpManager* manager = instance()) return manager->ShowMessage(text);
  Engine::Debug::LogWarning("no popup manager in the scene for the message: " + text, "PopUpManager");
}
