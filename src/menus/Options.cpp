/*
 * Toggles the player's settings and moves the menu between the main menu, the options, the store
 * and the about and language pages. Opening the store, the about text or the language popup also
 * points the back key at the method that leaves it, so the key follows the page on view.
 * Notifications are stored in the profile, the joystick choice in PlayerPrefs, while sound and
 * music state is read from the AudioManager. Start serves the pause screen as well and branches on
 * isPause. The hub and the set-up controller are fetched at each use and checked for null, so a
 * missing one skips its step.
 */
#include "menus/Options.h"

#include "config/Constants.h"
#include "config/DateTimeBinding.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "core/UIPopup.h"
#include "control/BackButtonManager.h"
#include "control/InputController.h"
#include "economy/ChestUI.h"
#include "economy/NGStore.h"
#include "flow/TimeManager.h"
#include "config/LiveProfile.h"
#include "localization/LanguageOption.h"
#include "localization/Strings.h"
#include "menus/ConfirmationAction.h"
#include "menus/MenuText.h"
#include "menus/NGMainMenu.h"
#include "menus/NGOptions.h"
#include "menus/NGSetupMatch.h"
#include "menus/PauseCharacterStats.h"
#include "menus/PopUpManager.h"
#include "menus/SetUpMatch.h"
#include "menus/URLOpener.h"
#include "platform/base/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollList.h"
#include "platform/ui/UISprite.h"
#include "services/FirebaseController.h"
#include "services/GameCenter.h"
#include "services/PlayGameServices.h"
#include "services/PlayServicesMenu.h"
#include "units/AudioManager.h"


