// The hero card of the current slot: stats, gains, skills, skill card, altar and skin check.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "config/Constants.h"
#include "config/HeroSelectionTemplate.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "control/SkillIconAtlas.h"
#include "core/UIPopup.h"
#include "localization/Strings.h"
#include "localization/StringsRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UISprite.h"
#include "selection/HeroModelAltar.h"
#include "selection/NGCharacterSelectionUI.h"
#include "selection/NGCharacterSkinSelectionUI.h"
#include "selection/SelectionHooks.h"
#include "selection/SelectionText.h"

namespace {

// The number of cards at which UpdateSkin treats an unowned skin as newly available; 199 cards do
// not light the badge, 200 do.
constexpr int kSkinCardsToUnlock = 200;
// Skin cards sit at an offset in the profile's card numbers: a skin with cardID 3 is looked up as
// card 515.
constexpr uint16_t kSkinCardBase = 512;

// Gives null both for an index past the end and for an empty reference, so callers need a single
// test. A negative index converts to a huge size_t and also gives null.
template <typename T>
T* At(const std::vector<Engine::Ref<T>>& list, size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}

void SetBar(const std::vector<Engine::Ref<Engine::UIProgressBar>>& bars, size_t index, float value) {
  if (Engine::UIProgressBar* bar = At(bars, index)) bar->SetValue(value);
}

// Reads the level from a profile key made of the hero's sName, the prefix and the slot number.
// Without a profile the level is 0. The result is cut to one byte, so only 0 to 255 come through
// unchanged.
int SavedSkillLevel(const HeroStats& hero, int slot) {
  const Profile* profile = Profile::instance();
  const int level = profile ? profile->RestoreInt(hero.sName + SaveKey::HERO_SKILL_LEVEL_PREFIX + std::to_string(slot)) : 0;
  return static_cast<uint8_t>(level);
}

// The ultimate has six levels, the other skills eight.
int SkillMaxLevel(int slot) { return slot == 3 ? 6 : 8; }

// A gain below 1 gives an empty string, which blanks the label instead of showing "+0".
std::string Gain(float value) { return value >= 1 ? "+" + SelectionText::Number(static_cast<long long>(value)) : std::string(); }

}  // namespace

// Redraws the whole card from the current slot; the skin panel also calls it after a skin has been
// chosen. An empty slot skips the drawing and only refreshes the free card offer.
void NGCharacterSelectionUI::UpdateSelectedHero() {
  const HeroStatsPtr hero = CurrentHero();
  if (hero) {
    RefreshIcon(hero);
    SetLabel(Name, hero->displayName.empty() ? hero->sName : hero->displayName);
    if (m_roleSprite) m_roleSprite->SetSpriteName(SelectionText::RoleSprite(hero->characterRole));
    if (Engine::UILabel* level = LabelAt(Level)) {
      level->gameObject()->SetActive(hero->playable);
      level->SetText(Strings::HUD_LV.str() + SelectionText::Number(hero->levelCurrent));
    }
    UpdateStats(*hero);
    UpdateGains(*hero);
    UpdateCardSection(*hero);
    UpdateSelectedHeroSkills(*hero);
    // Sets the hero while keeping the last skin. UpdateSkin then calls SetModel again with
    // m_lastModel and the saved skin, so the hero has to be set here first.
    if (m_altar) m_altar->SetModel(static_cast<uint8_t>(hero->AutoID), m_altar->m_lastSkin);
    UpdateSkin(*hero);
    if (m_tryButton) m_tryButton->SetActive(true);
    if (m_lockSprite) m_lockSprite->SetActive(!hero->playable);
    if (m_adsToMoreCards) StartCardCooldown();
    SelectionHooks::setUp().onSelectHero(curSelectHero_, hero);
  }
  // The offer follows the current slot, an empty one (-1) hiding it.
  if (m_freeHeroCardIcon)
    SelectionHooks::setUp().setFreeHeroCard(m_freeHeroCardIcon.get(), selectedHeroAutoID_[curSelectHero_]);
}

