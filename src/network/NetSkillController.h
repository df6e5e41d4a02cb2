#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class SpriteText;
class Transform;
class UITexture;
}  // namespace Engine
class NetAttributesController;
class NetSkill;

// A networked hero's four skill slots (3 the ultimate) and five item slots: the objects, levels,
// states and quantities, the slot buttons of the local player's HUD, the learning rule every hero
// follows, and the uses, which start only on the server. A slot index that comes from the other
// side and lies outside its slots is refused with a log line.
class NetSkillController : public Engine::Behaviour {
 public:
  enum class state { Ready = 0, Anticipation = 1, Using = 2, InCooldown = 3, Empty = 4 };
  static constexpr int kSkills = 4;
  static constexpr int kItems = 5;
  static constexpr const char* SKILL = "Skill";
  static constexpr const char* USE_SKILL = "UseSkill";
  static constexpr const char* ITEM = "Item";
  static constexpr const char* USE_ITEM = "UseItem";

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void OnDestroy() override;

  void StartMe();
  void StartSkillController();
  void SetSkillSlot(int i, Engine::GameObject* go);
  void SetItemSlot(int i, Engine::GameObject* go);
  void SetItemSlotActive(int slot, bool active);
  void UpdateItemsHUD();
  void RemoveItem(int slot);
  bool AddItem(int index);
  void SyncLevelQuantity(int index, int level_quantity);
  bool ReUseItem(int index, int i);
  void CreateItem(int index, int slot) {}
  void SetItemReady(int slot);
  void ConfirmItemActivation(int index);
  bool CanUseItem(int index);
  bool CheckLevelUp(int skillIndex) const;
  void LevelUpSkill(int skillIndex);
  void CheckDoubleTap();
  void ResetSkills();
  void UseSkill(int index);
  void UseItem(int index);
  void Grayscale(int index, bool gray);
  void ItemGrayscale(int index, bool gray);
  void ForceHideCancel();
  void DeactivateAllPassive();
  void ActivateAllPassive();

  // Checked slot access: false, with a log line naming `caller`, for an index outside the slots.
  bool ValidSkill(int index, const char* caller) const;
  bool ValidItem(int index, const char* caller) const;
  NetSkill* skillOf(int slot) const;
  NetSkill* itemOf(int slot) const;

  std::array<Engine::Ref<Engine::GameObject>, kSkills> skill{};
  std::array<int, kSkills> skillLevels{};
  std::array<int, kSkills> maxSkillLevels{};
  bool isSecondTap = false;
  std::string skillName;
  Engine::Ref<Engine::GameObject> newSkillLevel;
  Engine::Ref<NetSkill> tmpSkill;
  Engine::Ref<NetAttributesController> attributes;
  std::array<Engine::Ref<Engine::UITexture>, kSkills> skillIcons{};
  std::array<Engine::Rect, kSkills> normalIcons{}, grayIcons{};
  std::array<bool, kSkills> initiated{}, started{};
  std::array<Engine::Ref<Engine::GameObject>, kItems> items{};
  std::array<int, kItems> itemLevels{}, itemMaxLevels{}, itemQuantity{};
  std::array<Engine::Ref<Engine::Transform>, kItems> itemSlots{};
  std::array<Engine::Ref<Engine::SpriteText>, kItems> itemQuantityTexts{};
  std::array<Engine::Ref<Engine::UITexture>, kItems> itemIcons{};
  std::array<Engine::Rect, kItems> itemNormalIcons{}, itemGrayIcons{};
  std::vector<state> skillState = std::vector<state>(kSkills, state::Ready);
  std::array<state, kItems> itemState{};
  std::vector<Engine::Ref<Engine::GameObject>> cancelIcon, itemCancelIcon;
  std::array<bool, kSkills> inGray{};
  std::array<bool, kItems> itemInGray{};

 private:
  bool isPlayer() const;
  // The hero's graph state, and the gate shared by the two uses.
  std::string heroState() const;
  bool MayStartUse(state slot) const;
  // Fills item slot i from the item object's skill as a new item of level 1.
  void FillItemSlot(int i, NetSkill& item);
  void BindItemButton(int i);
  void ShowQuantity(int i);
  bool isLevelled(int i) const { return itemMaxLevels[i] > 1; }
  void ShowIcon(Engine::UITexture* icon, Engine::Rect pixels) const;
  void SendToPassives(const char* message) const;
};
