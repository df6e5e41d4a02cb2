/*
 * Sets up the main menu from the build's constants and the player's progress, then keeps its
 * game-service row in step with the sign-in state. Start does the one-time work: texts, visible
 * modes, locks and click actions, with the grid laid out last. Buttons, labels and actions are
 * matched purely by index, so the scene's lists and the tables here must keep the same order.
 * OnEnable and OnDisable hold the sign-in listener through signInListener_, where 0 means not
 * subscribed.
 */
#include "menus/NGMainMenu.h"

#include <algorithm>
#include <functional>

#include "config/Constants.h"
#include "config/MapInformation.h"
#include "config/SaveKey.h"
#include "core/GameServices.h"
#include "localization/Strings.h"
#include "menus/NGSetupMatch.h"
#include "menus/Options.h"
#include "menus/SetUpMatch.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "services/PlayGameServices.h"

namespace {

using Mode = Constants::GameModes;

// GAME_MODES is a bit mask. With a mask of 5, a mode of value 4 is present (5 & 4 = 4) and one of
// value 2 is not (5 & 2 = 0).
bool HasMode(Mode mode) { return (static_cast<int>(Constants::GAME_MODES) & static_cast<int>(mode)) != 0; }

void Shown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void NGMainMenu::Reflect(Engine::Reflector& r) {
  r.Field("m_buttons", m_buttons);
  r.Field("m_labels", m_labels);
  r.Field("m_grid", m_grid);
  r.Field("m_gameSocialButtons", m_gameSocialButtons);
  r.Field("m_arenaLock", m_arenaLock);
  r.Field("m_arenaPVPLock", m_arenaPVPLock);
  r.Field("m_zembralCrossPromotion", m_zembralCrossPromotion);
  r.Field("m_arenaPVPLabel", m_arenaPVPLabel);
}

void NGMainMenu::Start() {
  SetLabels();
  ShowModeGroups();
  SetLocks();
  if (Engine::UIButton* moreGames = Button(6)) moreGames->gameObject()->SetActive(false);
  Shown(m_zembralCrossPromotion, Constants::ZEMBRALCROSSPROMOTION);
  BindButtons();
  // Comes after the groups and button 6 have been switched on or off, so the layout is worked out
  // from their final state.
  if (m_grid) m_grid->Reposition();
}

Engine::UIButton* NGMainMenu::Button(int index) const {
  // A list shorter than expected gives null, as does an empty entry, so callers test the result.
  // Only the upper bound is checked: the index must not be negative.
  return index < static_cast<int>(m_buttons.size()) ? m_buttons[index].get() : nullptr;
}

Engine::UIButton* NGMainMenu::arenaPVPBtn() const { return Button(11); }

void NGMainMenu::SetLabels() {
  // The position in this table is the index in m_labels. The unlock texts put the number straight
  // after the translated words, with no space added here.
  const std::string texts[kLabels] = {
      Strings::MENU_CAMPAIGN.str(),
      Strings::MENU_ARENAS.str(),
      Strings::MENU_MULTIPLAYER.str(),
      Strings::LOADING_MISSION_TUTORIAL.str(),
      Strings::MENU_OPTIONS.str(),
      Strings::MENU_QUIT.str(),
      Strings::COMPLETE_STAGE.str() + std::to_string(Constants::ARENA_UNLOCK_IN_STAGE),
      Constants::ZEMBRALCROSSPROMOTION ? Strings::MENU_DOWNLOAD_IT.str()
                                       : Engine::CaseMapping::Upper(Strings::MENU_MORE_GAMES.str()),
      Constants::arenaPVPConfig ? Strings::COMPLETE_STAGE.str() + std::to_string(Constants::arenaPVPConfig->unlockedAt)
                                : std::string()};
  for (int i = 0; i < kLabels && i < static_cast<int>(m_labels.size()); ++i) {
    // Label 8 names the stage that opens the ladder; without a configuration for it there is no
    // number to show, and the label keeps the text it has in the scene.
    if (m_labels[i] && (i != 8 || Constants::arenaPVPConfig)) m_labels[i]->SetText(texts[i]);
  }
}

void NGMainMenu::ShowGroup(int button, bool shown) const {
  Engine::UIButton* target = Button(button);
  if (!target) return;
  // Switches the button's parent, so whatever else sits under that parent appears and disappears
  // with it. A button without a parent is switched by itself.
  Engine::Transform* group = target->transform()->parent();
  (group ? group->gameObject() : target->gameObject())->SetActive(shown);
}

void NGMainMenu::ShowModeGroups() {
  ShowGroup(0, HasMode(Mode::CAMPAINING));
  ShowGroup(1, HasMode(Mode::ARENA));
  ShowGroup(2, HasMode(Mode::SKILLZ_MP));
  ShowGroup(7, HasMode(Mode::ARENA_PVP));
}

void NGMainMenu::SetLocks() {
  const int completed = MapInformation::unlockedCampainingLevels();
  if (HasMode(Mode::ARENA_PVP)) {
    // The stage named must itself be completed: with unlockedAt at 10, 9 completed stages keep the
    // lock and 10 open it. Without a configuration nothing is locked.
    const bool locked = Constants::arenaPVPConfig && completed < Constants::arenaPVPConfig->unlockedAt;
    Shown(m_arenaPVPLock, locked);
    if (Engine::UIButton* ladder = Button(7)) ladder->SetIsEnabled(!locked);
  }
  bool arenaLocked = false;
  // The lock applies only where the campaign is offered too, as its stages are what opens the
  // arenas. A threshold of 0 also means no lock.
  if (HasMode(Mode::CAMPAINING) && HasMode(Mode::ARENA) && Constants::ARENA_UNLOCK_IN_STAGE > 0) {
    // A saved value of 1 opens the arenas whatever the progress.
    arenaLocked = Engine::PlayerPrefs::GetInt(SaveKey::GAMEFLOW_FORCED_UNLOCKED_ARENAS) != 1 &&
                  completed < Constants::ARENA_UNLOCK_IN_STAGE;
    if (Engine::UIButton* arena = Button(1)) arena->SetIsEnabled(!arenaLocked);
  }
  // Stands outside the condition so that the lock is also hidden when the rule above does not
  // apply.
  Shown(m_arenaLock, arenaLocked);
}

void NGMainMenu::BindButtons() {
  SetUpMatch* setUp = SetUpMatch::instance();
  Options* options = setUp ? setUp->options.get() : nullptr;
  const auto onSetUp = [setUp](void (SetUpMatch::*action)()) -> std::function<void()> {
    return [setUp, action] {
      // The instance is looked up again at the click and compared with the one seen at binding. If
      // it has gone or been replaced, the click does nothing and no stale pointer is used.
      if (SetUpMatch* live = SetUpMatch::instance(); live && live == setUp) (live->*action)();
    };
  };
  const auto onOptions = [options](std::function<void(Options&)> action) -> std::function<void()> {
    return [options, action] {
      if (options) action(*options);
    };
  };
  // One action per button index, taking member functions or lambdas alike. Entry 6 is empty
  // because Start hides that button; 7 and 11 share the ladder's action.
  const std::function<void()> actions[kButtons] = {
      onSetUp(&SetUpMatch::OnCampaining), onSetUp(&SetUpMatch::OnArena), onSetUp(&SetUpMatch::OnSkillzMP),
      onSetUp(&SetUpMatch::OnTutorial), onOptions(&Options::ShowOptions), onOptions(&Options::Quit),
      nullptr, onSetUp(&SetUpMatch::OnArenaPVPClick), onOptions(&Options::ShowOptions),
      onOptions([](Options& o) { o.ShowStoreTab(0); }), onSetUp(&SetUpMatch::OnEvents),
      onSetUp(&SetUpMatch::OnArenaPVPClick), onOptions(&Options::ShowStore), onSetUp(&SetUpMatch::OnCampaining)};
  for (int i = 0; i < kButtons && i < static_cast<int>(m_buttons.size()); ++i) {
    // An empty std::function tests false, so entries without an action add nothing. Add is called
    // on each run, so binding belongs in Start, not in OnEnable.
    if (m_buttons[i] && actions[i]) Engine::EventDelegate::Add(m_buttons[i]->onClick, actions[i]);
  }
  // Twitter (4) is hidden and Facebook (5) has no page configured, so neither gets an action.
  const std::function<void()> social[] = {onOptions(&Options::SignInPlay), onOptions(&Options::SignOutPlay),
                                          onOptions(&Options::GetAchievements), onOptions(&Options::GetLeaderBoards),
                                          nullptr, nullptr, onOptions(&Options::GetAchievements),
                                          onOptions(&Options::GetLeaderBoards)};
  for (int i = 0; i < kSocialButtons && i < static_cast<int>(m_gameSocialButtons.size()); ++i) {
    if (m_gameSocialButtons[i] && social[i]) Engine::EventDelegate::Add(m_gameSocialButtons[i]->onClick, social[i]);
  }
  if (m_gameSocialButtons.size() > 4 && m_gameSocialButtons[4]) m_gameSocialButtons[4]->gameObject()->SetActive(false);
  ShowGameServiceButtons(PlayGameServices::isSignedIn());
}

// Signed out, only the sign-in button of the game-service row is of use; signed in, sign-out,
// achievements and leaderboards take its place. Buttons 6 and 7 are the other platform's
// achievements and leaderboards: this build has one row of game services, so they stay hidden.
void NGMainMenu::ShowGameServiceButtons(bool signedIn) const {
  const auto show = [this](size_t index, bool shown) {
    if (index < m_gameSocialButtons.size() && m_gameSocialButtons[index]) m_gameSocialButtons[index]->gameObject()->SetActive(shown);
  };
  show(0, !signedIn);
  for (size_t index : {1, 2, 3}) show(index, signedIn);
  for (size_t index : {6, 7}) show(index, false);
}

void NGMainMenu::OnEnable() {
  // Sign-in changes are not heard while the menu is disabled, so the row is refreshed here before
  // listening again.
  ShowGameServiceButtons(PlayGameServices::isSignedIn());
  // A handle other than 0 means the listener is already in place; adding a second would leave the
  // first with no handle to remove it by.
  if (!Constants::USEPLAYSERVICES || signInListener_ != 0) return;
  signInListener_ = Vantiry::Game::GameServices::onSignedInOut().Add([this](bool signedIn) { ShowGameServiceButtons(signedIn); });
}

void NGMainMenu::OnDisable() {
  if (signInListener_ != 0) Vantiry::Game::GameServices::onSignedInOut().Remove(signInListener_);
  // Back to 0, or the next OnEnable would take the listener for present and skip adding it.
  signInListener_ = 0;
}

void NGMainMenu::Display(bool visible) {
  SetShown(visible);
  if (!visible) return;
  onMainMenu.Invoke();
  // The options are closed only when the menu is being shown, and after onMainMenu has gone out,
  // so its listeners run while the options may still be on screen.
  if (NGSetupMatch* hub = NGSetupMatch::instance(); hub && hub->options && hub->options->inScreen()) {
    hub->options->Display(false);
  }
}
