// The hero panel: roster, team slots, opponents, selection and Back.
#include "selection/NGCharacterSelectionUI.h"

#include <algorithm>
#include <string>

#include "config/Constants.h"
#include "config/GameConfig.h"
#include "config/HeroSelectionTemplate.h"
#include "core/DebugU.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UISprite.h"
#include "selection/HeroModelAltar.h"
#include "selection/NGCharacterSkinSelectionUI.h"
#include "selection/NGHeroSelectionIcon.h"
#include "selection/SelectionHooks.h"
#include "selection/SelectionText.h"
#include "units/DamageTableData.h"

namespace {

constexpr const char* kLogContext = "Hero panel";
constexpr Engine::Color kGreyed{0.5f, 0.5f, 0.5f, 1};

// The lists are filled from outside and may be shorter than the slots or labels they serve. An
// index past the end gives the same null as an unassigned reference, so callers need one test for
// both.
template <typename T>
T* At(const std::vector<Engine::Ref<T>>& list, size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}

void Show(Engine::GameObject* object, bool visible) {
  if (object) object->SetActive(visible);
}

}  // namespace

NGCharacterSelectionUI::NGCharacterSelectionUI() = default;
NGCharacterSelectionUI::~NGCharacterSelectionUI() = default;

void NGCharacterSelectionUI::Reflect(Engine::Reflector& r) {
  r.Field("m_adsToMoreCards", m_adsToMoreCards);
  r.Field("m_grid", m_grid);
  r.Field("m_iconTemplate", m_iconTemplate);
  r.Field("m_heroCard", m_heroCard);
  r.Field("m_hitBox", m_hitBox);
  r.Field("m_opponentRow", m_opponentRow);
  r.Field("m_freeToday", m_freeToday);
  r.Field("m_freeTomorrow", m_freeTomorrow);
  r.Field("m_labels", m_labels);
  r.Field("m_fixedLabels", m_fixedLabels);
  r.Field("m_statBars", m_statBars);
  r.Field("m_skillBars", m_skillBars);
  r.Field("m_skillIcons", m_skillIcons);
  r.Field("m_cardsBar", m_cardsBar);
  r.Field("m_skillCardBar", m_skillCardBar);
  r.Field("m_cardsFill", m_cardsFill);
  r.Field("m_roleSprite", m_roleSprite);
  r.Field("m_buyCurrencyIcon", m_buyCurrencyIcon);
  r.Field("m_lockSprite", m_lockSprite);
  r.Field("m_upgradeableEffect", m_upgradeableEffect);
  r.Field("m_heroCardButton", m_heroCardButton);
  r.Field("m_upgradeArea", m_upgradeArea);
  r.Field("m_cardsNeededArea", m_cardsNeededArea);
  r.Field("m_getCardsButton", m_getCardsButton);
  r.Field("m_getCardsVideoIcon", m_getCardsVideoIcon);
  r.Field("m_buyButton", m_buyButton);
  r.Field("m_tryButton", m_tryButton);
  r.Field("m_levelUpButton", m_levelUpButton);
  r.Field("m_levelUpFx", m_levelUpFx);
  r.Field("m_inputBlocker", m_inputBlocker);
  r.Field("m_skillCard", m_skillCard);
  r.Field("m_newSkinBadge", m_newSkinBadge);
  r.Field("m_freeHeroCardIcon", m_freeHeroCardIcon);
  r.Field("m_altar", m_altar);
  r.Field("m_skinUI", m_skinUI);
  r.Field("m_slotButtons", m_slotButtons);
  r.Field("m_slotPortraits", m_slotPortraits);
  r.Field("m_slotRoles", m_slotRoles);
  r.Field("m_slotLocks", m_slotLocks);
  r.Field("m_slotLevels", m_slotLevels);
  r.Field("m_enemySlots", m_enemySlots);
  r.Field("m_enemyPortraits", m_enemyPortraits);
  r.Field("m_enemyRoles", m_enemyRoles);
  r.Field("m_enemySynergy", m_enemySynergy);
  r.Field("m_enemyLevels", m_enemyLevels);
}

Engine::UILabel* NGCharacterSelectionUI::LabelAt(Label label) const { return At(m_labels, label); }

