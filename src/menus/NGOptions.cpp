/*
 * Drives a screen whose pages are shown one at a time by activating and deactivating containers.
 * Start binds the buttons and writes the captions; Display opens on the options page and hands the
 * menu a back action. In the language list a click only moves the mark, and the switch happens
 * when ChangeLanguage compares the marked button with the one recorded at opening. The button
 * list, the buttons' order among their siblings and the shared language order must agree, because
 * one position indexes them.
 */
#include "menus/NGOptions.h"

#include <string>

#include "config/Constants.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "config/LiveProfile.h"
#include "flow/LoadingManager.h"
#include "localization/Language.h"
#include "localization/LanguageLoader.h"
#include "localization/LanguageOption.h"
#include "localization/LanguageSwitch.h"
#include "localization/Strings.h"
#include "menus/Options.h"
#include "menus/SetUpMatch.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "units/AudioManager.h"

namespace {

constexpr const char* kLogContext = "NGOptions";

// Gives null both for an index past the end and for an empty entry, so callers need one test and a
// short list just leaves some controls out.
template <typename T>
T* At(const std::vector<Engine::Ref<T>>& list, size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}

void SetLabel(const std::vector<Engine::Ref<Engine::UILabel>>& labels, size_t index, const std::string& text) {
  if (Engine::UILabel* label = At(labels, index)) label->SetText(text);
}

void ClickSound() {
  if (SetUpMatch* setUp = SetUpMatch::instance()) setUp->PlayClickSound();
}

}  // namespace

void NGOptions::LanguageButton::Reflect(Engine::Reflector& r) {
  r.Field("button", button);
  r.Field("toggleSprite", toggleSprite);
}

// Without a button the result is -1, which SwitchToListPosition rejects as outside the list.
int NGOptions::LanguageButton::index() const { return button ? button->transform()->GetSiblingIndex() : -1; }

void NGOptions::LanguageButton::SetToggle(bool on) const {
  if (toggleSprite) toggleSprite->SetSpriteName(on ? kToggleOn : kToggleOff);
}

// Two empty entries are not equal: with no button on either side the result is false, so
// ChangeLanguage goes on to the range check instead of reading them as the same choice.
bool NGOptions::LanguageButton::operator==(const LanguageButton& other) const {
  return button && other.button && button->gameObject() == other.button->gameObject();
}

void NGOptions::Reflect(Engine::Reflector& r) {
  r.Field("m_optionsContainer", m_optionsContainer);
  r.Field("m_optionsButtons", m_optionsButtons);
  r.Field("m_optionsToggle", m_optionsToggle);
  r.Field("m_optionsLabels", m_optionsLabels);
  r.Field("m_backButtonContainer", m_backButtonContainer);
  r.Field("m_aboutContainer", m_aboutContainer);
  r.Field("m_AboutLabels", m_AboutLabels);
  r.Field("m_languageContainer", m_languageContainer);
  r.Field("m_languageButtons", m_languageButtons);
  r.Field("m_languageLabels", m_languageLabels);
}

void NGOptions::Start() {
  if (SetUpMatch* setUp = SetUpMatch::instance()) options = setUp->options;
  BindButtons();
  UpdateLabels();
}

void NGOptions::SetMark(int toggle, bool on) {
  if (Engine::UISprite* mark = At(m_optionsToggle, static_cast<size_t>(toggle))) mark->SetSpriteName(on ? kToggleOn : kToggleOff);
}

