// The hero card's card section: upgrade and unlock with cards and gold, buying with crystals, and
// one card for a rewarded video every two minutes per hero.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "config/BinaryDateTime.h"
#include "config/Constants.h"
#include "config/HeroSelectionTemplate.h"
#include "config/LiveProfile.h"
#include "config/SaveKey.h"
#include "core/UIPopup.h"
#include "localization/Strings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UISprite.h"
#include "selection/NGCharacterSelectionUI.h"
#include "selection/SelectionHooks.h"
#include "selection/SelectionText.h"
#include "selection/StoredUtcTime.h"
#include "services/AdsManager.h"
#include "services/AnalyticsController.h"

namespace {

constexpr const char* kCardVideoPlacement = "card_video";
constexpr int64_t kCardCooldownSeconds = 2 * 60;
constexpr Engine::Color kGreen{0, 1, 0, 1};

void Show(Engine::GameObject* object, bool visible) {
  if (object) object->SetActive(visible);
}

// A free charge armed for a call that ends up charging nothing must not pay a later purchase.
void DisarmFreeCharge(Profile& profile) {
  // The pending charge is used up on a price of 0 gold.
  if (profile.freeNextChargePending()) profile.ChargeCurrency(true, 0, false, "");
}

// Counts in ticks, the unit in which the cooldown's end is stored, so the two can be compared
// directly. Divide by kTicksPerSecond to get seconds.
int64_t TrustedUtcTicks() { return StoredUtcTime::NowTicks(); }

// The colour tag is part of the returned text. A price the player cannot pay is red whichever
// colour the caller passes.
std::string ColouredPrice(bool affordable, const char* affordableColour, long long price) {
  return std::string(affordable ? affordableColour : "[FF0000]") + SelectionText::Number(price);
}

}  // namespace

// Drawing

void NGCharacterSelectionUI::UpdateCardSection(HeroStats& hero) {
  if (!Constants::CARDS_SYSTEM) return;
  const Profile& profile = LiveProfile();
  const int cards = hero.cardsCurrent();
  const int next = hero.cardsNextLevelAmount();
  const bool max = hero.isMaxLevel();
  const bool owned = hero.unlocked();
  // A hero not owned keeps the button only while unlockedAtLevel is negative; at the highest level
  // it is hidden in any case.
  Show(m_heroCardButton.get(), !max && (hero.unlockedAtLevel < 0 || owned));
  SetLabel(Cards, max ? SelectionText::Number(cards) : SelectionText::Number(cards) + "/" + SelectionText::Number(next));
  // The test for next <= 0 also prevents a division by zero. With 7 cards of 10 the bar stands at
  // 0.7.
  if (m_cardsBar) m_cardsBar->SetValue(max || next <= 0 ? 1.0f : static_cast<float>(cards) / static_cast<float>(next));
  if (m_cardsFill) m_cardsFill->SetColor(max || cards >= next ? kGreen : Engine::Color::white());
  Show(m_upgradeableEffect.get(), !max && cards >= next);
  // Both buttons are switched off first, because the branch for enough cards returns early and
  // would otherwise leave the previous hero's button visible.
  Show(m_buyButton.get(), false);
  Show(m_getCardsButton.get(), false);
  const bool enough = cards >= next;
  Show(m_upgradeArea.get(), enough);
  Show(m_cardsNeededArea.get(), !enough);
  if (enough) {
    SetLabel(UpgradeTitle, SelectionText::Upper(owned ? Strings::MENU_UPGRADE.str() : Strings::MENU_UNLOCK.str()));
    const uint32_t gold = hero.cardsNextLevelGold();
    if (Engine::UILabel* price = LabelAt(UpgradeGold)) {
      // A step that costs no gold hides the price but keeps the upgrade available.
      price->gameObject()->SetActive(gold != 0);
      price->SetText(ColouredPrice(profile.CheckCurrency(true, static_cast<int>(gold)), "[F5AF00]", gold));
    }
    return;
  }
  const std::string pattern = owned ? Strings::MENU_CARDS_TO_UPGRADE.str() : Strings::MENU_CARDS_TO_UNLOCK.str();
  // Shows the difference, not the total: 7 cards of 10 put 3 into the pattern.
  SetLabel(CardsNeeded, SelectionText::Upper(SelectionText::Format(pattern, next - cards)));
  if (owned) {
    Show(m_getCardsButton.get(), true);
  } else if (Constants::VERSION == Constants::VERSIONS::FREEMIUM && hero.gold <= 0 && hero.crystals >= 1 &&
             hero.isGemPurchaseAble) {
    SetLabel(Price, ColouredPrice(profile.CheckCurrency(false, hero.crystals), "[FFFFFF]", hero.crystals));
    if (m_buyCurrencyIcon) {
      m_buyCurrencyIcon->gameObject()->SetActive(true);
      m_buyCurrencyIcon->SetSpriteName("crystal");
    }
    Show(m_buyButton.get(), true);
  } else {
    Show(m_getCardsButton.get(), hero.isGemPurchaseAble);
  }
}

