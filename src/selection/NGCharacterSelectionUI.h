#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "config/HeroStats.h"
#include "platform/engine/Ref.h"
#include "selection/AbsWidgetPanel.h"

class HeroSelectionTemplate;

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine

// The hero panel of the set-up, in its least form: the roster of owned heroes from the hero
// records, a team of up to three slots filled automatically from the heroes last taken and then
// the roster, and the queries the set-up's Next and Back ask. Upgrades, skins and the skill view
// are the hero screen's own.
class NGCharacterSelectionUI : public AbsWidgetPanel {
 public:
  static constexpr int kSlots = 3;

  NGCharacterSelectionUI();
  ~NGCharacterSelectionUI() override;
  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;

  void Display(bool visible) override;

  // The slots the coming match takes (1 to 3); slots beyond it are kept empty.
  void SetTeamSize(int size);
  int teamSize() const { return teamSize_; }

  bool heroSelected() const;
  bool finishSelecting() const;
  bool lockedHeroSelected() const;
  int lockedHeroSlot() const;
  int nextSelectionSlot() const;
  bool skinInScreen() const { return false; }
  bool skillInfoInScreen() const { return false; }
  bool fromArenaPVP = false;

  void OnHeroSlot(int slot);
  void DeselectHero();
  // Fills the empty slots of the team (all of them, or only the current one).
  void CheckAutoHeroSelect(bool checkAll);
  // Puts the hero into the current slot when it is owned and not in the team yet.
  void SelectHero(int8_t heroAutoID);
  void Back();

  const std::array<int8_t, kSlots>& selectedHeroAutoID() const { return selectedHeroAutoID_; }
  int currentSlot() const { return currentSlot_; }
  // The owned heroes in catalogue order.
  std::vector<HeroStatsPtr> OwnedHeroes() const;

  std::vector<Engine::Ref<Engine::UISprite>> m_slotPortraits;
  std::vector<Engine::Ref<Engine::UILabel>> m_slotLabels;

 private:
  void BuildRoster();
  bool InTeam(int8_t heroAutoID) const;
  bool FillSlot(int slot);
  void DrawSlots();

  std::vector<std::unique_ptr<HeroSelectionTemplate>> cards_;
  std::array<int8_t, kSlots> selectedHeroAutoID_{-1, -1, -1};
  int currentSlot_ = 0;
  int teamSize_ = 1;
};
