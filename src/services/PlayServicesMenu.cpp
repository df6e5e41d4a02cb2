/*
 * Keeps a row of game-service buttons in step with the sign-in state. Awake removes the buttons of
 * both rows; OnEnable subscribes to the sign-in event and OnDisable drops that subscription. Each
 * event value ends in SetSignedInButtons, which switches the row and lays the grid out again.
 */
#include "services/PlayServicesMenu.h"

#include "core/GameServices.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflector.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UIGrid.h"
#include "services/ServicesHooks.h"

void PlayServicesMenu::Reflect(Engine::Reflector& r) {
  r.Field("PlayServicesButtons", PlayServicesButtons);
  r.Field("GameCenterButtons", GameCenterButtons);
  r.Field("m_grid", m_grid);
}

void PlayServicesMenu::Awake() {
  Singleton::Awake();
  // A grid set through Reflect wins; the search among the children is the fallback.
  if (!m_grid) m_grid = gameObject()->GetComponentInChildren<Engine::UIGrid>();
  // Runs before Reposition so that the grid is laid out without the destroyed buttons.
  DestroyButtons(true, true);
  if (m_grid) m_grid->Reposition();
}

void PlayServicesMenu::OnEnable() {
  if (!ServicesHooks::config().usePlayServices()) return;
  // The handler captures this, so OnDisable must remove it. With play services off, listener_
  // stays 0 and there is nothing to remove.
  listener_ = Vantiry::Game::GameServices::onSignedInOut().Add([this](bool value) { OnsignedInOut(value); });
}

void PlayServicesMenu::OnDisable() {
  if (listener_ != 0) Vantiry::Game::GameServices::onSignedInOut().Remove(listener_);
  listener_ = 0;
}

void PlayServicesMenu::OnsignedInOut(bool value) {
  if (value) authenticationSucceededEvent("");
  else HideButtons();
}

void PlayServicesMenu::authenticationSucceededEvent(const std::string&) {
  ShowButtons();
  Engine::PlayerPrefs::SetInt(kAttemptSilentKey, 1);
  Engine::PlayerPrefs::Save();
}

void PlayServicesMenu::authenticationFailedEvent(const std::string&) { HideButtons(); }
void PlayServicesMenu::userSignedOutEvent() { HideButtons(); }
void PlayServicesMenu::ShowButtons() { SetSignedInButtons(true); }
void PlayServicesMenu::HideButtons() { SetSignedInButtons(false); }

void PlayServicesMenu::SetSignedInButtons(bool signedIn) {
  // Index 0 shows only when signed out: with three buttons, true gives off, on, on and false gives
  // on, off, off. Empty entries keep their index.
  for (size_t i = 0; i < PlayServicesButtons.size(); ++i)
    if (Engine::GameObject* button = PlayServicesButtons[i].get()) button->SetActive(i == 0 ? !signedIn : signedIn);
  if (m_grid) m_grid->Reposition();
}

void PlayServicesMenu::DestroyButtons(bool playServices, bool gameCenter) {
  const auto destroy = [](std::vector<Engine::Ref<Engine::GameObject>>& row) {
    for (auto& button : row)
      if (button) Engine::Object::DestroyImmediate(button.get());
  };
  if (playServices) destroy(PlayServicesButtons);
  if (gameCenter) destroy(GameCenterButtons);
}
