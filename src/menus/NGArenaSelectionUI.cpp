/*
 * Runs a stage panel with two faces, chosen by m_isArena: a scrolling row of arena cards, or the
 * campaign stage with its enemies. Awake builds the cards, or a progress panel while the first
 * matches are unfinished, and Start hides the panel until Display opens it. On the campaign side
 * m_campainingCurMap holds the stage in view; SelectCampainingMap sets it, redraws through
 * UpdateCampainingUI and then tells the listeners. The first opening may go on to NewStageReveal,
 * which moves from the last seen stage to the newest one.
 */
#include "menus/NGArenaSelectionUI.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "config/Constants.h"
#include "config/HeroSelectionTemplate.h"
#include "config/MapInfoLoader.h"
#include "config/MapInformation.h"
#include "core/DebugU.h"
#include "core/UIPopup.h"
#include "economy/ChestUI.h"
#include "config/LiveProfile.h"
#include "localization/Strings.h"
#include "menus/MenuText.h"
#include "menus/NGArenaCard.h"
#include "menus/NGMapBased.h"
#include "menus/NGMenuTabItem.h"
#include "menus/NGSetupMatch.h"
#include "menus/SetUpMatch.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITweener.h"
#include "selection/HeroModelAltar.h"
#include "units/AudioManager.h"

namespace {

using Objective = MapInfoLoader::PrimaryObjective;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Falls back to Neutral for a role absent from the name table; Setup lowers the result to get the
// sprite name.
std::string RoleName(CharacterSynergy role) {
  for (const auto& [name, value] : Engine::EnumNames<CharacterSynergy>::values) {
    if (value == role) return std::string(name);
  }
  return "Neutral";
}

// Searches the scene when the singleton is not set yet, so Awake can already ask for it; callers
// still test for null.
SetUpMatch* SetUp() { return SetUpMatch::hasInstance() ? SetUpMatch::instance() : Engine::GameObject::FindObjectOfType<SetUpMatch>(); }

}  // namespace

void NGArenaSelectionUI::EnemyIcon::Reflect(Engine::Reflector& r) {
  r.Field("container", container);
  r.Field("icon", icon);
  r.Field("label", label);
  r.Field("random", random);
  r.Field("role", role);
}

// heroNumber below 0: no hero in this slot.
void NGArenaSelectionUI::EnemyIcon::Setup(int heroNumber, int level, int skin) const {
  if (heroNumber < 0) {
    Show(container, false);
    return;
  }
  Show(container, true);
  Show(random, heroNumber == kRandomHero);
  if (icon) icon->SetModel(static_cast<uint8_t>(heroNumber), static_cast<uint8_t>(skin));
  // A random slot has no hero to look up, so its label shows the level alone and its role icon is
  // hidden.
  const HeroStatsPtr hero = heroNumber == kRandomHero ? nullptr : HeroSelectionTemplate::GetHeroStats(static_cast<uint8_t>(heroNumber));
  if (label) label->SetText(Strings::HUD_LV.str() + MenuText::Number(level) + (hero ? "\n" + hero->displayName : std::string()));
  if (role) {
    role->gameObject()->SetActive(hero != nullptr);
    if (hero) role->SetSpriteName(Lower(RoleName(hero->characterRole)));
  }
}

void NGArenaSelectionUI::Reflect(Engine::Reflector& r) {
  r.Field("m_isArena", m_isArena);
  r.Field("m_arenasContainer", m_arenasContainer);
  r.Field("m_labels", m_labels);
  r.Field("m_grid", m_grid);
  r.Field("m_scroll", m_scroll);
  r.Field("m_prematch", m_prematch);
  r.Field("m_prematchBar", m_prematchBar);
  r.Field("m_levelBasedContainer", m_levelBasedContainer);
  r.Field("m_splashImage", m_splashImage);
  r.Field("m_levelBasedLabels", m_levelBasedLabels);
  r.Field("m_icons", m_icons);
  r.Field("m_tweens", m_tweens);
  r.Field("m_fx", m_fx);
  r.Field("m_blockInput", m_blockInput);
  r.Field("m_clip", m_clip);
  r.Field("m_arrowButtons", m_arrowButtons);
  r.Field("m_campainingTab", m_campainingTab);
  r.Field("m_arenaTab", m_arenaTab);
  r.Field("m_mapBasedContainer", m_mapBasedContainer);
  r.Field("m_levelBasedSplashArea", m_levelBasedSplashArea);
  r.Field("m_bgFade", m_bgFade);
  r.Field("m_DetailsArea", m_DetailsArea);
  r.Field("m_bgDetails", m_bgDetails);
  r.Field("m_arenaCardTemplate", m_arenaCardTemplate);
}

