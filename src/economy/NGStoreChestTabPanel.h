#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "economy/ChestInformation.h"
#include "economy/NGStoreTabPanel.h"

namespace Engine {
class GameObject;
class UIButton;
}  // namespace Engine

namespace Loot {
struct LootChest;
}

// The golden-chest tab: one chest or the discounted multi-open for crystals, and the chest's drop
// rates. It checks the balance and hands over to the chest screen, which charges and opens.
class NGStoreChestTabPanel : public NGStoreTabPanel {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void OnDestroy() override;

  using NGStoreTabPanel::Init;
  void Init(NGStore* store, NGStoreTabItem::Data* data, uint8_t chestId);
  void UpdateLabels() override;
  void OnDisplayed(bool) override { CheckPrice(); }
  void CheckPrice();
  void Purchase();
  void Purchase10();
  void ShowDropRateInfo();
  void DisplayChestUI(int amount);

  int price() const { return m_price; }
  int price10() const { return m_price10; }

  std::vector<Engine::Ref<Engine::UIButton>> m_buttons;  // 0 one, 1 multi-open, 2 and 3 drop rates
  Engine::Ref<Engine::GameObject> m_dropRatePopup;

 private:
  // Percent of a fraction, halves to the even neighbour.
  static long long RoundedPercent(float fraction);

  Loot::LootChest* m_chest = nullptr;
  std::optional<ChestInformation> m_curChest;
  int m_price = 0;
  int m_price10 = 0;
  int currencySubscription_ = 0;
};