// Upgrade and unlock

void NGCharacterSelectionUI::HeroLevelUp() {
  const HeroStatsPtr hero = CurrentHero();
  Profile& profile = LiveProfile();
  // A second press during the count-up is refused, since the running animation still writes the
  // labels. Each way out before the charge has to disarm a pending free charge.
  if (!hero || !Constants::CARDS_SYSTEM || inAnimation_) {
    DisarmFreeCharge(profile);
    return;
  }
  SelectionHooks::setUp().playClickSound();
  if (hero->isMaxLevel()) {
    DisarmFreeCharge(profile);
    return;
  }
  // Read before anything is spent, because unlocking changes the answer and the branch below still
  // needs the old one.
  const bool owned = hero->unlocked();
  // Cards, gold, level and the unlock flag go to the store in one commit.
  Profile::SaveScope scope;
  const bool enoughCards = hero->cardsCurrent() >= hero->cardsNextLevelAmount();
  if (!enoughCards) DisarmFreeCharge(profile);
  // The cards are tested first, and the short circuit means that no gold is charged when they are
  // missing. ChargeCurrency is then never reached, which is why the free charge is disarmed
  // separately above.
  if (!enoughCards || !profile.ChargeCurrency(true, static_cast<int>(hero->cardsNextLevelGold()), true,
                                               (owned ? "upgrade_" : "unlock_") + hero->sName)) {
    SelectionHooks::setUp().notEnoughGold();
    return;
  }
  SelectionHooks::setUp().updateGold();
  if (owned) {
    UpgradeWithCards(*hero);
  } else {
    UnlockWithCards(*hero);
  }
}

void NGCharacterSelectionUI::UnlockWithCards(HeroStats& hero) {
  AnalyticsController::SendHeroUnlocked(hero.sName, false);
  // Kept before SetUnlocked, which reprices the next step. Read afterwards, the amount taken from
  // the player would not be the unlock price.
  const int count = hero.cardsNextLevelAmount();
  hero.playable = true;
  hero.SetUnlocked(true);
  // Setting the flag priced the step from the state before it; an owned hero pays its level's entry.
  hero.cardsNextLevel = HeroStats::GetCardsAmount(hero.levelCurrent);
  if (hero.card) hero.card->SetUnlocked();
  SelectionHooks::setUp().updateNextButtonLabel();
  AnnounceUnlocked(hero);
  Profile& profile = LiveProfile();
  // AddCard takes a signed amount, so spending is adding a negative count. The redraw further down
  // comes after this and shows what is left.
  profile.AddCard(static_cast<uint16_t>(hero.AutoID), static_cast<int16_t>(-count));
  profile.SaveCardData();
  UpdateSelectedHero();
  UpdateHeroSlots();
  RefreshIcon(HeroSelectionTemplate::GetHeroStats(static_cast<uint8_t>(hero.AutoID)));
}

void NGCharacterSelectionUI::UpgradeWithCards(HeroStats& hero) {
  // The animation outlives this call by many frames, so it is given a shared pointer to the record
  // and not the reference.
  const HeroStatsPtr shared = HeroSelectionTemplate::GetHeroStats(static_cast<uint8_t>(hero.AutoID));
  // Started before the spend so that the routine can record the old card count. The full redraw
  // waits in the callback, as it would overwrite the labels while they are counting.
  StartCoroutine(UpgradeAnimationRoutine(shared, [this, shared] {
    UpdateSelectedHero();
    RefreshIcon(shared);
  }));
  Profile& profile = LiveProfile();
  // The price must be read before IncreaseStats raises the hero to the next level, and the level
  // is saved only after that.
  profile.AddCard(static_cast<uint16_t>(hero.AutoID), static_cast<int16_t>(-hero.cardsNextLevelAmount()));
  profile.SaveCardData();
  hero.IncreaseStats();
  profile.Save(hero.sName + SaveKey::HERO_CURRENT_LEVEL, hero.levelCurrent, true);
  Show(m_levelUpFx.get(), true);
  // The method is called by its name as text, so renaming it means changing this string too. At
  // 3.15 seconds the effect outlasts the count-up, which takes about 0.1 + 1.5 seconds.
  Invoke("HideLevelUpFX", kLevelUpFxSeconds);
}

