#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Transform;
class UIButton;
class UIGrid;
class UIScrollView;
}

// Turns a scroll view over a grid into a carousel that snaps to whole cards: a drag that passes
// `m_snapRange` of a card lands on the next card its way. Looping wraps past either end.
class UIScrollSnap : public Engine::Behaviour {
 public:
  // The carousel dragged last.
  static inline Engine::Ref<UIScrollSnap> current;

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void PreviousCard();
  void NextCard();
  void OnDragStarted();
  void OnStoppedMoving();
  void UpdatePosition();
  // The card a scroll resting at local x `scrollX` lands on, from card `index` of `count`.
  static int SnapIndex(float scrollX, float cardWidth, int index, int count, float snapRange, bool loop);

  Engine::Ref<Engine::UIGrid> m_grid;
  float m_snapRange = 0.5f;
  float m_springForce = 8.4f;
  bool m_loop = true;
  Engine::Ref<Engine::UIButton> m_prevButton;
  Engine::Ref<Engine::UIButton> m_nextButton;
  int m_index = 0;
  int m_elementsCount = 0;
  float m_cardWidth = 0;
  Engine::Ref<Engine::UIScrollView> scrollView;
  Engine::Ref<Engine::Transform> scrollHolder;

 private:
  void CountCards();
  void EnableButton(Engine::UIButton* button, bool enabled);
  void Unsubscribe();

  int dragStartedId_ = 0;
  int stoppedId_ = 0;
};
