#pragma once

#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TemplateRef.h"

namespace Engine {
class UIScrollList;
}
class ItemTemplateInGame;

// The in-match store's offer list: a spacer, a row per item of the game configuration that is not
// passive and may be bought in a match, another spacer. Built once per match; the first row of an
// item id is the one the store scrolls to.
class ItemInformationInGame : public Engine::Behaviour {
 public:
  static constexpr float kRowScale = 1.21f;

  void Reflect(Engine::Reflector& r) override;
  void Update() override;

  void StartInGameItems();
  Engine::Routine StartRoutine();
  void UpdateButtons();
  // Scrolls the list until `row` is in view over `seconds` of real time (the store pauses the match).
  void ScrollTo(const ItemTemplateInGame* row, float seconds);
  const std::vector<Engine::Ref<ItemTemplateInGame>>& rows() const { return rows_; }

  // The atlas rectangle (from the top left) of an icon whose lower-left pixel is `lowerLeft` and
  // whose size is the picture's.
  static Engine::Rect IconRect(Engine::Vector2 lowerLeft, Engine::Rect picture);

  Engine::Ref<Engine::UIScrollList> lstStoreItems;
  Engine::TemplateRef itemTemplate;
  Engine::TemplateRef emptySpace;

 private:
  void AddSpacer();

  std::vector<Engine::Ref<ItemTemplateInGame>> rows_;
  float scrollFrom_ = 0, scrollTo_ = 0, scrollAt_ = 0;
  float scrollSeconds_ = 0, scrollElapsed_ = 0;
};
