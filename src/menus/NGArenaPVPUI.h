/*
 * Holds the widgets, timings and coroutine handles of the ladder screen. Widgets are filled by
 * name through Reflect and may be left empty; the implementation tests them before use.
 * Display(true) is the way in, and the refresh methods can then be called again while the screen
 * is up.
 */
#pragma once

#include <string>
#include <vector>

#include "menus/ArenaPVPManager.h"
#include "menus/ArenaTeamUICard.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "selection/AbsWidgetPanel.h"

class NGMenuTabItem;

namespace Engine {
class GameObject;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace Engine

namespace ArenaPVP {

class NGArenaPVPRankingRewardItem;

// The offline ladder's screen: rank and tickets, three opponent cards, the player's own team,
// the table of daily rewards, and four popups (buy tickets, daily reward, rank update, rules).
// Showing it runs the ladder's day check, then presents what that check paid or moved.
class NGArenaPVPUI : public AbsWidgetPanel {
 public:
  // A draw waits a random time in seconds between these two, behind the input block.
  static constexpr float kDrawDelayMin = 1.05f;
  static constexpr float kDrawDelayMax = 2.1f;
  static constexpr float kRankPopupWait = 1.5f;
  static constexpr float kRankCountSeconds = 2.1f;
  // Share of the count at which it stops and jumps to the final rank: 0.84 of 2.1 seconds is about
  // 1.76 seconds.
  static constexpr float kRankCountEnd = 0.84f;
  static constexpr float kRankPopupHold = 2.1f;
  static constexpr int kOpponents = 3;

  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;
  void Display(bool visible) override;

  void RefreshLabels();
  // With force, new teams are drawn even when stored ones exist.
  void RefreshEnemies(bool force);
  void RefreshEnemiesWidget() { RefreshEnemies(true); }
  void SetupTeams(const std::vector<ArenaPVPTeam>& teams);
  void OnSlotClick(Engine::GameObject* go);
  void CheckUpdates();
  void AskMoreTriesPopup();
  void PurhcaseMoreTries();
  // Toggles: a second call closes the popup and refreshes the labels.
  void ShowRewardPopup();
  void ShowRankUpdate();
  void ShowRules();
  bool rulesInScreen() const;
  Engine::UIButton* middleOpponentBtn() const;
  // Both routines' state, for the menu tour and tests.
  bool drawing() const;

  Engine::Ref<Engine::UIGrid> m_teamsGrid;
  Engine::Ref<Engine::UIGrid> m_slotsContentGrid;
  Engine::Ref<Engine::UIGrid> m_slotsGrid;
  Engine::Ref<Engine::UISprite> m_slotsEnvelop;
  // Cards beyond the number of drawn teams are hidden.
  std::vector<ArenaTeamUICard> m_cards;
  std::vector<Engine::Ref<Engine::UILabel>> m_staticLabels;
  std::vector<Engine::Ref<Engine::UILabel>> m_dynamicLabels;  // 0 rank, 1 tickets, 2 rank popup, 3 reward
  Engine::Ref<Engine::GameObject> m_moreTriesPopup;
  Engine::Ref<Engine::GameObject> m_offlineObject;
  Engine::Ref<Engine::GameObject> m_rankUpdateObject;
  Engine::Ref<Engine::GameObject> m_rewardObject;
  // The three slot lists share one index, the place in the chosen team.
  std::vector<Engine::Ref<Engine::UISprite>> m_slotSprites;
  std::vector<Engine::Ref<Engine::UISprite>> m_slotRoleSprites;
  std::vector<Engine::Ref<Engine::UILabel>> m_slotLevelLabels;
  // Shown while opponents are being prepared; UpdateRoutine waits for it to go.
  Engine::Ref<Engine::GameObject> m_blockInput;
  Engine::Ref<Engine::UIButton> m_triesPurchaseBtn;
  Engine::Ref<Engine::UIButton> m_heroSynergyBtn;
  Engine::Ref<Engine::UISprite> m_teamEnvelop;
  Engine::Ref<Engine::UIButton> m_debugRewarBtn;
  Engine::Ref<NGMenuTabItem> m_arenaPVPTab;
  Engine::Ref<Engine::GameObject> m_rankFX;
  std::string m_rankFXSound = "tone:880:0.4";
  Engine::Ref<Engine::GameObject> m_rulesObject;
  Engine::Ref<NGArenaPVPRankingRewardItem> m_rewardItemTemplate;
  Engine::Ref<Engine::UIGrid> m_rewardItemContainer;
  // 0 title, 1 rules, 2 and 3 the rank's caption and value, 4 and 5 the reward's, 6 the rewards
  // note, 7 recharges.
  std::vector<Engine::Ref<Engine::UILabel>> m_rulesPopupLabels;

 private:
  static void ShowSynergyWheel();
  void BuildRewardTable();
  void WriteFixedTexts();
  void CheckDisplay();
  void ShowOwnTeam();
  Engine::Routine UpdateRoutine();
  Engine::Routine OpponentRoutine(bool force);
  void ShowRank(int rank) const;
  Engine::UILabel* Dynamic(size_t index) const;
  static bool Toggle(const Engine::Ref<Engine::GameObject>& popup);

  // Emptied when a run ends by itself; each starter stops the run it replaces.
  Engine::Coroutine updateRoutine_, opponentRoutine_;
  bool drawing_ = false;
};

}  // namespace ArenaPVP