// A label that is not assigned is skipped, so callers can write every text without checking the
// layout first.
void NGCharacterSelectionUI::SetLabel(Label label, const std::string& text) const {
  if (Engine::UILabel* target = LabelAt(label)) target->SetText(text);
}

// Creation

void NGCharacterSelectionUI::Awake() {
  // The catalogue comes before the roster because BuildRoster gives up while allHeroes is unset.
  // If BuildCatalogue already ran before the panel was opened, this second call does nothing.
  BuildCatalogue();
  BuildRoster();
  Show(m_hitBox.get(), false);
  const bool today = !HeroSelectionTemplate::FreeHeroes().empty();
  const bool tomorrow = !HeroSelectionTemplate::FreeNextHeroes().empty();
  Show(m_freeToday.get(), today);
  Show(m_freeTomorrow.get(), tomorrow);
  if (Engine::UILabel* warning = LabelAt(FreeWarning)) {
    warning->gameObject()->SetActive(today || tomorrow);
    warning->SetText(Strings::FREE_HERO_WARN.str());
  }
  Show(m_levelUpButton.get(), Constants::CARDS_SYSTEM || Vantiry::DebugU::enabled());
  UpdateLabels();
  Show(m_getCardsVideoIcon.get(), m_adsToMoreCards);
  Show(m_skillCard.get(), false);
  Show(m_levelUpFx.get(), false);
  Show(m_inputBlocker.get(), false);
  Show(m_heroCard.get(), false);
  BindSlotButtons();
  if (m_skinUI) m_skinUI->m_heroPanel = this;
  // Display returns early for a panel that is already on screen, so in that case the current slot
  // has to be drawn from here.
  if (inScreen()) OnHeroSlot(curSelectHero_);
}

// The hero records become the catalogue's working copies, one older card each.
void NGCharacterSelectionUI::BuildCatalogue() {
  // Filled once: other tiles may already be bound to these records, and a second set of copies
  // would part them from the panel.
  if (!cards_.empty()) return;
  const GameConfig* config = GameConfig::Instance();
  // Without a config the list stays empty, so a later call can still fill it.
  if (!config) return;
  int index = 0;
  for (const HeroStatsPtr& record : config->HeroRecords()) {
    auto card = std::make_unique<HeroSelectionTemplate>();
    card->SetTemplate(record, index++, false, false);
    cards_.push_back(std::move(card));
  }
}

// The catalogue is sorted in place: every later reader sees the roster's order.
void NGCharacterSelectionUI::BuildRoster() {
  if (!roster_.empty() || !HeroSelectionTemplate::allHeroes) return;
  std::vector<HeroStatsPtr>& heroes = *HeroSelectionTemplate::allHeroes;
  // The comparison below dereferences both sides, so null records must be gone before the sort.
  std::erase(heroes, nullptr);
  // Heroes the order leaves equal stand owned first, then by id, so the highest-level choice of
  // the automatic selection takes an owned hero over one that is only free today.
  std::sort(heroes.begin(), heroes.end(), [](const HeroStatsPtr& a, const HeroStatsPtr& b) {
    if (const int order = CompareRoster(*a, *b); order != 0) return order < 0;
    if (a->unlocked() != b->unlocked()) return a->unlocked();
    return a->AutoID < b->AutoID;
  });
  // This copies the pointers, not the records: roster_ shares its heroes with allHeroes but keeps
  // its own order from here on.
  roster_ = heroes;
  // The roster is already filled at this point, so without a template or grid the panel still
  // knows its heroes and only the tiles are left out.
  if (!m_iconTemplate || !m_grid) return;
  for (const HeroStatsPtr& hero : roster_) {
    Engine::GameObject* copy = Engine::Object::Instantiate(m_iconTemplate.get(), m_grid->transform());
    copy->SetName("HeroIcon" + SelectionText::TwoDigits(hero->AutoID));
    copy->SetActive(true);
    if (NGHeroSelectionIcon* icon = copy->GetComponent<NGHeroSelectionIcon>()) {
      // This link is how RefreshIcon later gets from a hero to its tile. A copy without the icon
      // component is never linked, and RefreshIcon then skips that hero.
      hero->widgetIcon = copy;
      icon->Init(*hero, 0);
    }
  }
  m_iconTemplate->SetActive(false);
  m_grid->Reposition();
}