void NGCharacterSelectionUI::HideLevelUpFX() { Show(m_levelUpFx.get(), false); }

void NGCharacterSelectionUI::AnnounceUnlocked(HeroStats& hero) {
  if (Vantiry::UIPopup* popup = Vantiry::UIPopup::instance()) {
    popup->UnlockedHero(Strings::MENU_HERO_UNLOCKED.str(), Strings::POPUP_OK.str(),
                        {hero.displayName, hero.heroSkinsMaterial}, 0);
  }
}

// The count-up's first step runs inside HeroLevelUp, before the spend, so it sees the old values.
Engine::Routine NGCharacterSelectionUI::UpgradeAnimationRoutine(HeroStatsPtr hero, std::function<void()> onComplete) {
  inAnimation_ = true;
  Show(m_inputBlocker.get(), true);
  // These two hold the count before and after payment: 12 cards at a price of 10 give 12 and 2,
  // and the label runs from one to the other.
  const float cur = hero->cardsCurrent();
  const float remaining = cur - hero->cardsNextLevelAmount();
  const float increments[] = {hero->armorIncreasePerLevel, hero->damageIncreasePerLevel,
                              static_cast<float>(hero->hpMaxIncreasePerLevel), hero->movementIncreasePerLevel,
                              hero->attackRangeIncreasePerLevel};
  float time = 0, progress = 0;
  // During this pause HeroLevelUp finishes the spend and raises the stats, so the loop below reads
  // the hero's new values.
  co_await Engine::WaitForSecondsRealtime{0.1f};
  while (progress < 1) {
    // Unscaled time keeps the count-up running at its normal pace when the game's time is slowed
    // or stopped.
    time += Engine::Time::unscaledDeltaTime();
    progress = std::min(time / kCountUpSeconds, 1.0f);
    // Starts slowly and ends fast: halfway through, 1 - cos(45 degrees) is about 0.29.
    const float eased = std::clamp(1 - std::cos(progress * std::numbers::pi_v<float> / 2), 0.0f, 1.0f);
    const float values[] = {hero->armor, hero->damage, static_cast<float>(hero->hpMax), hero->movement, hero->attackRange};
    const Label stats[] = {Armor, Damage, HitPoints, Movement, AttackRange};
    const Label gains[] = {GainArmor, GainDamage, GainHitPoints, GainMovement, GainAttackRange};
    for (int i = 0; i < 5; ++i) {
      // The part of the gain not yet counted. The stats are already raised, so it is subtracted
      // from them: armor 110 after a gain of 10 starts at 100, shows 102 with "+7" at the halfway
      // point, and ends at 110 with the gain label empty.
      const float shown = increments[i] * (1 - eased);
      SetLabel(gains[i], shown > 0 ? "+" + SelectionText::Number(static_cast<long long>(std::floor(shown))) : "");
      SetLabel(stats[i], SelectionText::Number(static_cast<long long>(std::floor(values[i] - shown))));
    }
    const float next = hero->cardsNextLevelAmount();
    SetLabel(Cards, SelectionText::Number(static_cast<long long>(std::floor(cur + (remaining - cur) * eased))) + "/" +
                        SelectionText::Number(static_cast<long long>(next)));
    // The bar runs from full down to the new share. With 2 cards left and 20 needed next, it ends
    // at 1 + (0.1 - 1) = 0.1.
    if (m_cardsBar && next > 0) m_cardsBar->SetValue(1 + (hero->cardsCurrent() / next - 1) * eased);
    co_await Engine::NextFrame{};
  }
  // Cleared before the callback, so the final redraw already finds the animation over and input
  // open.
  inAnimation_ = false;
  Show(m_inputBlocker.get(), false);
  onComplete();
}

// Buying outright

void NGCharacterSelectionUI::PurchaseHero() {
  const HeroStatsPtr hero = CurrentHero();
  // An owned hero stops here, so a repeated press cannot charge for it again.
  if (!hero || hero->unlocked()) return;
  const bool premium = Constants::VERSION == Constants::VERSIONS::PREMIUM;
  const bool isGold = premium || hero->gold > 0;
  // Must follow the same order as isGold above: the premium price first, then gold if above 0,
  // then crystals. Otherwise the amount would be taken in the wrong currency.
  const int price = premium ? hero->premiumGold : (hero->gold > 0 ? hero->gold : hero->crystals);
  Profile& profile = LiveProfile();
  // Opened before the charge so that the payment and the unlock it pays for are saved together.
  Profile::SaveScope scope;
  if (!profile.ChargeCurrency(isGold, price, true, "purchase_" + hero->sName)) {
    if (isGold) {
      SelectionHooks::setUp().notEnoughGold();
    } else {
      SelectionHooks::setUp().notEnoughCrystals();
    }
    return;
  }
  hero->playable = true;
  hero->SetUnlocked(true);
  // Has to follow SetUnlocked, as in UnlockWithCards, because setting the flag prices the step
  // from the state before it.
  hero->cardsNextLevel = HeroStats::GetCardsAmount(hero->levelCurrent);
  if (hero->card) hero->card->SetUnlocked();
  RefreshIcon(hero);
  UpdateSelectedHero();
  UpdateHeroSlots();
  SelectionHooks::setUp().updateNextButtonLabel();
  SelectionHooks::setUp().updateGold();
  AnnounceUnlocked(*hero);
  if (Constants::CARDS_SYSTEM && Constants::HERO_PRICE_CRYSTAL > 0) AnalyticsController::SendHeroUnlocked(hero->sName, true);
}

