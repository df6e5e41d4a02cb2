#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine

// The loading overlay of "LoadingScene": the loading text with its dots, the mission, a hint and
// item tips. It stays across the load of the target scene until the loading manager dismisses it;
// while it exists the game's sound is muted.
class KeepOnScene : public Engine::Behaviour {
 public:
  static constexpr float kDotSeconds = 0.21f;

  static KeepOnScene* instance();
  // The twenty tips of the timed-source matches, by text key.
  static const std::vector<const char*>& MapTipKeys();

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void BringIn(const std::string& sceneName);
  void HideLabels();
  void HideItems();
  void Dismiss();
  void MoveAway();
  void UpdateLabels() {}
  void ShowTapPrompt(bool show);

  bool bInstance() const { return bInstance_; }
  const std::string& sceneName() const { return sceneName_; }
  bool afterLoad() const { return m_afterLoad; }
  uint8_t loadingDots() const { return loadingDots_; }

  // Editor-set parts of the overlay; any of them may be absent.
  Engine::Ref<Engine::GameObject> loadingCamera;
  Engine::Ref<Engine::UILabel> titleYourMission, titleSubMissions, titleHint, yourMission, subMissions, hint;
  bool showItems = false;
  Engine::Ref<Engine::GameObject> itemsParent;
  Engine::Ref<Engine::UILabel> itemTitle, itemsTitle;
  Engine::Ref<Engine::UILabel> itemName1, itemDesc1, itemName2, itemDesc2;
  Engine::Ref<Engine::UISprite> itemIcon1, itemIcon2;
  Engine::Ref<Engine::UILabel> yourMissionTitle, subMissionsTitle, hintTitle;
  Engine::Ref<Engine::UILabel> loadingText, tapText;

 private:
  void SetUpTexts();
  void SetUpSubMissions();
  void SetUpHint();
  void SetUpMission();
  void SetUpItems();
  void OnSceneLoaded();
  Engine::Routine AnimateDots();

  bool bInstance_ = false;
  bool m_afterLoad = false;
  std::string sceneName_;
  uint8_t loadingDots_ = 0;
  int sceneLoadedListener_ = 0;
};