// Works through tiers, and the first one that tells the two apart decides: playable heroes, then
// new or event heroes, then heroes with some cards collected, then the rest by sortingOrder and
// id. A result of 0 is possible for two playable heroes of equal level, two tagged heroes, or two
// heroes missing equally many cards; BuildRoster settles those ties itself.
int NGCharacterSelectionUI::CompareRoster(HeroStats& a, HeroStats& b) {
  // The subtraction is reversed to put higher levels first: levels 7 and 4 give 4 - 7 = -3, so the
  // level 7 hero leads.
  if (a.playable && b.playable) return b.levelCurrent - a.levelCurrent;
  if (a.playable != b.playable) return a.playable ? -1 : 1;
  const bool aTagged = a.isNew || a.isEvent, bTagged = b.isNew || b.isEvent;
  if (aTagged || bTagged) return aTagged == bTagged ? 0 : (aTagged ? -1 : 1);
  const int aCards = a.cardsCurrent(), bCards = b.cardsCurrent();
  if (aCards > 0 && bCards > 0) {
    // Compares the cards still missing, not the cards held. With 8 of 10 against 15 of 30 the
    // result is 2 - 15 = -13, so the hero closer to being unlocked comes first although it holds
    // fewer cards.
    return (a.unlockCardsAmount().cards - aCards) - (b.unlockCardsAmount().cards - bCards);
  }
  if ((aCards > 0) != (bCards > 0)) return aCards > 0 ? -1 : 1;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder - b.sortingOrder;
  return a.AutoID - b.AutoID;
}

void NGCharacterSelectionUI::BindSlotButtons() {
  // UpdateHeroSlots calls this on every redraw. Without the flag each redraw would add another
  // callback, and one click would run OnHeroSlot several times.
  if (slotsBound_) return;
  slotsBound_ = true;
  for (size_t i = 0; i < m_slotButtons.size(); ++i) {
    if (!m_slotButtons[i]) continue;
    // The index is captured by value, so each button keeps its own slot after the loop has moved
    // on.
    Engine::EventDelegate::Add(m_slotButtons[i]->onClick, [this, i] { OnHeroSlot(static_cast<int>(i)); });
  }
}

// Showing and hiding

void NGCharacterSelectionUI::Display(bool visible) {
  if (inScreen() == visible) return;
  DisplayAsCurrent(visible);
  if (!visible) return;
  UpdateBanner();
  // Ends in OnHeroSlot, so opening the panel also redraws the card, the slots and the next
  // button's label.
  CutTeamToStage();
}

void NGCharacterSelectionUI::SetTeamSize(int size) {
  // The clamp keeps later loops and iterator ranges inside the three-entry array: 0 becomes 1 and
  // 5 becomes 3.
  teamSize_ = std::clamp(size, 1, kSlots);
  // Off screen only the size is stored; Display makes the cut when the panel opens.
  if (inScreen()) CutTeamToStage();
}

// A team chosen for a larger stage is cut to this one's size; the last filled slot becomes current.
void NGCharacterSelectionUI::CutTeamToStage() {
  // Stays 0 when no slot is filled or when only one hero is played. With the team {4, -1, 9} and a
  // stage for two, slot 0 is the last filled one that remains, slot 2 is emptied, and slot 0
  // becomes current.
  int last = 0;
  if (Constants::USE_MULTI_HEROES) {
    for (int i = 0; i < teamSize_; ++i) {
      if (selectedHeroAutoID_[i] >= 0) last = i;
    }
    for (int i = teamSize_; i < kSlots; ++i) selectedHeroAutoID_[i] = -1;
    if (Vantiry::DebugU::enabled()) {
      for (int i = 0; i < kSlots; ++i) {
        Engine::Debug::Log("selected " + std::to_string(i) + " id " + std::to_string(selectedHeroAutoID_[i]), kLogContext);
      }
      Engine::Debug::Log("last hero " + std::to_string(last) + " " + std::to_string(teamSize_), kLogContext);
    }
  }
  OnHeroSlot(last);
}

// Team queries

