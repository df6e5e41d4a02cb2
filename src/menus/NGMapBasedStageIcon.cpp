/*
 * Shows one stage on the saga map, as reached or greyed out, with its number and badges, and
 * passes clicks on to the stage panel. The map calls Init after creating the icon. A click does
 * not move the shine itself: that happens when the panel's event brings back this icon's id. The
 * icons share current_, the one that shines, and Select and Deselect keep it to one at a time.
 */
#include "menus/NGMapBasedStageIcon.h"

#include "config/MapInformation.h"
#include "menus/MenuText.h"
#include "menus/NGArenaSelectionUI.h"
#include "menus/NGSetupMatch.h"
#include "menus/SetUpMatch.h"
#include "platform/base/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace {

NGArenaSelectionUI* StagePanel() {
  NGSetupMatch* hub = NGSetupMatch::hasInstance() ? NGSetupMatch::instance() : nullptr;
  return hub ? hub->arenaSelectionUI.get() : nullptr;
}

int FirstMapId() {
  const SetUpMatch* setUp = SetUpMatch::hasInstance() ? SetUpMatch::instance() : nullptr;
  // Falls back to stage 1 when the set-up or its first map is absent.
  return setUp && setUp->firstMap ? setUp->firstMap->id : 1;
}

}  // namespace

void NGMapBasedStageIcon::Reflect(Engine::Reflector& r) {
  r.Field("m_badgeSprites", m_badgeSprites);
  r.Field("m_contentSprite", m_contentSprite);
  r.Field("m_shine", m_shine);
  r.Field("m_levelLabel", m_levelLabel);
}

void NGMapBasedStageIcon::Awake() {
  m_towerSprite = gameObject()->GetComponent<Engine::UISprite>();
  m_button = gameObject()->GetComponent<Engine::UIButton>();
  if (m_shine) m_shine->SetActive(false);
}

void NGMapBasedStageIcon::OnDestroy() {
  // Cleared only if it points here, so another icon's selection survives this one's end.
  if (current_.get() == this) current_ = nullptr;
  if (NGArenaSelectionUI* panel = StagePanel(); panel && subscription_) panel->onCampainingSelected.Remove(subscription_);
}

void NGMapBasedStageIcon::Init(int level, uint8_t badges) {
  // The stage to play next has no badges yet still counts as reached. Other stages without badges
  // are drawn at half brightness.
  reached_ = badges > 0 || level == FirstMapId();
  m_id = static_cast<int8_t>(level);
  if (m_levelLabel) m_levelLabel->SetText(MenuText::Number(level));
  const char* tower = reached_ ? TOWER_SPRITE_NAME : TOWER_OFF_SPRITE_NAME;
  const Engine::Color look = reached_ ? Engine::Color::white() : Engine::Color{0.5f, 0.5f, 0.5f, 1};
  if (m_towerSprite) {
    m_towerSprite->SetSpriteName(tower);
    m_towerSprite->SetColor(look);
  }
  // The icon's button puts its own look back on the tower whenever it is enabled or touched: it
  // takes this stage's.
  if (m_button) {
    m_button->defaultColor = look;
    m_button->SetNormalSprite(tower);
  }
  // The reward preview needs the loot catalogue, which the menus do not have yet.
  if (m_contentSprite) m_contentSprite->gameObject()->SetActive(false);
  for (size_t i = 0; i < m_badgeSprites.size(); ++i) {
    if (!m_badgeSprites[i]) continue;
    // Unreached stages hide their badge slots; reached ones show them all, lit from the left of
    // the list. With badges at 2, slots 0 and 1 are lit and the rest are off.
    m_badgeSprites[i]->gameObject()->SetActive(reached_);
    m_badgeSprites[i]->SetSpriteName(i < badges ? BADGE_SPRITE_NAME : BADGE_OFF_SPRITE_NAME);
  }
  // A handle already held means the icon is listening, so a repeated Init does not subscribe
  // twice.
  if (NGArenaSelectionUI* panel = StagePanel(); panel && !subscription_) {
    subscription_ = panel->onCampainingSelected.Add([this](int8_t id) { OnCampainingSelected(id); });
  }
  if (m_button) Engine::EventDelegate::Add(m_button->onClick, [this] { OnClick(); });
  // The next stage starts out shining, without waiting for an event.
  if (level == FirstMapId()) Select();
}

void NGMapBasedStageIcon::OnClick() {
  const MapInformation::StagePtr* previous = MapInformation::campaining.Find(static_cast<int8_t>(m_id - 1));
  // Stage 1 is always open; another needs the main objective of the stage before it, so stage 5
  // asks stage 4. Find may give null and so may the entry it points to, and both count as not
  // complete.
  if (m_id != 1 && !(previous && *previous && (*previous)->mainObjectiveComplete())) return;
  if (NGArenaSelectionUI* panel = StagePanel()) panel->SelectCampainingMap(m_id);
}

void NGMapBasedStageIcon::Select() {
  if (current_.get() == this) return;
  // Runs before current_ is set, because Deselect clears it for the old icon.
  if (NGMapBasedStageIcon* previous = current_.get()) previous->Deselect();
  current_ = this;
  if (m_shine) m_shine->SetActive(true);
}

void NGMapBasedStageIcon::Deselect() {
  if (current_.get() == this) current_ = nullptr;
  if (m_shine) m_shine->SetActive(false);
}

void NGMapBasedStageIcon::OnCampainingSelected(int8_t id) {
  // Other ids are ignored: the old icon is switched off by the newly selected one, so an id with
  // no icon leaves the shine where it was.
  if (id == m_id) Select();
}

Engine::Vector3 NGMapBasedStageIcon::linePosition() const {
  // This is the label's position relative to its own parent, not a place on the map; without a
  // label it is the zero vector.
  return m_levelLabel ? m_levelLabel->transform()->localPosition() : Engine::Vector3{};
}
