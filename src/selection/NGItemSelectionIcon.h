#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "selection/MenuItem.h"

namespace Engine {
class UIButton;
class UILabel;
class UISprite;
}  // namespace Engine

// One item of the item panel's list: picture, name, stock and price. A tap focuses the item.
class NGItemSelectionUI;

class NGItemSelectionIcon : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;

  NGItemSelectionIcon& Init(const MenuItemPtr& item, NGItemSelectionUI* panel);
  void UpdateIcon();
  void Click();
  const MenuItemPtr& item() const { return m_item; }

  // `m_sprites`: picture, currency; `m_labels`: name, stock, price.
  std::vector<Engine::Ref<Engine::UISprite>> m_sprites;
  std::vector<Engine::Ref<Engine::UILabel>> m_labels;

 private:
  Engine::Ref<Engine::UIButton> m_btn;
  MenuItemPtr m_item;
  Engine::Ref<NGItemSelectionUI> panel_;
};