// Arrows start hidden and UpdateCampainingUI shows them by stage. The first goes left, any other
// right.
void NGArenaSelectionUI::Awake() {
  CreateCards();
  for (size_t i = 0; i < m_arrowButtons.size(); ++i) {
    if (!m_arrowButtons[i]) continue;
    m_arrowButtons[i]->gameObject()->SetActive(false);
    if (Constants::SELECTABLE_STAGES) {
      const bool left = i == 0;
      Engine::EventDelegate::Add(m_arrowButtons[i]->onClick, [this, left] { CampainingArrowButton(left); });
    }
  }
}

void NGArenaSelectionUI::Start() { Display(false); }

Engine::UILabel* NGArenaSelectionUI::Label(size_t index) const {
  return index < m_labels.size() ? m_labels[index].get() : nullptr;
}

Engine::UILabel* NGArenaSelectionUI::LevelLabel(size_t index) const {
  return index < m_levelBasedLabels.size() ? m_levelBasedLabels[index].get() : nullptr;
}

void NGArenaSelectionUI::CreateCards() {
  if (Engine::UILabel* title = Label(0); title && title->transform()->parent()) {
    title->transform()->parent()->gameObject()->SetActive(false);
  }
  // The template lies in the grid, where the first card goes: while the first matches are still to
  // play it would stand half under their panel.
  if (m_arenaCardTemplate) m_arenaCardTemplate->SetActive(false);
  // While first matches remain, only the progress panel is filled and no cards are made. If 2 of 5
  // were played, it would show 3 left, 2/5 and a bar at 0.4.
  const int played = LiveProfile().prematchCount();
  if (played < Constants::PREMATCH_AMOUNT) {
    Show(m_prematch, true);
    if (Engine::UILabel* left = Label(1)) {
      left->SetText(MenuText::Number(Constants::PREMATCH_AMOUNT - played) + " " + Strings::MENU_MATCHES_LEFT.str());
    }
    if (Engine::UILabel* count = Label(2)) {
      count->SetText(MenuText::Shaped(std::to_string(played) + "/" + std::to_string(Constants::PREMATCH_AMOUNT)));
    }
    if (m_prematchBar) m_prematchBar->SetValue(static_cast<float>(played) / Constants::PREMATCH_AMOUNT);
    return;
  }
  Show(m_prematch, false);
  if (!m_arenaCardTemplate || !m_grid) return;
  for (const auto& [key, arena] : MapInformation::arenas) {
    if (!arena || arena->id < 0) continue;
    Engine::GameObject* copy = Engine::Object::Instantiate(m_arenaCardTemplate.get(), m_grid->transform());
    copy->SetActive(true);
    // Init also offers the card to SetUpMatch, which is why firstArenaCard is only read after this
    // loop.
    if (NGArenaCard* card = copy->GetComponent<NGArenaCard>()) cards_.push_back(card->Init(*arena));
  }
  m_grid->Reposition();
  if (m_scroll) m_scroll->ResetPosition();
  // Taken after the scroll is reset: this x is the rest position from which SnapToIndex measures.
  if (m_scroll) m_firstScrollElementX = m_scroll->transform()->localPosition().x;
  m_scrollElementWidth = m_grid->cellWidth;
  if (SetUpMatch* setUp = SetUp(); setUp && setUp->firstArenaCard) SnapToIndex(setUp->firstArenaCard->arenaInfo()->id);
}

// Turns a one-based index into a scroll offset that stops at the last full view. With ten cards of
// width 300 and a view of 900, index 4 shifts by 3 cards, 900 units left, while index 10 would
// shift by 9 but is held at 7.
void NGArenaSelectionUI::SnapToIndex(float index) {
  if (!m_scroll || m_scrollElementWidth <= 0) return;
  const float count = static_cast<float>(cards_.size());
  // The inner max keeps the upper bound from going below 0 when all cards fit, as std::clamp needs
  // ordered bounds.
  const float position = std::clamp(index - 1, 0.0f, std::max(0.0f, count - kVisibleWidth / m_scrollElementWidth));
  const Engine::Vector3 current = m_scroll->transform()->localPosition();
  Engine::SpringPanel::Begin(m_scroll->gameObject(), {m_firstScrollElementX - m_scrollElementWidth * position, current.y, current.z},
                             kSpringStrength);
}

void NGArenaSelectionUI::Display(bool visible) {
  SetShown(visible);
  if (!visible) return;
  Show(m_arenasContainer, m_isArena);
  Show(m_levelBasedContainer, !m_isArena);
  if (m_isArena) {
    ShowArenaFace();
  } else {
    ShowCampaignFace();
  }
}

