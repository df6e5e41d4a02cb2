#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class UIScrollList;
}  // namespace Engine

// Fills the networked store's scrolling list: a spacer, one row per store item, another spacer.
class NetItemInformationInGame : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;

  // Received from the store as the message "StartInGameItems".
  void StartInGameItems();
  void UpdateButtons();

  Engine::Ref<Engine::UIScrollList> lstStoreItems;
  Engine::Ref<Engine::GameObject> itemTemplate, emptySpace;

 private:
  void AddRow(const Engine::GameObject* from);
};
