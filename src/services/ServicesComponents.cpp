#include "services/ServicesComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "services/Analytics.h"
#include "services/GameCenter.h"

void RegisterServicesComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Analytics>("Analytics");
  registry.Register<AnalyticsStarter>("AnalyticsStarter");
  registry.Register<GameCenter>("GameCenter")
      .Method("GetAchievements", &GameCenter::GetAchievements)
      .Method("GetLeaderBoards", &GameCenter::GetLeaderBoards)
      .Method("DismissPopUp", &GameCenter::DismissPopUp)
      .Method("ShowPopUp", &GameCenter::ShowPopUp)
      .Method("Error", &GameCenter::Error)
      .Method("StartGameCenter", &GameCenter::StartGameCenter);
}
