/*
 * Runs the daily-reward calendar from a stored plan, a week number, a day number and the date of
 * the last claim. cachedConfigs loads, validates and stores the plan; Refresh validates it again,
 * rolls the week when needed, fixes random picks and lays out the cards. Claim starts
 * ClaimRoutine, where CommitClaim saves date, day and reward before the animation, and the
 * follow-up it returns shows the result after the popup is hidden. Progress is kept in Profile,
 * while the plan and the picks are kept in PlayerPrefs.
 */
#include "economy/NGDailyRewardPopup.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "config/BinaryDateTime.h"
#include "config/Constants.h"
#include "config/DateTimeLogic.h"
#include "config/HeroSelectionTemplate.h"
#include "config/HeroStats.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "core/CoroutineHelper.h"
#include "core/UIPopup.h"
#include "economy/ChestUI.h"
#include "economy/DailyRewardPlanJson.h"
#include "economy/HeroDeals.h"
#include "economy/LootDrop.h"
#include "economy/LootDropData.h"
#include "economy/NGDailyRewardItem.h"
#include "economy/StoreHooks.h"
#include "economy/StoreText.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UIAtlas.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "selection/SelectionText.h"
#include "services/AnalyticsController.h"

namespace {

using Config = RemoteConfig::DailyRewardConfig;
using Reward = Config::Reward;
using Type = Config::DailyRewardType;
using Vantiry::DateTime;
using Vantiry::TimeSpan;

constexpr float kCountdownSeconds = 0.2f;
// Gold paid for each crystal when a premium build swaps a crystal day for gold; 10 crystals become
// 150 gold.
constexpr int kPremiumCrystalToGold = 15;

Reward GoldChestDay() { return {Type::GoldChest, 0, 1}; }

// GetReward hands out a const list. The cast is meant for plans that are themselves mutable, which
// the non-const parameter enforces.
Config::RewardList* MutableWeek(Config& plan, int week) { return const_cast<Config::RewardList*>(plan.GetReward(week)); }

bool HasDays(const Config& plan, int week) {
  const Config::RewardList* list = plan.GetReward(week);
  return list && list->Length() > 0;
}

std::string CachedIdKey(uint8_t index) {
  return std::string(NGDailyRewardPopup::PP_CACHEDRANDOMIDS_KEY) + SelectionText::TwoDigits(index);
}

// Gives a borrowed pointer, or null for an id outside a byte. Code that runs later should keep the
// id and look the hero up again, as the follow-ups in Grant do.
HeroStats* Hero(int id) {
  if (id < 0 || id > 255) return nullptr;
  return HeroSelectionTemplate::GetHeroStats(static_cast<uint8_t>(id)).get();
}

std::vector<int> LockedHeroIds() {
  std::vector<int> ids;
  if (!HeroSelectionTemplate::allHeroes) return ids;
  for (const HeroStatsPtr& hero : *HeroSelectionTemplate::allHeroes)
    if (hero && !hero->unlocked()) ids.push_back(hero->AutoID);
  // Sorted, so a drawn index means the same hero whatever order allHeroes is walked in.
  std::sort(ids.begin(), ids.end());
  return ids;
}

bool SkinLocked(const HeroStats::SkinEntry* skin) { return skin && !skin->owned() && !skin->isFree; }

// The skins a draw may give: locked, not free, at index 1 or above.
std::vector<int> LockedSkinIndices(const HeroStats& hero) {
  std::vector<int> indices;
  for (int index = 1; index < hero.numberOfSkins(); ++index)
    if (SkinLocked(hero.GetSkin(index))) indices.push_back(index);
  return indices;
}

// An item exists when Constants has a name for its id. The counter is an int because a uint8_t
// could never reach 256 and the loop would not end.
std::vector<uint8_t> ItemIds() {
  std::vector<uint8_t> ids;
  for (int id = 0; id < 256; ++id)
    if (Constants::ItemName(id)) ids.push_back(static_cast<uint8_t>(id));
  return ids;
}

// Prefers the localized name, then the built-in one, and gives an empty string when neither
// exists.
std::string ItemName(int id) {
  if (Strings::ITEM_DESCRIPTIONV2 && id >= 0 && id < 256) {
    const auto found = Strings::ITEM_DESCRIPTIONV2->find(static_cast<uint8_t>(id));
    if (found != Strings::ITEM_DESCRIPTIONV2->end()) return found->second.ItemName.str();
  }
  return std::string(Constants::ItemName(id).value_or(""));
}

std::string Received(const std::string& what) {
  std::string text = Strings::POPUP_RECEIVED.str();
  // Replaces the first "{0}" only; a text without the placeholder is returned as it is and does
  // not mention the reward.
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, what);
  return text;
}

