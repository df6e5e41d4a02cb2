/*
 * Fills one day card from a reward and a status. SetCard clears the previous look, lets the reward
 * type choose the container, sprite and texts, and ends with SetStatus for the status mark and its
 * pulse. Parts are addressed by fixed positions in the reflected lists, so the order of those
 * lists must match the indices here; an absent entry is skipped. The popup keeps the progress and
 * resolves random picks before it calls SetCard.
 */
#include "economy/NGDailyRewardItem.h"

#include "config/HeroSelectionTemplate.h"
#include "config/HeroStats.h"
#include "economy/NGDailyRewardPopup.h"
#include "economy/StoreText.h"
#include "localization/Strings.h"
#include "localization/TextFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITweener.h"
#include "selection/SelectionText.h"

namespace {
using Type = RemoteConfig::DailyRewardConfig::DailyRewardType;

std::string HeroName(int id) {
  // Checked before the cast, since 256 would otherwise wrap to hero 0 and -1 to hero 255. An
  // unknown hero gives an empty name.
  const HeroStatsPtr hero = id >= 0 && id < 256 ? HeroSelectionTemplate::GetHeroStats(static_cast<uint8_t>(id)) : nullptr;
  return hero ? hero->displayName : std::string();
}

std::string ItemName(int id) {
  if (Strings::ITEM_DESCRIPTIONV2 && id >= 0 && id < 256) {
    const auto found = Strings::ITEM_DESCRIPTIONV2->find(static_cast<uint8_t>(id));
    if (found != Strings::ITEM_DESCRIPTIONV2->end()) return found->second.ItemName.str();
  }
  return "";
}

// Falls back to the key itself when the name table or its entry is missing, so the label is not
// left blank.
std::string GoldChestName() {
  if (!Strings::CHEST_NAMES) return "GOLD_CHEST";
  const auto found = Strings::CHEST_NAMES->find("GOLD_CHEST");
  return found != Strings::CHEST_NAMES->end() ? found->second.str() : "GOLD_CHEST";
}
}  // namespace

void NGDailyRewardItem::Reflect(Engine::Reflector& r) {
  r.Field("m_rewardsContainers", m_rewardsContainers);
  r.Field("m_statusContainers", m_statusContainers);
  r.Field("m_sprites", m_sprites);
  r.Field("m_labels", m_labels);
  r.Field("m_tweens", m_tweens);
}

void NGDailyRewardItem::SetLabel(size_t index, const std::string& text) {
  if (index < m_labels.size() && m_labels[index]) m_labels[index]->SetText(text);
}

void NGDailyRewardItem::SetSprite(size_t index, const std::string& name) {
  if (index < m_sprites.size() && m_sprites[index]) m_sprites[index]->SetSpriteName(name);
}

void NGDailyRewardItem::ShowContainer(size_t index) {
  if (index < m_rewardsContainers.size() && m_rewardsContainers[index]) m_rewardsContainers[index]->SetActive(true);
}

// Cards are reused between refreshes, so tweens and containers are reset before the new reward is
// shown. The amount starts as "+N" and some types replace or extend it.
void NGDailyRewardItem::SetCard(NGDailyRewardPopup& popup, const std::string& day,
                                const RemoteConfig::DailyRewardConfig::Reward& reward, DailyRewardStatus status) {
  SetLabel(0, StoreText::Shaped(FormatText(Strings::MENU_DAY_NUMBER.str(), {day})));
  std::string amount = "+" + std::to_string(reward.amount);
  StopTweens();
  for (const auto& container : m_rewardsContainers)
    if (container) container->SetActive(false);
  switch (reward.type) {
    case Type::Currency:
      ShowContainer(0);
      SetSprite(0, reward.param != 0 ? "crystal114" : "gold114");
      SetLabel(1, reward.param != 0 ? Strings::CRYSTALS.str() : Strings::GOLD.str());
      break;
    case Type::HeroCard:
      ShowContainer(1);
      SetLabel(1, HeroName(reward.param));
      // The hero id is written with three digits, so the atlas needs portrait names of that form.
      SetSprite(1, "portrait" + SelectionText::ThreeDigits(reward.param));
      amount += " " + Strings::MENU_CARD.str();
      break;
    case Type::Hero:
      ShowContainer(4);
      SetLabel(1, HeroName(reward.param));
      SetSprite(1, "portrait" + SelectionText::ThreeDigits(reward.param));
      // An unlock has no count, so this text replaces the "+N".
      amount = "[F07800]" + SelectionText::Upper(Strings::MENU_UNLOCK.str()) + "!";
      break;
    case Type::Skin: {
      ShowContainer(4);
      // A param of 205 splits into hero 5 and skin 2; the label needs just the hero.
      const auto ids = NGDailyRewardPopup::GetHeroSkinIdsFromParam(reward.param);
      SetLabel(1, Strings::MULTIPLAYER_SKIN_LIST.str() + " " + HeroName(ids[0]));
      amount = "[F07800]" + SelectionText::Upper(Strings::MENU_UNLOCK.str()) + "!";
      break;
    }
    case Type::Item:
      ShowContainer(2);
      SetLabel(1, ItemName(reward.param));
      // The popup points this temporary sprite name at the item's picture before calling SetCard
      // and advances curTempItemIcon afterwards, so two item cards in one week do not share a
      // name.
      SetSprite(2, "itemIconTemp" + SelectionText::TwoDigits(popup.curTempItemIcon));
      break;
    case Type::GoldChest:
      ShowContainer(3);
      SetLabel(1, GoldChestName());
      // An empty amount clears the text a previous reward may have left in the label.
      amount.clear();
      break;
    case Type::SkinCard:
    case Type::Chest:
      break;
  }
  SetLabel(2, StoreText::Shaped(amount));
  SetStatus(status);
}

// Hides the status marks first, so at most one is visible after the call; None leaves them hidden.
void NGDailyRewardItem::SetStatus(DailyRewardStatus status) {
  status_ = status;
  for (const auto& container : m_statusContainers)
    if (container) container->SetActive(false);
  const auto show = [this](size_t index) {
    if (index < m_statusContainers.size() && m_statusContainers[index]) m_statusContainers[index]->SetActive(true);
  };
  switch (status) {
    case DailyRewardStatus::Claimed:
      // Tweens are left alone here: the popup sets Claimed shortly after ClaimAnimation, and
      // stopping them would cut that animation short.
      show(0);
      break;
    case DailyRewardStatus::Claiming:
    case DailyRewardStatus::TomorrowClaim:
      // Rewinds the pulse, so a repeated call starts it from the beginning.
      StopTweens();
      show(status == DailyRewardStatus::Claiming ? 1 : 2);
      if (m_tweens.size() > 1 && m_tweens[1]) m_tweens[1]->PlayForward();
      break;
    case DailyRewardStatus::None:
      break;
  }
}

void NGDailyRewardItem::StopTweens() {
  for (const auto& tween : m_tweens) {
    if (!tween) continue;
    tween->ResetToBeginning();
    tween->SetEnabled(false);
  }
}

// Stops the status pulse first, so that the claim tween plays without it.
void NGDailyRewardItem::ClaimAnimation() {
  StopTweens();
  if (!m_tweens.empty() && m_tweens[0]) m_tweens[0]->PlayForward();
}
