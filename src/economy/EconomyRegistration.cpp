#include "economy/EconomyRegistration.h"

#include "core/UIPopup.h"
#include "economy/NGDailyRewardPopup.h"
#include "platform/engine/GameObject.h"

void InstallEconomyServices() {
  // The popup service's daily-reward questions; its other hooks are other providers'.
  Vantiry::UIPopupServices& popup = Vantiry::UIPopup::services();
  popup.dailyRewardsValid = [] { return NGDailyRewardPopup::isValid(); };
  popup.dailyRewardReady = [] { return NGDailyRewardPopup::ReadyToClaim(); };
  popup.setDailyRewardsForcedOpen = [](bool forced) {
    if (auto* daily = Engine::GameObject::FindObjectOfType<NGDailyRewardPopup>(true)) daily->forcedOpen = forced;
  };
}