void Message(const std::string& text) {
  if (Vantiry::UIPopup* popup = Vantiry::UIPopup::instance()) popup->Message(text, Strings::POPUP_OK.str(), nullptr, "");
}

void UnlockedPopup(const std::string& text, const HeroStats& hero, int skinIndex) {
  if (Vantiry::UIPopup* popup = Vantiry::UIPopup::instance())
    popup->UnlockedHero(text, Strings::POPUP_OK.str(), {hero.displayName, hero.heroSkinsMaterial}, static_cast<uint8_t>(skinIndex));
}

}  // namespace

// ---- plan and progress

int NGDailyRewardPopup::weekProgress() {
  const Profile* profile = Profile::instance();
  return profile ? profile->RestoreInt(PP_WEEKPROGRESS_KEY) : 0;
}

void NGDailyRewardPopup::SetWeekProgress(int value) {
  if (Profile* profile = Profile::instance()) profile->Save(PP_WEEKPROGRESS_KEY, value, true);
}

uint8_t NGDailyRewardPopup::dayProgress() {
  const Profile* profile = Profile::instance();
  // Clamped before the narrowing cast: a stored 300 reads as 255, where a bare cast would give 44.
  return static_cast<uint8_t>(std::clamp(profile ? profile->RestoreInt(PP_DAYPROGRESS_KEY) : 0, 0, 255));
}

void NGDailyRewardPopup::SetDayProgress(uint8_t value) {
  if (Profile* profile = Profile::instance()) profile->Save(PP_DAYPROGRESS_KEY, static_cast<int>(value), true);
}

// Returns the plan in memory, else the stored one, else the configured one if it has days for this
// week. The pointer aims into m_cachedConfigs, so it must be fetched again after anything that
// replaces or resets the plan, such as FlushProgress.
const Config* NGDailyRewardPopup::cachedConfigs() {
  if (m_cachedConfigs) return &*m_cachedConfigs;
  std::optional<Config> plan;
  if (Engine::PlayerPrefs::HasKey(PP_CACHEDREWARDS_KEY))
    plan = DailyRewardPlanJson::FromJson(Engine::PlayerPrefs::GetString(PP_CACHEDREWARDS_KEY), PP_CACHEDREWARDS_KEY);
  // A stored plan that does not read is taken afresh from the configuration.
  if (!plan && Constants::dailyRewardConfig && HasDays(*Constants::dailyRewardConfig, weekProgress()))
    plan = Constants::dailyRewardConfig;
  if (!plan) return nullptr;
  m_cachedConfigs = std::move(plan);
  ValidateRewards();
  // Stores the validated plan. If it has no days for the current week, this drops it together with
  // its key, and the return below gives null.
  SetCachedConfigs(m_cachedConfigs);
  return m_cachedConfigs ? &*m_cachedConfigs : nullptr;
}

// Callers pass m_cachedConfigs itself, so value may be the member: it must not be read after the
// reset below.
void NGDailyRewardPopup::SetCachedConfigs(const std::optional<Config>& value) {
  if (value && HasDays(*value, weekProgress())) {
    m_cachedConfigs = value;
    Engine::PlayerPrefs::SetString(PP_CACHEDREWARDS_KEY, DailyRewardPlanJson::ToJson(*value));
  } else {
    Engine::PlayerPrefs::DeleteKey(PP_CACHEDREWARDS_KEY);
    m_cachedConfigs.reset();
  }
}

bool NGDailyRewardPopup::isValid() {
  // Checked first, so that an unsynced clock neither loads nor stores a plan.
  if (!DateTimeLogic::instance().synced()) return false;
  const Config* plan = cachedConfigs();
  const Profile* profile = Profile::instance();
  // With showAfter 3, a saved level value of 3 is already enough.
  return plan && profile && profile->RestoreInt(SaveKey::GAMEFLOW_UNLOCKED_LEVELS) >= plan->showAfter;
}

