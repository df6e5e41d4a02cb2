// The return from a match: which screen the menu opens, the notices that follow it, and the
// daily popups that follow each opening of the stage panel.
#include <algorithm>

#include "config/Constants.h"
#include "config/HeroSelectionTemplate.h"
#include "config/MapInformation.h"
#include "config/SaveKey.h"
#include "core/GameTimer.h"
#include "core/GameTimerManager.h"
#include "core/UIPopup.h"
#include "economy/ChestUI.h"
#include "config/LiveProfile.h"
#include "localization/Strings.h"
#include "menus/ArenaPVPManager.h"
#include "menus/FeedbackSettings.h"
#include "menus/NGSetupMatch.h"
#include "menus/Options.h"
#include "menus/SetUpMatch.h"
#include "platform/base/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

using Engine::PlayerPrefs;

// Several flags can be set at once, so the screen choice tests combinations of them and not a
// single origin.
struct CameFrom {
  bool quickMatch = false, campaign = false, arena = false, ladder = false, tutorial = false, tryHero = false;

  bool any() const { return quickMatch || campaign || arena || ladder || tutorial || tryHero; }
  // Joins the set flags with "+" for the log: quickMatch and tutorial together give "quick
  // match+tutorial", and no flag at all gives "none".
  std::string Describe() const {
    const std::pair<bool, const char*> parts[] = {{quickMatch, "quick match"}, {campaign, "campaign"}, {arena, "arena"},
                                                 {ladder, "ladder"},          {tutorial, "tutorial"}, {tryHero, "try-hero"}};
    std::string text;
    for (const auto& [set, name] : parts) {
      if (set) text += (text.empty() ? "" : "+") + std::string(name);
    }
    return text.empty() ? "none" : text;
  }
};

// The order must match the fields array in ReadAndClearFlags, which pairs the two by index: entry
// 2 fills arena and entry 3 fills ladder. A key added here needs a field at the same place there.
const std::string* const kFlags[] = {&SaveKey::GAMEFLOW_FROM_QUICKMATCH, &SaveKey::GAMEFLOW_FROM_CAMPAIGN,
                                       &SaveKey::GAMEFLOW_FROM_ARENAMATCH, &SaveKey::GAMEFLOW_FROM_ARENAMATCHPVP,
                                       &SaveKey::GAMEFLOW_FROM_TUTORIAL};
constexpr const char* kControlSchemePopup = "controlSchemePopup";
// A returning player's gift chest that found every slot taken waits under this key for a free one.
constexpr const char* kPendingGiftChest = "_returningGiftChestPending";
constexpr int kGiftChestId = 1;
constexpr int kGiftGold = 1400;
constexpr int kGiftCrystals = 70;
constexpr int kFreeChestGift = 2;

// GAME_MODES is a set of bits, so a mode counts as present when it shares at least one bit with
// it.
bool HasMode(Constants::GameModes mode) {
  return (static_cast<int>(Constants::GAME_MODES) & static_cast<int>(mode)) != 0;
}

// Reads all five flags before zeroing them, so a second call finds them unset. The try-hero key is
// only tested for presence and stays in the profile.
CameFrom ReadAndClearFlags(Profile& profile) {
  CameFrom from;
  bool* fields[] = {&from.quickMatch, &from.campaign, &from.arena, &from.ladder, &from.tutorial};
  for (size_t i = 0; i < std::size(kFlags); ++i) *fields[i] = profile.RestoreInt(*kFlags[i]) == 1;
  for (const std::string* flag : kFlags) profile.Save(*flag, 0, true);
  from.tryHero = profile.HasKey(SaveKey::PLAYER_TRY_HERO);
  return from;
}

// Can return null when no popup object exists, so callers test the result before showing anything.
Vantiry::UIPopup* Popup() { return Vantiry::UIPopup::hasInstance() ? Vantiry::UIPopup::instance() : Engine::GameObject::FindObjectOfType<Vantiry::UIPopup>(true); }

bool ScreenBusy() {
  const ChestUI* chests = ChestUI::instance();
  return Vantiry::UIPopup::inScreen() || (chests && chests->inScreen());
}

}  // namespace

