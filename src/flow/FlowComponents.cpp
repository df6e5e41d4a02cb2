/*
 * Ties the component classes of the match flow to string names, and some of their methods to names
 * of their own. The one function fills the registry it is given and keeps nothing itself. Each
 * Method call extends the Register call at the head of its chain, so its place in the chain
 * decides which type the method belongs to. The compiler checks the classes and method pointers
 * but not the strings, so renaming a class or method in code leaves its registered name as it was.
 */
#include "flow/FlowComponents.h"

#include "flow/AIStats.h"
#include "flow/AdsServiceHost.h"
#include "flow/BtnStoreGlowEffect.h"
#include "flow/ConsoleText.h"
#include "flow/IconAnimation.h"
#include "flow/KeepOnScene.h"
#include "flow/LoadSplash.h"
#include "flow/LoadingManager.h"
#include "flow/PostMatch.h"
#include "flow/QualitySettings.h"
#include "flow/SceneInitializer.h"
#include "flow/ScenePlaceholder.h"
#include "flow/DebugSpeedControlPanel.h"
#include "flow/SceneTransitionEffect.h"
#include "flow/SplashScreen.h"
#include "platform/engine/ComponentRegistry.h"

void RegisterFlowComponents(Engine::ComponentRegistry& registry) {
  registry.Register<LoadSplash>("LoadSplash")
      .Method("SetBrightmarchLogo", &LoadSplash::SetBrightmarchLogo)
      .Method("StartLoadSplash", &LoadSplash::StartLoadSplash);
  registry.Register<SplashScreen>("SplashScreen");
  // Print, text and Clear are static and work without an instance; the registered component only
  // supplies the display area and font size.
  registry.Register<ConsoleText>("ConsoleText");
  registry.Register<SceneTransitionEffect>("SceneTransitionEffect");
  // Registered in every run; the panel itself decides in Start whether it stays.
  registry.Register<DebugSpeedControlPanel>("DebugSpeedControlPanel");
  registry.Register<LoadingManager>("LoadingManager")
      .Method("DismissOnClick", &LoadingManager::DismissOnClick)
      .Method("DismissLoading", &LoadingManager::DismissLoading)
      .Method("OnDisconnectedFromServer", &LoadingManager::OnDisconnectedFromServer);
  registry.Register<KeepOnScene>("KeepOnScene")
      .Method("HideLabels", &KeepOnScene::HideLabels)
      .Method("HideItems", &KeepOnScene::HideItems)
      .Method("Dismiss", &KeepOnScene::Dismiss)
      .Method("MoveAway", &KeepOnScene::MoveAway)
      .Method("UpdateLabels", &KeepOnScene::UpdateLabels);
  registry.Register<AdsServiceHost>("AdsServiceHost");
  registry.Register<ScenePlaceholder>("ScenePlaceholder");
  // HideMessage is overloaded, so the cast picks the form without parameters; the bare name would
  // be ambiguous here.
  registry.Register<SceneInitializer>("SceneInitializer")
      .Method("DismissLoading", &SceneInitializer::DismissLoading)
      .Method("HideMessage", static_cast<void (SceneInitializer::*)()>(&SceneInitializer::HideMessage))
      .Method("ConfigureTowers", &SceneInitializer::ConfigureTowers)
      .Method("UpdateScene", &SceneInitializer::UpdateScene)
      .Method("UpdateCameraPosition", &SceneInitializer::UpdateCameraPosition)
      .Method("QuitMatch", &SceneInitializer::QuitMatch);
  registry.Register<PostMatch>("PostMatch")
      .Method("StartUpdate", &PostMatch::StartUpdate)
      .Method("UnlockHero", &PostMatch::UnlockHero)
      .Method("DoubleRewardVideo", &PostMatch::DoubleRewardVideo)
      .Method("PlayVideo", &PostMatch::PlayVideo)
      .Method("VungleVideo", &PostMatch::VungleVideo)
      .Method("MoreGames", &PostMatch::MoreGames)
      .Method("Dismiss", &PostMatch::Dismiss);
  registry.Register<IconAnimation>("IconAnimation").Method("StartAnimation", &IconAnimation::StartAnimation);
  registry.Register<QualitySettings>("QualitySettings").Method("ChangeScenario", &QualitySettings::ChangeScenario);
  // This names the component type. Autoplay searches for a game object called "AIStats", which is
  // a separate name that happens to match.
  registry.Register<AIStats>("AIStats")
      .Method("OnStartMatch", &AIStats::OnStartMatch)
      .Method("SubTimer", &AIStats::SubTimer)
      .Method("SetLevels", &AIStats::SetLevels)
      .Method("SetDeadMinion", &AIStats::SetDeadMinion)
      .Method("SetDeadHero", &AIStats::SetDeadHero)
      .Method("SetDeadTower", &AIStats::SetDeadTower)
      .Method("SetSkillCast", &AIStats::SetSkillCast)
      .Method("SetMatchWin", &AIStats::SetMatchWin);
  // SetEffectActive takes a bool, so a call by name has to bring one. SetAlpha is not listed and
  // can only be called directly.
  registry.Register<BtnStoreGlowEffect>("BtnStoreGlowEffect")
      .Method("SetEffectActive", &BtnStoreGlowEffect::SetEffectActive);
}