uint8_t NGDailyRewardPopup::WeekLength() {
  const Config* plan = cachedConfigs();
  const Config::RewardList* week = plan ? plan->GetReward(weekProgress()) : nullptr;
  return week ? static_cast<uint8_t>(std::min<size_t>(week->Length(), 255)) : 0;
}

std::array<int, 2> NGDailyRewardPopup::GetHeroSkinIdsFromParam(int param) {
  // The remainder keeps the code's sign, the quotient rounds down.
  return {std::abs(param % 100), static_cast<int>(std::floor(param / 100.0))};
}

// Rewrites days of the current week that can no longer be granted as planned. The result tells
// Refresh whether to store the plan again; cachedConfigs stores it either way.
bool NGDailyRewardPopup::ValidateRewards() {
  if (!m_cachedConfigs) return false;
  Config::RewardList* week = MutableWeek(*m_cachedConfigs, weekProgress());
  if (!week) return false;
  bool changed = false;
  for (Reward& day : week->rewards) {
    if (day.type == Type::Currency && day.param == 1 && Constants::VERSION == Constants::VERSIONS::PREMIUM) {
      // The param becomes 0, so a second pass does not match and the amount is not multiplied
      // again.
      day = {Type::Currency, 0, kPremiumCrystalToGold * day.amount};
    } else if (day.type == Type::Skin) {
      const auto [heroId, skinIndex] = GetHeroSkinIdsFromParam(day.param);
      HeroStats* hero = Hero(heroId);
      // A skin is only given for a hero the player owns and that still has locked skins.
      if (!hero || !hero->unlocked() || hero->lockedSkinsCount() == 0) {
        day = GoldChestDay();
        changed = true;
      } else if (skinIndex >= 0 && !SkinLocked(hero->GetSkin(skinIndex))) {
        // Switches to a random skin of the same hero. The extra 100 matters for hero 0: plain
        // negation would give 0, which reads as skin 0, while -100 gives index -1.
        day.param = -heroId - 100;
        changed = true;
      }
    } else if (day.type == Type::Hero) {
      if (HeroSelectionTemplate::GetLockedHeroesCount() == 0) {
        day = GoldChestDay();
        changed = true;
      } else if (day.param != -1) {
        HeroStats* hero = Hero(day.param);
        if (!hero) {
          day = GoldChestDay();
          changed = true;
        } else if (hero->unlocked()) {
          // The named hero is already owned, so the day turns into a random draw; -1 is the mark
          // that PickedReward looks for.
          day.param = -1;
          changed = true;
        }
      }
    }
  }
  return changed;
}

// The pick stored for a day, or none. A value outside a byte counts as none, so the caller draws
// or falls back instead of using a wrapped id.
std::optional<uint8_t> NGDailyRewardPopup::getCachedId(uint8_t index) {
  const std::string key = CachedIdKey(index);
  if (!Engine::PlayerPrefs::HasKey(key)) return std::nullopt;
  const int value = Engine::PlayerPrefs::GetInt(key);
  if (value < 0 || value > 255) return std::nullopt;
  return static_cast<uint8_t>(value);
}

void NGDailyRewardPopup::setCachedId(uint8_t index, std::optional<uint8_t> id) {
  if (id) Engine::PlayerPrefs::SetInt(CachedIdKey(index), *id);
  else Engine::PlayerPrefs::DeleteKey(CachedIdKey(index));
}

// ---- readiness

// The local midnight that began today, as an instant.
DateTime NGDailyRewardPopup::Today() {
  const DateTime now = DateTimeLogic::instance().Now();
  const Vantiry::CivilTime local = now.LocalCivil();
  // At 13:45:30.250 this is 49530 seconds plus 250 milliseconds, in ticks.
  const int64_t sinceMidnight = ((local.hour * 60LL + local.minute) * 60 + local.second) * TimeSpan::kTicksPerSecond +
                                local.millisecond * TimeSpan::kTicksPerMillisecond;
  return DateTime(now.ticks(), Vantiry::DateTimeKind::Local) - TimeSpan::FromTicks(sinceMidnight);
}

// Counts calendar days, not spans of 24 hours: a claim at 23:50 is one day old at 00:10. Empty
// when there is no profile or no readable date, and negative when the stored date lies ahead of
// today.
std::optional<int> NGDailyRewardPopup::DaysSinceLastClaim() {
  const Profile* profile = Profile::instance();
  if (!profile) return std::nullopt;
  const std::string text = profile->RestoreString(PP_LASTDATE_KEY);
  int64_t binary = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
  // The whole text must be one number; "12x" parses as 12 but leaves a rest and is rejected.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  const auto date = BinaryDateTime::FromBinary(binary);
  if (!date) return std::nullopt;
  const DateTime last{date->utcTicks, Vantiry::DateTimeKind::Local};
  return DateTimeLogic::instance().Now().LocalDayNumber() - last.LocalDayNumber();
}