// The order armor, damage, hit points, movement, range is shared with StatGains and with the label
// lists in UpdateStats and UpdateGains. Change one and the numbers land under the wrong captions.
// Fractions are cut off, so armor 3.9 reads 3.
std::array<std::string, 5> NGCharacterSelectionUI::StatValues(const HeroStats& hero) {
  return {SelectionText::Number(static_cast<long long>(hero.armor)),
          SelectionText::Number(static_cast<long long>(hero.damage)), SelectionText::Number(hero.hpMax),
          SelectionText::Number(static_cast<long long>(hero.movement)),
          SelectionText::Number(static_cast<long long>(hero.attackRange))};
}

std::array<std::string, 5> NGCharacterSelectionUI::StatGains(HeroStats& hero) {
  // A hero at maximum level or still locked gets five empty strings, which clears gains left by
  // the previously shown hero.
  if (hero.isMaxLevel() || !hero.unlocked()) return {};
  // Works out how much the displayed whole number will rise, not the raw increment. Armor 3.6 with
  // 0.5 per level gives trunc(3.6 + 0.5 - 3) = 1, shown as a gain of 1, because 3 becomes 4. Armor
  // 3.2 gives trunc(0.7) = 0 and shows nothing.
  const auto step = [](float stat, float increment) { return std::trunc(stat + increment - std::trunc(stat)); };
  return {Gain(step(hero.armor, hero.armorIncreasePerLevel)), Gain(step(hero.damage, hero.damageIncreasePerLevel)),
          Gain(static_cast<float>(hero.hpMaxIncreasePerLevel)), Gain(step(hero.movement, hero.movementIncreasePerLevel)),
          Gain(step(hero.attackRange, hero.attackRangeIncreasePerLevel))};
}

void NGCharacterSelectionUI::UpdateStats(const HeroStats& hero) {
  const std::array<std::string, 5> values = StatValues(hero);
  const Label labels[] = {Armor, Damage, HitPoints, Movement, AttackRange};
  for (size_t i = 0; i < values.size(); ++i) SetLabel(labels[i], values[i]);
  // Each bar maps its own stat range to 0..1: armor 0 to 22, damage 7 to 52, hit points 70 to 510,
  // movement 75 to 160, range 2.5 to 12. For example, 290 hit points give (290 - 70) / 440 = 0.5.
  SetBar(m_statBars, 0, hero.armor / 22.0f);
  SetBar(m_statBars, 1, (hero.damage - 7) / 45.0f);
  SetBar(m_statBars, 2, (static_cast<float>(hero.hpMax) - 70) / 440.0f);
  SetBar(m_statBars, 3, (hero.movement - 75) / 85.0f);
  SetBar(m_statBars, 4, (hero.attackRange - 2.5f) / 9.5f);
}

void NGCharacterSelectionUI::UpdateGains(HeroStats& hero) {
  const std::array<std::string, 5> gains = StatGains(hero);
  const Label labels[] = {GainArmor, GainDamage, GainHitPoints, GainMovement, GainAttackRange};
  for (size_t i = 0; i < gains.size(); ++i) SetLabel(labels[i], gains[i]);
}

// The buttons keep the shared sprite names; the hero's own icons come from its picture under them,
// as in the match's skill buttons.
void NGCharacterSelectionUI::UpdateSelectedHeroSkills(const HeroStats& hero) {
  const std::shared_ptr<Engine::UIAtlas> icons = SkillIconAtlasOver(hero.heroIconsMaterial);
  for (int slot = 0; slot < 4; ++slot) {
    // The same level fills the bars differently: level 3 is 3/6 = 0.5 for slot 3 but 3/8 = 0.375
    // for the others. The casts keep this from being an integer division.
    SetBar(m_skillBars, slot, static_cast<float>(SavedSkillLevel(hero, slot)) / static_cast<float>(SkillMaxLevel(slot)));
    Engine::UISprite* icon = At(m_skillIcons, slot);
    if (!icon) continue;
    if (icons) icon->SetAtlas(icons);
    icon->SetSpriteName("skill" + std::to_string(slot + 1));
  }
}