void NGOptions::BindButtons() {
  const Engine::Ref<NGOptions> self(this);
  const auto bind = [this](size_t index, std::function<void()> action) {
    if (Engine::UIButton* button = At(m_optionsButtons, index)) Engine::EventDelegate::Add(button->onClick, std::move(action));
  };
  // The setter's return value decides the mark, so the sprite follows the state the controller
  // reports. The controller is looked up at the click, not at binding.
  const auto switchAction = [self](int toggle, bool (Options::*setter)()) {
    return [self, toggle, setter] {
      if (self && self->options) self->SetMark(toggle, (self->options.get()->*setter)());
    };
  };
  bind(0, switchAction(0, &Options::SetMusic));
  bind(1, switchAction(1, &Options::SetSoundFx));
  bind(2, switchAction(2, &Options::SetJoystick));
  bind(3, switchAction(3, &Options::SetNotification));
  bind(4, [self] { if (self) self->ToggleLanguage(); });
  bind(5, [self] { if (self) self->ToggleAbout(); });
  bind(6, [] { if (SetUpMatch* setUp = SetUpMatch::instance()) setUp->OnTutorial(); });
  // The first marks come from the current settings, as no setter has run yet; with no audio
  // manager the music and sound marks show off.
  const AudioManager* audio = AudioManager::instance.get();
  SetMark(0, audio && audio->isMusic);
  SetMark(1, audio && audio->isSoundFX);
  SetMark(2, Engine::PlayerPrefs::GetInt(SaveKey::CONTROL_SCHEME) == 1);
  SetMark(3, LiveProfile().RestoreInt(SaveKey::CONFIG_NOTIFICATION_ON) == 1);
  for (const LanguageButton& entry : m_languageButtons) {
    if (!entry.button) continue;
    Engine::Ref<Engine::GameObject> object(entry.button->gameObject());
    Engine::EventDelegate::Add(entry.button->onClick, [self, object] {
      if (self && object) self->SelectLanguage(object.get());
    });
  }
}

void NGOptions::UpdateLabels() {
  // The order matches m_optionsLabels. Places 0 to 5 also match the buttons bound above, but place
  // 6 is the back caption while button 6 starts the tutorial.
  const std::string captions[] = {Strings::MENU_MUSIC.str(),    Strings::MENU_SOUND.str(),
                                  Strings::MENU_JOYSTICK_POPUP_JOYSTICK.str(), Strings::MENU_NOTIFICATION.str(),
                                  Strings::MENU_LANGUAGE.str(), Strings::MENU_ABOUT.str(), Strings::MENU_BACK.str()};
  for (size_t i = 0; i < std::size(captions); ++i) SetLabel(m_optionsLabels, i, captions[i]);
  SetLabel(m_AboutLabels, 0, Strings::MENU_ABOUT_THIS_GAME.str());
  SetLabel(m_AboutLabels, 1, Strings::ABOUT.str());
  SetLabel(m_languageLabels, 0, Strings::MENU_CHANGE_LANGUAGE.str());
  SetLabel(m_languageLabels, 1, Strings::POPUP_OK.str());
  SetLabel(m_languageLabels, 2, Strings::POPUP_CANCEL.str());
}

bool NGOptions::IsActive(const Engine::Ref<Engine::GameObject>& object) { return object && object->activeSelf(); }

void NGOptions::SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void NGOptions::Display(bool visible) {
  // A repeated call changes nothing: an open about page stays open, and the back action is not set
  // again.
  if (gameObject()->activeSelf() == visible) return;
  gameObject()->SetActive(visible);
  if (!visible) return;
  SetActive(m_optionsContainer, true);
  SetActive(m_backButtonContainer, true);
  SetActive(m_aboutContainer, false);
  SetActive(m_languageContainer, false);
  if (SetUpMatch* setUp = SetUpMatch::instance()) {
    const Engine::Ref<NGOptions> self(this);
    setUp->SetBackAction([self] {
      if (self) self->Back();
    });
  }
}

void NGOptions::ToggleAbout() {
  // With neither page showing, as when the language list is open, a toggle would bring up a second
  // page beside it.
  if (!IsActive(m_optionsContainer) && !IsActive(m_aboutContainer)) return;
  const bool aboutWasOpen = IsActive(m_aboutContainer);
  SetActive(m_aboutContainer, !aboutWasOpen);
  SetActive(m_optionsContainer, aboutWasOpen);
  if (aboutWasOpen) return;
  ClickSound();
  // The credits are longer than the page: each visit starts at their top.
  if (Engine::UIScrollView* credits = m_aboutContainer ? m_aboutContainer->GetComponentInChildren<Engine::UIScrollView>() : nullptr)
    credits->ResetPosition();
}