// A last claim dated after today (a clock set back) readies nothing: only a missing or unreadable
// date counts as never claimed.
bool NGDailyRewardPopup::ReadyToClaim() {
  const std::optional<int> days = DaysSinceLastClaim();
  return !days || *days >= 1;
}

TimeSpan NGDailyRewardPopup::RemainingTimeForNext() {
  if (ReadyToClaim()) return TimeSpan::Zero();
  // Time left until the next local midnight, since a claim becomes ready with the change of day
  // rather than 24 hours after the last one.
  return Today() + TimeSpan::FromDays(1) - DateTimeLogic::instance().Now();
}

// Starts the current week number from its first day. Callers that move on to another week must
// save that number before the call, because the plan is loaded for the week it finds.
void NGDailyRewardPopup::FlushProgress() {
  const uint8_t days = WeekLength();
  SetDayProgress(0);
  for (uint8_t i = 0; i < days; ++i) setCachedId(i, std::nullopt);
  // Both copies have to go: with either one left, the cachedConfigs call below would return the
  // old plan instead of reading the configuration.
  Engine::PlayerPrefs::DeleteKey(PP_CACHEDREWARDS_KEY);
  m_cachedConfigs.reset();
  cachedConfigs();
}

// Moves to the next week after the last day, or restarts the same week after a missed day. A claim
// on Monday leaves Tuesday in time (1 day), but Wednesday (2 days) restarts a plan that is not
// persistent. Without a last date nothing counts as missed.
void NGDailyRewardPopup::WeekRoll() {
  const Config* plan = cachedConfigs();
  if (!plan) return;
  const uint8_t days = WeekLength();
  const std::optional<int> since = DaysSinceLastClaim();
  const bool finished = dayProgress() >= days;
  const bool missed = !plan->persistent && since && *since >= 2;
  if (!finished && !missed) return;
  // Keeps the new week number and the day reset inside one save scope.
  Profile::SaveScope commit;
  if (finished) SetWeekProgress(weekProgress() + 1);
  FlushProgress();
}

// ---- the screen

void NGDailyRewardPopup::Reflect(Engine::Reflector& r) {
  r.Field("m_grid", m_grid);
  r.Field("m_buttons", m_buttons);
  r.Field("m_fx", m_fx);
  r.Field("m_clip", m_clip);
  r.Field("m_timerLabel", m_timerLabel);
  r.Field("m_bigReward", m_bigReward);
  r.Field("m_rewardTemplate", m_rewardTemplate);
  r.Field("m_itemAtlas", m_itemAtlas);
}

void NGDailyRewardPopup::OnEnable() {
  // A refresh during a claim would redraw the cards for the next day under the running animation.
  if (!claiming_) Refresh();
}

void NGDailyRewardPopup::FixedUpdate() {
  // The label is hidden while a reward is ready, so the countdown rests until a claim shows it
  // again.
  if (claiming_ || !m_timerLabel || !m_timerLabel->gameObject()->activeSelf()) return;
  m_updateDelay += Engine::Time::fixedDeltaTime();
  if (m_updateDelay < kCountdownSeconds) return;
  // Subtracting keeps the overshoot for the next round, where setting zero would let the display
  // drift.
  m_updateDelay -= kCountdownSeconds;
  UpdateCountdown(false);
  // When midnight passes with the popup open, this swaps the countdown for the claim button.
  if (ReadyToClaim()) Refresh();
}

void NGDailyRewardPopup::UpdateCountdown(bool ready) {
  if (m_buttons.size() > 0 && m_buttons[0]) m_buttons[0]->SetActive(ready);
  if (m_buttons.size() > 1 && m_buttons[1]) m_buttons[1]->SetActive(!ready);
  if (!m_timerLabel) return;
  m_timerLabel->gameObject()->SetActive(!ready);
  if (ready) return;
  const TimeSpan left = RemainingTimeForNext();
  // Held at zero, so a moment just past midnight does not show negative digits.
  const int64_t seconds = std::max<int64_t>(0, left.ticks / TimeSpan::kTicksPerSecond);
  // 3725 seconds are written as 01:02:05 after the "@".
  m_timerLabel->SetText(StoreText::Shaped("@" + SelectionText::TwoDigits(static_cast<int>(seconds / 3600)) + ":" +
                                          SelectionText::TwoDigits(static_cast<int>(seconds / 60 % 60)) + ":" +
                                          SelectionText::TwoDigits(static_cast<int>(seconds % 60))));
}

