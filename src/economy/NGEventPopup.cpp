#include "economy/NGEventPopup.h"

#include <algorithm>
#include <cstdio>

#include "config/DateTimeLogic.h"
#include "config/HeroSelectionTemplate.h"
#include "config/Profile.h"
#include "core/GameDataManager.h"
#include "economy/LootDropData.h"
#include "economy/StoreText.h"
#include "localization/Strings.h"
#include "localization/StringsRecords.h"
#include "platform/base/Color.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UISprite.h"

namespace {

using Loot::LootDrop;

constexpr const char* kMissingStrings = "Missing strings";

void Show(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

std::string WithNumber(std::string pattern, long long number) {
  const std::string digits = std::to_string(number);
  for (size_t at = pattern.find("{0}"); at != std::string::npos; at = pattern.find("{0}", at + digits.size())) {
    pattern.replace(at, 3, digits);
  }
  return pattern;
}

const Loot::LootDropData* Catalogue() {
  try {
    return &Vantiry::Game::GameDataManager::GetDataBase<Loot::LootDropData>();
  } catch (const std::out_of_range&) {
    Engine::Debug::LogError("no loot catalogue: the event shows no rewards or heroes", NGEventPopup::kLogContext);
    return nullptr;
  }
}

void SetParentActive(const Engine::Ref<Engine::UIButton>& button, bool active) {
  if (!button) return;
  Engine::Transform* parent = button->transform()->parent();
  (parent ? parent->gameObject() : button->gameObject())->SetActive(active);
}

}  // namespace

// ---- ContentIcon

void NGEventPopup::ContentIcon::Reflect(Engine::Reflector& r) {
  r.Field("contentIconSprite", contentIconSprite);
  r.Field("heroSynergySprite", heroSynergySprite);
  r.Field("nameLabel", nameLabel);
  r.Field("descriptionLabel", descriptionLabel);
  r.Field("quantityLabel", quantityLabel);
  r.Field("endOfEventLabel", endOfEventLabel);
}

void NGEventPopup::ContentIcon::SetAtlas(const std::string& atlas) {
  if (contentIconSprite && !atlas.empty() && contentIconSprite->atlasName() != atlas) contentIconSprite->SetAtlasName(atlas);
}

void NGEventPopup::ContentIcon::ShowRole(bool shown) {
  if (heroSynergySprite) heroSynergySprite->gameObject()->SetActive(shown);
}

void NGEventPopup::ContentIcon::SetContent(const LootDrop& content, int quantity, const std::string& atlas) {
  SetAtlas(atlas);
  bool known = true;
  switch (content.type) {
    case LootDrop::Type::Currency:
      if (contentIconSprite) contentIconSprite->SetSpriteName(content.id == 0 ? "gold" : "crystal");
      Show(nameLabel, content.id == 0 ? Strings::GOLD.str() : Strings::CRYSTALS.str());
      Show(descriptionLabel, "");
      break;
    case LootDrop::Type::Item: {
      if (contentIconSprite) contentIconSprite->SetSpriteName("itemIcon_" + TwoDigits(content.id));
      const auto texts = Strings::ITEM_DESCRIPTIONV2;
      const auto found = texts ? texts->find(content.id) : decltype(texts->end()){};
      const bool has = texts && found != texts->end();
      Show(nameLabel, has ? found->second.ItemName.str() : kMissingStrings);
      Show(descriptionLabel, has && found->second.ItemDescription && !found->second.ItemDescription->empty()
                                 ? found->second.ItemDescription->front().str()
                                 : kMissingStrings);
      break;
    }
    case LootDrop::Type::Hero: {
      const HeroStatsPtr hero = HeroSelectionTemplate::GetHeroStats(content.id);
      if (!hero) {
        known = false;
        break;
      }
      if (contentIconSprite) contentIconSprite->SetSpriteName(HeroSelectionTemplate::GetWidgetHeroIconSpriteName(hero.get()));
      if (heroSynergySprite) heroSynergySprite->SetSpriteName(HeroSelectionTemplate::GetWidgetHeroSynergySpriteName(hero.get()));
      Show(nameLabel, hero->displayName);
      const int have = hero->cardsCurrent(), need = hero->cardsNextLevelAmount();
      if (have < need) {
        Show(descriptionLabel, WithNumber((hero->unlocked() ? Strings::MENU_CARDS_TO_UPGRADE : Strings::MENU_CARDS_TO_UNLOCK).str(),
                                          need - have));
      } else {
        Show(descriptionLabel, Strings::MENU_UNLOCKNOW.str());
      }
      break;
    }
    default:
      known = false;
      break;
  }
  if (known) Show(quantityLabel, StoreText::Shaped("x" + std::to_string(quantity)));
  ShowRole(content.type == LootDrop::Type::Hero);
}

void NGEventPopup::ContentIcon::SetContent(int skillIndex, const HeroStats& hero, const std::string& atlas) {
  SetAtlas(atlas);
  ShowRole(false);
  if (contentIconSprite) contentIconSprite->SetSpriteName("skill" + std::to_string(skillIndex + 1));
  const bool has = hero.heroStrings && skillIndex >= 0 &&
                   static_cast<size_t>(skillIndex) < hero.heroStrings->SkillsDescriptions.size();
  Show(nameLabel, has ? hero.heroStrings->SkillsDescriptions[skillIndex].SkillName.str() : std::string());
  Show(descriptionLabel, has ? hero.heroStrings->SkillsDescriptions[skillIndex].SkillDescription.str() : std::string());
  Show(quantityLabel, "");
}

// ---- the popup

int NGEventPopup::GetTierIndex(const NGEvents::Event& event) {
  if (event.tiers.empty()) return -1;
  const int stored = Engine::PlayerPrefs::GetInt(kLastTierKey, 1);
  const int last = event.tiers.back().tier;
  const int index = last < stored ? last - 1 : stored - 1;
  // A stored 0 or a file numbering outside its list shows the nearest tier.
  return std::clamp(index, 0, static_cast<int>(event.tiers.size()) - 1);
}

std::string NGEventPopup::CountdownText(Vantiry::TimeSpan left) {
  if (left.ticks < 0) left = Vantiry::TimeSpan::Zero();
  return "ENDS: " + TwoDigits(left.Days()) + ":" + TwoDigits(left.Hours()) + ":" + TwoDigits(left.Minutes()) + ":" +
         TwoDigits(left.Seconds());
}

void NGEventPopup::Reflect(Engine::Reflector& r) {
  r.Field("m_offerDynamicLabels", m_offerDynamicLabels);
  r.Field("m_possibleRewardsIcons", m_possibleRewardsIcons);
  r.Field("m_contentButtonsPossibleRewards", m_contentButtonsPossibleRewards);
  r.Field("m_requiredHeroesIcons", m_requiredHeroesIcons);
  r.Field("m_contentButtonsHeroes", m_contentButtonsHeroes);
  r.Field("m_skillButtons", m_skillButtons);
  r.Field("m_requiredHeroesContainer", m_requiredHeroesContainer);
  r.Field("m_offerDetailsPannel", m_offerDetailsPannel);
  r.Field("m_offerDetailsIcon", m_offerDetailsIcon);
  r.Field("m_offerAnchor", m_offerAnchor);
  r.Field("m_imageSprite", m_imageSprite);
  r.Field("m_heroIconAtlas", m_heroIconAtlas);
  r.Field("m_itemIconAtlas", m_itemIconAtlas);
  r.Field("m_requiredHeroesIconAtlas", m_requiredHeroesIconAtlas);
  r.Field("m_badgeProgress", m_badgeProgress);
  r.Field("m_badgeFill", m_badgeFill);
}

void NGEventPopup::Start() {
  if (started_) return;
  started_ = true;
  const Profile* profile = Profile::instance();
  m_totalTargetPoints = profile ? profile->GetBadges() : 0;
  Engine::Debug::Log("NUMBER OF BADGES: " + std::to_string(m_totalTargetPoints), kLogContext);
  const Engine::Ref<NGEventPopup> self = this;
  for (size_t i = 0; i < m_skillButtons.size() && i < 4; ++i) {
    if (!m_skillButtons[i]) continue;
    Engine::UIButton* button = m_skillButtons[i].get();
    Engine::EventDelegate::Set(m_skillButtons[i]->onClick, [self, i, button] {
      if (NGEventPopup* live = self.get()) live->ToggleSkillDetails(static_cast<int>(i), button);
    });
  }
}

// Its routine ends with the object; a later SetupEvent starts the one routine again.
void NGEventPopup::OnDisable() { countdown_ = {}; }

bool NGEventPopup::SetupEvent(const NGEvents::Event& event) {
  // The tab panel may show the first event before this popup's own start.
  Start();
  _event = event;
  if (countdown_) StopCoroutine(countdown_);
  UpdateCountdown();
  countdown_ = StartCoroutine(Countdown());
  Engine::Debug::Log("ORDER: " + std::to_string(event.order), kLogContext);
  if (!event.tiers.empty()) ShowTier(GetTierIndex(event));
  ShowHeroes();
  HideOfferDetails();
  Engine::Debug::Log("EVENT DATA NAME: " + event.image, kLogContext);
  if (m_imageSprite) m_imageSprite->SetSpriteName(event.image);
  SetLabel(0, event.Title());
  SetLabel(1, event.Description());
  return true;
}

void NGEventPopup::ShowTier(int index) {
  const NGEvents::Tier* tier = &_event.tiers[static_cast<size_t>(index)];
  if (m_totalTargetPoints > tier->targetPoints) {
    // Passed: the passed tier's number is kept and shown; this popup passes no tier again.
    Engine::PlayerPrefs::SetInt(kLastTierKey, tier->tier);
    m_totalTargetPoints = 0;
    tier = &_event.tiers[static_cast<size_t>(GetTierIndex(_event))];
  }
  ShowBadgeProgress(*tier);
  Engine::Debug::Log("TARGET POINTS: " + std::to_string(m_totalTargetPoints) + " TIER NUMBER: " + std::to_string(index + 1),
                     kLogContext);
  ShowRewards(*tier);
}

void NGEventPopup::ShowBadgeProgress(const NGEvents::Tier& tier) {
  const Profile* profile = Profile::instance();
  const int badges = profile ? profile->GetBadges() : 0;
  SetLabel(3, std::to_string(badges) + "/" + std::to_string(tier.targetPoints));
  const float value = tier.targetPoints > 0 ? static_cast<float>(badges) / static_cast<float>(tier.targetPoints) : 1.0f;
  if (m_badgeProgress) m_badgeProgress->SetValue(value);
  if (m_badgeFill) m_badgeFill->SetColor(value >= 1 ? Engine::Color{0, 1, 0, 1} : Engine::Color::white());
  if (value >= 1) CreditTier(tier);
}

// The full green bar shows the tier as won: its rewards are the player's, in one commit with the
// record that they were paid, so neither a second showing nor a kill pays them twice.
void NGEventPopup::CreditTier(const NGEvents::Tier& tier) {
  Profile* profile = Profile::instance();
  const Loot::LootDropData* catalogue = Catalogue();
  if (!profile || !catalogue) return;
  const std::string key = kPaidTierPrefix + _event.eventId + "_" + std::to_string(tier.tier);
  if (profile->RestoreInt(key) != 0) return;
  std::vector<Loot::LootDropPtr> drops;
  for (const NGEvents::Reward& reward : tier.rewards) {
    Loot::LootDropPtr drop = catalogue->GetDrop(LootDrop::Type::Item, static_cast<uint8_t>(reward.itemId));
    if (!drop) continue;
    drop->quantity = reward.amount;
    drops.push_back(std::move(drop));
  }
  {
    Profile::SaveScope commit;
    profile->Save(key, 1, true);
    Loot::LootDropData::ApplyDrop(drops);
  }
  Engine::Debug::Log("Event tier credited: event " + _event.eventId + " tier " + std::to_string(tier.tier) + ", " +
                         std::to_string(drops.size()) + " rewards",
                     kLogContext);
}

void NGEventPopup::ShowRewards(const NGEvents::Tier& tier) {
  const Loot::LootDropData* catalogue = Catalogue();
  for (size_t j = 0; j < tier.rewards.size(); ++j) {
    const NGEvents::Reward& reward = tier.rewards[j];
    Engine::Debug::Log("EVENT - POSSIBLE REWARDS ITEM ID: " + std::to_string(reward.itemId) +
                           " EVENT - POSSIBLE REWARDS AMOUNT: " + std::to_string(reward.amount),
                       kLogContext);
    const Loot::LootDropPtr drop = catalogue ? catalogue->GetDrop(LootDrop::Type::Item, static_cast<uint8_t>(reward.itemId)) : nullptr;
    if (j < m_possibleRewardsIcons.size() && drop) m_possibleRewardsIcons[j].SetContent(*drop, reward.amount, m_itemIconAtlas);
    if (j >= m_contentButtonsPossibleRewards.size()) continue;
    const Engine::Ref<Engine::UIButton>& button = m_contentButtonsPossibleRewards[j];
    if (button && drop) {
      const Engine::Ref<NGEventPopup> self = this;
      Engine::UIButton* at = button.get();
      const int amount = reward.amount;
      Engine::EventDelegate::Set(button->onClick, [self, drop, at, amount] {
        if (NGEventPopup* live = self.get()) live->ToggleOfferDetails(drop.get(), at, amount);
      });
    }
    SetParentActive(button, drop != nullptr);
  }
}

void NGEventPopup::ShowHeroes() {
  const Loot::LootDropData* catalogue = Catalogue();
  for (size_t k = 0; k < _event.requiredHeroes.size(); ++k) {
    const NGEvents::RequiredHero& wanted = _event.requiredHeroes[k];
    Engine::Debug::Log("EVENT - REQUIRED HEROES ID: " + std::to_string(wanted.heroId) +
                           " EVENT - REQUIRED HEROES LEVEL: " + std::to_string(wanted.level),
                       kLogContext);
    const Loot::LootDropPtr drop = catalogue ? catalogue->GetDrop(LootDrop::Type::Hero, static_cast<uint8_t>(wanted.heroId)) : nullptr;
    if (drop) {
      Engine::Debug::Log("LOOT DROP NAME HERO: " + drop->name + " LOOT DROP TYPE HERO: Hero", kLogContext);
      if (!m_offerHero) SetSkills(*drop);
      if (k < m_requiredHeroesIcons.size()) m_requiredHeroesIcons[k].SetContent(*drop, 1, m_heroIconAtlas);
    }
    if (k >= m_contentButtonsHeroes.size()) continue;
    const Engine::Ref<Engine::UIButton>& button = m_contentButtonsHeroes[k];
    if (button && drop) {
      const Engine::Ref<NGEventPopup> self = this;
      Engine::UIButton* at = button.get();
      Engine::EventDelegate::Set(button->onClick, [self, drop, at] {
        if (NGEventPopup* live = self.get()) live->ToggleOfferDetails(drop.get(), at, 1);
      });
    }
    SetParentActive(button, drop != nullptr);
  }
}

bool NGEventPopup::SetSkills(const LootDrop& content) {
  const HeroStatsPtr hero = HeroSelectionTemplate::GetHeroStats(content.id);
  if (!hero || hero == m_offerHero) return false;
  m_offerHero = hero;
  if (m_requiredHeroesContainer) m_requiredHeroesContainer->SetActive(true);
  // The skill atlas stays: a hero's icon material is one picture cut by pixel rectangles, not an
  // atlas of named sprites, and the skill sprites are the skill atlas's own.
  return true;
}

const std::string& NGEventPopup::AtlasOf(LootDrop::Type type) const {
  return type == LootDrop::Type::Hero ? m_heroIconAtlas : m_itemIconAtlas;
}

void NGEventPopup::ToggleOfferDetails(const LootDrop* content, Engine::UIButton* button, int quantities) {
  Engine::Debug::Log("BUTTON CLICK DETAIL", kLogContext);
  if (!content) {
    HideOfferDetails();
    return;
  }
  if (m_offerAnchor && button) m_offerAnchor->transform()->SetPosition(button->transform()->position());
  m_offerDetailsIcon.SetContent(*content, quantities, AtlasOf(content->type));
  if (m_offerDetailsPannel) m_offerDetailsPannel->SetActive(true);
}

void NGEventPopup::ToggleSkillDetails(int skillIndex, Engine::UIButton* button) {
  if (!m_offerHero) return;
  if (m_offerAnchor && button) m_offerAnchor->transform()->SetPosition(button->transform()->position());
  m_offerDetailsIcon.SetContent(skillIndex, *m_offerHero, m_requiredHeroesIconAtlas);
  if (m_offerDetailsPannel) m_offerDetailsPannel->SetActive(true);
}

void NGEventPopup::ToggleSkillDetails0() { ToggleSkillDetails(0, m_skillButtons.size() > 0 ? m_skillButtons[0].get() : nullptr); }
void NGEventPopup::ToggleSkillDetails1() { ToggleSkillDetails(1, m_skillButtons.size() > 1 ? m_skillButtons[1].get() : nullptr); }
void NGEventPopup::ToggleSkillDetails2() { ToggleSkillDetails(2, m_skillButtons.size() > 2 ? m_skillButtons[2].get() : nullptr); }
void NGEventPopup::ToggleSkillDetails3() { ToggleSkillDetails(3, m_skillButtons.size() > 3 ? m_skillButtons[3].get() : nullptr); }

void NGEventPopup::HideOfferDetails() {
  if (m_offerDetailsPannel && m_offerDetailsPannel->activeSelf()) m_offerDetailsPannel->SetActive(false);
}

void NGEventPopup::SetLabel(size_t index, const std::string& text) {
  if (index < m_offerDynamicLabels.size()) Show(m_offerDynamicLabels[index], text);
}

void NGEventPopup::UpdateCountdown() {
  const std::optional<Vantiry::DateTime> end = DateTimeLogic::TryParse(_event.endDate);
  if (!end) return;
  SetLabel(2, CountdownText(*end - DateTimeLogic::instance().UtcNow()));
}

// The end is logged once per routine, not on every tick.
Engine::Routine NGEventPopup::Countdown() {
  Engine::Debug::Log("DATE: " + _event.endDate, kLogContext);
  for (;;) {
    co_await Engine::WaitForSecondsRealtime{kCountdownSeconds};
    UpdateCountdown();
  }
}
