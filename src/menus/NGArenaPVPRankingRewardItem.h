#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class UILabel;
}

namespace ArenaPVP {

// One row of the ladder's reward table: the ranks of a band and its daily reward.
class NGArenaPVPRankingRewardItem : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void Setup(const std::string& ranking, const std::string& rewards);

  std::vector<Engine::Ref<Engine::UILabel>> m_labels;  // 0 the ranks, 1 the reward
};

}  // namespace ArenaPVP