HeroStatsPtr NGCharacterSelectionUI::CurrentHero() const {
  // Ids are signed here so that -1 can mean an empty slot. The sign must be tested before the
  // cast, since -1 would turn into 255.
  const int8_t id = selectedHeroAutoID_[curSelectHero_];
  return id >= 0 ? HeroSelectionTemplate::GetHeroStats(static_cast<uint8_t>(id)) : nullptr;
}

// Looks at the current slot alone; finishSelecting answers for the whole team.
bool NGCharacterSelectionUI::heroSelected() const { return selectedHeroAutoID_[curSelectHero_] >= 0; }

bool NGCharacterSelectionUI::finishSelecting() const {
  // With a single hero this is true even while the slot is empty. lockedHeroSlot does report an
  // empty slot, returning 0 for it.
  if (!Constants::USE_MULTI_HEROES) return true;
  return std::all_of(selectedHeroAutoID_.begin(), selectedHeroAutoID_.begin() + teamSize_,
                     [](int8_t id) { return id >= 0; });
}

bool NGCharacterSelectionUI::lockedHeroSelected() const { return lockedHeroSlot() >= 0; }

// Returns the first slot of the team that cannot be taken as it stands, or -1 when there is none.
// An empty slot and an id without a record count as well as a hero not owned: an owned, playable
// hero in slot 0 and nothing in slot 1 gives 1 for a team of two.
int8_t NGCharacterSelectionUI::lockedHeroSlot() const {
  for (int i = 0; i < teamSize_; ++i) {
    const int8_t id = selectedHeroAutoID_[i];
    const HeroStatsPtr hero = id >= 0 ? HeroSelectionTemplate::GetHeroStats(static_cast<uint8_t>(id)) : nullptr;
    // Both flags are needed: a hero that is playable without being unlocked is still reported.
    if (!hero || !hero->unlocked() || !hero->playable) return static_cast<int8_t>(i);
  }
  return -1;
}

// The result 0 has two meanings, slot 0 being empty or no slot being empty, so a caller that must
// tell them apart also needs finishSelecting.
uint8_t NGCharacterSelectionUI::nextSelectionSlot() const {
  if (!Constants::USE_MULTI_HEROES) return 0;
  for (int i = 0; i < teamSize_; ++i) {
    if (selectedHeroAutoID_[i] < 0) return static_cast<uint8_t>(i);
  }
  return 0;
}

// Searches all three slots, including those past the team size. An id of -1 would match any empty
// slot, so the caller checks the sign first.
bool NGCharacterSelectionUI::InTeam(int8_t autoID) const {
  return std::find(selectedHeroAutoID_.begin(), selectedHeroAutoID_.end(), autoID) != selectedHeroAutoID_.end();
}

// Slots and selection

void NGCharacterSelectionUI::OnHeroSlot(int index) {
  // Checked against the array's size, not the team's, so an index past the team but below 3 is
  // accepted.
  if (index < 0 || index >= kSlots) return;
  // Closed before the current slot changes, so the skin list is not left open over another slot's
  // hero.
  CloseSkins();
  curSelectHero_ = index;
  if (selectedHeroAutoID_[index] < 0) {
    DeselectHero();
  } else {
    UpdateSelectedHero();
    Show(m_heroCard.get(), true);
    // The card is already shown by the line above. Setting both values to forward leaves
    // LateUpdate no change of direction to act on.
    lastTweenHeroSelectionCardForward_ = true;
    tweenHeroSelectionCardForward_ = true;
  }
  UpdateHeroSlots();
  SelectionHooks::setUp().updateNextButtonLabel();
}

