#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventDelegate.h"

namespace Engine {
class UIButton;
class UILabel;
class UISprite;
}  // namespace Engine

class NGStore;
class NGStoreTabPanel;

// One button of the store's tab strip. `current` is the tab whose panel shows, for the whole
// process, so reopening the store on a negative tab shows the last one again. The selected tab's
// button is disabled, which draws its caption amber, so it cannot be pressed twice.
class NGStoreTabItem : public Engine::Behaviour {
 public:
  // One entry of the store's tab list, as the editor authored it.
  struct Data {
    std::string label_localization_key;
    bool enabled = true;  // false: no tab button
    std::string icon_sprite_name;
    Engine::Ref<NGStoreTabPanel> targetTab;        // none: the tab runs `targetEvent` instead
    Engine::Ref<NGStoreTabItem> tabButton;         // set at run time
    std::vector<Engine::EventDelegate> targetEvent;
    void Reflect(Engine::Reflector& reflector);
  };

  static NGStoreTabItem* current() { return current_.get(); }
  static void ClearStatics() { current_ = nullptr; }

  void Reflect(Engine::Reflector& reflector) override;

  NGStoreTabItem* Init(NGStore* store, Data* data);
  void SetActive(bool value);
  void OnClick();
  void UpdateTabItem();

  Data* data() const { return m_data; }
  std::string text() const;
  void SetText(const std::string& text);
  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool activeSelf() const;

  Engine::Ref<Engine::UILabel> m_label;
  Engine::Ref<Engine::UISprite> m_icon;
  Engine::Ref<Engine::UIButton> m_btn;

 private:
  static inline Engine::Ref<NGStoreTabItem> current_;
  Data* m_data = nullptr;  // an entry of the store's list, which never grows after start
  Engine::Ref<NGStore> m_store;
  bool enabled_ = true;
  bool bound_ = false;
};
