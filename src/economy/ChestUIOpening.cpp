// Opening a chest: the roll, the gold and crystal ranges, the credit and the emptied slot in one
// store commit; then the reveal, one reward per tap, and the summary.
#include <algorithm>
#include <cmath>
#include <string>

#include "config/Constants.h"
#include "config/HeroSelectionTemplate.h"
#include "config/HeroStats.h"
#include "core/GameTimer.h"
#include "economy/ChestUI.h"
#include "economy/StoreText.h"
#include "economy/LootChestData.h"
#include "economy/LootData.h"
#include "economy/LootDropData.h"
#include "economy/LootHooks.h"
#include "economy/LootTableData.h"
#include "economy/NGChest.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace {

// Grants first and presents afterwards: OpenChest rolls the drops, empties the slot and credits
// everything inside one Profile::SaveScope, and then starts the reveal. The entries for slotless
// chests, pending cards and purchases prepare the shown chest or a charge and end in that same
// method. m_rewards carries the result to NextReward, which walks it with m_dropIndex and then
// shows the summary or calls FinishOpening. m_opened blocks a second opening, and m_lastCardAmount
// keeps the card counts from before the credit, where CardCountUp starts.
constexpr const char* kFirstCrusaderCards = "firstCrusaderCards";
constexpr const char* kFirstRedCards = "firstRedCards";
constexpr float kCountUpPauseSeconds = 0.42f;
constexpr float kCountUpSeconds = 1.05f;
// Target shown for skin cards, where heroes use cardsNextLevelAmount(): 50 held cards fill a
// quarter of the bar.
constexpr int kSkinCardsNext = 200;

bool Premium() { return Constants::VERSION == Constants::VERSIONS::PREMIUM; }

Loot::LootDropPtr Cards(uint8_t hero, int quantity) {
  Loot::LootDropData* catalogue = Loot::Find<Loot::LootDropData>();
  Loot::LootDropPtr drop = catalogue ? catalogue->GetDrop(Loot::LootDrop::Type::Hero, hero) : nullptr;
  if (drop) drop->quantity = quantity;
  return drop;
}

// Merges by key and keeps the order of first appearance, which is the order of the reveal: 2 and
// then 3 cards of one hero become a single reward of 5.
void AddReward(ChestUI::CardList& rewards, uint16_t key, int amount) {
  auto it = std::find_if(rewards.begin(), rewards.end(), [key](const auto& entry) { return entry.first == key; });
  if (it == rewards.end()) rewards.emplace_back(key, amount);
  else it->second += amount;
}

// Read before the credit in OpenChest and after it in ShowReward, giving the two ends of the
// count-up. A card the profile does not have counts as 0.
int HeldCards(uint16_t id) {
  const auto card = Profile::instance()->GetCard(id);
  return card ? card->quantity : 0;
}

std::string Portrait(uint16_t hero) { return HeroSelectionTemplate::GetWidgetHeroIconSpriteName(static_cast<uint8_t>(hero)); }

}  // namespace

// Dereferences m_curChest unchecked, so it must run while a chest is set, and before FinishOpening
// clears m_rewards, or the line would list no gains.
void ChestUI::LogOpening() const {
  std::string text = "Chest opened: " + std::to_string(m_curChest->chestStats.id);
  if (m_curSlot) text += " from slot " + std::to_string(*m_curSlot);
  text += " gives";
  for (const auto& [key, amount] : m_rewards) text += " " + std::to_string(key) + "x" + std::to_string(amount);
  Engine::Debug::Log(text, "ChestUI");
}

