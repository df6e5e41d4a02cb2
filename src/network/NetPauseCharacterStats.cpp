/*
 * Fills and moves the pause panel that shows the local player's hero and skills during a networked
 * match. Opening it moves the panel into view, hides the HUD and runs the refresh methods, which
 * read the hero afresh through Hero() and write into whichever labels, bars and icons the scene
 * has assigned. Selecting a skill stores an index and refreshes again. The isOpened flag gates the
 * two large refreshes, and the formulas for bars and texts come from PauseCharacterStats, shared
 * with the single-player panel.
 */
#include "network/NetPauseCharacterStats.h"

#include <algorithm>

#include "config/Constants.h"
#include "config/HeroStats.h"
#include "flow/LoadingManager.h"
#include "localization/Strings.h"
#include "menus/ConfirmationAction.h"
#include "menus/Options.h"
#include "menus/PauseCharacterStats.h"
#include "menus/PopUpManager.h"
#include "network/GameClient.h"
#include "network/NetAttributesController.h"
#include "network/NetInputController.h"
#include "network/NetSceneInitializer.h"
#include "network/NetSkillController.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UIScreenPlacement.h"
#include "platform/ui/UITexture.h"

namespace {

constexpr const char* kLogContext = "NetPauseCharacterStats";
// The panel is hidden by moving it 2000 units down, not by deactivating it, so its object stays
// active and can still be called.
const Engine::Vector3 kShown{0, 0, 22}, kHidden{0, -2000, 22};

// Write, Fill and Show skip an unassigned reference, so a scene may leave out any label, bar or
// renderer without a check at each call.
void Write(const Engine::Ref<Engine::SpriteText>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void Fill(const Engine::Ref<Engine::UIProgressBar>& bar, float value) {
  if (bar) bar->SetValue(value);
}

void Show(const Engine::Ref<Engine::RenderComponent>& renderer, bool shown) {
  if (renderer) renderer->SetEnabled(shown);
}

// Returns null past the end, because the lists are filled separately in the scene and may differ
// in length. The result points into the list, so it must not be kept once the list changes; the
// reference it points to may itself be empty.
template <typename T>
const Engine::Ref<T>* At(const std::vector<Engine::Ref<T>>& list, size_t index) {
  return index < list.size() ? &list[index] : nullptr;
}

std::string Number(float value) { return PauseCharacterStats::ShortFloat(value); }

}  // namespace

void NetPauseCharacterStats::Reflect(Engine::Reflector& r) {
  r.Field("heroName", heroName);
  r.Field("heroLevelCurrent", heroLevelCurrent);
  r.Field("btnQuitText", btnQuitText);
  r.Field("heroIcons", heroIcons);
  r.Field("heroBorders", heroBorders);
  r.Field("heroSelectionMark", heroSelectionMark);
  r.Field("heroLevelCurrentArmor", heroLevelCurrentArmor);
  r.Field("heroLevelCurrentDamage", heroLevelCurrentDamage);
  r.Field("heroLevelCurrentHealth", heroLevelCurrentHealth);
  r.Field("heroLevelCurrentMovement", heroLevelCurrentMovement);
  r.Field("heroLevelCurrentRange", heroLevelCurrentRange);
  r.Field("heroLevelCurrentArmorBar", heroLevelCurrentArmorBar);
  r.Field("heroLevelCurrentDamageBar", heroLevelCurrentDamageBar);
  r.Field("heroLevelCurrentHealthBar", heroLevelCurrentHealthBar);
  r.Field("heroLevelCurrentMovementBar", heroLevelCurrentMovementBar);
  r.Field("heroLevelCurrentRangeBar", heroLevelCurrentRangeBar);
  r.Field("heroLevelNextArmor", heroLevelNextArmor);
  r.Field("heroLevelNextDamage", heroLevelNextDamage);
  r.Field("heroLevelNextHealth", heroLevelNextHealth);
  r.Field("heroLevelNextMovement", heroLevelNextMovement);
  r.Field("heroLevelNextRange", heroLevelNextRange);
  r.Field("heroNextLevelArrows", heroNextLevelArrows);
  r.Field("skillBorders", skillBorders);
  r.Field("skillSelectionMark", skillSelectionMark);
  r.Field("skillIcons", skillIcons);
  r.Field("skillName", skillName);
  r.Field("skillDescription", skillDescription);
  r.Field("skillAttributesNames", skillAttributesNames);
  r.Field("skillLevelCurrentAttributes", skillLevelCurrentAttributes);
  r.Field("skillLevelNextAttributes", skillLevelNextAttributes);
  r.Field("skillNextLevelArrows", skillNextLevelArrows);
  r.Field("skillLevelBar", skillLevelBar);
  r.Field("skillLevelText", skillLevelText);
  r.Field("skillLevelUp", skillLevelUp);
  r.Field("skillUseSkillPoints", skillUseSkillPoints);
  r.Field("skillPointsLeft", skillPointsLeft);
}

void NetPauseCharacterStats::Awake() {
  // A second panel destroys its own object and leaves the first one registered.
  if (instance) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  instance = this;
}

void NetPauseCharacterStats::OnDestroy() {
  // The comparison matters for such a duplicate: without it, its destruction would clear the
  // pointer to the panel still in use.
  if (instance.get() == this) instance = nullptr;
}

void NetPauseCharacterStats::Start() {
  if (Engine::GameObject* pause = Engine::GameObject::Find("Pause")) options = pause->GetComponent<Options>();
  Write(btnQuitText, Strings::MENU_MENU.str());
}

// Looks the hero up on each call instead of storing it, so the panel follows whatever the input
// controller currently holds. The result is null without a controller or while it has no hero, and
// callers must test it.
NetAttributesController* NetPauseCharacterStats::Hero() {
  const NetInputController* input = NetInputController::instance.get();
  return input ? input->heroInfo.get() : nullptr;
}

void NetPauseCharacterStats::ClearFeedbackMessage() const {
  if (NetSceneInitializer* scene = NetSceneInitializer::instance.get()) scene->HideMessage(true);
}

void NetPauseCharacterStats::ShowCharacterStats() {
  transform()->SetPosition(kShown);
  ClearFeedbackMessage();
  if (options) options->HideHUD();
  // Has to be set before the refreshes below: RefreshCharacterStatus and RefreshSkillPanel return
  // at once while it is false, and the panel would open with old values.
  isOpened = true;
  RefreshHeroIcons();
  RefreshCharacterStatus();
  RefreshSkillIcons();
  RefreshSkillPanel();
}

void NetPauseCharacterStats::HideCharacterStats() {
  if (options) options->ShowHUD_Network();
  transform()->SetPosition(kHidden);
  isOpened = false;
}

void NetPauseCharacterStats::ShowGameStats() {
  transform()->SetPosition(kHidden);
  if (options) options->ShowGameStats();
}

void NetPauseCharacterStats::RefreshHeroIcons() {
  const NetAttributesController* hero = Hero();
  if (hero && hero->heroStats) PauseCharacterStats::ShowIcon(heroIcons, hero->heroStats->heroIconsMaterial, Constants::UV_HERO_ICON);
}

void NetPauseCharacterStats::RefreshSkillIcons() {
  const NetAttributesController* hero = Hero();
  if (!hero || !hero->heroStats) return;
  // The loop stops at the shorter of the two lists, so extra icon slots keep their look and extra
  // texture areas are ignored.
  for (size_t i = 0; i < skillIcons.size() && i < Constants::UV_SKILL_ICONS.size(); ++i) {
    PauseCharacterStats::ShowIcon(skillIcons[i], hero->heroStats->heroIconsMaterial, Constants::UV_SKILL_ICONS[i]);
  }
}

// The next range is one level's increase more, as the single-player panel shows it.
void NetPauseCharacterStats::RefreshCharacterStatus() {
  if (!isOpened) return;
  const NetAttributesController* hero = Hero();
  if (!hero) {
    Engine::Debug::LogWarning("no local hero: the hero panel shows nothing", kLogContext);
    return;
  }
  Write(heroName, hero->sName);
  Write(heroLevelCurrent, "Level " + std::to_string(hero->levelCurrent));
  Write(heroLevelCurrentArmor, Number(hero->armor));
  Write(heroLevelCurrentDamage, Number(hero->damage));
  Write(heroLevelCurrentHealth, std::to_string(hero->hpMax));
  Write(heroLevelCurrentMovement, Number(hero->movement));
  Write(heroLevelCurrentRange, Number(hero->attackRange));
  Fill(heroLevelCurrentMovementBar, PauseCharacterStats::MovementBar(hero->movement));
  Fill(heroLevelCurrentArmorBar, PauseCharacterStats::ArmorBar(hero->armor));
  Fill(heroLevelCurrentHealthBar, PauseCharacterStats::HealthBar(hero->hpMax));
  Fill(heroLevelCurrentDamageBar, PauseCharacterStats::DamageBar(hero->damage));
  Fill(heroLevelCurrentRangeBar, PauseCharacterStats::RangeBar(hero->attackRange));
  // At the level cap there is no next level: the arrows are hidden and the next column is written
  // empty, which also removes values left from the level before. Below it, armor 10 with an
  // increase of 2 shows 12.
  const bool next = hero->levelCurrent < kLevelCap;
  for (const auto& arrow : heroNextLevelArrows) Show(arrow, next);
  Write(heroLevelNextArmor, next ? Number(hero->armor + hero->armorIncreasePerLevel) : "");
  Write(heroLevelNextDamage, next ? Number(hero->damage + hero->damageIncreasePerLevel) : "");
  Write(heroLevelNextHealth, next ? std::to_string(hero->hpMax + hero->hpMaxIncreasePerLevel) : "");
  Write(heroLevelNextMovement, next ? Number(hero->movement + hero->movementIncreasePerLevel) : "");
  Write(heroLevelNextRange, next ? Number(hero->attackRange + hero->attackIncreasePerLevel) : "");
}

// Next values show while the skill is below its slot's maximum, so the last level's values show.
void NetPauseCharacterStats::RefreshSkillPanel() {
  if (!isOpened) return;
  const NetAttributesController* hero = Hero();
  const NetSkillController* slots = hero ? hero->skillController.get() : nullptr;
  if (!slots) {
    Engine::Debug::LogWarning("no local hero: the skill panel shows nothing", kLogContext);
    return;
  }
  // Keeps the index inside the skill arrays, since SelectSkill stores its argument minus one
  // without checking the upper end.
  const int s = std::clamp(selectedSkill, 0, NetSkillController::kSkills - 1);
  const int level = slots->skillLevels[s];
  const int maxLevel = slots->maxSkillLevels[s];
  const HeroStrings* texts = hero->heroStats ? hero->heroStats->heroStrings.get() : nullptr;
  // Stays null when the hero has no texts or fewer descriptions than skills; name and description
  // are then blank and no attribute lines follow.
  const SkillStrings* skill =
      texts && static_cast<size_t>(s) < texts->SkillsDescriptions.size() ? &texts->SkillsDescriptions[s] : nullptr;
  Write(skillName, skill ? skill->SkillName.str() : "");
  Write(skillDescription, skill ? skill->SkillDescription.str() : "");
  // Every row is blanked first because skills differ in their number of lines. Going from a skill
  // with four lines to one with two would otherwise leave the last two rows showing the old skill.
  for (size_t row = 0; row < skillAttributesNames.size(); ++row) {
    Write(skillAttributesNames[row], "");
    if (const auto* current = At(skillLevelCurrentAttributes, row)) Write(*current, "");
    if (const auto* nextValue = At(skillLevelNextAttributes, row)) Write(*nextValue, "");
    if (const auto* arrow = At(skillNextLevelArrows, row)) Show(*arrow, false);
  }
  const size_t lines = skill && skill->SkillStats ? skill->SkillStats->size() : 0;
  for (size_t i = 0; i < lines && i < skillAttributesNames.size(); ++i) {
    const SkillStatsStrings& line = (*skill->SkillStats)[i];
    Write(skillAttributesNames[i], line.SkillStatName.str());
    // This inner texts hides the hero's strings of the same name for the rest of the loop body.
    // When it carries no next value, the next column and arrow stay as the blanking pass left
    // them, empty and hidden.
    const PauseCharacterStats::StatTexts texts = PauseCharacterStats::SkillStatTexts(line, level, maxLevel);
    if (const auto* current = At(skillLevelCurrentAttributes, i)) Write(*current, texts.current);
    if (texts.next) {
      if (const auto* nextValue = At(skillLevelNextAttributes, i)) Write(*nextValue, *texts.next);
      if (const auto* arrow = At(skillNextLevelArrows, i)) Show(*arrow, true);
    }
  }
  // Raising needs both a free point and a hero level that has reached the one LevelForNextStep
  // gives for this slot and skill level. The same answer switches the button, the hint and the
  // points label, so they appear and vanish together.
  const bool canRaise = hero->skillPoints >= 1 && hero->levelCurrent >= PauseCharacterStats::LevelForNextStep(s, level);
  if (skillLevelUp) skillLevelUp->SetActive(canRaise);
  if (skillUseSkillPoints) skillUseSkillPoints->gameObject()->SetActive(canRaise);
  if (skillPointsLeft) {
    skillPointsLeft->gameObject()->SetActive(canRaise);
    if (canRaise) skillPointsLeft->SetText("SKILL POINTS LEFT: " + std::to_string(hero->skillPoints));
  }
  // Level 2 of 4 fills the bar to 0.5; the test avoids dividing by a maximum of zero and shows an
  // empty bar instead.
  Fill(skillLevelBar, maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 0.0f);
  Write(skillLevelText, "Level " + std::to_string(level));
}

void NetPauseCharacterStats::SelectHero(int hero) {
  selectedHero = hero;
  RefreshCharacterStatus();
  RefreshSkillPanel();
  RefreshSkillIcons();
}

// Takes a number counted from one: skill 3 becomes index 2 and moves the mark to the height of
// skillBorders[2], keeping its own x and z.
void NetPauseCharacterStats::SelectSkill(int skill) {
  selectedSkill = skill - 1;
  // The lower bound is applied before the cast, since -1 turned into size_t would be a huge index
  // and the mark would not move.
  const auto* border = At(skillBorders, static_cast<size_t>(std::max(selectedSkill, 0)));
  if (skillSelectionMark && border && *border) {
    Engine::Vector3 at = skillSelectionMark->position();
    at.y = (*border)->position().y;
    skillSelectionMark->SetPosition(at);
  }
  RefreshSkillPanel();
}

void NetPauseCharacterStats::IncreaseSkillLevel() {
  RefreshSkillPanel();
  if (options) options->HideHUD();
  ClearFeedbackMessage();
}

void NetPauseCharacterStats::QuitMatch() {
  if (!PopUpManager::hasInstance()) {
    Engine::Debug::LogWarning("no popup manager: no confirmation to leave the match", kLogContext);
    return;
  }
  // The method is passed as text together with this object, so "ConfirmQuit" must match the name
  // under which the method is registered.
  PopUpManager::instance()->ShowConfirmation(
      ConfirmationAction(gameObject(), "ConfirmQuit", "", Strings::BACK_TO_MENU.str()));
}

void NetPauseCharacterStats::ConfirmQuit() {
  // Raised before the menu scene is requested, so the flag is already set when loading begins.
  GameClient::isQuitingMatch = true;
  LoadingManager::Ensure().SetLoadingLevel(GameClient::kMenuScene, false, false, true, false);
}
