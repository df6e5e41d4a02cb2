#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class UIGrid;
}  // namespace Engine

// The options' row of game-service buttons: the first is the sign-in button, the others need
// a signed-in player. It follows the wrapper's sign-in and sign-out while enabled.
class PlayServicesMenu : public Vantiry::Singleton<PlayServicesMenu> {
 public:
  static constexpr const char* kAttemptSilentKey = "PP_attemptSilent";

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowButtons();
  void HideButtons();
  void DestroyButtons(bool playServices, bool gameCenter);
  void OnsignedInOut(bool value);
  void authenticationSucceededEvent(const std::string& param);
  void authenticationFailedEvent(const std::string& error);
  void userSignedOutEvent();

  std::vector<Engine::Ref<Engine::GameObject>> PlayServicesButtons;
  std::vector<Engine::Ref<Engine::GameObject>> GameCenterButtons;
  Engine::Ref<Engine::UIGrid> m_grid;

 private:
  void SetSignedInButtons(bool signedIn);
  int listener_ = 0;
};
