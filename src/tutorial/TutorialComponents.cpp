/*
 * Tells the component registry which tutorial classes exist and which of their methods can be
 * called by name. Each class is registered under a string, and its methods are chained onto that
 * entry as pairs of a name and a member pointer. Nothing runs here beyond filling the registry, so
 * it has to happen before a component or method is looked up by these names.
 */
#include "tutorial/TutorialComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "tutorial/InterfaceTutorial.h"
#include "tutorial/PosTutorialManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTriggers.h"

void RegisterTutorialComponents(Engine::ComponentRegistry& registry) {
  using TM = TutorialManager;
  // The strings are the lookup keys, so renaming a C++ method leaves callers by name working,
  // while changing a string breaks them. The two can differ: "ShowPopUp" leads to ShowPopUpText.
  registry.Register<TM>("TutorialManager")
      .Method("AwakeTutorial", &TM::AwakeTutorial)
      .Method("OnKilledTutorialMinion", &TM::OnKilledTutorialMinion)
      .Method("OnOutOfBase", &TM::OnOutOfBase)
      .Method("StartTowerLesson", &TM::StartTowerLesson)
      .Method("UseSkill", &TM::UseSkill)
      .Method("SkipTutorial", &TM::SkipTutorial)
      .Method("ShowPopUp", &TM::ShowPopUpText)
      .Method("ClosePopUp", &TM::ClosePopUp)
      .Method("ToggleHeroCanAttack", &TM::ToggleHeroCanAttack)
      .Method("HighlightAttackButton", &TM::HighlightAttackButton)
      .Method("RemoveAttackMinions", &TM::RemoveAttackMinions)
      .Method("RemoveSkillMinions", &TM::RemoveSkillMinions)
      .Method("ContinueObjectiveLesson", &TM::ContinueObjectiveLesson)
      .Method("CompleteMatch", &TM::CompleteMatch)
      .Method("StartCastSkillLesson", &TM::StartCastSkillLesson)
      .Method("ToggleMatchTutorial", &TM::ToggleMatchTutorial)
      .Method("PointWithFingerSkillLesson", &TM::PointWithFingerSkillLesson)
      .Method("HidePointers", &TM::HidePointers)
      .Method("ActivateHeroes1", &TM::ActivateHeroes1)
      .Method("ActivateSpawnController", &TM::ActivateSpawnController)
      .Method("UpdateCameraPosition", &TM::UpdateCameraPosition)
      .Method("FinishCameraAnimation", &TM::FinishCameraAnimation)
      .Method("MoveCameraToNextPosition", &TM::MoveCameraToNextPosition)
      .Method("FinishMovingToTarget", &TM::FinishMovingToTarget)
      .Method("CameraZoomIn", &TM::CameraZoomIn)
      .Method("CameraZoomOut", &TM::CameraZoomOut)
      .Method("CameraZoom", &TM::CameraZoom);
  using PM = PosTutorialManager;
  // TowerTargeted, Alone, ShowPopUp and Click are not listed, so they are reached by direct C++
  // calls. SkillAux has an empty body; its entry lets a call by that name find a target and do
  // nothing.
  registry.Register<PM>("PosTutorialManager")
      .Method("OnLevelUp", &PM::OnLevelUp)
      .Method("OnReceiveDamage", &PM::OnReceiveDamage)
      .Method("OnHeroChanged", &PM::OnHeroChanged)
      .Method("OnShopOpen", &PM::OnShopOpen)
      .Method("ClosePopUp", &PM::ClosePopUp)
      .Method("HideHighlights", &PM::HideHighlights)
      .Method("SkillAux", &PM::SkillAux);
  using IT = InterfaceTutorial;
  // Mostly the starts of single tutorials, plus the click handlers and NextPass.
  registry.Register<IT>("InterfaceTutorial")
      .Method("StartMapTutorial", &IT::StartMapTutorial)
      .Method("StartHeroesTutorial", &IT::StartHeroesTutorial)
      .Method("ShowUpgradeHeroesTutorial", &IT::ShowUpgradeHeroesTutorial)
      .Method("StartArenaPVPTutorial", &IT::StartArenaPVPTutorial)
      .Method("StartItemTutorial", &IT::StartItemTutorial)
      .Method("StartSoulTutorial", &IT::StartSoulTutorial)
      .Method("StartSkinsTutorial", &IT::StartSkinsTutorial)
      .Method("OnClickAnywhere", &IT::OnClickAnywhere)
      .Method("OnMaskClick", &IT::OnMaskClick)
      .Method("NextPass", &IT::NextPass);
  // These five are registered by type alone, with no methods callable by name. The string repeats
  // the class name letter for letter, and a lookup has to use the same spelling.
  registry.Register<TutorialTriggetEvents>("TutorialTriggetEvents");
  registry.Register<TutorialTriggerHeroEvents>("TutorialTriggerHeroEvents");
  registry.Register<TutorialMinionWaypoint>("TutorialMinionWaypoint");
  registry.Register<TutorialMinionDeath>("TutorialMinionDeath");
  registry.Register<TutorialHeroGate>("TutorialHeroGate");
}
