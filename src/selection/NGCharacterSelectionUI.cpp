#include "selection/NGCharacterSelectionUI.h"

#include <algorithm>

#include "config/GameConfig.h"
#include "config/HeroSelectionTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

NGCharacterSelectionUI::NGCharacterSelectionUI() = default;
NGCharacterSelectionUI::~NGCharacterSelectionUI() = default;

void NGCharacterSelectionUI::Reflect(Engine::Reflector& r) {
  r.Field("m_slotPortraits", m_slotPortraits);
  r.Field("m_slotLabels", m_slotLabels);
}

void NGCharacterSelectionUI::Awake() { BuildRoster(); }

void NGCharacterSelectionUI::BuildRoster() {
  if (!cards_.empty()) return;
  const GameConfig* config = GameConfig::Instance();
  if (!config) return;
  int index = 0;
  for (const HeroStatsPtr& record : config->HeroRecords()) {
    auto card = std::make_unique<HeroSelectionTemplate>();
    card->SetTemplate(record, index++, false, false);
    cards_.push_back(std::move(card));
  }
}

void NGCharacterSelectionUI::Display(bool visible) {
  DisplayAsCurrent(visible);
  if (visible) DrawSlots();
}

void NGCharacterSelectionUI::SetTeamSize(int size) {
  teamSize_ = std::clamp(size, 1, kSlots);
  for (int slot = teamSize_; slot < kSlots; ++slot) selectedHeroAutoID_[slot] = -1;
  currentSlot_ = std::min(currentSlot_, teamSize_ - 1);
}

std::vector<HeroStatsPtr> NGCharacterSelectionUI::OwnedHeroes() const {
  std::vector<HeroStatsPtr> owned;
  if (!HeroSelectionTemplate::allHeroes) return owned;
  for (const HeroStatsPtr& hero : *HeroSelectionTemplate::allHeroes) {
    if (hero && hero->playable && !hero->comingSoon) owned.push_back(hero);
  }
  return owned;
}

bool NGCharacterSelectionUI::heroSelected() const { return selectedHeroAutoID_[currentSlot_] >= 0; }

bool NGCharacterSelectionUI::finishSelecting() const { return nextSelectionSlot() < 0; }

bool NGCharacterSelectionUI::lockedHeroSelected() const { return lockedHeroSlot() >= 0; }

int NGCharacterSelectionUI::lockedHeroSlot() const {
  for (int slot = 0; slot < teamSize_; ++slot) {
    const int8_t id = selectedHeroAutoID_[slot];
    if (id < 0) continue;
    const HeroStatsPtr hero = HeroSelectionTemplate::GetHeroStats(static_cast<uint8_t>(id));
    if (!hero || !hero->playable) return slot;
  }
  return -1;
}

int NGCharacterSelectionUI::nextSelectionSlot() const {
  for (int slot = 0; slot < teamSize_; ++slot) {
    if (selectedHeroAutoID_[slot] < 0) return slot;
  }
  return -1;
}

void NGCharacterSelectionUI::OnHeroSlot(int slot) {
  if (slot >= 0 && slot < teamSize_) currentSlot_ = slot;
}

void NGCharacterSelectionUI::DeselectHero() {
  selectedHeroAutoID_[currentSlot_] = -1;
  DrawSlots();
}

bool NGCharacterSelectionUI::InTeam(int8_t heroAutoID) const {
  return std::find(selectedHeroAutoID_.begin(), selectedHeroAutoID_.begin() + teamSize_, heroAutoID) !=
         selectedHeroAutoID_.begin() + teamSize_;
}

// The heroes last taken come back first, in their slots' order; then the roster's order.
bool NGCharacterSelectionUI::FillSlot(int slot) {
  if (selectedHeroAutoID_[slot] >= 0) return true;
  const std::vector<HeroStatsPtr> owned = OwnedHeroes();
  const auto isOwned = [&owned](int8_t id) {
    return std::any_of(owned.begin(), owned.end(), [id](const HeroStatsPtr& hero) { return hero->AutoID == id; });
  };
  for (const int8_t last : HeroSelectionTemplate::lastSelected()) {
    if (last >= 0 && isOwned(last) && !InTeam(last)) {
      selectedHeroAutoID_[slot] = last;
      return true;
    }
  }
  for (const HeroStatsPtr& hero : owned) {
    const auto id = static_cast<int8_t>(hero->AutoID);
    if (!InTeam(id)) {
      selectedHeroAutoID_[slot] = id;
      return true;
    }
  }
  return false;
}

void NGCharacterSelectionUI::CheckAutoHeroSelect(bool checkAll) {
  if (checkAll) {
    for (int slot = 0; slot < teamSize_; ++slot) FillSlot(slot);
  } else {
    FillSlot(currentSlot_);
  }
  DrawSlots();
}

void NGCharacterSelectionUI::SelectHero(int8_t heroAutoID) {
  const HeroStatsPtr hero = heroAutoID >= 0 ? HeroSelectionTemplate::GetHeroStats(static_cast<uint8_t>(heroAutoID)) : nullptr;
  if (!hero || InTeam(heroAutoID)) return;
  selectedHeroAutoID_[currentSlot_] = heroAutoID;
  DrawSlots();
}

void NGCharacterSelectionUI::Back() {}

void NGCharacterSelectionUI::DrawSlots() {
  for (int slot = 0; slot < kSlots; ++slot) {
    const int8_t id = slot < teamSize_ ? selectedHeroAutoID_[slot] : -1;
    const HeroStatsPtr hero = id >= 0 ? HeroSelectionTemplate::GetHeroStats(static_cast<uint8_t>(id)) : nullptr;
    if (Engine::UISprite* portrait = slot < static_cast<int>(m_slotPortraits.size()) ? m_slotPortraits[slot].get() : nullptr) {
      portrait->gameObject()->SetActive(slot < teamSize_);
      portrait->SetSpriteName(HeroSelectionTemplate::GetWidgetHeroIconSpriteName(hero.get()));
    }
    if (Engine::UILabel* label = slot < static_cast<int>(m_slotLabels.size()) ? m_slotLabels[slot].get() : nullptr) label->SetText(hero ? hero->displayName : std::string());
  }
}
