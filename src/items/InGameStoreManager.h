#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/base/Vector.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace Engine {
class GameObject;
class SpriteText;
class UIPanelManager;
class UISprite;
}  // namespace Engine
class ItemInformationInGame;
class ItemInformationPopUpSingle;
class ItemTemplateInGame;
class Skill;

// The item store the player opens from the HUD during a match: game time stops 0.2 s after it
// opens and the HUD hides; the panel shows the match's item slots with their stock, the purse, the
// highest hero level and the offer list. Purchases change the match's slots (handed to the HUD on
// closing) and the saved stock, never later loadouts.
class InGameStoreManager : public Vantiry::Singleton<InGameStoreManager> {
 public:
  static constexpr const char* kObjectName = "InGameStoreManager";
  // The HUD's panel takes the store button, so hiding the HUD hides the button too.
  static constexpr const char* kHudPanel = "HUDPanel";
  static constexpr const char* kStoreGroup = "GameStore";
  static constexpr const char* kStoreButton = "GameStore/BtnStore";
  static constexpr const char* kStoreButtonText = "GameStore/BtnStore/Text";
  static constexpr Engine::Vector3 kSelectedOffset{0, 0, -1};
  static constexpr float kPauseDelay = 0.2f;
  static constexpr float kScrollSeconds = 0.63f;
  // Older-toolkit badges hide out of the camera's depth range.
  static constexpr float kHiddenDepth = -2000;
  static constexpr float kQuantityDepth = 0.25f;
  static constexpr const char* REFRESH_ITEM_LIST = "RefreshItemList";

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Start() override;

  void StartStore();
  void AdjustLayout();
  void OpenStore();
  void CloseStore();
  void RefreshItemList();
  void UpdateCash();
  void UpdateStoreSlots();
  void UpdateItemSlots();
  void UpdateButtons();
  void OnSelectItemSlot(int slot);
  void NotEnoughGoldPopUp();
  void NotEnoughCrystalsPopUp();
  void ShowInfo(Skill* item, ItemTemplateInGame* row);
  void PlayClickSound();
  void PlayBackSound();
  // The back key's action while the store is shut: the pause menu.
  void PauseMatch();

  // From OpenStore until CloseStore.
  bool isOpen() const { return open_; }

  std::string audioClick, audioBack;
  Engine::Ref<Engine::GameObject> selectedSlotMark;
  std::vector<Engine::Ref<Engine::GameObject>> itemSlots;
  std::vector<Engine::Ref<Engine::GameObject>> levelBakckground;
  std::vector<Engine::Ref<Engine::GameObject>> quantityBackground;
  std::vector<Engine::Ref<Engine::SpriteText>> itemSlotsLevelText;
  std::vector<Engine::Ref<Engine::SpriteText>> itemSlotsQuantity;
  std::vector<Engine::Ref<Engine::UISprite>> itemSlotIcons;
  std::map<int, Engine::Ref<ItemTemplateInGame>> inGameStoreItemsDictionary;
  int iSelectedSlot = 0;
  Engine::Ref<Engine::SpriteText> goldAmount, crystalAmount, resumeText;
  Engine::Ref<Engine::UISprite> background, upperFrame, bottomFrame;
  Engine::Ref<Engine::GameObject> upperFrameDetail, bottomFrameDetail, leftShadow, rightShadow;
  Engine::Ref<Engine::SpriteText> playerLevel;
  Engine::Ref<ItemInformationPopUpSingle> infoPopUp;
  Engine::Vector3 selectedOffset;
  Engine::Ref<Engine::UIPanelManager> panelManager;
  Engine::Ref<ItemInformationInGame> itemInformation;
  std::vector<Engine::Ref<Engine::GameObject>> notInPremium;
  Engine::Ref<Engine::SpriteText> shopText;
  // The HUD store button, put on the HUD's panel at set-up.
  Engine::TemplateRef storeButtonTemplate;

 private:
  void BindSlotControls();
  void AddStoreButton();
  void SetBackKey(void (InGameStoreManager::*action)());
  void DrawStoreSlot(int i, const Skill& held, bool cooling);
  static void PlaySound(const std::string& clip);

  bool open_ = false;
};
