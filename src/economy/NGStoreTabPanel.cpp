/*
 * Carries what the store's panels share: Init ties a panel to its store and list entry and
 * subscribes to the store's display event, Display switches the panel's object, and OnDestroy
 * drops the subscription.
 */
#include "economy/NGStoreTabPanel.h"

#include "economy/NGStore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"

void NGStoreTabPanel::Reflect(Engine::Reflector& r) { r.Field("m_labels", m_labels); }

bool NGStoreTabPanel::activeSelf() const { return gameObject()->activeSelf(); }

void NGStoreTabPanel::Init(NGStore* store, NGStoreTabItem::Data* data) {
  m_store = store;
  m_data = data;
  // Id 0 means not subscribed, so a panel whose Init runs again, as the hero tab's does at a day
  // change, gets no second listener.
  if (storeSubscription_ == 0) storeSubscription_ = store->onDisplay.Add([this](bool shown) { OnStoreDisplayed(shown); });
}

void NGStoreTabPanel::OnDestroy() {
  if (m_store && storeSubscription_ != 0) m_store->onDisplay.Remove(storeSubscription_);
  storeSubscription_ = 0;
}

void NGStoreTabPanel::Display(bool value) {
  if (gameObject()->activeSelf() != value) gameObject()->SetActive(value);
  OnDisplayed(value);
}

void NGStoreTabPanel::SetLabel(size_t index, const std::string& text) {
  // An index past the list or an empty slot is ignored, so a prefab may leave labels out.
  if (index < m_labels.size() && m_labels[index]) m_labels[index]->SetText(text);
}

void NGStoreTabPanel::ResetScrollAbove(Engine::Transform& row) {
  Engine::Transform* parent = row.parent();
  Engine::Transform* holder = parent ? parent->parent() : nullptr;
  // The nearer object is tried first, and only the first scroll view found is reset.
  for (Engine::Transform* at : {parent, holder}) {
    if (!at) continue;
    if (auto* scroll = at->gameObject()->GetComponent<Engine::UIScrollView>()) {
      scroll->ResetPosition();
      return;
    }
  }
}
