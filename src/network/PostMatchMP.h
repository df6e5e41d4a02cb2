#pragma once

#include <array>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

// The results screen of a networked match, as far as the units report to it: the kills per
// player slot (0 to 2 blue, 3 to 5 red).
class PostMatchMP : public Engine::Behaviour {
 public:
  static constexpr int kSlots = 6;
  static inline Engine::Ref<PostMatchMP> instance;

  void Awake() override;
  void OnDestroy() override;

  // The victim code: -1 a minion, -2 or -3 a structure, 0 to 5 a player's hero. A killer outside
  // the six slots, or another code, counts nothing.
  void AddKill(int victimIndex, int killerIndex);

  std::array<int, kSlots> iMinionKills{}, iHeroKills{}, iStructuresDestroyed{};
};