// A random day's pick, stored the first time the day shows, so the week keeps it. Draws take a
// locked hero or skin that exists; with none the day becomes a gold chest, stored as such.
Reward NGDailyRewardPopup::PickedReward(uint8_t day, const Reward& reward, bool bigCard) {
  // Works on a copy, because reward refers into the cached plan, which becomeGoldChest overwrites
  // in place.
  Reward shown = reward;
  const std::optional<uint8_t> cached = getCachedId(day);
  const auto becomeGoldChest = [day] {
    if (!m_cachedConfigs) return;
    if (Config::RewardList* week = MutableWeek(*m_cachedConfigs, weekProgress()); week && day < week->Length()) {
      week->rewards[day] = GoldChestDay();
      SetCachedConfigs(m_cachedConfigs);
    }
  };
  if (bigCard && reward.type == Type::Hero && reward.param < 0) {
    HeroStats* hero = cached ? Hero(*cached) : nullptr;
    // A stored pick holds only while that hero is still locked; one unlocked by other means since
    // then is drawn again.
    if (!hero || hero->unlocked()) {
      const std::vector<int> locked = LockedHeroIds();
      if (locked.empty()) {
        becomeGoldChest();
        return GoldChestDay();
      }
      // The index stays valid as long as the integer Range leaves out its upper bound.
      hero = Hero(locked[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(locked.size())))]);
    }
    setCachedId(day, static_cast<uint8_t>(hero->AutoID));
    shown.param = hero->AutoID;
  } else if (bigCard && reward.type == Type::Skin && GetHeroSkinIdsFromParam(reward.param)[1] < 0) {
    const int heroId = GetHeroSkinIdsFromParam(reward.param)[0];
    HeroStats* hero = Hero(heroId);
    // Without a stored pick the index is -1; this relies on GetSkin giving no locked skin for it,
    // so that a draw follows.
    int index = cached ? *cached : -1;
    if (!hero || !SkinLocked(hero->GetSkin(index))) {
      const std::vector<int> locked = hero ? LockedSkinIndices(*hero) : std::vector<int>{};
      if (locked.empty()) {
        becomeGoldChest();
        return GoldChestDay();
      }
      index = locked[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(locked.size())))];
    }
    const int pick = hero->GetSkin(index)->intIndex;
    setCachedId(day, static_cast<uint8_t>(pick));
    // Hero 5 with pick 3 becomes 305, the form GetHeroSkinIdsFromParam splits again for the card.
    shown.param = heroId + 100 * pick;
  } else if (reward.type == Type::Item && reward.param == -1) {
    // The stored id is used unchecked: an item can be given repeatedly, so unlike a hero or skin
    // pick it does not go stale.
    uint8_t id = cached.value_or(0);
    if (!cached) {
      const std::vector<uint8_t> items = ItemIds();
      if (!items.empty()) id = items[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(items.size())))];
      setCachedId(day, id);
    }
    shown.param = id;
  } else if (reward.type == Type::HeroCard && reward.param == -1) {
    uint8_t id = cached.value_or(0);
    if (!cached) {
      id = static_cast<uint8_t>(Engine::Random::Range(0, 13));
      setCachedId(day, id);
    }
    shown.param = id;
  }
  return shown;
}

// Lets an item card show its picture under a temporary sprite name, by adding a renamed copy of
// the item's atlas entry. Leaves the atlas alone when it or the picture is missing.
void NGDailyRewardPopup::PointTempItemIcon(uint8_t itemId) {
  const auto atlas = Engine::UIAtlas::Find(m_itemAtlas);
  if (!atlas) return;
  const Engine::UISpriteData* picture = atlas->GetSprite("item" + SelectionText::TwoDigits(itemId));
  if (!picture) return;
  Engine::UISpriteData temp = *picture;
  temp.name = "itemIconTemp" + SelectionText::TwoDigits(curTempItemIcon);
  atlas->SetSprite(temp);
}

