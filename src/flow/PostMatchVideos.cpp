// The results screen's rewarded videos: the hero-card offer on leaving a won match, the double
// reward, and crystals for every later video.
#include <cmath>

#include "config/BinaryDateTime.h"
#include "config/Constants.h"
#include "config/HeroStats.h"
#include "config/MapInfoLoader.h"
#include "core/DateTime.h"
#include "core/DebugU.h"
#include "economy/ChestUI.h"
#include "flow/AIStats.h"
#include "flow/FlowHooks.h"
#include "config/LiveProfile.h"
#include "flow/PostMatch.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "selection/NGHeroSelectionIcon.h"
#include "services/AdsManager.h"
#include "units/AttributesController.h"

namespace {

// Tag given to the log call here, so its entry can be found by context.
constexpr const char* kLogContext = "PostMatch";
// Seconds, used both as the wait between ticks and as the amount counted per tick; the two must
// stay equal or the shown time drifts from the real one. The label cuts to whole seconds, so it
// changes on every second tick.
constexpr float kCountdownStep = 0.5f;

// The stored earliest time of the next offer; empty when absent or unreadable.
std::optional<int64_t> NextOfferTicks() {
  const std::string text = Engine::PlayerPrefs::GetString(PostMatch::kRewardedCardIntervalKey, "");
  if (text.empty()) return std::nullopt;
  try {
    size_t used = 0;
    // Text with no leading number or one out of range makes stoll throw, and the catch below turns
    // that into an empty result.
    const long long binary = std::stoll(text, &used);
    // stoll stops quietly at the first odd character: "123abc" gives 123 with used at 3, not 6, so
    // a partly numeric text is refused here.
    if (used != text.size()) return std::nullopt;
    const auto date = BinaryDateTime::FromBinary(binary);
    return date ? std::optional<int64_t>(date->utcTicks) : std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// An interval of zero or less switches the waiting off without reading storage. A missing or
// unreadable time counts as due, so a broken entry cannot block the offer, and a stored time equal
// to now is due as well.
bool OfferDue(const Constants::RewardedVideoCard& config, int64_t nowTicks) {
  if (config.intervalMinute <= 0) return true;
  const auto next = NextOfferTicks();
  return !next || *next <= nowTicks;
}

}  // namespace

// The container's own active flag is the single record of an open offer; the countdown and the
// reward branch both decide by it.
bool PostMatch::OfferShown() const {
  return m_rewardedVideoCardContainer && m_rewardedVideoCardContainer->activeSelf();
}

// True means the offer is open and has taken over onFinish, which runs when the offer closes. On
// false the action is neither kept nor run, so the caller has to carry on by itself.
bool PostMatch::CheckRewardedVideoCard(Action onFinish) {
  if (!m_rewardedVideoCardContainer || Constants::VERSION == Constants::VERSIONS::PREMIUM ||
      !AdsManager::IsRewardAvailable() || !won || !Constants::SHOW_REWARDED_POPUP() || MapInfoLoader::isArenaMatch)
    return false;
  const auto& config = Constants::rewardedVideoCard;
  const int64_t now = Vantiry::DateTime::DeviceUtcNow().ticks();
  if (!config || config->amount <= 0 || !OfferDue(*config, now)) return false;

  // The next time is stored when the offer opens, not when a video is watched, so an offer left to
  // run out starts the interval too. With an interval of 30 an offer at 12:00 makes the next one
  // due at 12:30.
  const BinaryDateTime next{now + Vantiry::TimeSpan::FromMinutes(config->intervalMinute).ticks, BinaryDateTime::Kind::Utc};
  Engine::PlayerPrefs::SetString(kRewardedCardIntervalKey, std::to_string(next.ToBinary()));
  onRewardVideoCardFinish = std::move(onFinish);
  SetLabel(8, Strings::POPUP_LEVELUPFASTER.str());
  SetLabel(9, Strings::POPUP_ADSFORCARDS.str());
  SetLabel(10, Strings::POPUP_ADSFORCARDSDESC.str());
  SetLabel(12, Strings::POSTMATCH_REWARD.str());
  SetLabel(13, Strings::POPUP_OK.str());
  SetLabel(14, "+" + std::to_string(config->amount));
  if (heroAtt && heroAtt->heroStats) {
    // A reference, so the level and card target written below land in the hero's own stats, and
    // the icon is set up from them afterwards.
    HeroStats& hero = *heroAtt->heroStats;
    hero.levelCurrent = heroAtt->levelCurrent;
    // A locked hero or one at its top level shows the unlock amount; the others show the cards
    // needed at the level copied just above.
    hero.cardsNextLevel = !hero.unlocked() || hero.isMaxLevel() ? hero.unlockCardsAmount()
                                                                : HeroStats::GetCardsAmount(hero.levelCurrent);
    if (m_icon) m_icon->Init(hero, 0);
  }
  // Shown before the countdown starts, because the routine stops as soon as it finds the container
  // inactive.
  m_rewardedVideoCardContainer->SetActive(true);
  routine_ = StartCoroutine(RewardedVideoRoutine(static_cast<float>(config->skipTime)));
  return true;
}

// With dur 3 the label starts at 3 and then reads 2, 2, 1, 1, 0, 0 over six waits of half a
// second, after which the offer closes itself.
Engine::Routine PostMatch::RewardedVideoRoutine(float dur) {
  SetLabel(11, Strings::MULTIPLAYER_TIME_REMAINING.str() + ": " + std::to_string(static_cast<int>(dur)));
  float counted = 0;
  while (OfferShown() && counted < dur) {
    counted += kCountdownStep;
    SetLabel(11, Strings::MULTIPLAYER_TIME_REMAINING.str() + ": " + std::to_string(static_cast<int>(dur - counted)));
    // Real time keeps the countdown going even when the game's time scale is zero.
    co_await Engine::WaitForSecondsRealtime{kCountdownStep};
  }
  // Closed by another path during the wait: that path runs the finish action, so nothing is left
  // to do here.
  if (!OfferShown()) co_return;
  m_rewardedVideoCardContainer->SetActive(false);
  FireRewardVideoCardFinish();
}

void PostMatch::FireRewardVideoCardFinish() {
  // The offer closes once, whichever way; the action does not run twice.
  Action finish = std::move(onRewardVideoCardFinish);
  // Cleared before the call, so a finish action that leads back here finds nothing to run.
  onRewardVideoCardFinish = nullptr;
  if (finish) finish();
}

// The offer stays open while its countdown is stopped, so the timer cannot close it during the
// video and OnRewardedWatched still finds it shown.
void PostMatch::WatchRewardedVideoCard() {
  AdsManager::DisplayRewardVideo(AdsManager::HEYZAP_CARD_VIDEO, nullptr, false);
  if (routine_) StopCoroutine(routine_);
  routine_ = {};
}

// Hides the offer and stops the countdown before running the finish action, which therefore sees a
// closed offer.
void PostMatch::CloseRewardedVideoCard() {
  if (m_rewardedVideoCardContainer) m_rewardedVideoCardContainer->SetActive(false);
  if (routine_) StopCoroutine(routine_);
  routine_ = {};
  FireRewardVideoCardFinish();
}

// The reward follows from the screen's state, as no argument tells which video ended. An open
// offer comes first, then the small crystal reward once doublePlayed is set, and otherwise the
// double reward. A negative AutoID is not stored, since the cast to 16 bits would turn -1 into
// 65535.
void PostMatch::OnRewardedWatched() {
  Profile& profile = LiveProfile();
  if (OfferShown()) {
    // The card waits among the pending cards; the menu's chest screen grants it.
    if (heroAtt && heroAtt->heroStats && heroAtt->heroStats->AutoID >= 0)
      ChestUI::SetRewardedVideoCard(static_cast<uint16_t>(heroAtt->heroStats->AutoID));
    CloseRewardedVideoCard();
  } else if (doublePlayed) {
    FlowHooks::popupMessage().showMessage("2" + Strings::ADCOLONY_RECEIVED.str());
    profile.AddCrystals(2, false);
  } else {
    // Set before paying out, so the next video watched without an open offer falls into the
    // two-crystal branch.
    doublePlayed = chestPlayed = true;
    profile.AddGold(maxTotalGold, false);
    if (MapInfoLoader::isArenaMatch) {
      SetLabel(1, std::to_string(maxTotalGold) + " [00FF00]+" + std::to_string(maxTotalGold) + "[-]");
    } else {
      // A crystal bonus of 3 pays 5; without statistics the payment is 2. Arena matches skip this
      // and get gold alone.
      const int crystals = (aiStats ? aiStats->crystalBonus : 0) + 2;
      profile.AddCrystals(crystals, false);
      std::string received = maxTotalGold >= 1
                                 ? std::to_string(maxTotalGold) + " [#00FF00]" + Strings::GOLD.str() + "[#FFFFFF] "
                                 : "";
      if (crystals > 0) received += ", " + std::to_string(crystals) + " [#00FF00]" + Strings::CRYSTALS.str() + "[#FFFFFF] ";
      std::string text = Strings::POPUP_RECEIVED.str();
      // A translation without the placeholder is shown as it stands, without the amounts.
      if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, received);
      FlowHooks::popupMessage().showMessage(text);
    }
  }
  UpdateButtons();
}

// Called after every watched video, whichever reward it gave. The button is hidden before its
// parent grid is laid out again.
void PostMatch::UpdateButtons() {
  if (!m_doubleRewardButton) return;
  m_doubleRewardButton->SetActive(false);
  if (Engine::Transform* parent = m_doubleRewardButton->transform()->parent()) {
    if (auto* grid = parent->gameObject()->GetComponent<Engine::UIGrid>()) grid->Reposition();
  }
  if (auto* label = m_doubleRewardButton->GetComponentInChildren<Engine::UILabel>()) {
    std::string text = Strings::POPUP_DOUBLEGOLDREWARDS.str();
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.erase(at, 3);
    label->SetText(text);
  }
}

// Asks for the video and credits nothing; the gold is added in OnRewardedWatched. Once the double
// reward is taken, the same button leads to the ordinary video.
void PostMatch::DoubleRewardVideo() {
  if (doublePlayed) return VungleVideo();
  if (Vantiry::DebugU::enabled()) {
    Engine::Debug::Log("doubling: g" + std::to_string(maxTotalGold) + " c" +
                           std::to_string(aiStats ? aiStats->crystalBonus : 0),
                       kLogContext);
  }
  AdsManager::DisplayRewardVideo(AdsManager::HEYZAP_DOUBLE_GOLD_TAG, nullptr, false);
}

void PostMatch::PlayVideo() { VungleVideo(); }

// Shared by PlayVideo and by DoubleRewardVideo after the double reward is taken.
void PostMatch::VungleVideo() { AdsManager::DisplayRewardVideo("", nullptr, false); }
