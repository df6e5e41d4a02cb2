#pragma once

#include <array>
#include <string>
#include <vector>

#include "network/NetSceneObjects.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class RenderComponent;
class SpriteText;
class UITexture;
}  // namespace Engine
class EndGameEffect;
class NetAIStats;

// The results screen of a networked match, the networked twin of PostMatch: it counts kills per
// player slot (0 to 2 blue, 3 to 5 red) during the match and, on the server, turns the match end
// into the results text the game server passes on; the screen's controls fill and show it.
class PostMatchMP : public Engine::Behaviour {
 public:
  static constexpr int kSlots = 6;
  // The identifier of an empty slot in the results text, and what a lobby account id starts with.
  static constexpr const char* kEmptySlot = "_|||_null_|||_";
  static constexpr const char* kAccountPrefix = "_|#|#|#|#|_";
  static inline Engine::Ref<PostMatchMP> instance;

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The victim code: -1 a minion, -2 or -3 a structure, 0 to 5 a player's hero. A killer outside
  // the six slots, or another code, counts nothing.
  void AddKill(int victimIndex, int killerIndex);
  // 0 the blue team won, 1 the red team; acts only on the server.
  void MatchEnded(int victoriousTeam);
  bool MatchEnded() const { return victoryTeam >= 0; }
  void ClientPostMatch();
  void UpdateLabels();
  void UpdateIcons();
  void ShowStats();
  void LeaveGame();
  // Date, winning team and clock, then per slot "_###_", the identifier, the team number between
  // line feeds and five counters (minion kills, hero kills, structures, deaths, level).
  std::string ResultsText() const;

  std::array<int, kSlots> iMinionKills{}, iHeroKills{}, iDeaths{}, iStructuresDestroyed{}, iLevel{}, iXPEarned{};
  std::array<int, kSlots> iRewardMatch{}, iRewardVictoryBonus{}, iRewardHeroKills{}, iRewardStructuresKills{},
      iRewardFewerDeaths{}, iRewardTotal{};
  std::array<std::string, kSlots> playerIds{};
  int victoryTeam = -1;
  Engine::Ref<NetAIStats> aiStats;
  Engine::Ref<EndGameEffect> endGameEffect;
  std::vector<Engine::Ref<Engine::UITexture>> heroIcons;
  std::vector<Engine::Ref<Engine::RenderComponent>> heroIconBorders;
  Engine::Ref<Engine::SpriteText> labelMinionKills, labelHeroKills, labelDeaths, labelStructuresDestroyed, labelLevel,
      labelXPEarned;
  std::vector<Engine::Ref<Engine::SpriteText>> valuesPlayerNames, valuesMinionKills, valuesHeroKills, valuesDeaths,
      valuesStructuresDestroyed, valuesLevel, valuesXPEarned;
  Engine::Ref<Engine::SpriteText> rewardTitle, rewardMatch, rewardVictoryBonus, rewardHeroKills, rewardStructuresKills,
      rewardFewerDeaths, rewardTotal;
  Engine::Ref<Engine::SpriteText> rewardValueMatch, rewardValueVictoryBonus, rewardValueHeroKills,
      rewardValueStructuresKills, rewardValueFewerDeaths, rewardValueTotal;
  Engine::Ref<Engine::SpriteText> labelMatchDuration, labelBtnNext;

 private:
  void EmptySlot(int slot);
  void ShowSlot(int slot, bool shown);
  void ShowRewards(int slot);

  NetSceneObjects sceneObjects_{"PostMatchMP"};
};
