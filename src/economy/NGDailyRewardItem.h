#pragma once

#include <string>
#include <vector>

#include "config/DailyRewardConfig.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class UILabel;
class UISprite;
class UITweener;
}  // namespace Engine

class NGDailyRewardPopup;

// One day card of the daily-reward popup: the reward of the day and whether it was claimed, is
// claimable now or tomorrow.
class NGDailyRewardItem : public Engine::Behaviour {
 public:
  enum class DailyRewardStatus { None = 0, Claimed = 1, Claiming = 2, TomorrowClaim = 3 };

  void Reflect(Engine::Reflector& reflector) override;

  void SetCard(NGDailyRewardPopup& popup, const std::string& day, const RemoteConfig::DailyRewardConfig::Reward& reward,
               DailyRewardStatus status);
  void SetCard(NGDailyRewardPopup& popup, int day, const RemoteConfig::DailyRewardConfig::Reward& reward,
               DailyRewardStatus status) {
    SetCard(popup, std::to_string(day + 1), reward, status);
  }
  void SetStatus(DailyRewardStatus status);
  void StopTweens();
  void ClaimAnimation();
  DailyRewardStatus status() const { return status_; }

  std::vector<Engine::Ref<Engine::GameObject>> m_rewardsContainers;  // currency, hero card, item, gold chest, hero model
  std::vector<Engine::Ref<Engine::GameObject>> m_statusContainers;   // claimed, claimable now, tomorrow
  std::vector<Engine::Ref<Engine::UISprite>> m_sprites;              // currency icon, hero portrait, item icon
  std::vector<Engine::Ref<Engine::UILabel>> m_labels;                // day title, reward name, amount
  std::vector<Engine::Ref<Engine::UITweener>> m_tweens;              // claim, status pulse

 private:
  void ShowContainer(size_t index);
  void SetLabel(size_t index, const std::string& text);
  void SetSprite(size_t index, const std::string& name);

  DailyRewardStatus status_ = DailyRewardStatus::None;
};