// Puts a hero into the current slot. The steps build on each other: the old hero leaves, the id is
// written, and only then are the card, the next button and the slots redrawn from it.
void NGCharacterSelectionUI::SelectHero(int8_t autoID) {
  if (autoID < 0) return;
  const auto held = std::find(selectedHeroAutoID_.begin(), selectedHeroAutoID_.begin() + teamSize_, autoID);
  // A hero is not placed twice in a team; its own slot becomes current instead. With the team {4,
  // 9, -1} of three and slot 2 current, choosing 4 moves to slot 0 and leaves slot 2 empty.
  if (Constants::USE_MULTI_HEROES && held != selectedHeroAutoID_.begin() + teamSize_) {
    OnHeroSlot(static_cast<int>(held - selectedHeroAutoID_.begin()));
    return;
  }
  // DeselectHero empties the current slot, so it has to run before the new id is written. Choosing
  // the hero already in the slot skips it and only redraws.
  if (selectedHeroAutoID_[curSelectHero_] >= 0 && selectedHeroAutoID_[curSelectHero_] != autoID) DeselectHero();
  selectedHeroAutoID_[curSelectHero_] = autoID;
  UpdateSelectedHero();
  SelectionHooks::setUp().updateNextButtonLabel();
  if (skillInfoInScreen()) HideSkillInfo();
  Show(m_hitBox.get(), true);
  // When a hero was replaced, DeselectHero has just asked for the card to go away. This later
  // request overrides it before LateUpdate looks, so the card stays in place during a swap.
  TweenHeroSelectionCard(true);
  UpdateBanner();
  UpdateHeroSlots();
}

void NGCharacterSelectionUI::DeselectHero() {
  CloseSkins();
  const int8_t previous = selectedHeroAutoID_[curSelectHero_];
  // Emptied before the icon refresh and the hooks, so whatever they read from the team no longer
  // contains this hero. The old id is kept in a local for the refresh.
  selectedHeroAutoID_[curSelectHero_] = -1;
  if (previous >= 0) RefreshIcon(HeroSelectionTemplate::GetHeroStats(static_cast<uint8_t>(previous)));
  SelectionHooks::setUp().onDeselectHero(curSelectHero_);
  SelectionHooks::setUp().updateNextButtonLabel();
  Show(m_hitBox.get(), false);
  TweenHeroSelectionCard(false);
}

NGCharacterSkinSelectionUI* NGCharacterSelectionUI::skinUI() const { return m_skinUI.get(); }

bool NGCharacterSelectionUI::skinSelectionInScreen() const { return m_skinUI && m_skinUI->inScreen(); }

void NGCharacterSelectionUI::CloseSkins() {
  if (skinSelectionInScreen()) m_skinUI->Display(false);
}

void NGCharacterSelectionUI::RefreshIcon(const HeroStatsPtr& hero) const {
  if (!hero || !hero->widgetIcon) return;
  if (NGHeroSelectionIcon* icon = hero->widgetIcon->GetComponent<NGHeroSelectionIcon>()) icon->UpdateIcon();
}

// Fills slots from the last choice. With checkAll and a complete remembered team, every slot is
// restored; otherwise only the current slot is filled, from its remembered hero or else from the
// highest-level one.
void NGCharacterSelectionUI::CheckAutoHeroSelect(bool checkAll) {
  const std::array<int8_t, 3> last = HeroSelectionTemplate::lastSelected();
  const int entry = curSelectHero_;
  const bool several = Constants::USE_MULTI_HEROES && teamSize_ > 1;
  // One missing id within the team size rules out restoring the team: {4, 9, -1} is complete for a
  // team of two but not for three.
  if (several && checkAll && std::all_of(last.begin(), last.begin() + teamSize_, [](int8_t id) { return id >= 0; })) {
    for (int i = 0; i < teamSize_; ++i) {
      // SelectHero writes to the current slot and may move it when the id is already in the team,
      // so the slot is set anew on every turn.
      curSelectHero_ = i;
      SelectHero(last[i]);
    }
    // Each SelectHero asked for the card to come forward. The last request before LateUpdate
    // counts, so this one leaves the card hidden and the restored team in view.
    TweenHeroSelectionCard(false);
    UpdateHeroSlots();
    return;
  }
  // The remembered hero is passed over when another slot already holds it, because SelectHero
  // would then jump to that slot instead of filling this one.
  if (last[curSelectHero_] >= 0 && !InTeam(last[curSelectHero_])) {
    SelectHero(last[curSelectHero_]);
  } else if (const HeroStatsPtr best = HeroSelectionTemplate::GetHighestLevelHero()) {
    SelectHero(static_cast<int8_t>(best->AutoID));
  }
  // Tests the slot that was current on entry, as SelectHero may have changed it. The card is put
  // away only when a team's first slot was being filled.
  if (Constants::USE_MULTI_HEROES && entry == 0 && teamSize_ > 1) {
    TweenHeroSelectionCard(false);
    UpdateHeroSlots();
  }
}

