#pragma once

#include <string>
#include <vector>

#include "economy/NGStoreTabItem.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Transform;
class UILabel;
}  // namespace Engine

class NGStore;

// Base of the store's tab panels. The store initialises every panel of its list once, at its
// creation; the panel then follows the store's showing through `OnStoreDisplayed`.
class NGStoreTabPanel : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void Start() override { UpdateLabels(); }
  void OnDestroy() override;

  virtual bool activeSelf() const;
  virtual void Init(NGStore* store, NGStoreTabItem::Data* data);
  virtual void UpdateLabels() {}
  virtual void OnDisplayed(bool) {}
  virtual void OnStoreDisplayed(bool) {}
  // Switches the panel's object only when it differs, then always tells the panel.
  virtual void Display(bool value);

  std::vector<Engine::Ref<Engine::UILabel>> m_labels;

 protected:
  void SetLabel(size_t index, const std::string& text);
  // Panels with a scrolled list reset it to its start 0.1 s after they or the store are shown,
  // by their "RepositionScroll".
  void ScheduleScrollReset(bool shown) {
    if (shown) Invoke("RepositionScroll", 0.1f);
  }
  // The scroll view holding a row template: on the rows' parent or the one above it.
  static void ResetScrollAbove(Engine::Transform& row);
  // The tab button built for this panel's entry; null for a disabled entry.
  NGStoreTabItem* tabButton() const { return m_data ? m_data->tabButton.get() : nullptr; }

  Engine::Ref<NGStore> m_store;
  NGStoreTabItem::Data* m_data = nullptr;

 private:
  int storeSubscription_ = 0;
};