void NGDailyRewardPopup::Refresh() {
  // Stored before WeekRoll, which may replace the plan; a plan loaded by the roll is validated in
  // cachedConfigs.
  if (ValidateRewards()) SetCachedConfigs(m_cachedConfigs);
  WeekRoll();
  // The service's answer where one is installed, so the popup and the service agree.
  const auto& serviceValid = Vantiry::UIPopup::services().dailyRewardsValid;
  if (serviceValid ? !serviceValid() : !isValid()) {
    if (Vantiry::UIPopup* popup = Vantiry::UIPopup::instance()) popup->Hide();
    return;
  }
  // Fetched only now, since WeekRoll may have dropped the plan an earlier pointer would aim at.
  const Config* plan = cachedConfigs();
  if (!plan || !plan->GetReward(weekProgress())) return;
  const bool ready = ReadyToClaim();
  UpdateCountdown(ready);
  if (m_fx) m_fx->SetActive(false);
  curTempItemIcon = 1;
  const uint8_t n = WeekLength();
  // The big card is one shared object and not part of the pool. It is taken out here and put back
  // at its day below; cards that no longer exist go as well.
  std::erase_if(m_rewards, [this](const Engine::Ref<NGDailyRewardItem>& card) { return !card || card == m_bigReward; });
  for (const auto& card : m_rewards) card->gameObject()->SetActive(false);
  Engine::Transform* bigHolder = m_bigReward ? m_bigReward->transform()->parent() : nullptr;
  if (bigHolder) bigHolder->gameObject()->SetActive(false);
  // At progress 2 with nothing ready, days 0 and 1 are Claimed, day 2 is TomorrowClaim and the
  // later ones are None. Once ready, day 2 is Claiming.
  const auto status = [ready](uint8_t day, uint8_t progress) {
    using Status = NGDailyRewardItem::DailyRewardStatus;
    if (day == progress) return ready ? Status::Claiming : Status::TomorrowClaim;
    return day < progress ? Status::Claimed : Status::None;
  };
  const uint8_t progress = dayProgress();
  const Config::RewardList& week = *plan->GetReward(weekProgress());
  bool bigShown = false;
  for (uint8_t i = 0; i < n; ++i) {
    const Reward& reward = week[i];
    // Just the last day can use the big card, and only for a hero, a skin or a gold chest; other
    // rewards get a normal card.
    const bool big = i + 1 == n && m_bigReward &&
                     (reward.type == Type::Hero || reward.type == Type::Skin || reward.type == Type::GoldChest);
    if (big) {
      const Reward shown = PickedReward(i, reward, true);
      // Inserted at its day, so that m_rewards[i] is the card of day i, which ClaimRoutine relies
      // on. Spare pool cards from a longer week move behind it.
      if (m_rewards.size() > i) m_rewards.insert(m_rewards.begin() + i, m_bigReward);
      else m_rewards.push_back(m_bigReward);
      if (bigHolder) bigHolder->gameObject()->SetActive(true);
      m_bigReward->gameObject()->SetActive(true);
      m_bigReward->SetCard(*this, i, shown, status(i, progress));
      bigShown = true;
      continue;
    }
    // Cards are created when a week needs more than the pool holds and are reused by later
    // refreshes.
    if (m_rewards.size() <= i && m_rewardTemplate && m_grid) {
      NGDailyRewardItem* card = Engine::Object::Instantiate(m_rewardTemplate.get(), m_grid->transform());
      card->gameObject()->SetName("DailyReward" + SelectionText::TwoDigits(i + 1));
      m_rewards.emplace_back(card);
    }
    if (m_rewards.size() <= i) break;
    NGDailyRewardItem& card = *m_rewards[i];
    card.gameObject()->SetActive(true);
    const Reward shown = PickedReward(i, reward, false);
    // The order matters: the temporary sprite is set, SetCard reads curTempItemIcon for its name,
    // and only then does the counter move on for the next item card.
    if (shown.type == Type::Item) PointTempItemIcon(static_cast<uint8_t>(shown.param));
    card.SetCard(*this, i, shown, status(i, progress));
    if (shown.type == Type::Item) ++curTempItemIcon;
  }
  if (m_grid) {
    // Two rows: 7 days give 4 per line, and the big card's holder goes to sibling index 3, the
    // fourth place.
    m_grid->maxPerLine = static_cast<int>(std::ceil(n * 0.5));
    if (bigShown && bigHolder) bigHolder->SetSiblingIndex(std::max(0, m_grid->maxPerLine - 1));
    m_grid->Reposition();
  }
}