// Closes one layer per call: the skin list first, then the skill info, and last the chosen hero.
// In a team of several heroes the last step does nothing, so the team is kept.
void NGCharacterSelectionUI::Back() {
  if (skinSelectionInScreen()) {
    CloseSkins();
    UpdateBanner();
    SelectionHooks::setUp().updateNextButtonLabel();
  } else if (skillInfoInScreen()) {
    HideSkillInfo();
  } else if (inScreen() && heroSelected() && (!Constants::USE_MULTI_HEROES || teamSize_ <= 1)) {
    // Next hides this panel before calling Back: the hero stays in its slot for the player's
    // return from the item screen, as the match takes it.
    DeselectHero();
  }
}

// The card slides once per change of direction, after the frame's updates.
void NGCharacterSelectionUI::LateUpdate() {
  // An empty request means nobody has asked for a slide yet. The remembered direction also starts
  // empty and so differs from any real one, which lets the first request through. A backward and a
  // forward request in the same frame cancel out if the card was already forward.
  if (!tweenHeroSelectionCardForward_ || tweenHeroSelectionCardForward_ == lastTweenHeroSelectionCardForward_) return;
  lastTweenHeroSelectionCardForward_ = tweenHeroSelectionCardForward_;
  // The star reads the requested direction; without it the test would be whether a request exists,
  // which is true at this point.
  Show(m_heroCard.get(), *tweenHeroSelectionCardForward_);
}

// Team slots and opponents

void NGCharacterSelectionUI::UpdateHeroSlots() {
  // Leaving here also skips UpdateOpponents at the end, so this redraw covers the opponents in
  // multi-hero play only.
  if (!Constants::USE_MULTI_HEROES) return;
  BindSlotButtons();
  for (int i = 0; i < kSlots; ++i) {
    Engine::UIButton* button = At(m_slotButtons, i);
    if (button) button->gameObject()->SetActive(i < teamSize_);
    if (i >= teamSize_) continue;
    const int8_t id = selectedHeroAutoID_[i];
    const HeroStatsPtr hero = id >= 0 ? HeroSelectionTemplate::GetHeroStats(static_cast<uint8_t>(id)) : nullptr;
    // An empty slot is not locked here, unlike in lockedHeroSlot. A hero that is playable but not
    // owned is drawn grey with a lock.
    const bool locked = hero && !(hero->unlocked() && hero->playable);
    if (Engine::UISprite* portrait = At(m_slotPortraits, i)) {
      portrait->SetSpriteName(HeroSelectionTemplate::GetWidgetHeroIconSpriteName(hero.get()));
      portrait->SetColor(locked ? kGreyed : Engine::Color::white());
    }
    Show(At(m_slotLocks, i), locked);
    if (Engine::UISprite* role = At(m_slotRoles, i)) {
      role->SetSpriteName(hero ? SelectionText::RoleSprite(hero->characterRole) : std::string());
    }
    if (Engine::UILabel* level = At(m_slotLevels, i)) {
      level->gameObject()->SetActive(hero != nullptr);
      if (hero) level->SetText(SelectionText::Number(hero->levelCurrent));
    }
    if (button) button->SetNormalSprite(i == curSelectHero_ ? "big_selected_frame" : "button_frame");
  }
  UpdateOpponents();
}