// An unforced opening needs a slot and its timer; a forced one skips the timer checks and so also
// serves chests without a slot. Each refusal returns before anything is rolled.
bool ChestUI::OpenChest(int multiplier, bool force, const std::function<bool()>& withinCommit) {
  Profile* profile = Profile::instance();
  if (!m_curChest || !profile || m_opened) return false;
  // Stays null for a forced opening, so the code below then leaves the timer's count alone.
  Vantiry::Game::GameTimer* timer = !force && m_curSlot ? slotTimer(*m_curSlot) : nullptr;
  if (!force && !timer) return false;
  const Loot::LootChest* definition = m_curChest->chest;
  // A timed chest needs a positive timer value; with openSecconds at 0 the value does not matter.
  if (!force && definition && definition->openSecconds >= 1 && timer->value() <= 0) return false;
  // A slot chest opens once: after its commit the slot is empty.
  if (m_curSlot && !profile->GetChest(*m_curSlot)) return false;

  {
    Profile::SaveScope commit;
    // Runs before m_opened is set, so a refused charge leaves the screen ready for another
    // attempt.
    if (withinCommit && !withinCommit()) return false;
    m_opened = true;
    m_rewardInTween = true;
    if (m_curSlot && isUnlockingSlot(*m_curSlot)) {
      if (timer) {
        // Takes one from the timer's count: a value of 1 falls to 0, and the check above would
        // refuse the same unlock a second time.
        timer->Add(-1);
        lastTimerValue[*m_curSlot] = timer->value();
      }
      // Done for forced openings too. The flag and the skip count belong to the chest that leaves,
      // and the next one in this slot must not inherit them.
      setUnlockingSlot(*m_curSlot, false);
      setUnlockSkipTimes(*m_curSlot, 0);
    }
    const uint8_t id = m_curChest->chestStats.id;
    const auto tag = static_cast<Loot::LootTag>(m_curChest->chestStats.tag);
    std::vector<Loot::LootDropPtr> drops;
    for (int i = 0; i < multiplier; ++i) {
      auto roll = Loot::LootChestData::OpenChest(definition, tag);
      drops.insert(drops.end(), roll.begin(), roll.end());
    }
    // Chest id 1 has two one-time bonuses: the first opening adds 2 cards of hero 1, the second 2
    // cards of hero 7, later ones none. The key that marks a bonus as used is saved in the same
    // commit as the cards.
    if (definition && definition->id == 1) {
      const char* bonusKey = !profile->HasKey(kFirstCrusaderCards) ? kFirstCrusaderCards
                             : !profile->HasKey(kFirstRedCards)    ? kFirstRedCards
                                                                   : nullptr;
      if (bonusKey) {
        profile->Save(bonusKey, 1, true);
        if (auto bonus = Cards(bonusKey == kFirstCrusaderCards ? 1 : 7, 2)) drops.push_back(bonus);
      }
    }
    m_rewards.clear();
    m_lastCardAmount.clear();
    // Gold and crystals are rolled once per call, whatever the multiplier; only the drops above
    // are rolled `multiplier` times.
    if (const Loot::LootTableContent* content = m_curChest->lootTableContent) {
      const auto& gold = content->goldRange;
      const auto& gems = content->gemRange;
      if (gold.size() >= 2) {
        // On PREMIUM the crystal range is paid as gold at 50 each: a gemRange of {2, 4} gives an
        // extra roll between 100 and 200. Otherwise both bounds are 0 and nothing is added.
        const float a = Premium() && gems.size() == 2 ? static_cast<float>(gems[0]) * 50.0f : 0.0f;
        const float b = Premium() && gems.size() == 2 ? static_cast<float>(gems[1]) * 50.0f : 0.0f;
        const int base = static_cast<int>(Engine::Random::Range(static_cast<float>(gold[0]), static_cast<float>(gold[1])));
        // The multiplier applies to the gold roll alone, not to the converted crystals. SetUIState
        // prints the range by the same formula, so the two must change together.
        const int amount = Constants::PREMIUM_REWARD_MULTIPLIER * base + static_cast<int>(Engine::Random::Range(a, b));
        // An amount of 0 gets no entry, which would cost the player a tap in the reveal for
        // nothing.
        if (amount >= 1) {
          m_rewards.emplace_back(kGoldReward, amount);
          profile->AddGold(amount, true);
        }
      }
      if (gems.size() >= 2 && !Premium()) {
        const int amount = static_cast<int>(Engine::Random::Range(static_cast<float>(gems[0]), static_cast<float>(gems[1])));
        if (amount >= 1) {
          m_rewards.emplace_back(kCrystalReward, amount);
          profile->AddCrystals(amount, true);
        }
      }
    }
    const bool keepItems = id == kPseudoChestId;
    std::vector<Loot::LootDropPtr> credited;
    for (const auto& drop : drops) {
      if (!drop) continue;
      const bool skin = drop->type == Loot::LootDrop::Type::Skins;
      const bool item = drop->type == Loot::LootDrop::Type::Item;
      // Drops filtered here are neither shown nor credited. Items pass only when they come from
      // the pseudo chest.
      if ((skin && Constants::CHEST_NO_SKINS) || (item && !keepItems)) continue;
      uint16_t key = drop->absoluteId();
      // These cards are listed under the default character's id, so they merge with other cards of
      // that hero.
      if (drop->type == Loot::LootDrop::Type::TutorialCards) key = Constants::defaultCharacterId();
      AddReward(m_rewards, key, drop->quantity);
      const bool card = Loot::LootDrop::TypeOf(key) == Loot::LootDrop::Type::Hero || skin;
      const auto seen = std::find_if(m_lastCardAmount.begin(), m_lastCardAmount.end(),
                                     [key](const auto& entry) { return entry.first == key; });
      // Taken at the first drop of a key and before ApplyDrop, so it is the count before the
      // opening: holding 10 and gaining 2 and 3 keeps 10 here. Moved below ApplyDrop, it would
      // leave the bar nothing to count up.
      if (card && seen == m_lastCardAmount.end()) m_lastCardAmount.emplace_back(key, HeldCards(key));
      credited.push_back(drop);
    }
    if (m_curSlot) profile->ConsumeChest(*m_curSlot);
    Loot::LootDropData::ApplyDrop(credited);
  }
  LogOpening();

  UpdateChestSlots();
  if (m_openContainer) m_openContainer->SetActive(true);
  if (m_rewardCounterLabel) m_rewardCounterLabel->SetText(std::to_string(m_rewards.size()));
  // Clearing m_firstReward is what lets NextReward act; while it is set, taps are ignored. With no
  // rewards at all, the NextReward call here goes straight on to the summary or the end.
  const auto startReveal = [this] {
    m_dropIndex = 0;
    m_rewardInTween = false;
    m_firstReward = false;
    NextReward();
  };
  if (m_chestAnimator2) {
    if (definition) m_chestAnimator2->SetChestSprite(definition->spriteId);
    m_chestAnimator2->Play(startReveal);
  } else {
    startReveal();
  }
  return true;
}

