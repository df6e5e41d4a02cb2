#pragma once

#include <functional>
#include <utility>

#include "core/Singleton.h"
#include "platform/base/Hook.h"

// The state of the menu panel that has the player's attention, as the back key sees it.
enum class BackKeyPanel {
  None,           // no full-screen panel on screen
  Busy,           // a chest screen that cannot close or is animating, an animating hero panel
  ClosableChest,  // a chest screen that the back key closes
  Other,
};

// What the back key asks of the screens built above the player control; each answers "absent"
// (false, no panel) until installed, all in one call.
struct BackKeyServices {
  Engine::Hook<bool()> tutorialStepShowing{};  // the menu tutorial shows a step
  Engine::Hook<BackKeyPanel()> currentPanel{};
  Engine::Hook<void()> closeChestScreen{};
  // Dismisses the legacy popup when one shows; true when it did.
  Engine::Hook<bool()> dismissLegacyPopup{};
};

// What the back key (the desktop's Escape) does, kept across scenes. Popups and busy screens
// come first; with nothing else on screen it runs the action the open screen set. The loading
// flow disables it while a scene loads, and it starts disabled.
class BackButtonManager : public Vantiry::Singleton<BackButtonManager> {
 public:
  using Action = std::function<void()>;

  static void Install(BackKeyServices services) { services_ = std::move(services); }
  static const BackKeyServices& services() { return services_; }
  // The live manager, made (disabled) on first use.
  static BackButtonManager& Ensure();

  void Awake() override;
  void Update() override;

  void SetButtonFunction(Action action) { functionToCall = std::move(action); }
  void ResetButtonFunction() { functionToCall = nullptr; }
  // One press of the back key.
  void OnBackKey();

  Action functionToCall;

 private:
  static inline BackKeyServices services_;
};
