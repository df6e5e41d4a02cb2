/*
 * Makes a scroll view come to rest on whole cards of a grid. Buttons and the end of a scroll both
 * only choose `m_index`; UpdatePosition then brings it into range, updates the buttons and springs
 * the content to that card. Awake must find a grid and a movable view first, or the component
 * disables itself and `scrollHolder` stays unset, which the later steps check.
 */
#include "control/UIScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIScrollView.h"

void UIScrollSnap::Reflect(Engine::Reflector& r) {
  r.Field("m_grid", m_grid);
  r.Field("m_snapRange", m_snapRange);
  r.Field("m_springForce", m_springForce);
  r.Field("m_loop", m_loop);
  r.Field("m_prevButton", m_prevButton);
  r.Field("m_nextButton", m_nextButton);
  r.Field("m_index", m_index);
}

void UIScrollSnap::Awake() {
  scrollView = GetComponent<Engine::UIScrollView>();
  if (!m_grid) m_grid = GetComponent<Engine::UIGrid>();
  if (!m_grid) {
    Engine::Debug::LogWarning("Grid component is missing. Scroll Snap needs a grid to work;");
    SetEnabled(false);
    return;
  }
  if (!scrollView || (!scrollView->canMoveHorizontally() && !scrollView->canMoveVertically())) {
    Engine::Debug::LogWarning("Scroll View can't move, Scroll Snap needs a moveable Scroll View;");
    SetEnabled(false);
    return;
  }
  // The view's own drag effect is switched off, leaving the settling to the snap spring. Left
  // pivots match the index arithmetic, where card i is shown at x = -i * card width.
  scrollView->dragEffect = Engine::UIScrollView::DragEffect::None;
  scrollView->contentPivot = Engine::UIWidget::Pivot::Left;
  m_grid->pivot = Engine::UIWidget::Pivot::Left;
  // A looping carousel passes its ends.
  if (m_loop) scrollView->restrictWithinPanel = false;
  scrollHolder = scrollView->transform();
}

void UIScrollSnap::Start() {
  // The buttons can outlive this component, so each handler checks the reference before using it.
  Engine::Ref<UIScrollSnap> self = this;
  if (m_prevButton) m_prevButton->onClick.emplace_back([self] {
    if (self) self->PreviousCard();
  });
  if (m_nextButton) m_nextButton->onClick.emplace_back([self] {
    if (self) self->NextCard();
  });
  if (m_grid) m_cardWidth = m_grid->cellWidth;
  CountCards();
  UpdatePosition();
}

void UIScrollSnap::CountCards() {
  if (!m_grid) return;
  // A grid with a line limit counts as that many cards, however many children it has. Otherwise
  // inactive children are left out only if the grid hides them. The count does not follow later
  // changes to the grid by itself.
  if (m_grid->maxPerLine > 0) {
    m_elementsCount = m_grid->maxPerLine;
    return;
  }
  int count = 0;
  for (Engine::Transform* child : m_grid->transform()->children()) {
    if (!m_grid->hideInactive || child->gameObject()->activeSelf()) ++count;
  }
  m_elementsCount = count;
}

void UIScrollSnap::OnEnable() {
  if (!scrollView) return;
  // Dropping earlier subscriptions first keeps a repeated enable from handling each event twice.
  Unsubscribe();
  Engine::Ref<UIScrollSnap> self = this;
  dragStartedId_ = scrollView->onDragStarted.Add([self] {
    if (self) self->OnDragStarted();
  });
  stoppedId_ = scrollView->onStoppedMoving.Add([self] {
    if (self) self->OnStoppedMoving();
  });
  if (scrollHolder) UpdatePosition();
}

void UIScrollSnap::OnDisable() { Unsubscribe(); }

void UIScrollSnap::Unsubscribe() {
  if (!scrollView) return;
  if (dragStartedId_ != 0) scrollView->onDragStarted.Remove(dragStartedId_);
  if (stoppedId_ != 0) scrollView->onStoppedMoving.Remove(stoppedId_);
  dragStartedId_ = stoppedId_ = 0;
}

void UIScrollSnap::OnDragStarted() { current = this; }

void UIScrollSnap::OnStoppedMoving() {
  // A zero card width would divide by zero in SnapIndex.
  if (!scrollHolder || m_cardWidth == 0) return;
  m_index = SnapIndex(scrollHolder->localPosition().x, m_cardWidth, m_index, m_elementsCount, m_snapRange, m_loop);
  UpdatePosition();
}

int UIScrollSnap::SnapIndex(float scrollX, float cardWidth, int index, int count, float snapRange, bool loop) {
  float p = -scrollX / cardWidth;
  // Shifts the rounding point so that leaving the card by more than `snapRange` is enough to
  // change it. With width 200, index 1 and range 0.2, x = -260 gives p = 1.3, shifted to 1.6, so
  // card 2; x = -220 gives 1.1, then 1.4, and stays on card 1.
  p += (0.5f - snapRange) * (p - static_cast<float>(index) >= 0 ? 1.0f : -1.0f);
  const float high = static_cast<float>(loop ? count : count - 1);
  // A loop allows one step past either end: with 5 cards, -1 wraps to 4 and 5 wraps to 0 below.
  // The inner max keeps the upper bound from falling below the lower when there are no cards.
  p = std::clamp(p, loop ? -1.0f : 0.0f, std::max(high, 0.0f));
  int next = static_cast<int>(std::nearbyint(p));  // halves to even
  if (next < 0) next = count - 1;
  if (next >= count) next = 0;
  return next;
}

void UIScrollSnap::PreviousCard() {
  --m_index;
  UpdatePosition();
}

void UIScrollSnap::NextCard() {
  ++m_index;
  UpdatePosition();
}

void UIScrollSnap::UpdatePosition() {
  // The buttons step the index without checking it, so it is wrapped or held at the ends here.
  if (m_index < 0) m_index = m_loop ? m_elementsCount - 1 : 0;
  if (m_index > m_elementsCount - 1) m_index = m_loop ? 0 : m_elementsCount - 1;
  // With no cards the last index is -1; this brings it back to 0.
  m_index = std::max(m_index, 0);
  if (!m_loop) {
    EnableButton(m_prevButton.get(), m_index > 0);
    EnableButton(m_nextButton.get(), m_index < m_elementsCount - 1);
  }
  if (!scrollHolder) return;
  const Engine::Vector3 at = scrollHolder->localPosition();
  // Card 2 at width 200 means x = -400.
  const float x = -m_cardWidth * static_cast<float>(m_index);
  // A spring still heading for another card is turned too, or a quick second press would be lost.
  auto* spring = scrollHolder->GetComponent<Engine::SpringPanel>();
  const bool elsewhere = spring && spring->enabled() && spring->target.x != x;
  if (at.x != x || elsewhere) Engine::SpringPanel::Begin(scrollHolder->gameObject(), {x, at.y, at.z}, m_springForce);
}

void UIScrollSnap::EnableButton(Engine::UIButton* button, bool enabled) {
  if (button && button->isEnabled() != enabled) button->SetIsEnabled(enabled);
}
