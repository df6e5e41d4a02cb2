/*
 * Fills and drives the hero page of the pause screen, which is opened and closed by moving its
 * transform while the object stays active. Opening it stops the game time, hides the HUD and
 * redraws the icons, stats and skill panel from the live units; closing it undoes this through
 * Options when the match is paused there. The selected hero and skill indices are the shared
 * state: the button handlers change them first, then call the refresh methods, which look the unit
 * up again through hero(). Missing widgets, units or records are skipped, so a partly filled page
 * still works.
 */
#include "menus/PauseCharacterStats.h"

#include <algorithm>
#include <charconv>

#include "config/Constants.h"
#include "config/HeroStats.h"
#include "config/MapInfoLoader.h"
#include "control/InputController.h"
#include "flow/SceneInitializer.h"
#include "flow/TimeManager.h"
#include "localization/Strings.h"
#include "localization/StringsRecords.h"
#include "menus/Options.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UIScreenPlacement.h"
#include "platform/ui/UITexture.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/SkillController.h"

namespace {

void SetLabel(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetBar(const Engine::Ref<Engine::UIProgressBar>& bar, float value) {
  if (bar) bar->SetValue(value);
}

void ShowWidget(const Engine::Ref<Engine::UIWidget>& widget, bool shown) {
  if (widget) widget->SetEnabled(shown);
}

// Gives null both for an index past the end and for an empty reference, so callers can walk
// parallel widget lists of different lengths with one check.
template <typename T>
const Engine::Ref<T>* At(const std::vector<Engine::Ref<T>>& list, size_t index) {
  return index < list.size() && list[index] ? &list[index] : nullptr;
}

void HideBanner() {
  if (SceneInitializer* scene = SceneInitializer::instance()) scene->HideMessage(true);
}

}  // namespace

// Registers the widget references under their member names. The selection indices and the link to
// Options are not among them: the indices start at 0 and Start looks Options up.
void PauseCharacterStats::Reflect(Engine::Reflector& r) {
  r.Field("heroName", heroName);
  r.Field("heroDescription", heroDescription);
  r.Field("heroLevelCurrent", heroLevelCurrent);
  r.Field("nextLevel", nextLevel);
  r.Field("btnStatsText", btnStatsText);
  r.Field("btnCharacterText", btnCharacterText);
  r.Field("skillCurrentLevelText", skillCurrentLevelText);
  r.Field("skillNextLevelText", skillNextLevelText);
  r.Field("useSkillPointsText", useSkillPointsText);
  r.Field("heroIcons", heroIcons);
  r.Field("skillIcons", skillIcons);
  r.Field("heroBorders", heroBorders);
  r.Field("skillBorders", skillBorders);
  r.Field("heroSelectionMark", heroSelectionMark);
  r.Field("skillSelectionMark", skillSelectionMark);
  r.Field("heroLevelCurrentHealth", heroLevelCurrentHealth);
  r.Field("heroLevelCurrentDamage", heroLevelCurrentDamage);
  r.Field("heroLevelCurrentArmor", heroLevelCurrentArmor);
  r.Field("heroLevelCurrentMovement", heroLevelCurrentMovement);
  r.Field("heroLevelCurrentRange", heroLevelCurrentRange);
  r.Field("heroLevelCurrentArmorBar", heroLevelCurrentArmorBar);
  r.Field("heroLevelCurrentDamageBar", heroLevelCurrentDamageBar);
  r.Field("heroLevelCurrentHealthBar", heroLevelCurrentHealthBar);
  r.Field("heroLevelCurrentMovementBar", heroLevelCurrentMovementBar);
  r.Field("heroLevelCurrentRangeBar", heroLevelCurrentRangeBar);
  r.Field("heroLevelNextHealth", heroLevelNextHealth);
  r.Field("heroLevelNextDamage", heroLevelNextDamage);
  r.Field("heroLevelNextArmor", heroLevelNextArmor);
  r.Field("heroLevelNextMovement", heroLevelNextMovement);
  r.Field("heroLevelNextRange", heroLevelNextRange);
  r.Field("heroNextLevelArrows", heroNextLevelArrows);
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

// to_chars without a precision writes the shortest text that reads back as the same float,
// whatever the locale: 2.5 gives "2.5" and 100 gives "100". It adds no terminator, so the string
// is built up to result.ptr.
std::string PauseCharacterStats::ShortFloat(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void PauseCharacterStats::Start() {
  const size_t enemies = MapInfoLoader::enemyHeroes ? MapInfoLoader::enemyHeroes->size() : 0;
  // Slot 0 is left as it is. The other two frames need multi-hero play and an enemy list longer
  // than the slot number: two enemies show slot 1 only, three show both.
  for (size_t slot = 1; slot < 3 && slot < heroBorders.size(); ++slot) {
    if (heroBorders[slot]) heroBorders[slot]->gameObject()->SetActive(Constants::USE_MULTI_HEROES && enemies > slot);
  }
  // Options is found by the object name "Pause". If the lookup fails the reference stays empty,
  // which is why the other methods test it before use.
  if (Engine::GameObject* pause = Engine::GameObject::Find("Pause")) options = pause->GetComponent<Options>();
  SetLabel(nextLevel, Strings::MULTIPLAYER_NEXT_LEVEL.str());
  SetLabel(btnStatsText, Strings::PAUSE_STATS.str());
  SetLabel(btnCharacterText, "[" + Strings::PAUSE_CHARACTERS.str() + "]");
  SetLabel(skillCurrentLevelText, Strings::PAUSE_CURRENT_LEVEL.str());
  SetLabel(skillNextLevelText, Strings::PAUSE_NEXT_LEVEL.str());
  SetLabel(useSkillPointsText, Strings::PAUSE_USE_SKILL_POINT.str());
  transform()->SetLocalPosition(kHidden);
}

AttributesController* PauseCharacterStats::hero() const {
  const InputController* input = InputController::instance();
  // The negative test has to come before the cast, since -1 as size_t would be a huge number.
  // Callers must handle null, also for a slot in range whose reference is empty.
  if (!input || selectedHero < 0 || static_cast<size_t>(selectedHero) >= input->myHeroes.size()) return nullptr;
  return input->myHeroes[selectedHero].get();
}

// A slot without a frame counts as shown, so its icon is still filled; only a frame switched off,
// as Start does for unused slots, holds the icon back.
bool PauseCharacterStats::FrameShown(int slot) const {
  return static_cast<size_t>(slot) >= heroBorders.size() || !heroBorders[slot] ||
         heroBorders[slot]->gameObject()->activeSelf();
}

void PauseCharacterStats::ShowCharacterStats() {
  transform()->SetLocalPosition(kShown);
  HideBanner();
  TimeManager::Pause();
  if (options) options->HideHUD();
  RefreshHeroIcons();
  // Both marks go on what the page shows: the skill kept from the last pause included.
  PlaceMark(heroSelectionMark, heroBorders, selectedHero);
  PlaceMark(skillSelectionMark, skillBorders, std::clamp(selectedSkill, 0, 3));
  RefreshCharacterStatus();
  RefreshSkillIcons();
  RefreshSkillPanel();
}

void PauseCharacterStats::HideCharacterStats() {
  if (options) options->ShowHUD();
  transform()->SetLocalPosition(kHidden);
  // Options::Resume also restarts the time, clears the paused flag and gives the back key its
  // pause action again. When Options is absent or not paused, only the time that
  // ShowCharacterStats stopped has to be restarted.
  if (options && options->paused) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->LoopSounds(true);
    options->Resume();
  } else {
    TimeManager::Resume();
  }
}

// Swaps this page for the statistics page of Options. Time is not resumed and the HUD is not
// restored, because the pause goes on.
void PauseCharacterStats::ShowGameStats() {
  transform()->SetLocalPosition(kHidden);
  if (options) options->ShowGameStats();
}

void PauseCharacterStats::PlaceMark(const Engine::Ref<Engine::UIScreenPlacement>& mark,
                                    const std::vector<Engine::Ref<Engine::Transform>>& borders, int index) {
  // A negative index turns into a huge size_t here, which At rejects like any other index past the
  // end; the mark then stays where it was.
  const auto* border = At(borders, static_cast<size_t>(index));
  if (!mark || !border) return;
  mark->relativeObject = (*border)->gameObject();
  mark->PositionOnScreen();
}

// The icon material holds every icon of a hero; the rectangle is in its pixels.
void PauseCharacterStats::ShowIcon(const Engine::Ref<Engine::UITexture>& icon, const std::string& material,
                                   Engine::Rect pixels) {
  if (!icon) return;
  // A hero without an icon material shows no icon rather than a blank square.
  icon->SetEnabled(!material.empty());
  if (material.empty()) return;
  // The texture must be set before ShowPixels, which divides by the size of the texture the icon
  // holds at that moment.
  icon->SetTexturePath(material);
  ShowPixels(icon, pixels);
}

void PauseCharacterStats::ShowPixels(const Engine::Ref<Engine::UITexture>& icon, Engine::Rect pixels) {
  const Engine::Texture* texture = icon ? icon->mainTexture() : nullptr;
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return;
  const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  // Turns pixels into fractions of the texture: in a 512 pixel wide one, x 128 and width 64 become
  // 0.25 and 0.125. The size check above keeps the divisions from meeting a zero.
  icon->uvRect = {pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h};
}

void PauseCharacterStats::RefreshHeroIcons() {
  const InputController* input = InputController::instance();
  if (!input) return;
  // The index ties a hero to its icon, so the loop ends with the shorter list and a skipped hero
  // doesn't shift those after it.
  for (size_t i = 0; i < input->myHeroes.size() && i < heroIcons.size(); ++i) {
    const AttributesController* unit = input->myHeroes[i].get();
    if (!unit || !unit->heroStats || !FrameShown(static_cast<int>(i))) continue;
    ShowIcon(heroIcons[i], unit->heroStats->heroIconsMaterial, Constants::UV_HERO_ICON);
  }
}

// The skill icons are cut from the selected hero's own icon material, so they must be redrawn
// whenever the hero changes, but not when only the skill does.
void PauseCharacterStats::RefreshSkillIcons() {
  const AttributesController* unit = hero();
  if (!unit || !unit->heroStats) return;
  for (size_t i = 0; i < skillIcons.size() && i < Constants::UV_SKILL_ICONS.size(); ++i)
    ShowIcon(skillIcons[i], unit->heroStats->heroIconsMaterial, Constants::UV_SKILL_ICONS[i]);
}

void PauseCharacterStats::RefreshCharacterStatus() {
  const AttributesController* unit = hero();
  if (!unit) return;
  const HeroStats* stats = unit->heroStats.get();
  // The hero record's display name comes first; a unit without a record falls back on its own name
  // and gets an empty description.
  SetLabel(heroName, stats ? stats->displayName : unit->sName);
  SetLabel(heroDescription, stats && stats->heroStrings ? stats->heroStrings->Description.str() : "");
  SetLabel(heroLevelCurrent, Strings::MENU_LEVEL.str() + std::to_string(unit->levelCurrent));
  SetLabel(heroLevelCurrentArmor, ShortFloat(unit->armor));
  SetLabel(heroLevelCurrentDamage, ShortFloat(unit->damage));
  SetLabel(heroLevelCurrentMovement, ShortFloat(unit->movement));
  SetLabel(heroLevelCurrentRange, ShortFloat(unit->attackRange));
  SetLabel(heroLevelCurrentHealth, std::to_string(unit->hpMax));
  // The bar helpers map a stat's range to 0..1 without clamping: movement 75 gives 0 and 160 gives
  // 1, and a health of 290 gives (290 - 70) / 440 = 0.5.
  SetBar(heroLevelCurrentMovementBar, MovementBar(unit->movement));
  SetBar(heroLevelCurrentArmorBar, ArmorBar(unit->armor));
  SetBar(heroLevelCurrentHealthBar, HealthBar(unit->hpMax));
  SetBar(heroLevelCurrentDamageBar, DamageBar(unit->damage));
  SetBar(heroLevelCurrentRangeBar, RangeBar(unit->attackRange));
  // At level 39 the next values and arrows still show; from level 40 on the arrows are hidden and
  // the labels emptied, so no text of a previously selected hero remains.
  const bool below = unit->levelCurrent < kLevelCap;
  for (const auto& arrow : heroNextLevelArrows) ShowWidget(arrow, below);
  SetLabel(heroLevelNextArmor, below ? ShortFloat(unit->armor + unit->armorIncreasePerLevel) : "");
  SetLabel(heroLevelNextDamage, below ? ShortFloat(unit->damage + unit->damageIncreasePerLevel) : "");
  SetLabel(heroLevelNextHealth, below ? std::to_string(unit->hpMax + unit->hpMaxIncreasePerLevel) : "");
  SetLabel(heroLevelNextMovement, below ? ShortFloat(unit->movement + unit->movementIncreasePerLevel) : "");
  // The unit has no growth per level for its range; the hero record's growth stands in.
  const float rangeGrowth = unit->heroStats ? unit->heroStats->attackRangeIncreasePerLevel : 0.0f;
  SetLabel(heroLevelNextRange, below ? ShortFloat(unit->attackRange + rangeGrowth) : "");
}

PauseCharacterStats::StatTexts PauseCharacterStats::SkillStatTexts(const SkillStatsStrings& line, int level, int maxLevel) {
  const size_t values = line.SkillStatValues ? line.SkillStatValues->size() : 0;
  const auto value = [&](int index) {
    return index >= 0 && static_cast<size_t>(index) < values ? (*line.SkillStatValues)[index].str() : std::string();
  };
  // Values are stored from level 1 on, so level n reads index n - 1 and the next level reads index
  // n. At level 2 of 4 that is indices 1 and 2; at level 4 next stays unset. A missing entry gives
  // an empty text, but next is then still set.
  StatTexts texts{level >= 1 ? value(level - 1) : std::string(), std::nullopt};
  if (level < maxLevel) texts.next = value(level);
  return texts;
}

void PauseCharacterStats::RefreshSkillPanel() {
  const AttributesController* unit = hero();
  if (!unit) return;
  const SkillController* skills = unit->GetComponent<SkillController>();
  const int s = std::clamp(selectedSkill, 0, 3);
  // A unit without a SkillController counts as level 0 of 0, which leaves the current and next
  // values blank and the bar empty.
  const int level = skills ? skills->skillLevels[s] : 0;
  const int maxLevel = skills ? skills->maxSkillLevels[s] : 0;
  const HeroStrings* texts = unit->heroStats ? unit->heroStats->heroStrings.get() : nullptr;
  const SkillStrings* skill =
      texts && static_cast<size_t>(s) < texts->SkillsDescriptions.size() ? &texts->SkillsDescriptions[s] : nullptr;
  SetLabel(skillName, skill ? skill->SkillName.str() : "");
  SetLabel(skillDescription, skill ? skill->SkillDescription.str() : "");
  // Every row is cleared first, because the newly chosen skill may have fewer stat lines than the
  // one shown before and the surplus rows would keep its texts and arrows.
  for (size_t row = 0; row < skillAttributesNames.size(); ++row) {
    SetLabel(skillAttributesNames[row], "");
    if (const auto* current = At(skillLevelCurrentAttributes, row)) SetLabel(*current, "");
    if (const auto* next = At(skillLevelNextAttributes, row)) SetLabel(*next, "");
    if (const auto* arrow = At(skillNextLevelArrows, row)) ShowWidget(*arrow, false);
  }
  const size_t lines = skill && skill->SkillStats ? skill->SkillStats->size() : 0;
  for (size_t i = 0; i < lines && i < skillAttributesNames.size(); ++i) {
    const SkillStatsStrings& line = (*skill->SkillStats)[i];
    SetLabel(skillAttributesNames[i], line.SkillStatName.str());
    const StatTexts texts = SkillStatTexts(line, level, maxLevel);
    if (const auto* current = At(skillLevelCurrentAttributes, i)) SetLabel(*current, texts.current);
    // The arrow appears together with a next value, so a skill at its highest level shows its
    // current values alone.
    if (texts.next) {
      if (const auto* next = At(skillLevelNextAttributes, i)) SetLabel(*next, *texts.next);
      if (const auto* arrow = At(skillNextLevelArrows, i)) ShowWidget(*arrow, true);
    }
  }
  // Raising takes a free skill point and a high enough hero level: the skill at index 3 needs hero
  // level 10 to leave level 1, while the others need level 5 to leave level 2.
  const bool canRaise = unit->skillPoints >= 1 && unit->levelCurrent >= LevelForNextStep(s, level);
  if (skillLevelUp) skillLevelUp->SetActive(canRaise);
  if (skillUseSkillPoints) skillUseSkillPoints->gameObject()->SetActive(canRaise);
  if (skillPointsLeft) {
    skillPointsLeft->gameObject()->SetActive(canRaise);
    if (canRaise)
      skillPointsLeft->SetText(Engine::CaseMapping::Upper(Strings::EVENT_FEEDBACK_INCREASE_SKILL_LEVEL.str()) + ": " +
                               std::to_string(unit->skillPoints));
  }
  // The casts keep the division from being done in integers, where 2 of 4 would give 0 instead of
  // 0.5; a maximum of 0 shows an empty bar rather than dividing by it.
  SetBar(skillLevelBar, maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 0.0f);
  SetLabel(skillLevelText, Strings::MENU_LEVEL.str() + std::to_string(level));
}

void PauseCharacterStats::IncreaseSkillLevel() {
  AttributesController* unit = hero();
  if (!unit) return;
  // The raise itself is left to the unit's components, which are reached by method name and get
  // the index counted from 0. The panel is refreshed afterwards to read the new level and
  // remaining points.
  unit->gameObject()->SendMessage("IncreaseSkillLevel", selectedSkill, Engine::SendMessageOptions::DontRequireReceiver);
  RefreshSkillPanel();
  // Hides the HUD and the banner once more, so that they stay off the page even if the raise
  // brought them up.
  if (options) options->HideHUD();
  HideBanner();
}

void PauseCharacterStats::SelectHero(int slot) {
  // Has to be set before the refreshes, which all reach the unit through hero(). The selected
  // skill is kept, so the panel shows the same skill slot of the new hero.
  selectedHero = slot;
  PlaceMark(heroSelectionMark, heroBorders, slot);
  RefreshCharacterStatus();
  RefreshSkillPanel();
  RefreshSkillIcons();
}

void PauseCharacterStats::SelectSkill(int skill) {
  // The buttons count skills from 1 and the lists from 0: SelectSkill4 stores 3. The clamp keeps
  // the index within the four skills, so 0 also ends up as the first one.
  selectedSkill = std::clamp(skill - 1, 0, 3);
  PlaceMark(skillSelectionMark, skillBorders, selectedSkill);
  RefreshSkillPanel();
}
