#include "menus/Options.h"

#include "core/UIPopup.h"
#include "economy/NGStore.h"
#include "localization/Strings.h"
#include "menus/NGMainMenu.h"
#include "menus/NGSetupMatch.h"
#include "menus/SetUpMatch.h"
#include "platform/base/Application.h"
#include "services/GameCenter.h"
#include "services/PlayGameServices.h"

void Options::Quit() {
  if (!SetUpMatch::canTouchSpriteGUI()) return;
  Vantiry::UIPopup* popup = Vantiry::UIPopup::instance();
  if (!popup) {
    Engine::Application::Quit();
    return;
  }
  popup->TwoOptions(Strings::MENU_QUITCONFIRM.str(), Strings::ANDROID_DATE_TIME_WARN_YES.str(),
                    Strings::ANDROID_DATE_TIME_WARN_NO.str(), [] { Engine::Application::Quit(); }, nullptr, "");
}

void Options::ShowOptions() {
  if (!SetUpMatch::canTouchSpriteGUI()) return;
  NGSetupMatch* hub = NGSetupMatch::instance();
  if (!hub) return;
  if (hub->mainMenu) hub->mainMenu->Display(false);
  if (hub->options) hub->options->Display(true);
}

void Options::BackToMainMenu() {
  NGSetupMatch* hub = NGSetupMatch::instance();
  if (!hub) return;
  if (hub->options) hub->options->Display(false);
  if (SetUpMatch* setUp = SetUpMatch::instance()) setUp->HideAllWidgetPanels();
  if (hub->menuTab) hub->menuTab->SetActive(false);
  hub->Display(false);
  if (hub->mainMenu) hub->mainMenu->Display(true);
}

void Options::ShowStoreTab(int tab) {
  if (!SetUpMatch::canTouchSpriteGUI()) return;
  NGSetupMatch* hub = NGSetupMatch::instance();
  if (!hub || !hub->shopUI) return;
  if (hub->normalUI) hub->normalUI->SetActive(false);
  hub->shopUI->ShowTab(tab);
}

void Options::CheckAutoDateTime() { dateTimeChecked_ = true; }

void Options::SignInPlay() {
  if (SetUpMatch::canTouchSpriteGUI()) PlayGameServices::authenticate();
}

void Options::SignOutPlay() {
  if (SetUpMatch::canTouchSpriteGUI()) PlayGameServices::signOut();
}

void Options::GetAchievements() {
  if (!SetUpMatch::canTouchSpriteGUI()) return;
  if (GameCenter* center = GameCenter::instance()) center->GetAchievements();
}

void Options::GetLeaderBoards() {
  if (!SetUpMatch::canTouchSpriteGUI()) return;
  if (GameCenter* center = GameCenter::instance()) center->GetLeaderBoards();
}
