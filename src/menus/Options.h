#pragma once

#include "platform/engine/Behaviour.h"

// The options controller of the menu scene, in the least form the set-up needs: quitting with a
// question, opening the options and the store, the older currency labels and the device-clock
// notice. The options screen itself, sound and language switches are the options' own.
class Options : public Engine::Behaviour {
 public:
  static constexpr int kStoreTab = 2;

  void Quit();
  void ShowOptions();
  void BackToMainMenu();
  void ShowStoreTab(int tab);
  void ShowStore() { ShowStoreTab(kStoreTab); }
  // The older labels; the widget screens show the currencies through the hub.
  void UpdateGold() {}
  // Once per start-up. The desktop keeps its own clock, so there is nothing to warn about.
  void CheckAutoDateTime();
  // The game-service row of the main menu.
  void SignInPlay();
  void SignOutPlay();
  void GetAchievements();
  void GetLeaderBoards();

  static bool dateTimeChecked() { return dateTimeChecked_; }
  static void ClearStatics() { dateTimeChecked_ = false; }

 private:
  static inline bool dateTimeChecked_ = false;
};