void SetUpMatch::CheckBackToMapScreen() {
  Profile& profile = LiveProfile();
  const CameFrom from = ReadAndClearFlags(profile);
  // The first matches are arena matches whatever opens: the stage panel shows the arena then.
  const bool firstMatches = profile.prematchCount() < Constants::PREMATCH_AMOUNT;
  // Only writes the log line. Renaming "campaign" to "arena" here changes the logged word and
  // leaves the branch taken below as it is.
  const auto entry = [&from, firstMatches](std::string screen) {
    if (firstMatches && screen == "campaign") screen = "arena";
    Engine::Debug::Log("Menu entry: from " + from.Describe() + " opens " + screen, kLogContext);
  };
  if (!from.any()) {
    if (options) options->CheckAutoDateTime();
    entry("campaign");
    OnCampaining();
  } else if (!from.arena && !from.campaign && !from.tutorial && !from.tryHero) {
    // A return with only the quick-match flag opens no screen here and goes straight on to the
    // notices; a set ladder flag wins over it.
    if (from.ladder) {
      entry("ladder");
      ArenaPVPManager::SetDrawnTeams(std::nullopt);
      OnArenaPVP(true);
    } else {
      entry("main menu");
    }
  } else if ((from.tutorial && !from.tryHero && !HasMode(Constants::GameModes::CAMPAINING)) ||
             (from.arena && !from.campaign && !from.tutorial && !from.tryHero)) {
    entry("arena");
    matchType = MatchType::ArenaMatch;
    ShowBanner();
  } else {
    // True while the ladder's menu lesson has not been recorded as done, the mode and its config
    // exist, and enough stages are unlocked. The config pointer is tested before unlockedAt is
    // read from it.
    const bool ladderLessonDue = profile.RestoreInt(SaveKey::TUTORIAL_MENU_ARENAPVP) != 1 &&
                                 HasMode(Constants::GameModes::ARENA_PVP) && Constants::arenaPVPConfig &&
                                 MapInformation::unlockedCampainingLevels() >= Constants::arenaPVPConfig->unlockedAt;
    entry("campaign");
    // This path returns before the coroutine starts, so none of the notices run on this entry; the
    // keys they depend on stay set for a later one.
    if (ladderLessonDue) {
      OnCampaining();
      return;
    }
    matchType = MatchType::Campaining;
    ShowBanner();
  }
  StartCoroutine(CheckBackToMapScreenRoutine());
}

Engine::Routine SetUpMatch::WaitForTouch() {
  while (!canTouchSpriteGUI()) co_await Engine::WaitForFixedUpdate{};
}

Engine::Routine SetUpMatch::CheckBackToMapScreenRoutine() {
  co_await Engine::EndOfFrame{};
  // The order is the order the player sees. Steps run one at a time, each after the menu accepts
  // touches again, so a notice that blocks touch holds back the next. A step with nothing to show
  // simply returns.
  const std::function<void()> steps[] = {[this] { OneHeroNotice(); }, [this] { RefundNotice(); },
                                         [this] { ReturningPlayerGift(); }, [this] { ControlSchemeQuestion(); },
                                         [this] { UnlockedHeroNotice(); }};
  for (const auto& step : steps) {
    co_await WaitForTouch();
    step();
    co_await Engine::EndOfFrame{};
  }
}

// The mark is saved even when no message is shown, so a player without a GAMEFLOW_PLAYTIMES key on
// the first entry will not get this notice later either.
void SetUpMatch::OneHeroNotice() {
  Profile& profile = LiveProfile();
  if (profile.RestoreInt(SaveKey::NEW01_DISPLAYED) == 1) return;
  if (PlayerPrefs::HasKey(SaveKey::GAMEFLOW_PLAYTIMES)) {
    if (Vantiry::UIPopup* popup = Popup()) popup->Message(Strings::MENU_NEW01.str(), Strings::POPUP_OK.str(), nullptr, "");
  }
  profile.Save(SaveKey::NEW01_DISPLAYED, 1, true);
}