// The slot is cleared before the opening so that no slot's chest is consumed, and the opening is
// forced because there is no slot timer to check.
bool ChestUI::OpenChest(const Chest& chest, bool isFree, const std::function<bool()>& withinCommit) {
  if (m_opened) return false;
  m_isFree = isFree;
  m_curSlot.reset();
  Show(chest);
  return OpenChest(1, true, withinCommit);
}

// Delivers a given list by writing it as the guaranteed drops of the pseudo chest's table and
// opening that chest. Ids without a drop are skipped and a missing quantity counts as 1: two ids
// with quantities {3} give 3 of the first and 1 of the second.
void ChestUI::OpenChest(const std::vector<uint16_t>& absoluteId, const std::vector<int>& quantities) {
  if (m_opened) return;
  Loot::LootTableData* tables = Loot::Find<Loot::LootTableData>();
  Loot::LootTableContent* content = tables ? tables->GetContent(kPseudoChestId, Loot::LootTag::Free) : nullptr;
  Loot::LootDropData* catalogue = Loot::Find<Loot::LootDropData>();
  if (!content || !catalogue) return;
  // The table content is changed in place, so drops left from an earlier delivery must go first or
  // they would be granted again.
  content->guaranteedDrops.clear();
  for (size_t i = 0; i < absoluteId.size(); ++i) {
    const Loot::LootDropPtr drop = catalogue->GetDrop(absoluteId[i]);
    if (!drop) continue;
    content->guaranteedDrops.push_back({drop->type, drop->id, i < quantities.size() ? quantities[i] : 1});
  }
  m_isFree = false;
  Show(Chest(kPseudoChestId, static_cast<int32_t>(Loot::LootTag::Free), ""));
  OpenChest(1, true);
}

