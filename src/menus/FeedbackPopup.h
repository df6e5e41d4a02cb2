#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/UIPopupFeedbackForm.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class GameObject;
class UIGrid;
class UILabel;
class UISprite;
class UITweener;
}  // namespace Engine

// The feedback kind of the menu's popups: one to five stars and a suggestion, posted to the hosted
// form of the feedback settings; a sent answer grants the promised cards and crystals, and a high
// rating opens the game's store page. onFinish tells the opener whether the answer went out.
class FeedbackPopup : public Vantiry::UIPopupFeedbackForm {
 public:
  static constexpr int kMaxRate = 5;
  static constexpr float kWaitSeconds = 60;
  static constexpr const char* kRoutineTag = "default";
  static constexpr const char* kGameName = "Brightmarch";

  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

  void Rate(int rate);
  void Rate1() { Rate(1); }
  void Rate2() { Rate(2); }
  void Rate3() { Rate(3); }
  void Rate4() { Rate(4); }
  void Rate5() { Rate(5); }
  void SendFeedback();

  // "Rate: 3\nLang: English\n..." as the form's summary field holds it.
  static std::string Summary(int rate, const std::string& suggestion);
  std::string suggestion() const;
  int rate() const { return m_rate; }

  std::vector<Engine::Ref<Engine::UILabel>> m_labels;
  std::vector<Engine::Ref<Engine::UITweener>> m_tweens;
  std::vector<Engine::Ref<Engine::GameObject>> m_stars;
  Engine::Ref<Engine::UIGrid> m_contentGrid, m_rewardGrid;
  std::vector<Engine::Ref<Engine::GameObject>> m_rewards;
  Engine::Ref<Engine::UISprite> m_heroIcon;
  Engine::Ref<Engine::GameObject> m_blocker;
  uint8_t m_rate = 0;

 private:
  Engine::Routine SendRoutine();
  void Finish(bool success);
  void GrantRewards() const;
  void TypeSuggestion();
  bool placeholderShown() const;
};