// ---- the claim

void NGDailyRewardPopup::Claim() {
  // A second tap is turned away by claiming_ while the routine runs, and by ReadyToClaim once the
  // date is saved.
  if (claiming_ || !isValid() || !ReadyToClaim()) return;
  Vantiry::CoroutineHelper::StartCoroutine(ClaimRoutine(Engine::Ref<NGDailyRewardPopup>(this)), "dailyRewardClaim", nullptr);
}

// Applies the reward at once and returns what is left to show, or null when nothing is. The
// returned function runs after the popup is hidden, so it should only display or open things and
// not be needed for the grant itself.
std::function<void()> NGDailyRewardPopup::Grant(Profile& profile, const Reward& reward, uint8_t day, bool forcedOpen) {
  // "r" reads as -1; a grant is never negative, so it gives one.
  const int amount = reward.amount < 1 ? 1 : reward.amount;
  // A negative param stands for a random day, whose id was stored when the card was shown. Skins
  // are excluded because their negative param still carries the hero id.
  const int param = reward.param < 0 && reward.type != Type::Skin ? getCachedId(day).value_or(0) : reward.param;
  switch (reward.type) {
    case Type::Currency: {
      if (reward.param == 1) profile.AddCrystals(amount, true);
      else profile.AddGold(amount, true);
      const std::string what = StoreText::Number(amount) + " [00FF00]" +
                               (reward.param == 1 ? Strings::CRYSTALS.str() : Strings::GOLD.str()) + "[FFFFFF] ";
      return [what] {
        StoreHooks::menus().updateGold();
        Message(StoreText::Shaped(Received(what)));
      };
    }
    case Type::HeroCard:
      ChestUI::SetRewardedVideoCard(static_cast<uint16_t>(param), amount);
      // The card is handed over above in either case; only a forced-open popup also brings up the
      // screen for it.
      if (!forcedOpen) return nullptr;
      return [] {
        if (ChestUI* screen = StoreHooks::menus().chestScreen()) screen->ShowRewardedVideoCard();
      };
    case Type::Hero: {
      HeroStats* hero = Hero(param);
      if (!hero) return nullptr;
      hero->playable = true;
      hero->SetUnlocked(true);
      // Captures the id, not the pointer, and looks the hero up again when it runs seconds later.
      return [param] {
        HeroStats* unlocked = Hero(param);
        if (!unlocked) return;
        HeroDeals::RefreshHeroIcon(static_cast<uint8_t>(param));
        StoreHooks::menus().updateSelectedHero();
        UnlockedPopup(Strings::MENU_HERO_UNLOCKED.str(), *unlocked, 0);
      };
    }
    case Type::Skin: {
      const std::array<int, 2> ids = GetHeroSkinIdsFromParam(reward.param);
      const int heroId = ids[0];
      // A negative index means the skin was drawn, so the stored pick is used. For param -105 with
      // pick 3 this is skin 3 of hero 5.
      const int skinIndex = ids[1] < 0 ? getCachedId(day).value_or(0) : ids[1];
      HeroStats* hero = Hero(heroId);
      const HeroStats::SkinEntry* skin = hero ? hero->GetSkin(skinIndex) : nullptr;
      if (!skin) return nullptr;
      profile.Save(skin->skinID, 1, true);
      const int shownIndex = skin->intIndex;
      return [heroId, shownIndex] {
        if (HeroStats* owner = Hero(heroId)) UnlockedPopup(Strings::MENU_SKIN_UNLOCKED.str(), *owner, shownIndex);
      };
    }
    case Type::Item: {
      auto drop = std::make_shared<Loot::LootDrop>();
      drop->type = Loot::LootDrop::Type::Item;
      drop->id = static_cast<uint8_t>(param);
      drop->quantity = amount;
      Loot::LootDropData::ApplyDrop({drop});
      const std::string what = "[00FF00]+" + std::to_string(amount) + " " + ItemName(param) + "[FFFFFF]";
      return [what] {
        Message(Received(what));
        StoreHooks::menus().updateGold();
      };
    }
    case Type::GoldChest:
      // Owed from this commit until the opening's own commit clears it.
      profile.Save(kOwedChestKey, 1, true);
      return [] {
        if (ChestUI* screen = StoreHooks::menus().chestScreen()) OpenOwedChest(*screen);
      };
    case Type::SkinCard:
    case Type::Chest:
      break;
  }
  return nullptr;
}

