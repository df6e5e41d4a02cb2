#pragma once

#include "economy/NGEvents.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class UIButton;
class UILabel;
class UISprite;
}  // namespace Engine

class NGEventsTabPanel;

// One tab of the events screen, for one valid event. The selected tab's button is disabled, which
// draws its title orange, so it cannot be pressed twice. Shown tabs stand one grid cell apart
// from x 0, in file order; `cellWidth` is where the next one goes.
class NGEventsTabItem : public Engine::Behaviour {
 public:
  static constexpr const char* kNamePrefix = "EventTab";

  static NGEventsTabItem* current() { return current_.get(); }
  static void ClearCurrent() { current_ = nullptr; }
  static float cellWidth() { return cellWidth_; }
  static void SetCellWidth(float value) { cellWidth_ = value; }
  static void ClearStatics() {
    current_ = nullptr;
    cellWidth_ = 0;
  }

  void Reflect(Engine::Reflector& reflector) override;

  NGEventsTabItem* Init(NGEventsTabPanel* panel, const NGEvents::Event& event);
  void UpdateItem();
  void OnClick();
  void SetActive(bool value);

  bool activeSelf() const;
  bool enabled() const;
  void SetEnabled(bool value);
  const NGEvents::Event& event() const { return m_event; }

  Engine::Ref<Engine::UILabel> m_label;
  Engine::Ref<Engine::UISprite> m_icon;
  Engine::Ref<Engine::UIButton> m_button;

 private:
  static inline Engine::Ref<NGEventsTabItem> current_;
  static inline float cellWidth_ = 0;
  Engine::Ref<NGEventsTabPanel> m_panel;
  NGEvents::Event m_event;
  bool bound_ = false;
};
