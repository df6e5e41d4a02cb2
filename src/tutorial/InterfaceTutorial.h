#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class GameObject;
class UIButton;
class UILabel;
class UIWidget;
}  // namespace Engine
class NGCharacterSelectionUI;
class NGItemSelectionUI;
class HeroStats;
struct SelectionTourServices;

// The guided tours of the menus between matches. A tour swallows every click but those in one
// hole (the mask) over the control to press, marks that control, may show a text, and moves on one
// pass per click; each tour ends by storing its flag in the profile and reporting its tutorial
// step. Tours start on the set-up flow's panel events and on chests arriving.
class InterfaceTutorial : public Vantiry::Singleton<InterfaceTutorial> {
 public:
  enum class TutorialType : int32_t {
    None = -1, Chest = 10, Maps = 11, Heroes = 12, FreeChest = 13, Item = 14, Ranged = 15, Skins = 16,
    ArenaPVP = 17, Synergy = 18, UpgradeHeroes = 19,
  };
  static constexpr uint8_t OLD_LAST_STEP = 12;
  static constexpr float kCardTweenSeconds = 0.84f;
  static const char* TypeName(TutorialType type);
  // What the selection screens read of the live tour (nothing shows without one).
  static SelectionTourServices SelectionTour();

  void Reflect(Engine::Reflector& r) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  bool showingTutorial() const { return m_showingTutorial; }
  void SetShowingTutorial(bool value);
  TutorialType curType() const { return m_currType; }
  int currPass() const { return m_currPass; }

  // Entry points the menu's controls may name.
  void StartMapTutorial();
  void StartHeroesTutorial();
  void ShowUpgradeHeroesTutorial();
  bool ShowSynergyTutorial() { return false; }
  void StartFreeChestTutorial();
  void StartChestTutorial();
  void StartChestTutorial(uint8_t slot);
  void ChestTutorialListener();
  void StartArenaPVPTutorial();
  void StartItemTutorial();
  void StartSoulTutorial();
  void StartSkinsTutorial();

  void OnClickAnywhere();
  void OnMaskClick();
  void NextPass();

  // Triggers of the set-up flow and the chest screen.
  void OnMapSelection();
  void OnMapRoutineFinish();
  void OnHeroSelection();
  void OnChestReceived(uint8_t slot);

  Engine::Ref<Engine::GameObject> m_tutorialPopup, m_tutorialPopupShade, m_interfaceHighLights;
  Engine::Ref<Engine::UILabel> m_tutorialPopupLabel, m_tutorialPopupShadeLabel;
  Engine::Ref<Engine::UIButton> m_anywhereTrigger, m_maskTrigger;
  Engine::Ref<Engine::UIWidget> m_mask;
  // The stage panel's control that starts the skins tour; it shows only while that tour is ahead.
  Engine::Ref<Engine::GameObject> m_skinsTourButton;
  uint8_t m_freeItemAutoId = 8;

 private:
  // Start-up steps; false from the removal rule, which takes the component away.
  static void MigrateOldStep();
  static bool AllToursDone();
  static int Flag(const std::string& key);
  static void SaveFlag(const std::string& key, int value);
  static void AddToFlag(const std::string& key);
  static void ReportStep(TutorialType type);
  void Begin(TutorialType type);
  void Complete(TutorialType type, const std::string& flagKey, bool addToFlag);

  // Mask, marker and popups.
  void ToggleMaskClick(const Engine::UIWidget* target, int width, int height);
  void ToggleMaskClick();
  void ToggleAnywhereClick(bool value);
  void ToggleNoClick();
  void HighlightInterfaceObject(const Engine::UIWidget* target, bool left, float zRotation);
  bool MarkerOnScreen() const;
  void HideHighlight();
  void TargetNextButton(float zRotation);
  void HoleAndMarker(const Engine::UIWidget* target, bool left, float zRotation);
  void DisplayPopup(const std::string& text, bool shade);
  void DismissPopup();

  // Tours.
  Engine::Routine MapTutorialRoutine();
  Engine::Routine HeroesTutorialRoutine();
  Engine::Routine UpgradeHeroesRoutine(std::shared_ptr<HeroStats> hero);
  Engine::Routine SelectOnHeroScreen(uint8_t heroId);
  void HeroesPass(int pass);
  void UpgradeHeroesPass(int pass);
  void FreeChestPass();
  static std::optional<uint8_t> ChestKind(uint8_t slot);
  static int OpenSeconds(uint8_t kind);
  void ChestPass(int pass);
  void EndEmptyTour();
  void MarkChestSlot();
  void MarkChestScreenButton(size_t index);
  Engine::Routine MarkChestScreenButtonAfter(float seconds, size_t index);
  void ListenForReadyChest();
  void DropReadyListener();
  void CompleteChestTutorial(bool openSlot);
  Engine::Routine ArenaOpenRoutine();
  Engine::Routine ArenaRulesRoutine();
  void MarkRulesButton();
  void ArenaPVPPass(int pass);
  Engine::Routine ItemListRoutine();
  void ItemPass(int pass);
  Engine::Routine RangedRoutine();
  void RangedPass(int pass);
  Engine::Routine SkinsRoutine();
  Engine::Routine SkinCardRoutine();
  static const Engine::UIWidget* SecondSkinFrame();
  void SkinsPass(int pass);
  void ShowSkinsTourButton();
  static NGCharacterSelectionUI* heroScreen();
  static NGItemSelectionUI* itemScreen();
  static bool chestScreenShown();
  static bool unlockedHeroNoticeDue();

  bool m_showingTutorial = false;
  TutorialType m_currType = TutorialType::None;
  int m_currPass = 0;
  bool m_tutorialShow = true;
  bool m_started = false;
  std::optional<uint8_t> m_chestSlot;
  int m_mapSelectionId = 0, m_mapRoutineId = 0, m_heroSelectionId = 0, m_chestReceivedId = 0, m_chestReadyId = 0;
};