void NGArenaSelectionUI::ShowArenaFace() {
  if (Engine::UILabel* title = Label(0)) title->SetText(Strings::MENU_ARENAS.str());
  if (SetUpMatch* setUp = SetUp(); setUp && setUp->firstArenaCard) setUp->firstArenaCard->SetNew();
  if (m_arenaTab) m_arenaTab->OnTabClick();
}

// The first opening shows the last stage seen, then starts the reveal if the newest open stage is
// a different one. With stage 4 last and 5 newest, the panel opens on 4 and the reveal leads to 5.
// For other match types it returns without drawing.
void NGArenaSelectionUI::ShowCampaignFace() {
  SetUpMatch* setUp = SetUp();
  if (!setUp || setUp->matchType != SetUpMatch::MatchType::Campaining) return;
  // Read before m_firstDisplay is set below, as the reveal further down needs to know that this
  // was the first opening.
  const bool first = !m_firstDisplay;
  if (!m_campainingCurMap && first) {
    m_firstDisplay = true;
    const int last = setUp->lastMap ? setUp->lastMap->id : 1;
    SelectCampainingMap(last);
    if (m_mapBasedContainer) m_mapBasedContainer->SnapMapToIndex(static_cast<int8_t>(last));
  }
  UpdateCampainingUI();
  if (first && !m_newShowed && setUp->firstMap && m_campainingCurMap && m_campainingCurMap->id != setUp->firstMap->id) {
    m_newShowed = true;
    // Both records move on before the reveal plays, so one cut short still counts as seen.
    LiveProfile().SetLastCampainingSeen(setUp->firstMap->id);
    setUp->lastMap = setUp->firstMap;
    StartCoroutine(NewStageReveal());
  }
  if (m_campainingTab) m_campainingTab->OnTabClick();
}

// Ids outside 1 to 127 are refused because the cast to int8_t would turn 128 into -128; an unknown
// stage leaves the selection unchanged. Listeners are told last, when the stage and its display
// are already up to date.
void NGArenaSelectionUI::SelectCampainingMap(int id) {
  if (id < 1 || id > 127) return;
  const MapInformation::StagePtr* stage = MapInformation::campaining.Find(static_cast<int8_t>(id));
  if (!stage || !*stage) return;
  m_campainingCurMap = *stage;
  UpdateCampainingUI();
  if (Constants::USE_SAGA_MAP) Show(m_DetailsArea, true);
  onCampainingSelected.Invoke(static_cast<int8_t>(id));
}

void NGArenaSelectionUI::CampainingArrowButton(bool left) {
  // Stepping past either end changes nothing, since SelectCampainingMap ignores ids it cannot
  // find.
  if (m_campainingCurMap) SelectCampainingMap(m_campainingCurMap->id + (left ? -1 : 1));
}

void NGArenaSelectionUI::CloseDetails() {
  if (Constants::USE_SAGA_MAP) Show(m_DetailsArea, false);
}

// The row is picked by the number of enemies, the column by the slot: two enemies stand at x -210
// and 210. Counts other than 1 to 3 have no layout and leave the slots where they are.
void NGArenaSelectionUI::PlaceEnemySlots(size_t count) {
  static const Engine::Vector3 kLayouts[3][3] = {{{0, -210, -315}, {}, {}},
                                                 {{-210, -210, -315}, {210, -210, -315}, {}},
                                                 {{0, -210, -630}, {-284, -150, -315}, {284, -150, -315}}};
  if (count < 1 || count > 3) return;
  for (size_t i = 0; i < count && i < m_icons.size(); ++i) {
    // The widget camera draws every widget at depth 0, so only x and y of the layout place a slot.
    const Engine::Vector3 at = kLayouts[count - 1][i];
    if (m_icons[i].container) m_icons[i].container->transform()->SetLocalPosition({at.x, at.y, 0});
  }
}

// The tower count follows the stage last set up for a match, as the menus always counted it.
std::string NGArenaSelectionUI::DescriptionLine() const {
  const MapsAttributesController& stage = *m_campainingCurMap;
  const size_t enemies = stage.enemyHeroes ? stage.enemyHeroes->size() : 0;
  const int lanes = stage.lanesCount();
  // Below id 5 a lane counts one tower, from 5 on two: two lanes give 2 towers at id 4 and 4 at id
  // 5.
  const int towers = MapInfoLoader::id < 5 ? lanes : lanes * 2;
  std::string line = std::to_string(enemies) + " vs " + std::to_string(enemies) + "\n" +
                     (lanes == 1 ? "1 lane" : std::to_string(lanes) + " lanes") + " - " + std::to_string(towers) + " towers";
  const Objective objective = stage.primaryObjective;
  if (objective == Objective::timedSource || objective == Objective::survival || objective == Objective::timeAttack) {
    std::string limit = Strings::MENU_MINUTES_LIMIT.str();
    if (const size_t at = limit.find("{0}"); at != std::string::npos) limit.replace(at, 3, std::to_string(stage.matchTime / 60));
    line += "\n@" + limit;
  }
  return line;
}

