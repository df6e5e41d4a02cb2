#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace Engine

// One stage of the campaign map: a tower (bright once reached), its number and its badges. A
// click selects the stage in the stage panel once the stage before it is complete.
class NGMapBasedStageIcon : public Engine::Behaviour {
 public:
  static constexpr const char* TOWER_SPRITE_NAME = "map-tower";
  static constexpr const char* TOWER_OFF_SPRITE_NAME = "map-tower-empty";
  static constexpr const char* BADGE_SPRITE_NAME = "gold-best";
  static constexpr const char* BADGE_OFF_SPRITE_NAME = "gold-best-grey";

  static NGMapBasedStageIcon* current() { return current_.get(); }
  static void ClearStatics() { current_ = nullptr; }

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void OnDestroy() override;

  void Init(int level, uint8_t badges);
  void Select();
  void Deselect();
  void OnCampainingSelected(int8_t id);
  void OnClick();
  bool selected() const { return current_.get() == this; }
  Engine::Vector3 linePosition() const;
  int8_t id() const { return m_id; }
  bool reached() const { return reached_; }

  std::vector<Engine::Ref<Engine::UISprite>> m_badgeSprites;
  Engine::Ref<Engine::UISprite> m_contentSprite;
  Engine::Ref<Engine::GameObject> m_shine;
  Engine::Ref<Engine::UILabel> m_levelLabel;
  Engine::Ref<Engine::UISprite> m_towerSprite;
  Engine::Ref<Engine::UIButton> m_button;

 private:
  static inline Engine::Ref<NGMapBasedStageIcon> current_;
  int8_t m_id = 0;
  bool reached_ = false;
  int subscription_ = 0;
};