int NGOptions::ActivePosition() {
  const Language active = LanguageLoader::language();
  for (size_t i = 0; i < LanguageOption::kListOrder.size(); ++i)
    if (LanguageOption::kListOrder[i] == active) return static_cast<int>(i);
  // A language missing from the list order is treated as the first entry.
  return 0;
}

void NGOptions::ToggleLanguage() {
  if (!IsActive(m_optionsContainer) && !IsActive(m_languageContainer)) return;
  const bool wasOpen = IsActive(m_languageContainer);
  SetActive(m_languageContainer, !wasOpen);
  SetActive(m_optionsContainer, wasOpen);
  // The back button is hidden while the list is open and returns with the options page.
  SetActive(m_backButtonContainer, wasOpen);
  if (wasOpen) return;
  ClickSound();
  // Clears the mark of a choice that was not confirmed; the language in use is marked again below.
  m_activeLanguageButton.SetToggle(false);
  const size_t position = static_cast<size_t>(ActivePosition());
  if (position < m_languageButtons.size()) {
    // Both start equal, so confirming without another choice counts as no change.
    m_lastLanguageButton = m_activeLanguageButton = m_languageButtons[position];
    m_activeLanguageButton.SetToggle(true);
  }
}

void NGOptions::SelectLanguage(Engine::GameObject* go) {
  if (!go) return;
  // The sibling place is used as an index into m_languageButtons. A button beyond that list gets
  // an entry without a sprite, so no mark is shown for it, yet index() still gives its place.
  const int position = go->transform()->GetSiblingIndex();
  Engine::Debug::Log(go->name() + " " + std::to_string(position), kLogContext);
  ClickSound();
  m_activeLanguageButton.SetToggle(false);
  if (position >= 0 && static_cast<size_t>(position) < m_languageButtons.size()) {
    m_activeLanguageButton = m_languageButtons[position];
  } else {
    m_activeLanguageButton = LanguageButton{};
    m_activeLanguageButton.button = Engine::Ref<Engine::UIButton>(go->GetComponent<Engine::UIButton>());
  }
  m_activeLanguageButton.SetToggle(true);
}

void NGOptions::ChangeLanguage() {
  ClickSound();
  // The list closes for an unchanged choice and for a refused position. After a successful switch
  // it is left alone, since the level load has been requested.
  if (m_activeLanguageButton == m_lastLanguageButton || !SwitchToListPosition(m_activeLanguageButton.index()))
    ToggleLanguage();
}

bool NGOptions::SwitchToListPosition(int position) {
  if (position < 0 || position >= static_cast<int>(LanguageOption::kListOrder.size())) {
    Engine::Debug::LogError("language list place " + std::to_string(position) + " is not a language; nothing changed",
                            kLogContext);
    return false;
  }
  const Language language = LanguageOption::kListOrder[static_cast<size_t>(position)];
  Engine::Debug::Log("Language switched to " + std::string(InfoOf(language).name), kLogContext);
  // The language changes before the load is requested, so the menu that comes up reads the new
  // texts.
  LanguageLoader::SwitchLanguage(language);
  LoadingManager::Ensure().SetLoadingLevel(Constants::LEVEL_MENU, false, false, true, false);
  return true;
}

// From the about page or the language list, one step back returns to the options page without
// switching language; from the options page it leaves the screen.
void NGOptions::Back() {
  if (SetUpMatch* setUp = SetUpMatch::instance()) setUp->PlayBackSound();
  if (IsActive(m_optionsContainer)) {
    // Hiding the screen alone would leave nothing on screen: the main menu comes back with it.
    if (options) options->BackToMainMenu();
    else Display(false);
    return;
  }
  SetActive(m_optionsContainer, true);
  SetActive(m_backButtonContainer, true);
  SetActive(m_aboutContainer, false);
  SetActive(m_languageContainer, false);
}
