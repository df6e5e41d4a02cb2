/*
 * Routes a press of the back key to the first thing on screen that claims it. Update polls the key
 * while the component is enabled and hands the press to OnBackKey, which asks the installed
 * services and the popup state in a fixed order. The stored functionToCall runs when none of them
 * claims the press.
 */
#include "control/BackButtonManager.h"

#include "core/UIPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"

namespace {

using PopupType = Vantiry::UIPopup::PopupType;

// The caller must have ruled out None, since the popup instance is used without a test.
void RunPopupBack(PopupType type) {
  Vantiry::UIPopup* popup = Vantiry::UIPopup::instance();
  if (type == PopupType::TwoOptions) popup->Action2();
  else popup->Hide();
}

}  // namespace

BackButtonManager& BackButtonManager::Ensure() {
  if (hasInstance()) return *instance();
  // A manager placed in the scene may not have registered itself yet; finding it here avoids
  // making a second one.
  if (auto* placed = Engine::GameObject::FindObjectOfType<BackButtonManager>()) return *placed;
  Engine::GameObject* host = Engine::GameObject::Create("BackButtonManager");
  return *host->AddComponent<BackButtonManager>();
}

void BackButtonManager::Awake() {
  if (InitSinglenton(true)) SetEnabled(false);
}

void BackButtonManager::Update() {
  if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) OnBackKey();
}

// The order of the checks is the precedence: a tutorial step or a busy panel swallows the press
// before any popup can close. The stored action is called through a copy, because replacing
// functionToCall during its own call would destroy the running function.
void BackButtonManager::OnBackKey() {
  if (services_.tutorialStepShowing()) return;
  const BackKeyPanel panel = services_.currentPanel();
  if (panel == BackKeyPanel::Busy) return;
  if (services_.dismissLegacyPopup()) return;
  const PopupType type = Vantiry::UIPopup::type();
  // These two popups swallow the press and stay open.
  if (type == PopupType::Waiting || type == PopupType::DailyRewards) return;
  if (type != PopupType::None) {
    RunPopupBack(type);
    return;
  }
  if (panel == BackKeyPanel::ClosableChest) {
    services_.closeChestScreen();
    return;
  }
  // The action may set the next one.
  if (Action action = functionToCall) action();
}