// The pending cards stay pending until the commit that credits them deletes them; while another
// opening runs they wait for the next call.
void ChestUI::ShowRewardedVideoCard() {
  // First link of the arrival chain: pending cards, then the won chest, then the badges.
  const CardList pending = rewardedCards();
  if (pending.empty()) {
    ShowNewChest();
    return;
  }
  if (m_opened) return;
  Loot::LootTableData* tables = Loot::Find<Loot::LootTableData>();
  Loot::LootTableContent* content = tables ? tables->GetContent(kPseudoChestId, Loot::LootTag::Free) : nullptr;
  Loot::LootDropData* catalogue = Loot::Find<Loot::LootDropData>();
  if (!content || !catalogue) return;
  m_checkingRewardedVideoCard = true;
  content->guaranteedDrops.clear();
  for (const auto& [id, amount] : pending)
    if (const Loot::LootDropPtr drop = catalogue->GetDrop(id))
      content->guaranteedDrops.push_back({drop->type, drop->id, amount});
  // The chain resumes from onHide once the reveal is closed. When the opening fails there is no
  // reveal to close, so the handler is called directly below.
  hideSubscription_ = onHide.Add([this] { RewardedVideoCardHide(); });
  m_isFree = false;
  Show(Chest(kPseudoChestId, static_cast<int32_t>(Loot::LootTag::Free), ""));
  const bool opened = OpenChest(1, true, [] {
    SetRewardedCards({});
    return true;
  });
  if (!opened) RewardedVideoCardHide();
}

void ChestUI::RewardedVideoCardHide() {
  // Removed first, so that a later hide of the screen does not start ShowNewChest again.
  onHide.Remove(hideSubscription_);
  hideSubscription_ = 0;
  m_checkingRewardedVideoCard = false;
  ShowNewChest();
}

bool ChestUI::PurchaseOpenChest(int multiplier) {
  Profile* profile = Profile::instance();
  if (!m_curChest || !profile || multiplier < 1) return false;
  const RemoteConfig::GoldenChestConfig config = Constants::goldenChestConfig.value_or(RemoteConfig::GoldenChestConfig{});
  const float f = multiplier >= 2 ? 1.0f - config.discount : 1.0f;
  // The discount applies from two chests up and the result is rounded down: at a price of 100 and
  // a discount of 0.25, one chest costs 100 and ten cost 750.
  const int price = static_cast<int>(std::floor(f * static_cast<float>(multiplier * config.price)));
  // Starts true because OpenChest can refuse before the charge runs; only a charge that failed may
  // report missing crystals.
  bool paid = true;
  const bool opened = OpenChest(multiplier, true, [&] {
    paid = profile->ChargeCurrency(false, price, true, "golden_chest_x" + std::to_string(multiplier));
    return paid;
  });
  if (opened) Loot::LootHooks::menus().afterGrant();
  else if (!paid) Loot::LootHooks::menus().notEnoughCrystals();
  return opened;
}

// ---- reveal