// Adds a line only for a currency that was refunded: 300 gold and 0 crystals append just "#300".
// The amounts are credited whether or not a popup could be shown.
void SetUpMatch::RefundNotice() {
  const auto [gold, crystals] = CheckRefundItems();
  if (gold + crystals <= 0) return;
  std::string text = Strings::TUTO_REFUND_POWERUPS.str();
  if (gold > 0) text += "\n#" + std::to_string(gold);
  if (crystals > 0) text += "\n@" + std::to_string(crystals);
  if (Vantiry::UIPopup* popup = Popup()) popup->Message(text, Strings::POPUP_OK.str(), nullptr, "");
  Profile& profile = LiveProfile();
  profile.AddGold(gold, false);
  profile.AddCrystals(crystals, false);
}

// The gift is marked given in the commit that credits it: a second entry never gives it twice, and a
// killed run leaves it given whole or not at all.
void SetUpMatch::ReturningPlayerGift() {
  Profile& profile = LiveProfile();
  // With no free slot the chest is remembered under the pending key. Once a slot is found the key
  // is deleted, so a delayed chest is handed over once.
  const auto placeChest = [&profile] {
    const int8_t slot = profile.AddChest(kGiftChestId, profile.LastArenaTag(), "");
    if (slot < 0) {
      profile.Save(kPendingGiftChest, 1, true);
      return;
    }
    profile.DeleteKey(kPendingGiftChest);
    ChestUI::SetNewChest(slot);
  };
  // Only the value 1 asks for the gift, and giving it writes 2. On other entries the one thing
  // left to do is deliver a waiting chest, and only when a slot is free, which avoids rewriting
  // the pending key each time.
  if (profile.RestoreInt(SaveKey::NEW03_DISPLAYED) != 1) {
    if (profile.RestoreInt(kPendingGiftChest) == 1 && profile.GetFreeChestSlot() >= 0) placeChest();
    return;
  }
  // With no hero to measure, level 1 is used, which earns no trophies below.
  const HeroStatsPtr highest = HeroSelectionTemplate::GetHighestLevelHero();
  const int level = highest ? highest->levelCurrent : 1;
  {
    // One commit: a run killed in the middle must not keep the mark and lose the gift.
    Profile::SaveScope commit;
    profile.Save(SaveKey::NEW03_DISPLAYED, 2, true);
    placeChest();
    profile.AddGold(kGiftGold, false);
    profile.AddCrystals(kGiftCrystals, false);
    if (Vantiry::Game::GameTimerManager::hasInstance()) {
      if (Vantiry::Game::GameTimer* freeChest = Vantiry::Game::GameTimerManager::instance()->GetTimer("freeChest")) {
        // The count is capped at the timer's maximum: a maximum of 1 gives 1, a maximum of 5 gives
        // 2.
        freeChest->Set(std::min(kFreeChestGift, freeChest->maxValue()));
      }
    }
    // Levels 1 to 3 get no trophies, 4 to 7 get 500, and 8 or more get 900. The higher threshold
    // has to be tested first, or level 8 would stop at 500.
    if (level > 7) {
      profile.AddTrophies(900);
    } else if (level > 3) {
      profile.AddTrophies(500);
    }
  }
  Engine::Debug::Log("Returning player gift: " + std::to_string(kGiftGold) + " gold, " + std::to_string(kGiftCrystals) +
                         " crystals, a chest" + (profile.RestoreInt(kPendingGiftChest) == 1 ? " waiting for a free slot" : ""),
                     kLogContext);
  // Runs after the commit scope has closed, so the display is refreshed from the credited totals.
  // The popup comes last and only presents the gift; the credit does not depend on it.
  UpdateGold();
  if (Vantiry::UIPopup* popup = Popup()) {
    popup->New3([] {
      if (Vantiry::UIPopup* shown = Popup()) shown->Rewards3(nullptr);
    });
  }
}