// Opens the gold chest if one is owed. The flag is cleared in the callback given to OpenChest, so
// an opening that never reaches it leaves the chest owed and this can be called again.
void NGDailyRewardPopup::OpenOwedChest(ChestUI& screen) {
  Profile* profile = Profile::instance();
  if (!profile || profile->RestoreInt(kOwedChestKey) != 1) return;
  screen.OpenChest(ChestUI::Chest(kGoldChestId, 4, ""), false, [profile] {
    profile->Save(kOwedChestKey, 0, true);
    return true;
  });
}

// Saves the claim and returns the follow-up from Grant. Returns null with nothing saved when there
// is no plan, no profile or no day left in the week.
std::function<void()> NGDailyRewardPopup::CommitClaim(bool forcedOpen) {
  const Config* plan = cachedConfigs();
  const Config::RewardList* week = plan ? plan->GetReward(weekProgress()) : nullptr;
  const uint8_t day = dayProgress();
  Profile* profile = Profile::instance();
  if (!week || day >= week->Length() || !profile) return nullptr;
  // Copied, so the reward used for the grant and the log does not depend on the plan staying in
  // place.
  const Reward reward = (*week)[day];
  std::function<void()> followUp;
  {
    Profile::SaveScope commit;
    // Today's midnight is stored instead of the moment of the claim; DaysSinceLastClaim compares
    // whole days only.
    const BinaryDateTime date{Today().ticks(), BinaryDateTime::Kind::Local};
    profile->Save(PP_LASTDATE_KEY, std::to_string(date.ToBinary()), true);
    SetDayProgress(static_cast<uint8_t>(day + 1));
    // Inside the same scope as the date and the day. It receives day explicitly because
    // dayProgress() already answers with the next one, while the random pick is stored under this
    // one.
    followUp = Grant(*profile, reward, day, forcedOpen);
  }
  Engine::Debug::Log("Daily reward claimed: week " + std::to_string(weekProgress()) + " day " + std::to_string(day) +
                         " " + reward.ToString(),
                     "NGDailyRewardPopup");
  // The week number is still the claimed one, even after the last day, because WeekRoll advances
  // it on a later Refresh.
  AnalyticsController::SendDailyRewardClaimed(weekProgress(), day);
  return followUp;
}

// Runs on the routine host: hiding the popup switches this object off, and the follow-up comes
// after that.
Engine::Routine NGDailyRewardPopup::ClaimRoutine(Engine::Ref<NGDailyRewardPopup> self) {
  // Holds off OnEnable and FixedUpdate until the end, so the cards stay as they were when the
  // claim began.
  self->claiming_ = true;
  for (const auto& button : self->m_buttons)
    if (button) button->SetActive(false);
  const uint8_t day = dayProgress();
  // Taken before CommitClaim, which advances the day and would make this the next day's card.
  Engine::Ref<NGDailyRewardItem> card = day < self->m_rewards.size() ? self->m_rewards[day] : Engine::Ref<NGDailyRewardItem>();
  // Committed before the first wait: if the popup is destroyed during the animation the reward is
  // already granted, and only the follow-up is dropped.
  const std::function<void()> followUp = CommitClaim(self->forcedOpen);
  if (card) card->ClaimAnimation();
  co_await Engine::WaitForSecondsRealtime{0.105f};
  // The popup may be gone after any wait, so self is tested again each time before it is used.
  if (!self) co_return;
  if (card) card->SetStatus(NGDailyRewardItem::DailyRewardStatus::Claimed);
  Vantiry::UIPopup::services().playSound(self->m_clip);
  if (self->m_fx && card) {
    self->m_fx->transform()->SetPosition(card->transform()->position());
    self->m_fx->SetActive(true);
  }
  co_await Engine::WaitForSecondsRealtime{2.1f};
  if (!self) co_return;
  // Cleared before hiding, so that the next OnEnable refreshes the cards with the new progress.
  self->claiming_ = false;
  if (self->m_fx) self->m_fx->SetActive(false);
  if (Vantiry::UIPopup* popup = Vantiry::UIPopup::instance()) popup->Hide();
  if (followUp) followUp();
}