void ChestUI::NextReward() {
  if (m_firstReward) return;
  // A tap during a count-up only finishes it, since a progress of 1 ends the loop in CardCountUp;
  // the next tap moves on.
  if (m_rewardInTween || m_inHeroCardAnimation) {
    m_rewardInTween = false;
    if (m_rewardLabel) m_rewardLabel->SetAlpha(1.0f);
    Loot::LootHooks::menus().playClickSound();
    m_heroCardAnimationProgress = 1.0f;
    return;
  }
  if (m_dropIndex < m_rewards.size()) {
    for (auto& group : m_rewardTypeContainer)
      if (group) group->SetActive(false);
    if (m_cardBar) m_cardBar->SetActive(false);
    // Counts what is left after this reward: with three rewards the first one shows 2.
    if (m_rewardCounterLabel) m_rewardCounterLabel->SetText(std::to_string(m_rewards.size() - m_dropIndex - 1));
    const auto [key, amount] = m_rewards[m_dropIndex];
    ++m_dropIndex;
    ShowReward(key, amount);
    if (m_rewardLabel) m_rewardLabel->SetAlpha(1.0f);
    return;
  }
  if (m_closeAnimation) return;
  if (Constants::CHEST_NO_SKINS && !summaryShown_) {
    ShowSummary();
    return;
  }
  FinishOpening();
}

void ChestUI::ShowReward(uint16_t key, int amount) {
  const auto group = [this](size_t index) {
    if (index < m_rewardTypeContainer.size() && m_rewardTypeContainer[index]) m_rewardTypeContainer[index]->SetActive(true);
  };
  const auto label = [this](const std::string& text) {
    if (m_rewardLabel) m_rewardLabel->SetText(text);
  };
  const std::string plus = "+" + std::to_string(amount) + "  ";
  // The two highest keys are markers written by OpenChest, not catalogue ids, so they are classed
  // without asking TypeOf.
  const Loot::LootDrop::Type type = key >= kCrystalReward ? Loot::LootDrop::Type::Currency : Loot::LootDrop::TypeOf(key);
  const bool crystals = key == kCrystalReward || key == 897;
  const bool gold = key == kGoldReward || key == 896;
  if (crystals || gold) {
    group(crystals ? 1 : 0);
    label(plus + (crystals ? Strings::CRYSTALS.str() : Strings::GOLD.str()));
    Loot::LootHooks::menus().afterGrant();
    return;
  }
  const int before = [&] {
    const auto it = std::find_if(m_lastCardAmount.begin(), m_lastCardAmount.end(),
                                 [key](const auto& entry) { return entry.first == key; });
    return it == m_lastCardAmount.end() ? 0 : it->second;
  }();
  if (type == Loot::LootDrop::Type::Hero) {
    group(3);
    if (m_cardBar) m_cardBar->SetActive(true);
    const HeroStatsPtr hero = HeroSelectionTemplate::GetHeroStats(static_cast<uint8_t>(key));
    if (m_rewardSprite) m_rewardSprite->SetSpriteName(Portrait(key));
    label(plus + (hero ? hero->displayName : std::string()) + " " + Strings::MENU_CARD.str());
    const int next = hero ? hero->cardsNextLevelAmount() : 0;
    ApplyCardCount(before, next, next > 0 ? static_cast<float>(before) / static_cast<float>(next) : 0.0f);
    StartCoroutine(CardCountUp(key, before, HeldCards(key), next));
  } else if (type == Loot::LootDrop::Type::Skins) {
    group(4);
    if (m_cardBar) m_cardBar->SetActive(true);
    label(plus + Strings::MULTIPLAYER_SKIN_LIST.str() + " " + Strings::MENU_CARD.str());
    ApplyCardCount(before, kSkinCardsNext, static_cast<float>(before) / kSkinCardsNext);
    StartCoroutine(CardCountUp(key, before, HeldCards(key), kSkinCardsNext));
  } else if (type == Loot::LootDrop::Type::Item) {
    group(2);
    label(plus + "item " + std::to_string(key - 256));
  }
}

