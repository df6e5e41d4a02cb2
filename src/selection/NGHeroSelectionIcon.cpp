/*
 * Draws one hero's tile from its HeroStats record and hands taps to the hero panel. Init binds the
 * record and writes what stays fixed, then UpdateIcon redraws what changes with progress; OnEnable
 * repeats the redraw when the tile comes back on while the hero panel is current. The record is
 * held by raw pointer, so it has to outlive the tile. The panel is looked up at each use instead
 * of stored, so under another panel a tap does nothing and the team frame keeps its sprite.
 */
#include "selection/NGHeroSelectionIcon.h"

#include <algorithm>

#include "config/Constants.h"
#include "config/HeroSelectionTemplate.h"
#include "config/HeroStats.h"
#include "localization/Strings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UISprite.h"
#include "selection/AbsWidgetPanel.h"
#include "selection/NGCharacterSelectionUI.h"
#include "selection/SelectionText.h"

namespace {

constexpr Engine::Color kFreeToday{84 / 255.0f, 210 / 255.0f, 21 / 255.0f, 1};
constexpr Engine::Color kFreeTomorrow{245 / 255.0f, 175 / 255.0f, 0, 1};
constexpr Engine::Color kLockedPortrait{0.42f, 0.42f, 0.42f, 1};
constexpr Engine::Color kGreen{0, 1, 0, 1};

// Null when no panel is current or the current one is of another type, so callers test the result.
NGCharacterSelectionUI* HeroPanel() { return dynamic_cast<NGCharacterSelectionUI*>(AbsWidgetPanel::current()); }

void Show(Engine::Component* component, bool visible) {
  if (component) component->gameObject()->SetActive(visible);
}

}  // namespace

void NGHeroSelectionIcon::Reflect(Engine::Reflector& r) {
  r.Field("m_sprites", m_sprites);
  r.Field("m_labels", m_labels);
  r.Field("m_cardsBar", m_cardsBar);
  r.Field("m_upgradeableEffect", m_upgradeableEffect);
  r.Field("m_roleSprite", m_roleSprite);
  r.Field("nameLabel", nameLabel);
  r.Field("cardsLabel", cardsLabel);
}

Engine::UISprite* NGHeroSelectionIcon::SpriteAt(Sprite sprite) const {
  return sprite < m_sprites.size() ? m_sprites[sprite].get() : nullptr;
}

// A tile that has cardsLabel gets its count there, in place of the CardCount entry of m_labels.
Engine::UILabel* NGHeroSelectionIcon::LabelAt(Label label) const {
  if (label == CardCount && cardsLabel) return cardsLabel.get();
  return label < m_labels.size() ? m_labels[label].get() : nullptr;
}

int NGHeroSelectionIcon::heroId() const { return m_hero ? m_hero->AutoID : -1; }

void NGHeroSelectionIcon::Start() {
  m_btn = GetComponent<Engine::UIButton>();
  // The flag keeps a repeated Start from adding a second handler, which would select the hero
  // twice per tap.
  if (m_btn && !clickBound_) {
    clickBound_ = true;
    Engine::EventDelegate::Add(m_btn->onClick, [this] { Click(); });
  }
}

void NGHeroSelectionIcon::OnEnable() {
  if (m_hero && HeroPanel()) UpdateIcon();
}

void NGHeroSelectionIcon::Click() {
  if (NGCharacterSelectionUI* panel = HeroPanel(); panel && m_hero) panel->SelectHero(static_cast<int8_t>(m_hero->AutoID));
}

NGHeroSelectionIcon& NGHeroSelectionIcon::Init(HeroStats& hero, uint8_t eventId) {
  m_hero = &hero;
  m_eventId = eventId;
  if (Engine::UISprite* portrait = SpriteAt(Portrait)) {
    portrait->SetSpriteName(HeroSelectionTemplate::GetWidgetHeroIconSpriteName(static_cast<uint8_t>(hero.AutoID)));
  }
  if (nameLabel) nameLabel->SetText(hero.displayName.empty() ? hero.sName : hero.displayName);
  // A negative unlockedAtLevel means no stage condition. 0 asks for the tutorial, and a higher
  // value names the level before it: 5 shows level 4.
  if (hero.unlockedAtLevel >= 0) {
    if (Engine::UILabel* condition = LabelAt(UnlockCondition)) {
      condition->SetText(hero.unlockedAtLevel < 1 ? Strings::COMPLETE_TUTORIAL.str()
                                                  : Strings::COMPLETE_LEVEL.str() + SelectionText::Number(hero.unlockedAtLevel - 1));
    }
  }
  UpdateIcon();
  return *this;
}

// The first match wins, so a hero playable today and also free tomorrow counts as FreeToday;
// UpdateIcon adds the FreeTomorrowMark for that case.
NGHeroSelectionIcon::State NGHeroSelectionIcon::StateOf(HeroStats& hero) {
  if (hero.unlocked()) return State::Owned;
  if (hero.playable) return State::FreeToday;
  if (hero.freeTomorrow) return State::FreeTomorrow;
  return State::Locked;
}