void NGArenaSelectionUI::UpdateCampainingUI() {
  if (!m_campainingCurMap) return;
  const MapsAttributesController& stage = *m_campainingCurMap;
  if (Engine::UILabel* title = Label(0)) title->SetText(MenuText::Format(Strings::MENU_STAGE.str(), stage.id));
  if (Engine::UILabel* enemies = LevelLabel(0)) enemies->SetText(Strings::MENU_ENEMIES.str());
  const size_t count = stage.enemyHeroes ? stage.enemyHeroes->size() : 0;
  for (size_t i = 0; i < m_icons.size(); ++i) {
    if (i >= count || !(*stage.enemyHeroes)[i]) {
      m_icons[i].Setup(-1, 0, 0);
      continue;
    }
    const HeroConfig& enemy = *(*stage.enemyHeroes)[i];
    const std::string& id = enemy.id;
    // The first two characters of an id are read as a one-based number: 07 gives hero 6. An id
    // without a leading number gives -1, which hides the slot.
    const int number = id == "random" ? kRandomHero : std::atoi(id.substr(0, 2).c_str()) - 1;
    m_icons[i].Setup(number, enemy.level, id == "random" ? 0 : enemy.skinID);
  }
  if (m_splashImage) m_splashImage->SetSpriteName(stage.splashName());
  PlaceEnemySlots(count);
  if (Constants::USE_SAGA_MAP) {
    Show(m_levelBasedSplashArea, false);
    Show(m_bgFade, false);
    Show(m_bgDetails, true);
    for (const auto& arrow : m_arrowButtons) {
      if (arrow) arrow->gameObject()->SetActive(false);
    }
  } else {
    Show(m_levelBasedSplashArea, true);
    Show(m_bgFade, true);
    Show(m_bgDetails, false);
    if (Engine::UILabel* description = LevelLabel(1)) description->SetText(MenuText::Shaped(DescriptionLine()));
    if (Engine::UILabel* name = LevelLabel(2)) name->SetText(stage.stageName.value_or(""));
    if (Constants::SELECTABLE_STAGES && m_arrowButtons.size() >= 2) {
      const SetUpMatch* setUp = SetUp();
      // Last stage the right arrow may reach: the newest open one, or a bound from the campaign's
      // size in debug mode. With 5 as the newest, stage 5 shows the left arrow only and stage 1
      // the right only.
      const int newest = Vantiry::DebugU::enabled() ? static_cast<int>(MapInformation::campaining.size()) - 2
                                                   : (setUp && setUp->firstMap ? setUp->firstMap->id : 1);
      if (m_arrowButtons[0]) m_arrowButtons[0]->gameObject()->SetActive(stage.id > 1);
      if (m_arrowButtons[1]) m_arrowButtons[1]->gameObject()->SetActive(stage.id < newest);
    }
  }
  if (NGSetupMatch* hub = NGSetupMatch::instance()) hub->UpdateNextButtonLabel();
}

// Waits, with input blocked, until no chest animation or popup runs and the panel is in view, then
// plays tweens, effect and sound before switching to the newest stage.
Engine::Routine NGArenaSelectionUI::NewStageReveal() {
  Show(m_blockInput, true);
  co_await Engine::WaitForSecondsRealtime{0.21f};
  while (ChestUI::inAnimation() || Vantiry::UIPopup::inScreen() || !inScreen()) co_await Engine::EndOfFrame{};
  co_await Engine::WaitForSecondsRealtime{0.84f};
  // Looked up again, since the wait can be long and SetUpMatch or its newest stage may have
  // changed.
  const SetUpMatch* setUp = SetUp();
  if (setUp && setUp->firstMap) m_campainingCurMap = setUp->firstMap;
  for (const auto& tween : m_tweens) {
    if (tween) tween->PlayForward();
  }
  Show(m_fx, true);
  if (AudioManager* audio = AudioManager::instance.get()) audio->Play(AudioManager::LoadClip(m_clip));
  co_await Engine::WaitForSecondsRealtime{0.21f};
  // The assignment above only set the field; this call redraws the panel and tells the listeners.
  if (m_campainingCurMap) SelectCampainingMap(m_campainingCurMap->id);
  // Released last, so the input block covers both the effect and the switch.
  Show(m_blockInput, false);
}
