#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/Constants.h"
#include "core/Event.h"
#include "economy/VideoRequest.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class UIButton;
class UILabel;
}  // namespace Engine

namespace Vantiry::Game {
class GameTimer;
}

class NGChest;

// The hub's free chest: one chest 0 of the highest arena reached per rewarded video, counted by the
// refill timer "freeChest" and opened at once on the chest screen.
class NGFreeChest : public Engine::Behaviour {
 public:
  static constexpr const char* kTimerId = "freeChest";
  static constexpr const char* kSkipTimesKey = "freeChestUnlockingSkipTimes";
  static constexpr int kReadyNotificationId = 0;

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // The button's action; the menu tutorial opens one without a video (true).
  void FreeChest(bool withoutAdForce);
  void WatchVideo();
  void OnRewardedWatched();
  void OnTimerUpdate(const std::string& id);
  void TickTimer() { OnTimerUpdate(kTimerId); }
  void UpdateLabels();

  int amount() const;
  bool canAdToUnlockAll() const { return byVideoType != Constants::FREE_CHEST_TYPE::VideoToOpen; }
  Engine::UIButton* button() const;
  Engine::UIButton* freeChestBtn() const { return button(); }

  Engine::Ref<NGChest> m_chest;
  std::vector<Engine::Ref<Engine::UILabel>> m_labels;  // 0 title, 1 offline, 2 caption, 3 countdown
  Engine::Ref<Engine::UIButton> m_freeChestBtn;
  Constants::FREE_CHEST_TYPE byVideoType = Constants::FREE_CHEST_TYPE::VideoToOpen;
  bool adToUnlockAll = false;
  Vantiry::Event<> onFreeChestResponse;

 private:
  Vantiry::Game::GameTimer* timer() const;
  void RefreshInterval();
  // Chest 0 of the highest arena reached, on the chest screen, with `withinCommit` in its commit.
  bool OpenFreeChest(const std::function<bool()>& withinCommit = {});
  void SetLabel(size_t index, const std::string& text);

  Engine::Ref<Engine::GameObject> m_videoFreeChest;
  VideoRequest video_;
};