std::string NGHeroSelectionIcon::CardsText(int cards, int needed, bool maxLevel) {
  if (maxLevel) return Strings::MULTIPLAYER_MAX.str();
  return SelectionText::Number(cards) + "/" + SelectionText::Number(needed);
}

void NGHeroSelectionIcon::UpdateIcon() {
  if (!m_hero) return;
  HeroStats& hero = *m_hero;
  const bool owned = hero.unlocked();
  // An owned hero hides the tag. For the others the event text wins over the new one when both
  // flags are set.
  if (Engine::UISprite* tag = SpriteAt(TagFrame); tag && owned) {
    Show(tag, false);
  } else if (tag && (hero.isNew || hero.isEvent)) {
    Show(tag, true);
    if (Engine::UILabel* text = LabelAt(Tag)) text->SetText(hero.isEvent ? Strings::MENU_EVENT.str() : Strings::HERO_NEW.str());
  }
  const State state = StateOf(hero);
  Engine::UISprite* portrait = SpriteAt(Portrait);
  if (portrait) portrait->SetColor(state == State::Locked ? kLockedPortrait : Engine::Color::white());
  if (Engine::UISprite* mark = SpriteAt(StateMark)) {
    Show(mark, state != State::Owned);
    mark->SetSpriteName(state == State::Locked ? "lock_char" : "explanation_point");
    mark->SetColor(state == State::FreeToday ? kFreeToday : state == State::FreeTomorrow ? kFreeTomorrow : Engine::Color::white());
  }
  if (Engine::UILabel* level = LabelAt(Level)) {
    Show(level, state == State::Owned || state == State::FreeToday);
    level->SetText(SelectionText::Number(hero.levelCurrent));
  }
  // Has to follow the drawing of the state mark, because it hides that mark again: a hero waiting
  // for a stage shows its condition text instead.
  if (hero.unlockedAtLevel >= 0 && !owned) {
    Show(SpriteAt(StateMark), false);
    Show(LabelAt(UnlockCondition), true);
  } else {
    Show(LabelAt(UnlockCondition), false);
  }
  Show(SpriteAt(FreeTomorrowMark), state == State::FreeToday && hero.freeTomorrow);
  UpdateTeamFrame();
  UpdateCards();
  if (m_roleSprite) m_roleSprite->SetSpriteName(SelectionText::RoleSprite(hero.characterRole));
}

void NGHeroSelectionIcon::UpdateTeamFrame() {
  NGCharacterSelectionUI* panel = HeroPanel();
  if (!panel || !m_btn) return;
  const auto& team = panel->selectedHeroAutoID();
  // The first teamSize() entries are the team; a hero that stands further on in the list gets the
  // plain frame.
  const bool inTeam = std::find(team.begin(), team.begin() + panel->teamSize(), m_hero->AutoID) != team.begin() + panel->teamSize();
  m_btn->SetNormalSprite(inTeam ? "big_selected_frame" : "button_frame");
}

void NGHeroSelectionIcon::UpdateCards() {
  HeroStats& hero = *m_hero;
  const bool owned = hero.unlocked();
  const int cards = hero.cardsCurrent();
  // True when the record's widgetIcon is a different object from this tile. Such a tile shows the
  // bar even for an unowned hero with 0 cards, while the widgetIcon itself hides it. A stage
  // condition hides the bar on both until the hero is owned.
  const bool otherTile = hero.widgetIcon.get() != gameObject();
  const bool shown = Constants::CARDS_SYSTEM && (owned || cards > 0 || otherTile) && (hero.unlockedAtLevel < 0 || owned);
  Show(m_cardsBar.get(), shown);
  if (m_upgradeableEffect) m_upgradeableEffect->SetActive(false);
  if (!shown) {
    if (cardsLabel) cardsLabel->SetText(CardsText(cards, hero.cardsNextLevelAmount(), hero.isMaxLevel()));
    return;
  }
  const int next = hero.cardsNextLevelAmount();
  const bool max = hero.isMaxLevel();
  if (Engine::UILabel* count = LabelAt(CardCount)) count->SetText(CardsText(cards, next, max));
  // A needed count of 0 or less fills the bar and avoids the division; otherwise 30 of 40 cards
  // gives 0.75, and 50 of 40 is held at 1.
  if (m_cardsBar) m_cardsBar->SetValue(max || next <= 0 ? 1.0f : std::min(1.0f, static_cast<float>(cards) / static_cast<float>(next)));
  if (Engine::UISprite* fill = SpriteAt(CardsFill)) fill->SetColor(max || cards >= next ? kGreen : Engine::Color::white());
  if (m_upgradeableEffect) m_upgradeableEffect->SetActive(!max && cards >= next);
}