// One card for a video

std::string NGCharacterSelectionUI::CardCooldownKey(int heroAutoID) {
  return "heroRewardedVideoCard" + SelectionText::ThreeDigits(heroAutoID);
}

// An empty result means that no cooldown holds the hero back; both the button and the caption
// routine treat it that way.
std::optional<int64_t> NGCharacterSelectionUI::CardCooldownEndTicks(int heroAutoID) {
  return StoredUtcTime::Read(CardCooldownKey(heroAutoID));
}

std::string NGCharacterSelectionUI::CooldownCaption(int64_t secondsLeft) {
  return "     @" + StoredUtcTime::Clock(secondsLeft);
}

void NGCharacterSelectionUI::MoreCardsButton() {
  if (!m_adsToMoreCards) {
    SelectionHooks::setUp().showGoldenChest();
    return;
  }
  const HeroStatsPtr hero = CurrentHero();
  if (!hero) return;
  // The id is fixed when the video is requested, so the card goes to this hero even if the player
  // changes slots before it ends.
  const int id = hero->AutoID;
  if (const std::optional<int64_t> end = CardCooldownEndTicks(id); end && TrustedUtcTicks() < *end) return;
  // The panel may be gone when the callback runs. The card and the cooldown are stored regardless;
  // only the caption needs the panel.
  Engine::Ref<NGCharacterSelectionUI> self = this;
  AdsManager::DisplayRewardVideo(kCardVideoPlacement, [self, id] {
    // The card and the cooldown are stored together: a watched video gives one card, once.
    {
      Profile::SaveScope scope;
      SelectionHooks::setUp().showRewardedVideoCard(static_cast<uint16_t>(id));
      StoredUtcTime::StoreFromNow(CardCooldownKey(id), kCardCooldownSeconds);
    }
    // Called after the scope has closed, because the routine it starts reads back the end time
    // stored above.
    if (self) self->StartCardCooldown();
  }, false);
}

void NGCharacterSelectionUI::StartCardCooldown() {
  // Stops the earlier countdown first; two of them would write to the same label in turn.
  if (m_getCardCooldownRoutine) StopCoroutine(m_getCardCooldownRoutine);
  m_getCardCooldownRoutine = {};
  // While the panel is inactive no routine runs. The end time is in the store, so a later call
  // picks up the count where it should be.
  if (gameObject()->activeInHierarchy()) m_getCardCooldownRoutine = StartCoroutine(GetCardCooldownRoutine());
}

// The hero and the end time are read once at the start, so a change of hero needs a new
// StartCardCooldown. An end already past skips the loop and leaves the standard caption.
Engine::Routine NGCharacterSelectionUI::GetCardCooldownRoutine() {
  const std::string standard = (m_adsToMoreCards ? "     " : "") + Strings::MENU_GET_CARDS.str();
  SetLabel(GetCards, standard);
  const HeroStatsPtr hero = CurrentHero();
  const std::optional<int64_t> end = hero ? CardCooldownEndTicks(hero->AutoID) : std::nullopt;
  if (!end) {
    m_getCardCooldownRoutine = {};
    co_return;
  }
  while (TrustedUtcTicks() < *end) {
    // The division drops fractions: 102.7 seconds left are shown as 00:01:42, and the last second
    // reads 00:00:00.
    SetLabel(GetCards, CooldownCaption((*end - TrustedUtcTicks()) / BinaryDateTime::kTicksPerSecond));
    // Checking twice a second keeps the shown clock within half a second of the real one, and real
    // time keeps it going when the game's time stands still.
    co_await Engine::WaitForSecondsRealtime{0.5f};
  }
  SetLabel(GetCards, standard);
  // Forgets the finished routine, so the next StartCardCooldown has nothing to stop.
  m_getCardCooldownRoutine = {};
}
