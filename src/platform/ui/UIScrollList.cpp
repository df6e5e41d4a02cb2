#include "platform/ui/UIScrollList.h"

#include <algorithm>

#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIWidget.h"

namespace Engine {

void UIScrollList::Reflect(Reflector& reflector) {
  reflector.Field("horizontal", horizontal);
  reflector.Field("itemSpacing", itemSpacing);
  reflector.Field("viewableArea", area_);
}

void UIScrollList::Awake() {
  panel_ = gameObject()->GetComponent<UIPanel>();
  // Its own panel clips; at depth 0 it draws at the depth of the panel it lies in, so the rows keep
  // their place among that panel's widgets by their own depths.
  if (panel_ == nullptr) panel_ = gameObject()->AddComponent<UIPanel>();
  panel_->clipping = UIPanel::Clipping::SoftClip;
  panel_->clipSoftness = {0, 0};
  view_ = gameObject()->GetComponent<UIScrollView>();
  if (view_ == nullptr) view_ = gameObject()->AddComponent<UIScrollView>();
  Transform* found = transform()->Find("Items");
  items_ = found != nullptr ? found->gameObject() : GameObject::Create("Items", transform());
  items_->SetLayer(gameObject()->layer());
  grid_ = items_->GetComponent<UIGrid>();
  if (grid_ == nullptr) grid_ = items_->AddComponent<UIGrid>();
  grid_->hideInactive = true;
  // The grid lays the items out again at its start and on request: spacers close up after each.
  grid_->onReposition.Add([self = Ref<UIScrollList>(this)] {
    if (self) self->CloseUpSpacers();
  });
  SetViewableArea(area_.x, area_.y);
}

void UIScrollList::AddItem(GameObject* item) { InsertItem(item, Count()); }

void UIScrollList::InsertItem(GameObject* item, int index) {
  if (item == nullptr || items_ == nullptr) return;
  item->transform()->SetParent(items_->transform(), false);
  item->transform()->SetSiblingIndex(std::clamp(index, 0, Count() - 1));
  if (!item->GetComponent<UIDragScrollView>()) item->AddComponent<UIDragScrollView>()->scrollView = view_;
  RepositionItems();
}

void UIScrollList::RemoveItem(int index, bool destroy) {
  GameObject* item = GetItem(index);
  if (item == nullptr) return;
  item->transform()->SetParent(nullptr, true);
  if (destroy) Object::Destroy(item);
  RepositionItems();
}

void UIScrollList::ClearList(bool destroy) {
  while (Count() > 0) RemoveItem(Count() - 1, destroy);
}

int UIScrollList::Count() const { return items_ != nullptr ? items_->transform()->childCount() : 0; }

GameObject* UIScrollList::GetItem(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_->transform()->GetChild(index)->gameObject();
}

UIScrollView* UIScrollList::scrollView() const { return view_.get(); }
UIGrid* UIScrollList::grid() const { return grid_.get(); }

Vector2 UIScrollList::viewableArea() const { return area_; }

void UIScrollList::SetViewableArea(float width, float height) {
  area_ = {width, height};
  if (panel_ != nullptr) panel_->baseClipRegion = {0, 0, width, height};
  RepositionItems();
}

void UIScrollList::RepositionItems() {
  if (!grid_ || !view_ || !items_) return;
  view_->movement = horizontal ? UIScrollView::Movement::Horizontal : UIScrollView::Movement::Vertical;
  // The first item starts at the view's top (or left) edge, centred across.
  grid_->arrangement = horizontal ? UIGrid::Arrangement::Horizontal : UIGrid::Arrangement::Vertical;
  grid_->maxPerLine = 0;
  grid_->cellWidth = horizontal ? itemSpacing : area_.x;
  grid_->cellHeight = horizontal ? area_.y : itemSpacing;
  items_->transform()->SetLocalPosition(horizontal ? Vector3{-area_.x * 0.5f + itemSpacing * 0.5f, 0, 0}
                                                   : Vector3{0, area_.y * 0.5f - itemSpacing * 0.5f, 0});
  grid_->Reposition();
}

// A spacer (an item with no widget, as lists put at their ends) takes no cell: the scroll view's
// bounds, which only widgets make, would pull the first row to the edge at the first drag anyway,
// so a spacer's cell only showed as an empty row above the first one until then.
void UIScrollList::CloseUpSpacers() {
  float closed = 0;
  for (Transform* item : grid_->GetChildList()) {
    const Vector3 at = item->localPosition();
    item->SetLocalPosition(horizontal ? Vector3{at.x - closed, at.y, at.z} : Vector3{at.x, at.y + closed, at.z});
    if (item->gameObject()->GetComponentInChildren<UIWidget>(true) == nullptr) closed += itemSpacing;
  }
}

void UIScrollList::ScrollListTo(float amount) {
  if (view_ == nullptr) return;
  view_->ResetPosition();
  view_->SetDragAmount(horizontal ? amount : 0, horizontal ? 0 : amount);
}

void UIScrollList::ScrollToItem(int index) {
  const int count = Count();
  if (count <= 1) return ScrollListTo(0);
  ScrollListTo(static_cast<float>(std::clamp(index, 0, count - 1)) / (count - 1));
}

}  // namespace Engine
