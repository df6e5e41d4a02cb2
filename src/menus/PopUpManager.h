#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "menus/ConfirmationAction.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class PopUpFrame;

// The older popups of the match scene and the legacy screens: a fixed set of frames found by name,
// at most one of them on screen. The back key dismisses the current frame, except the waiting one.
class PopUpManager : public Vantiry::Singleton<PopUpManager> {
 public:
  static constexpr float kMessageWidth = 200;

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void OnDestroy() override;

  void ShowMessage(const std::string& message);
  void ShowMessage(const std::vector<std::string>& texts);
  void ShowMessage(const std::string& message, float width, float textOffset);
  void ShowMessageWithAction(const std::string& message, const ConfirmationAction& action);
  void ShowConfirmation(const ConfirmationAction& action);
  void ShowConfirmationPurchasePopUp(int price, bool isGold, const ConfirmationAction& action);
  void WaitingPopUp(const std::string& message) { WaitingPopUp(message, kMessageWidth, 0); }
  void WaitingPopUp(const std::string& message, float width, float textOffset);
  // A waiting frame that shows `error` when `seconds` of game time pass before DismissWaiting.
  void WaitingPopUpWithTimeOut(const std::string& message, float seconds, const std::string& error);
  void DismissWaiting();
  Engine::Routine DismissWaitingCoroutine(float time, std::string error);
  // The current frame, unless it is the waiting frame.
  void Dismiss();
  void Dismiss(PopUpFrame* frame);
  void BringIn(PopUpFrame* frame);
  void NotEnoughGoldPopUp();
  void NotEnoughCrystalsPopUp();
  void PlayClickSound();
  void PlayBackSound();

  // The results screen's message, shown by the scene's popup manager; logged without one.
  static void ShowSceneMessage(const std::string& text);
  static void DismissSceneFrame();
  // The back key's step: true when a frame was on screen and the key was spent on it.
  static bool BackKey();
  // Width of a message frame by screen height; of the not-enough-cash frame likewise.
  static float MessageWidth(int screenHeight);
  static float CashWidth(int screenHeight);

  std::string audioClick = "tone:880:0.05", audioBack = "tone:440:0.05";
  Engine::Ref<PopUpFrame> waitingPopUp, confirmationPopUp, messagePopUp, notEnoughCash, confirmationPurchasePopUp,
      feedbackPopUp;
  Engine::Ref<PopUpFrame> curFrame;
  ConfirmationAction confirmationAction;
  bool waitTimeOut = false;
  bool onScreen = false;
  float timer = 0;

 private:
  void NotEnoughCash(const std::string& text);
};