// The key is removed before the popup is looked up, so the question is put at most once for each
// time the key is set. The first answer stores control scheme 1; the second has no callback and
// leaves the stored value alone.
void SetUpMatch::ControlSchemeQuestion() {
  if (!PlayerPrefs::HasKey(kControlSchemePopup)) return;
  PlayerPrefs::DeleteKey(kControlSchemePopup);
  PlayerPrefs::Save();
  Vantiry::UIPopup* popup = Popup();
  if (!popup) return;
  popup->TwoOptions(Strings::MENU_JOYSTICK_POPUP.str(), Strings::MENU_JOYSTICK_POPUP_JOYSTICK.str(),
                    Strings::MENU_JOYSTICK_POPUP_TOUCH.str(),
                    [] {
                      PlayerPrefs::SetInt(SaveKey::CONTROL_SCHEME, 1);
                      PlayerPrefs::Save();
                    },
                    nullptr, "");
}

void SetUpMatch::UnlockedHeroNotice() {
  Profile& profile = LiveProfile();
  if (!profile.HasKey(SaveKey::GAMEFLOW_STAGE_HERO_UNLOCKED)) return;
  const int id = profile.RestoreInt(SaveKey::GAMEFLOW_STAGE_HERO_UNLOCKED);
  // Written at once, as the control-scheme question's flag is: a run killed after the notice
  // must not congratulate the player a second time.
  profile.DeleteKey(SaveKey::GAMEFLOW_STAGE_HERO_UNLOCKED);
  profile.Save();
  Vantiry::UIPopup* popup = Popup();
  // A negative id must not reach the cast: -1 would become 255 and look up a different hero.
  const HeroStatsPtr hero = id >= 0 ? HeroSelectionTemplate::GetHeroStats(static_cast<uint8_t>(id)) : nullptr;
  if (!popup || !hero) return;
  popup->UnlockedHero(Strings::MENU_HERO_UNLOCKED.str(), Strings::POPUP_OK.str(),
                      Vantiry::UIPopup::Hero{hero->displayName, hero->heroSkinsMaterial,
                                              HeroSelectionTemplate::GetWidgetHeroIconSpriteName(static_cast<uint8_t>(id))},
                      0);
  Engine::Debug::Log("Notice: hero unlocked: " + hero->displayName, kLogContext);
}

// Shows the daily popups one after another, waiting for the screen to clear between them, then
// offers the rewarded video card and finally reports the end. The popup is fetched again for each
// step because it may have gone while the routine was suspended.
Engine::Routine SetUpMatch::MapSelectionRoutine() {
  const Engine::WaitWhile whileBusy{[] { return ScreenBusy(); }};
  if (Vantiry::UIPopup* popup = Popup(); popup && popup->DailyRewards(true)) {
    m_ads = true;
    co_await whileBusy;
  }
  if (Vantiry::UIPopup* popup = Popup();
      popup && popup->HelpIndonesia(Strings::INGAME_STORE.str(), Strings::POPUP_OK.str(),
                                    [this] {
                                      if (options) options->ShowStore();
                                    },
                                    nullptr)) {
    m_ads = true;
    co_await whileBusy;
  }
  // Only a build with a feedback form asks for feedback.
  if (Vantiry::UIPopup* popup = Popup(); popup && Constants::VERSION == Constants::VERSIONS::FREEMIUM &&
                                        FeedbackSettings::current().hasForm() && Constants::feedbackConfig &&
                                        Constants::feedbackConfig->canBeDisplayed()) {
    popup->Feedback(nullptr, nullptr);
    // Clearing lastWon once the form has been shown uses up the win that was recorded for it.
    Constants::feedbackConfig->lastWon = false;
    m_ads = true;
  }
  // Also covers the feedback popup above, which has no wait of its own. When nothing is on screen
  // the condition is already false.
  co_await whileBusy;
  if (ChestUI* chests = ChestUI::instance()) chests->ShowRewardedVideoCard();
  // The chest animation is added to the condition here, so onMapRoutineFinish listeners are not
  // called while a chest is still moving.
  const Engine::WaitWhile whileBusyOrAnimating{[] { return ScreenBusy() || ChestUI::inAnimation(); }};
  co_await whileBusyOrAnimating;
  onMapRoutineFinish.Invoke();
}