// A saved skin the player may not wear (unknown, or neither free, owned nor rented) falls back to 0.
void NGCharacterSelectionUI::UpdateSkin(HeroStats& hero) {
  Profile* profile = Profile::instance();
  if (!profile) return;
  const std::string key = hero.sName + SaveKey::SKIN_ID;
  int saved = profile->RestoreInt(key);
  bool newSkin = false;
  const HeroStats::SkinEntry* chosen = nullptr;
  for (const HeroStats::SkinEntry& skin : hero.skins) {
    const auto cards = profile->GetCard(static_cast<uint16_t>(skin.cardID + kSkinCardBase));
    // One unowned skin with enough cards is enough to light the badge; the loop still runs on, as
    // it is also looking for the saved skin.
    if (!skin.owned() && cards && cards->quantity >= kSkinCardsToUnlock) newSkin = true;
    if (skin.intIndex == saved) chosen = &skin;
  }
  // The badge only has meaning where skins are unlocked with cards, so both settings must allow
  // it.
  if (m_newSkinBadge) m_newSkinBadge->SetActive(newSkin && Constants::CARDS_SYSTEM && !Constants::CHEST_NO_SKINS);
  // A saved index that matches no skin leaves chosen null and so counts as not wearable. The
  // rental key is the same one SelectSkin writes in the skin panel.
  const bool wearable = chosen && (chosen->isFree || chosen->owned() || profile->HasKey(chosen->skinID + SaveKey::RENTED_SKIN));
  // Skin 0 needs no fallback, so the profile is written only when the value really changes.
  if (!wearable && saved != 0) {
    saved = 0;
    profile->Save(key, 0, true);
  }
  if (m_altar) m_altar->SetModel(m_altar->m_lastModel, static_cast<uint8_t>(saved));
}

// Skill card

void NGCharacterSelectionUI::DisplaySkillInfo(int8_t skillIndex) {
  // Asking for the skill already on show closes the card, so one button both opens and closes it.
  if (skillIndex == m_activeSkillInfo) {
    HideSkillInfo();
    return;
  }
  const HeroStatsPtr hero = CurrentHero();
  if (!hero) return;
  m_activeSkillInfo = skillIndex;
  const int level = SavedSkillLevel(*hero, skillIndex);
  // Only the two texts depend on the hero's strings; the level and the bar below are filled in
  // either way.
  if (hero->heroStrings && skillIndex < static_cast<int>(hero->heroStrings->SkillsDescriptions.size())) {
    const SkillStrings& skill = hero->heroStrings->SkillsDescriptions[skillIndex];
    SetLabel(SkillName, skill.SkillName.str());
    SetLabel(SkillDescription, skill.SkillDescription.str());
  }
  SetLabel(SkillLevel, Strings::MENU_LEVEL.str() + SelectionText::Number(level));
  if (m_skillCardBar) m_skillCardBar->SetValue(static_cast<float>(level) / static_cast<float>(SkillMaxLevel(skillIndex)));
  if (m_skillCard) m_skillCard->SetActive(true);
}

void NGCharacterSelectionUI::HideSkillInfo() {
  // -1 matches no skill slot, so the next request for the same skill opens the card again instead
  // of being taken as a second press.
  m_activeSkillInfo = -1;
  if (m_skillCard) m_skillCard->SetActive(false);
}

// Uses the same StatValues and StatGains as the card, so both show the same numbers. A line holds
// the value, then two spaces and the gain if there is one, such as "3  +1".
void NGCharacterSelectionUI::StatsInfo() {
  Vantiry::UIPopup* popup = Vantiry::UIPopup::instance();
  const HeroStatsPtr hero = CurrentHero();
  if (!popup || !hero) return;
  const std::array<std::string, 5> values = StatValues(*hero), gains = StatGains(*hero);
  std::vector<std::string> lines;
  for (size_t i = 0; i < values.size(); ++i) lines.push_back(values[i] + (gains[i].empty() ? "" : "  " + gains[i]));
  popup->StatsDetails(lines);
}

void NGCharacterSelectionUI::HeroSkins() {
  // An empty slot holds -1 and has no skins to show, so the panel stays closed; the banner is
  // updated in both cases.
  if (m_skinUI && selectedHeroAutoID_[curSelectHero_] >= 0)
    m_skinUI->Display(true, static_cast<uint8_t>(selectedHeroAutoID_[curSelectHero_]));
  UpdateBanner();
}