void NGCharacterSelectionUI::UpdateOpponents() {
  const SelectionMatchType type = SelectionHooks::setUp().matchType();
  // Both arena types hide the row, yet the loop below still fills its slots.
  Show(m_opponentRow.get(), type != SelectionMatchType::ArenaMatch && type != SelectionMatchType::ArenaPVPOffline);
  const std::vector<HeroConfig> enemies = SelectionHooks::setUp().enemyHeroes();
  const HeroStatsPtr current = CurrentHero();
  for (int i = 0; i < kSlots; ++i) {
    Show(At(m_enemySlots, i), i < teamSize_);
    // The enemy list may be shorter than the team, so the index is checked against both before it
    // is used.
    if (i >= teamSize_ || i >= static_cast<int>(enemies.size())) continue;
    const HeroConfig& enemy = enemies[i];
    // The id 255 marks an enemy slot without a hero: it gets the "empty" portrait, and the null
    // record hides its role and synergy marks.
    const uint8_t id = enemy.autoID();
    const HeroStatsPtr record = id != 255 ? HeroSelectionTemplate::GetHeroStats(id) : nullptr;
    if (Engine::UISprite* portrait = At(m_enemyPortraits, i)) {
      portrait->SetSpriteName(id == 255 ? "empty" : HeroSelectionTemplate::GetWidgetHeroIconSpriteName(id));
    }
    if (Engine::UISprite* role = At(m_enemyRoles, i)) {
      role->gameObject()->SetActive(record != nullptr);
      if (record) role->SetSpriteName(SelectionText::RoleSprite(record->characterRole));
    }
    if (Engine::UILabel* level = At(m_enemyLevels, i)) level->SetText(SelectionText::Number(enemy.level));
    if (Engine::UISprite* synergy = At(m_enemySynergy, i)) {
      // The mark compares two heroes, so it needs both the enemy's record and a hero in the
      // current slot. It therefore changes as the player moves between slots.
      synergy->gameObject()->SetActive(record && current);
      if (record && current) synergy->SetColor(SynergyColor(current->characterRole, record->characterRole));
    }
  }
  if (m_grid) m_grid->Reposition();
}

Engine::Color NGCharacterSelectionUI::SynergyColor(CharacterSynergy dealer, CharacterSynergy receiver) {
  // Until the table is loaded the modifier counts as 1, which gives the neutral colour. A modifier
  // of 1.25 gives the buff colour and 0.8 the danger colour.
  const float modifier = DamageTableData::initialized() ? DamageTableData::GetModifier(dealer, receiver) : 1.0f;
  if (modifier > 1) return Constants::SYNERGY_BUFF_COLOR;
  if (modifier < 1) return Constants::SYNERGY_DANGER_COLOR;
  return Constants::SYNERGY_NEUTRAL_COLOR;
}

void NGCharacterSelectionUI::UpdateLabels() {
  const auto fixed = [this](FixedLabel label, const std::string& text) {
    if (Engine::UILabel* target = At(m_fixedLabels, label)) target->SetText(text);
  };
  const auto& tour = SelectionHooks::tour().showingTutorial;
  fixed(UnlockCaption, Strings::MENU_UNLOCK.str());
  fixed(SkinsCaption, Strings::MULTIPLAYER_SKIN_LIST.str());
  // The hook may be unset, so it is tested before it is called; an unset hook counts as no
  // tutorial.
  SetLabel(TryCaption, tour && tour() ? Strings::MULTIPLAYER_WATCH_VIDEO.str() : Strings::TRIAL_TRY.str());
  fixed(FreeTodayCaption, Strings::FREE_HERO.str());
  fixed(FreeTomorrowCaption, Strings::FREE_NEXT_HERO.str());
  fixed(NextLevelTitle, Strings::PAUSE_NEXT_LEVEL.str());
  fixed(CurrentLevelTitle, Strings::PAUSE_CURRENT_LEVEL.str());
  UpdateBanner();
  fixed(BuyCaption, Strings::MENU_BUY.str());
  SetLabel(GetCards, Strings::MENU_GET_CARDS.str());
  // Writes an empty text when skins give no buff, which clears whatever the label held.
  fixed(SkinNote, Constants::SKIN_BUFF ? Strings::MENU_SKIN_BUFFS.str() : std::string());
  fixed(TeamCaption, Strings::MENU_TEAM.str());
  fixed(OpponentsCaption, Strings::MENU_ENEMIES.str());
}

void NGCharacterSelectionUI::UpdateBanner() {
  switch (SelectionHooks::setUp().matchType()) {
    case SelectionMatchType::ArenaMatch: SetLabel(Banner, Strings::MENU_EVENT.str()); break;
    case SelectionMatchType::Campaining: SetLabel(Banner, Strings::MENU_CAMPAIGN.str()); break;
    case SelectionMatchType::ArenaPVPOffline: SetLabel(Banner, Strings::MENU_ARENA_PVP.str()); break;
    // Other match types keep the banner's present text.
    default: break;
  }
}

void NGCharacterSelectionUI::HeroVideo() {
  if (const HeroStatsPtr hero = CurrentHero()) SelectionHooks::setUp().onTryHero(static_cast<int8_t>(hero->AutoID));
}
