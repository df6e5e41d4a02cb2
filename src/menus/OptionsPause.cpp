// The pause screen of the match: stopping and restarting the match, hiding and restoring the HUD,
// the statistics page and the way back to the menu.
#include <string>

#include "config/Constants.h"
#include "config/MapInfoLoader.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "control/InGameTextBox.h"
#include "control/InputController.h"
#include "control/NGHealthBar.h"
#include "core/UIPopup.h"
#include "flow/AIStats.h"
#include "config/LiveProfile.h"
#include "flow/LoadingManager.h"
#include "flow/PostMatch.h"
#include "flow/SceneInitializer.h"
#include "flow/SceneTransitionEffect.h"
#include "flow/TimeManager.h"
#include "items/ItemManager.h"
#include "localization/Strings.h"
#include "menus/ConfirmationAction.h"
#include "menus/Options.h"
#include "menus/PauseCharacterStats.h"
#include "menus/PopUpManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UILabel.h"
#include "services/AnalyticsController.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/HealthBar.h"
#include "units/SkillController.h"
#include "units/TutorialHintServices.h"

namespace {

using Objective = MapInfoLoader::PrimaryObjective;

constexpr const char* kLogContext = "Pause";
const Engine::Vector3 kParked{0, 0, -20000};

void SetLabel(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

bool TimedSource() { return MapInfoLoader::primaryObjective == Objective::timedSource; }

void LoopSounds(bool on) {
  if (AudioManager* audio = AudioManager::instance.get()) audio->LoopSounds(on);
}

void HideBanner() {
  if (SceneInitializer* scene = SceneInitializer::instance()) scene->HideMessage(true);
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The pause refuses an unfinished tutorial or try-hero match, the change-hero tip and a moment
// without player input.
bool PauseRefused() {
  if (MapInfoLoader::TutorialOrTryHero() && LiveProfile().RestoreInt(SaveKey::TUTORIAL_COMPLETED) != 1) return true;
  if (TutorialHints::hints().changeHero()) return true;
  const InputController* input = InputController::instance();
  return input && !input->EnableInputs;
}

}  // namespace

void Options::PreparePause() {
  SetLabel(btnStatsText, "[" + Strings::PAUSE_STATS.str() + "]");
  SetLabel(btnCharacterText, Strings::PAUSE_CHARACTERS.str());
  SetLabel(yourMissionTitle, Strings::PAUSE_YOUR_MISSION.str());
  SetLabel(subMissionsTitle, TimedSource() ? "" : Strings::MENU_SUBMISSIONS.str());
  SetLabel(statsTitle, Strings::PAUSE_STATS.str());
  SetLabel(hintTitle, TimedSource() ? "" : Strings::PAUSE_HINT.str());
  Invoke("Dismiss", 0.1f);
  if (Engine::GameObject* stats = Engine::GameObject::Find("AIStats")) aiStats = stats->GetComponent<AIStats>();
  if (!HUDPanel) HUDPanel = Engine::GameObject::Find("HUDPanel");
  miniMapCam = Engine::GameObject::Find("MinimapCamera");
  if (switchQualityBtn) Engine::Object::Destroy(switchQualityBtn.get());
  paused = false;
  SetBackKey(&Options::Pause);
}

void Options::Pause() {
  if (!isPause || PauseRefused()) return;
  PlayClickSound();
  // Paused: the hero page closes, as its own resume button closes it, and the match goes on.
  if (paused) {
    if (characterStats) {
      characterStats->HideCharacterStats();
      return;
    }
    LoopSounds(true);
    ShowHUD();
    Resume();
    return;
  }
  HideBanner();
  if (InGameTextBox* textBox = InGameTextBox::hasInstance() ? InGameTextBox::instance() : nullptr) textBox->Hide();
  LoopSounds(false);
  ShowPausePanel();
  HideHUD();
  ShowCharacterStats();
  if (!isMultiplayer) {
    // The pause would hold a fade from the loading screen that runs on game time, the screen dim.
    if (SceneTransitionEffect* fade = Engine::GameObject::FindObjectOfType<SceneTransitionEffect>()) fade->FinishFadeIn();
    TimeManager::Pause();
  }
  paused = true;
  Engine::Debug::Log("Match paused", kLogContext);
}

void Options::Resume() {
  Dismiss();
  TimeManager::Resume();
  SetBackKey(&Options::Pause);
  const bool wasPaused = paused;
  paused = false;
  if (wasPaused) Engine::Debug::Log("Match resumed", kLogContext);
}

// Parked out of view and out of reach: the interface finds taps by their place on screen alone.
void Options::Dismiss() {
  if (!pausePanel) return;
  pausePanel->SetLocalPosition(kParked);
  pausePanel->gameObject()->SetActive(false);
}

void Options::ShowPausePanel() {
  if (!pausePanel) return;
  pausePanel->gameObject()->SetActive(true);
  pausePanel->SetLocalPosition({0, 0, 0});
}

void Options::ShowCharacterStats() {
  if (!characterStats) return;
  characterStats->ShowCharacterStats();
  Dismiss();
  Engine::Ref<PauseCharacterStats> panel = characterStats;
  SetBackKey([panel] {
    if (panel) panel->HideCharacterStats();
  });
}

void Options::HideHUD() {
  HealthBar::deactiveBar = true;
  NGHealthBar::deactiveBar = true;
  if (!miniMapCam) miniMapCam = Engine::GameObject::Find("MinimapCamera");
  SetActive(miniMapCam, false);
  SetActive(HUDPanel, false);
  SetActive(HUDPanelWidget, false);
  // The controls' HUD is a root of its own, over its "HUDPanel".
  if (!playerHUD) {
    if (Engine::GameObject* panel = Engine::GameObject::Find("HUDPanel")) playerHUD = panel->transform()->root()->gameObject();
  }
  SetActive(playerHUD, false);
  // Neither lives under the panels above: the slots are the widget HUD's, the stick the controls'.
  if (ItemManager* items = ItemManager::instance()) items->ShowSlots(false);
  if (InputController* input = InputController::instance(); input && input->m_joystickInput) input->ShowJoystickInput(false);
  HideInterface = true;
}

void Options::ShowHUD() {
  HealthBar::deactiveBar = false;
  NGHealthBar::deactiveBar = false;
  SetActive(miniMapCam, true);
  SetActive(HUDPanel, true);
  SetActive(HUDPanelWidget, true);
  SetActive(playerHUD, true);
  InputController* input = InputController::instance();
  // While the AI plays the hero, its items and its stick stay away; the auto toggle does not.
  const bool autoMode = input && input->autoMode;
  if (ItemManager* items = ItemManager::instance()) {
    items->ShowSlots(!autoMode);
    items->UpdateShowItemSlots();
  }
  if (input) {
    if (AttributesController* hero = input->heroInfo.get()) {
      hero->ChangeUI();
      if (SkillController* skills = hero->GetComponent<SkillController>()) skills->ForceHideCancel();
    }
    if (input->m_joystickInput) input->ShowJoystickInput(!autoMode);
  }
  HideInterface = false;
}

// The networked match's HUD back: its own item slots and joystick stay as they are.
void Options::ShowHUD_Network() {
  HealthBar::deactiveBar = false;
  NGHealthBar::deactiveBar = false;
  SetActive(miniMapCam, true);
  SetActive(HUDPanel, true);
  SetActive(HUDPanelWidget, true);
  HideInterface = false;
}

void Options::ShowGameStats() {
  ShowPausePanel();
  if (aiStats) {
    SetLabel(minionsKilled, std::to_string(aiStats->matchDeadRedMinion) + Strings::PM_MINIONS_KILLED.str());
    SetLabel(towersDestroyed, std::to_string(aiStats->matchDeadRedTower) + Strings::PM_TOWERS_DESTROYED.str());
    SetLabel(heroesKilled, std::to_string(aiStats->matchDeadRedHero) + Strings::PM_HEROES_KILLED.str());
  }
  switch (MapInfoLoader::primaryObjective) {
    case Objective::source:
    case Objective::timedSource: SetLabel(objective0, "- " + Strings::LOADING_MISSION_SOURCE.str()); break;
    case Objective::survival: SetLabel(objective0, "- " + Strings::LOADING_MISSION_SURVIVAL.str()); break;
    case Objective::timeAttack: SetLabel(objective0, "- " + Strings::LOADING_MISSION_TIMEATTACK.str()); break;
    case Objective::tutorial:
    case Objective::tryHero: SetLabel(objective0, "- " + Strings::LOADING_MISSION_TUTORIAL.str()); break;
    default: break;
  }
  SetLabel(objective1, TimedSource() ? "" : MapInfoLoader::secondaryBigDescription1.value_or("") + "\n" +
                                              MapInfoLoader::secondaryBigDescription2.value_or(""));
  SetLabel(hint, TimedSource() ? "" : "- " + MapInfoLoader::hint.value_or(""));
  SetBackKey(&Options::Pause);
}

void Options::AskToMainMenu() {
  if (!isPause) return;
  PlayClickSound();
  PopUpManager* popups = PopUpManager::instance();
  if (!popups) return;
  popups->ShowConfirmation(ConfirmationAction{gameObject(), "CallMainMenu", " ", Strings::BACK_TO_MENU.str()});
}

void Options::SendQuitAnalytics() const {
  using Status = AnalyticsController::LevelFinishStatus;
  if (PostMatch* postMatch = PostMatch::instance()) postMatch->CheckAchievements();
  const int id = MapInfoLoader::id;
  AnalyticsController::SendLevelFinished(MapInfoLoader::isArenaMatch, id, Status::quit, false, 0, 0);
  if (MapInfoLoader::isArenaMatch) AnalyticsController::SendArenaProgression(static_cast<int8_t>(id), Status::quit);
  else AnalyticsController::SendCampainingProgression(static_cast<int8_t>(id), Status::quit);
}

// Leaving from the pause is not the match's own end: the menu opens on its main page, and a skin
// rented for this match goes back as it does when the match ends.
void Options::CallMainMenu() {
  Profile& profile = LiveProfile();
  for (const std::string* key : {&SaveKey::GAMEFLOW_FROM_CAMPAIGN, &SaveKey::GAMEFLOW_FROM_QUICKMATCH,
                                 &SaveKey::GAMEFLOW_FROM_ARENAMATCH, &SaveKey::GAMEFLOW_FROM_ARENAMATCHPVP,
                                 &SaveKey::GAMEFLOW_FROM_TUTORIAL})
    profile.Save(*key, 0, true);
  TimeManager::Resume();
  paused = false;
  // The pause hid the bars and the HUD; the next match starts with them shown.
  HealthBar::deactiveBar = false;
  NGHealthBar::deactiveBar = false;
  HideInterface = false;
  if (!MapInfoLoader::TutorialOrTryHero()) SendQuitAnalytics();
  if (PostMatch* postMatch = PostMatch::instance()) {
    if (InputController* input = InputController::instance())
      for (const auto& hero : input->myHeroes) postMatch->SkinRentStuff(hero.get());
  }
  Engine::Debug::Log("Back to the menu from the match", kLogContext);
  Engine::AudioListener::SetVolume(0);
  LoadingManager::Ensure().SetLoadingLevel(Constants::LEVEL_MENU, false, true, true, false);
}

void Options::OnApplicationPause(bool toBackground) {
  if (!toBackground || !isPause) return;
  const Engine::GameObject* button = Engine::GameObject::Find("PauseButton");
  if (!button || !button->activeInHierarchy() || TimeManager::paused() || Vantiry::UIPopup::inScreen()) return;
  Pause();
}
