#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class Transform;
class UILabel;
class UIScrollList;
class UISprite;
}  // namespace Engine
class AIStats;
class PauseCharacterStats;

// One controller with two uses. In the menu ("OptionsAnchor") it owns the player's four settings,
// the quit question, the store screen's entry and exit, the older currency labels, the game-service
// buttons, the links and the older about and language pages. In the match ("Pause", isPause) it is
// the pause screen: it stops and restarts the match, hides and restores the HUD, shows the match
// statistics and sends the player back to the menu. The pause side is OptionsPause.cpp.
class Options : public Engine::Behaviour {
 public:
  static constexpr int kStoreTab = 2;
  static constexpr const char* kPushTopic = "/topics/qz";
  static constexpr const char* kSilentSignInKey = "PP_attemptSilent";

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The four switches; each returns the new state.
  bool SetMusic();
  bool SetSoundFx();
  bool SetJoystick();
  bool SetNotification();

  // Match side.
  void Pause();
  void Resume();
  void HideHUD();
  void ShowHUD();
  void ShowHUD_Network();
  void ShowGameStats();
  void ShowCharacterStats();
  void AskToMainMenu();
  void CallMainMenu();
  void Dismiss();
  // The window went to the background (minimised): pauses a running match once.
  void OnApplicationPause(bool paused);
  bool inGame() const;
  bool isPaused() const { return paused; }

  // Menu side.
  void Quit();
  void QuitConfirm();
  void ShowOptions();
  void BackToMainMenu();
  void ShowStoreTab(int tab);
  void ShowStore() { ShowStoreTab(kStoreTab); }
  void BackFromStore();
  void UpdateGold();
  void CheckAutoDateTime();
  void ShowSynergyWheelPopup();
  void HideSynergyWheelPopup();
  void SignInPlay();
  void SignOutPlay();
  void GetAchievements();
  void GetLeaderBoards();
  void MoreGames();
  void Twitter();
  void Facebook();
  // Kept for buttons a scene may still have.
  void Email() {}
  void ChangeQuality() {}
  // Older about page and language popup.
  void AddToList();
  void ScrollBackAbout();
  void ReactivateAbout();
  void AskChangeLanguage();
  void BackFromLanguage();
  void ChangeLanguage();
  void PlayClickSound();
  void PlayBackSound();
  // The networked mode's log-in (OptionsLogin.cpp); its popup is shown only with the mode on.
  void ShowLogin();
  void DismissLogin();
  void EnterNickname();
  void StartClientMultiplayer();
  void Update() override;
  // The lobby account id for a nickname: a stored id of the lobby's format keeps its part before
  // the name separator; otherwise a new one from the seconds since start-up and a random number.
  static std::string ComposeAccountId(const std::string& stored, const std::string& nickname, double secondsSinceStart,
                                      uint32_t randomValue);

  static bool dateTimeChecked() { return dateTimeChecked_; }
  static void ClearStatics() {
    dateTimeChecked_ = false;
    HideInterface = false;
  }

  // True while the match HUD is hidden by HideHUD.
  static inline bool HideInterface = false;

  bool isPause = false;
  bool isMultiplayer = false;
  bool inStore = false;
  bool paused = false;
  bool isFreemiumPanelVisible = false;

  Engine::Ref<Engine::Transform> pausePanel;
  Engine::Ref<Engine::GameObject> HUDPanel, HUDPanelWidget, miniMapCam;
  // The player HUD the input controller builds at the match start (taken at the first hiding).
  Engine::Ref<Engine::GameObject> playerHUD;
  Engine::Ref<AIStats> aiStats;
  Engine::Ref<PauseCharacterStats> characterStats;
  Engine::Ref<Engine::UILabel> btnStatsText, btnCharacterText;
  Engine::Ref<Engine::UILabel> minionsKilled, towersDestroyed, heroesKilled, objective0, objective1,
      yourMissionTitle, subMissionsTitle, statsTitle, hintTitle, hint;
  Engine::Ref<Engine::UILabel> resumeText, mainMenuText, mainMenuText2;
  Engine::Ref<Engine::UISprite> spriteSoundFXOn, spriteSoundFXOff, spriteMusicOn, spriteMusicOff, spriteJoystickOn,
      spriteJoystickOff, notificationOn, notificationOff;
  Engine::Ref<Engine::UILabel> level, gold, crystals;
  Engine::Ref<Engine::UILabel> aboutText, aboutSpriteText, languageText, musicText, soundText, notificationText,
      optionsBackText, aboutThisGameText, joysitckText;
  std::vector<Engine::Ref<Engine::UILabel>> backText;
  Engine::Ref<Engine::UIScrollList> aboutList;
  Engine::Ref<Engine::GameObject> resetDataButton, btnBackFrame, switchQualityBtn;
  Engine::Ref<Engine::Transform> languagePopUp;
  std::string audioClick, audioBack;
  // The networked log-in: the default nicknames, the typed one, the composed account id, the
  // keyboard while it is open, the popup and its captions.
  int accountIndex = 0;
  std::vector<std::string> accountIDs;
  std::string inputName, current_full_account_ID;
  bool keyboard = false;
  Engine::Ref<Engine::Transform> loginPopUp;
  Engine::Ref<Engine::UILabel> nicknameTitleText, nicknameFieldText, nicknameInfoText, loginConnectBtnText, loginCancelBtnText;

 private:
  void FillCaptions();
  void FirstStartKeys();
  void ShowMarks();
  void PreparePause();
  void ShowPausePanel();
  void SetBackKey(void (Options::*action)());
  void SetBackKey(std::function<void()> action);
  void PlayClip(const std::string& clip);
  void SendQuitAnalytics() const;
  void FillLoginCaptions();
  void TypeNickname();

  static inline bool dateTimeChecked_ = false;
  int pauseListener_ = -1;
  // The keyboard's own text, uncut, while the nickname keyboard is open.
  std::string keyboardText_;
  // The match's back key; the menu's goes through the set-up controller.
};