namespace {

// Ignoring an unset label lets FillCaptions run one list for both the menu and the pause screen,
// whichever labels each has.
void SetLabel(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// Exactly one mark of a pair shows.
void ShowPair(const Engine::Ref<Engine::UISprite>& on, const Engine::Ref<Engine::UISprite>& off, bool isOn) {
  if (on) on->SetEnabled(isOn);
  if (off) off->SetEnabled(!isOn);
}

// Anything but a stored 1 reads as off, so the default has to be saved before the marks are first
// drawn.
bool NotificationsOn() { return LiveProfile().RestoreInt(SaveKey::CONFIG_NOTIFICATION_ON) == 1; }

}  // namespace

// characterStats is not bound here; Start finds it through the PauseCharacter object.
void Options::Reflect(Engine::Reflector& r) {
  r.Field("isPause", isPause);
  r.Field("isMultiplayer", isMultiplayer);
  r.Field("audioClick", audioClick);
  r.Field("audioBack", audioBack);
  r.Field("accountIDs", accountIDs);
  r.Field("loginPopUp", loginPopUp);
  r.Field("nicknameTitleText", nicknameTitleText);
  r.Field("nicknameFieldText", nicknameFieldText);
  r.Field("nicknameInfoText", nicknameInfoText);
  r.Field("loginConnectBtnText", loginConnectBtnText);
  r.Field("loginCancelBtnText", loginCancelBtnText);
  r.Field("pausePanel", pausePanel);
  r.Field("HUDPanel", HUDPanel);
  r.Field("HUDPanelWidget", HUDPanelWidget);
  r.Field("btnStatsText", btnStatsText);
  r.Field("btnCharacterText", btnCharacterText);
  r.Field("minionsKilled", minionsKilled);
  r.Field("towersDestroyed", towersDestroyed);
  r.Field("heroesKilled", heroesKilled);
  r.Field("objective0", objective0);
  r.Field("objective1", objective1);
  r.Field("yourMissionTitle", yourMissionTitle);
  r.Field("subMissionsTitle", subMissionsTitle);
  r.Field("statsTitle", statsTitle);
  r.Field("hintTitle", hintTitle);
  r.Field("hint", hint);
  r.Field("resumeText", resumeText);
  r.Field("mainMenuText", mainMenuText);
  r.Field("mainMenuText2", mainMenuText2);
  r.Field("spriteSoundFXOn", spriteSoundFXOn);
  r.Field("spriteSoundFXOff", spriteSoundFXOff);
  r.Field("spriteMusicOn", spriteMusicOn);
  r.Field("spriteMusicOff", spriteMusicOff);
  r.Field("spriteJoystickOn", spriteJoystickOn);
  r.Field("spriteJoystickOff", spriteJoystickOff);
  r.Field("notificationOn", notificationOn);
  r.Field("notificationOff", notificationOff);
  r.Field("level", level);
  r.Field("gold", gold);
  r.Field("crystals", crystals);
  r.Field("aboutText", aboutText);
  r.Field("aboutSpriteText", aboutSpriteText);
  r.Field("languageText", languageText);
  r.Field("musicText", musicText);
  r.Field("soundText", soundText);
  r.Field("notificationText", notificationText);
  r.Field("optionsBackText", optionsBackText);
  r.Field("aboutThisGameText", aboutThisGameText);
  r.Field("joysitckText", joysitckText);
  r.Field("backText", backText);
  r.Field("aboutList", aboutList);
  r.Field("resetDataButton", resetDataButton);
  r.Field("btnBackFrame", btnBackFrame);
  r.Field("switchQualityBtn", switchQualityBtn);
  r.Field("languagePopUp", languagePopUp);
}

// The match keeps running while the window is in the background: the pause is ours to make.
void Options::Awake() {
  // The listener holds a bare this, so it must not outlive the controller; OnDestroy removes it by
  // the id kept here.
  pauseListener_ = Engine::Application::AddPauseListener([this](bool isPaused) { OnApplicationPause(isPaused); });
}

void Options::OnDestroy() {
  Engine::Application::RemovePauseListener(pauseListener_);
  // -1 stands for no registered listener, as before Awake.
  pauseListener_ = -1;
}

// Order matters: FirstStartKeys stores the notification default before ShowMarks reads it, or the
// first run would draw that mark as off. The pause screen leaves after PreparePause and never
// reaches the about text or the log-in captions.
void Options::Start() {
  if (level) level->gameObject()->SetActive(false);
  // The flag is static and outlives the scene's objects, so a HUD hidden in an earlier match would
  // still count as hidden here.
  HideInterface = false;
  if (Engine::GameObject* panel = Engine::GameObject::Find("PauseCharacter"))
    characterStats = panel->GetComponent<PauseCharacterStats>();
  FillCaptions();
  // The back frame is kept for the pause screen alone; the reset button goes in both uses.
  if (!isPause && btnBackFrame) Engine::Object::Destroy(btnBackFrame.get());
  if (resetDataButton) Engine::Object::Destroy(resetDataButton.get());
  if (!isPause) FirstStartKeys();
  ShowMarks();
  if (isPause) {
    PreparePause();
    return;
  }
  if (aboutText) {
    // Halves whatever width the label has now, so running this twice would leave a quarter: 800
    // becomes 400, then 200.
    aboutText->SetWidth(aboutText->width() / 2);
    aboutText->SetText(Strings::ABOUT.str());
  }
  // Called by name after half a second, so the string has to match the method; AddToList checks
  // its references again when it runs.
  Invoke("AddToList", 0.5f);
  if (Constants::MULTIPLAYER_ON && Engine::SceneManager::GetActiveScene().name() == Constants::LEVEL_MENU) FillLoginCaptions();
}

void Options::FillCaptions() {
  SetLabel(aboutSpriteText, Strings::MENU_ABOUT.str());
  SetLabel(languageText, Strings::MENU_LANGUAGE.str());
  SetLabel(musicText, Strings::MENU_MUSIC.str());
  SetLabel(soundText, Strings::MENU_SOUND.str());
  SetLabel(joysitckText, Strings::MENU_JOYSTICK_POPUP_JOYSTICK.str());
  SetLabel(notificationText, "");
  SetLabel(optionsBackText, Strings::MENU_BACK.str());
  for (const auto& label : backText) SetLabel(label, Strings::MENU_BACK.str());
  SetLabel(aboutThisGameText, Strings::MENU_ABOUT_THIS_GAME.str());
  SetLabel(resumeText, Strings::MENU_RESUME.str());
  SetLabel(mainMenuText, Strings::MENU_MENU.str());
  SetLabel(mainMenuText2, Strings::MENU_MENU.str());
}

// Switches notifications on once. The first-check key is stored along with the default, so later
// starts return early and a player's choice of off is kept.
void Options::FirstStartKeys() {
  Profile& profile = LiveProfile();
  if (profile.RestoreInt(SaveKey::CONFIG_NOTIFICATION_FIRSTCHECK) == 1) return;
  profile.Save(SaveKey::CONFIG_NOTIFICATION_FIRSTCHECK, 1, true);
  profile.Save(SaveKey::CONFIG_NOTIFICATION_ON, 1, true);
}

// Redraws the four pairs from stored state. Without an AudioManager, sound and music both show as
// off.
void Options::ShowMarks() {
  ShowPair(notificationOn, notificationOff, NotificationsOn());
  const AudioManager* audio = AudioManager::instance.get();
  ShowPair(spriteSoundFXOn, spriteSoundFXOff, audio && audio->isSoundFX);
  ShowPair(spriteJoystickOn, spriteJoystickOff, Engine::PlayerPrefs::GetInt(SaveKey::CONTROL_SCHEME) == 1);
  ShowPair(spriteMusicOn, spriteMusicOff, audio && audio->isMusic);
}

// The mark and the result are read back from the manager after the switch, so they show the state
// it really took. Without a manager the mark stays as it was and the result is false.
bool Options::SetMusic() {
  PlayClickSound();
  AudioManager* audio = AudioManager::instance.get();
  if (!audio) return false;
  if (audio->isMusic) audio->TurnOffMusic();
  else audio->TurnOnMusic();
  ShowPair(spriteMusicOn, spriteMusicOff, audio->isMusic);
  return audio->isMusic;
}

bool Options::SetSoundFx() {
  PlayClickSound();
  AudioManager* audio = AudioManager::instance.get();
  if (!audio) return false;
  if (audio->isSoundFX) audio->TurnOffSoundFX();
  else audio->TurnOnSoundFX();
  ShowPair(spriteSoundFXOn, spriteSoundFXOff, audio->isSoundFX);
  return audio->isSoundFX;
}

bool Options::SetJoystick() {
  PlayClickSound();
  // Only 1 means joystick. A key never stored reads as 0, so the first press gives true and stores
  // 1; the next finds 1, gives false and stores 0.
  const bool joystick = Engine::PlayerPrefs::GetInt(SaveKey::CONTROL_SCHEME) != 1;
  Engine::PlayerPrefs::SetInt(SaveKey::CONTROL_SCHEME, joystick ? 1 : 0);
  Engine::PlayerPrefs::Save();  // the player's choice outlives a run that is killed
  ShowPair(spriteJoystickOn, spriteJoystickOff, joystick);
  return joystick;
}

// The setting is stored even while the push backend is away; the backend catches up on its own.
bool Options::SetNotification() {
  PlayClickSound();
  Profile& profile = LiveProfile();
  // Taken before the save below; asking again afterwards would give the new state and turn the
  // topic call and the mark the wrong way round.
  const bool on = !NotificationsOn();
  profile.Save(SaveKey::CONFIG_NOTIFICATION_ON, on ? 1 : 0, true);
  if (on || FirebaseController::isAvailable()) FirebaseController::ToggleMessagingTopicSubscriotion(kPushTopic, on);
  ShowPair(notificationOn, notificationOff, on);
  return on;
}

// Every scene but the menu level counts as a match.
bool Options::inGame() const { return Engine::SceneManager::GetActiveScene().name() != Constants::LEVEL_MENU; }

void Options::PlayClip(const std::string& clip) {
  if (clip.empty()) return;
  if (AudioManager* audio = AudioManager::instance.get()) audio->Play(AudioManager::LoadClip(clip));
}

void Options::PlayClickSound() { PlayClip(audioClick); }
void Options::PlayBackSound() { PlayClip(audioBack); }

// Wraps a member function for the overload below. The Ref is tested at the key press, since the
// key's owner may keep the action longer than this controller lives.
void Options::SetBackKey(void (Options::*action)()) {
  Engine::Ref<Options> self(this);
  SetBackKey([self, action] {
    if (self) (self.get()->*action)();
  });
}

// The pause screen hands the action to the back button manager, the menu to the set-up controller.
// In the menu without that controller the action is dropped and the key keeps its old meaning.
void Options::SetBackKey(std::function<void()> action) {
  if (isPause) {
    BackButtonManager::Ensure().SetButtonFunction(std::move(action));
  } else if (SetUpMatch* setUp = SetUpMatch::instance()) {
    setUp->SetBackAction(std::move(action));
  }
}

// Asks through the first dialog available: the popup, then the older confirmation frame. With
// neither present it quits without a question, so the button still works.
void Options::Quit() {
  if (!SetUpMatch::canTouchSpriteGUI()) return;
  Engine::Ref<Options> self(this);
  if (Vantiry::UIPopup* popup = Vantiry::UIPopup::instance()) {
    popup->TwoOptions(Strings::MENU_QUITCONFIRM.str(), Strings::POPUP_OK.str(), Strings::POPUP_CANCEL.str(),
                      [self] { if (self) self->QuitConfirm(); }, nullptr, "");
    return;
  }
  if (PopUpManager* frames = PopUpManager::instance()) {
    frames->ShowConfirmation(ConfirmationAction{"", Strings::MENU_QUITCONFIRM.str(), [self] {
                                                  if (self) self->QuitConfirm();
                                                }});
    return;
  }
  QuitConfirm();
}

void Options::QuitConfirm() { Engine::Application::Quit(); }

void Options::ShowOptions() {
  if (!SetUpMatch::canTouchSpriteGUI()) return;
  NGSetupMatch* hub = NGSetupMatch::instance();
  // Checked before the sound, so without a hub the press has no effect at all.
  if (!hub) return;
  PlayClickSound();
  if (hub->mainMenu) hub->mainMenu->Display(false);
  if (hub->options) hub->options->Display(true);
}

// Takes down the options and the widget panels before the main menu comes up. The back key is set
// last, so from here it asks the quit question; without a hub the method ends early and the key is
// left alone.
void Options::BackToMainMenu() {
  PlayBackSound();
  NGSetupMatch* hub = NGSetupMatch::instance();
  if (!hub) return;
  if (hub->options) hub->options->Display(false);
  if (SetUpMatch* setUp = SetUpMatch::instance()) setUp->HideAllWidgetPanels();
  hub->ShowMenuTab(false);
  hub->ShowDailyRewards(true);
  hub->Display(false);
  if (hub->mainMenu) hub->mainMenu->Display(true);
  SetBackKey(&Options::Quit);
}

// Opens the store on a tab, or changes the tab when it is already open. The entry steps run only
// on the first call: repeating them on a tab change would record the free-crystal panel as hidden,
// and BackFromStore would then leave it hidden.
void Options::ShowStoreTab(int tab) {
  NGSetupMatch* hub = NGSetupMatch::instance();
  if (!hub || !hub->shopUI) return;
  if (!inStore) {
    inStore = true;
    // Hidden, not switched off: the chest screen keeps its slots and timers running under the store.
    if (hub->chestUI && hub->chestUI->inScreen()) hub->chestUI->Display(false);
    if (SetUpMatch* setUp = SetUpMatch::instance()) setUp->UpdateGold();
    PlayClickSound();
    SetBackKey(&Options::BackFromStore);
    if (hub->normalUI) hub->normalUI->SetActive(false);
    // Has to be read before the next line hides the panel; BackFromStore restores this value.
    isFreemiumPanelVisible = hub->m_freeCrystalsContainer && hub->m_freeCrystalsContainer->gameObject()->activeSelf();
    hub->ShowFreemiumPanel(false);
  }
  hub->shopUI->ShowTab(tab);
}

void Options::BackFromStore() {
  // The inStore test makes a second press harmless, and a press while sprite touches are blocked
  // leaves the store open.
  if (!inStore || !SetUpMatch::canTouchSpriteGUI()) return;
  inStore = false;
  PlayBackSound();
  if (SetUpMatch* setUp = SetUpMatch::instance()) {
    Engine::Ref<SetUpMatch> target(setUp);
    // Gives the key back to the set-up controller's own Back, replacing the BackFromStore action
    // set on entry.
    setUp->SetBackAction([target] {
      if (target) target->Back();
    });
  }
  NGSetupMatch* hub = NGSetupMatch::instance();
  if (!hub) return;
  if (hub->shopUI) hub->shopUI->Display(false);
  if (hub->normalUI) hub->normalUI->SetActive(true);
  hub->ShowFreemiumPanel(isFreemiumPanelVisible);
}

// The level is written only while its label is on view, and Start switches that label off; gold
// and crystals are refreshed on each call.
void Options::UpdateGold() {
  const Profile& profile = LiveProfile();
  if (level && level->gameObject()->activeInHierarchy() && level->enabled()) {
    const SetUpMatch* setUp = SetUpMatch::instance();
    SetLabel(level, Strings::MENU_LEVEL.str() + MenuText::Number(setUp ? setUp->accountLevel : 0));
  }
  SetLabel(gold, MenuText::Number(profile.RestoreInt(SaveKey::GOLD)));
  SetLabel(crystals, MenuText::Number(profile.RestoreInt(SaveKey::CRYSTALS)));
}

void Options::CheckAutoDateTime() {
  // Marked as checked even when there is nothing to show. The flag is static, so it holds across
  // controllers until ClearStatics.
  dateTimeChecked_ = true;
  DateTimeBinding* binding = DateTimeBinding::instance();
  if (!binding || !binding->showMessage) return;
  binding->SetMessage(Strings::ANDROID_DATE_TIME_WARN_TITLE.str(), Strings::ANDROID_DATE_TIME_WARN_MESSAGE.str(),
                      Strings::ANDROID_DATE_TIME_WARN_YES.str(), Strings::ANDROID_DATE_TIME_WARN_NO.str());
  binding->ShowMessage();
  // Cleared once shown, so a later call does not repeat the warning.
  binding->showMessage = false;
}

void Options::ShowSynergyWheelPopup() {
  Vantiry::UIPopup* popup = Vantiry::UIPopup::instance();
  if (!popup) return;
  if (inGame()) {
    InputController* input = InputController::instance();
    // With inputs disabled the popup must not open; returning before the pause leaves the match
    // time untouched.
    if (input && !input->EnableInputs) return;
    TimeManager::Pause();
  }
  Engine::Ref<Options> self(this);
  // The popup's callback leads to HideSynergyWheelPopup, which undoes the pause made above.
  popup->Synergies([self] {
    if (self) self->HideSynergyWheelPopup();
  });
}

void Options::HideSynergyWheelPopup() {
  // Resumes even if the popup is gone by now, so the match is not left standing.
  if (inGame()) TimeManager::Resume();
  if (Vantiry::UIPopup* popup = Vantiry::UIPopup::instance()) popup->Hide();
}

void Options::SignInPlay() {
  if (!SetUpMatch::canTouchSpriteGUI()) return;
  PlayClickSound();
  PlayGameServices::authenticate();
  // Stored without waiting for the sign-in's outcome, so 1 records that the player asked, not that
  // it succeeded.
  Engine::PlayerPrefs::SetInt(kSilentSignInKey, 1);
  Engine::PlayerPrefs::Save();
}

void Options::SignOutPlay() {
  if (!SetUpMatch::canTouchSpriteGUI()) return;
  PlayBackSound();
  Vantiry::UIPopup* popup = Vantiry::UIPopup::instance();
  if (!popup) return;
  // Signing out happens only on the yes answer; the no side has no callback and leaves the session
  // and the stored key as they are.
  popup->TwoOptions(Strings::MENU_QUITPLAY.str(), Strings::ANDROID_DATE_TIME_WARN_YES.str(),
                    Strings::ANDROID_DATE_TIME_WARN_NO.str(),
                    [] {
                      PlayGameServices::signOut();
                      if (PlayServicesMenu* menu = PlayServicesMenu::instance()) menu->HideButtons();
                      // Reverses the 1 that SignInPlay stores.
                      Engine::PlayerPrefs::SetInt(kSilentSignInKey, 0);
                      Engine::PlayerPrefs::Save();
                    },
                    nullptr, "");
}

void Options::GetAchievements() {
  if (!SetUpMatch::canTouchSpriteGUI()) return;
  PlayClickSound();
  if (GameCenter* center = GameCenter::instance()) center->GetAchievements();
}

void Options::GetLeaderBoards() {
  if (!SetUpMatch::canTouchSpriteGUI()) return;
  PlayClickSound();
  if (GameCenter* center = GameCenter::instance()) center->GetLeaderBoards();
}

void Options::MoreGames() {
  if (!SetUpMatch::canTouchSpriteGUI()) return;
  URLOpener::OpenLink(Constants::ZEMBRALCROSSPROMOTION ? "crossPromotion" : "moreGames");
}

void Options::Twitter() { URLOpener::OpenLink("twitter"); }
void Options::Facebook() { URLOpener::OpenLink("facebook"); }

// The about text's list item is its parent.
void Options::AddToList() {
  if (!aboutList || !aboutText) return;
  Engine::Transform* item = aboutText->transform()->parent();
  // Falls back to the text's own object when it has no parent.
  aboutList->AddItem(item ? item->gameObject() : aboutText->gameObject());
}

// Second half of the about page's back path: the first press scrolls to the top and rearms the
// key, the next one goes to the main menu.
void Options::ScrollBackAbout() {
  PlayBackSound();
  if (aboutList) aboutList->ScrollListTo(0);
  SetBackKey(&Options::BackToMainMenu);
}

void Options::ReactivateAbout() {
  PlayClickSound();
  if (aboutList) {
    // Off and on again restarts the list object rather than just showing it.
    aboutList->gameObject()->SetActive(false);
    aboutList->gameObject()->SetActive(true);
  }
  SetBackKey(&Options::ScrollBackAbout);
}

void Options::AskChangeLanguage() {
  PlayClickSound();
  // The popup is shown and hidden by depth alone: -190 brings it into place, and BackFromLanguage
  // moves it away to -2000. It is never switched off here.
  if (languagePopUp) languagePopUp->SetPosition({0, 0, -190});
  SetBackKey(&Options::BackFromLanguage);
}

void Options::BackFromLanguage() {
  PlayBackSound();
  if (languagePopUp) languagePopUp->SetPosition({0, 0, -2000});
  SetBackKey(&Options::BackToMainMenu);
}

// Confirming without picking another language acts as a plain back. After a change, the switch to
// the chosen list position is left to NGOptions, and neither the popup nor the back key is touched
// here.
void Options::ChangeLanguage() {
  if (!LanguageOption::changedLanguage) {
    BackFromLanguage();
    return;
  }
  NGOptions::SwitchToListPosition(LanguageOption::indexOfActiveLanguage);
}