void ChestUI::ApplyCardCount(int shown, int next, float bar) {
  if (m_cardBarFillSprite) {
    // The fill is clamped but the colour uses the raw ratio: 60 of 50 cards gives 1.2, a full
    // green bar.
    m_cardBarFillSprite->SetFillAmount(std::clamp(bar, 0.0f, 1.0f));
    m_cardBarFillSprite->SetColor(bar >= 1.0f ? Engine::Color{0, 1, 0, 1} : Engine::Color::white());
  }
  if (m_cardLabel) m_cardLabel->SetText(StoreText::Number(shown) + "/" + StoreText::Number(next));
}

Engine::Routine ChestUI::CardCountUp(uint16_t id, int from, int to, int next) {
  m_inHeroCardAnimation = true;
  m_heroCardAnimationProgress = 0.0f;
  co_await Engine::WaitForSecondsRealtime{kCountUpPauseSeconds};
  // Avoids a division by zero when next is 0, as for a hero without stats.
  const float span = next > 0 ? static_cast<float>(next) : 1.0f;
  float elapsed = 0.0f;
  // A tap during the pause above has already set the progress to 1; the loop is then skipped and
  // the lines after it write the final count.
  while (m_heroCardAnimationProgress < 1.0f) {
    co_await Engine::NextFrame{};
    elapsed += Engine::Time::unscaledDeltaTime();
    // The maximum keeps the 1 set by a tap, which the elapsed time alone would pull back.
    m_heroCardAnimationProgress = std::max(m_heroCardAnimationProgress, std::min(1.0f, elapsed / kCountUpSeconds));
    // Starts slowly and speeds up: at half progress eased is about 0.29, so a count from 10 to 20
    // shows 12.
    const float eased = std::clamp(1.0f - std::cos(m_heroCardAnimationProgress * 3.14159265f / 2.0f), 0.0f, 1.0f);
    const int shown = static_cast<int>(std::floor((to - from) * eased + from));
    ApplyCardCount(shown, next, from / span + (to / span - from / span) * eased);
  }
  if (to >= next && next > 0 && m_rewardLabel)
    m_rewardLabel->SetText("[00FF00]" + Strings::MENU_UPGRADE_AVAILABLE.str());
  ApplyCardCount(to, next, to / span);
  m_inHeroCardAnimation = false;
}

void ChestUI::ShowSummary() {
  summaryShown_ = true;
  if (m_openContainer) m_openContainer->SetActive(false);
  if (m_summary) m_summary->SetActive(true);
  for (auto& entry : m_totalCards)
    if (entry) entry->gameObject()->SetActive(false);
  const auto fill = [this](size_t index, const std::string& text) {
    if (index >= m_totalCards.size() || !m_totalCards[index]) return;
    m_totalCards[index]->SetText(text);
    m_totalCards[index]->gameObject()->SetActive(true);
  };
  // Entries 0 and 1 belong to gold and crystals. Heroes fill the following ones in reward order,
  // and those past the end of m_totalCards are left out.
  size_t hero = 2;
  for (const auto& [key, amount] : m_rewards) {
    if (key == kCrystalReward || key == 897) fill(1, "@" + std::to_string(amount));
    else if (key == kGoldReward || key == 896) fill(0, "#" + std::to_string(amount));
    else if (Loot::LootDrop::TypeOf(key) == Loot::LootDrop::Type::Hero) {
      const HeroStatsPtr stats = HeroSelectionTemplate::GetHeroStats(static_cast<uint8_t>(key));
      fill(hero++, (stats ? stats->displayName : Portrait(key)) + " x" + std::to_string(amount));
    }
  }
}

void ChestUI::FinishOpening() {
  if (m_summary) m_summary->SetActive(false);
  // With this set and m_rewards empty, a further tap in NextReward returns without ending the
  // opening again.
  m_closeAnimation = true;
  m_rewards.clear();
  m_lastCardAmount.clear();
  if (m_chestAnimator2) m_chestAnimator2->Reset();
  Hide();
  UpdateChestSlots();
}
