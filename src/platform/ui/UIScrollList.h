#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Engine {

class UIGrid;
class UIPanel;
class UIScrollView;

// The scroll list of the older menus: a clipping panel with a scroll view over a grid of items,
// added and removed by code. The items are the children of the list's "Items" object.
class UIScrollList : public Behaviour {
 public:
  void Reflect(Reflector& reflector) override;
  void Awake() override;

  bool horizontal = false;
  float itemSpacing = 100;  // the cell length along the list

  // Takes the object as the last item (re-parented under the list).
  void AddItem(GameObject* item);
  void InsertItem(GameObject* item, int index);
  void RemoveItem(int index, bool destroy = true);
  void ClearList(bool destroy = true);
  int Count() const;
  GameObject* GetItem(int index) const;

  Vector2 viewableArea() const;
  void SetViewableArea(float width, float height);
  void RepositionItems();
  // 0 shows the first items, 1 the last.
  void ScrollListTo(float amount);
  void ScrollToItem(int index);

  UIScrollView* scrollView() const;
  UIGrid* grid() const;

 private:
  void CloseUpSpacers();
  Ref<UIPanel> panel_;
  Ref<UIScrollView> view_;
  Ref<UIGrid> grid_;
  Ref<GameObject> items_;
  Vector2 area_{300, 400};
};

}  // namespace Engine
