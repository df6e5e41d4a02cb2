// The set-up screens as a new player presses them, with the scripted run's "press" step: the hero
// panel's stats popup and the arena ladder's tab.
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "core/UIPopup.h"
#include "menus/NGSetupMatch.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UILabel.h"
#include "selection/NGCharacterSelectionUI.h"

namespace {

class SetUpScreensTest : public ScreensFixture {
 protected:
  // The text of a label of the popup kind on screen, by its name under the kind's root.
  static std::string PopupText(const std::string& name) {
    const auto& element = Vantiry::UIPopup::instance()->popupElements()[static_cast<size_t>(Vantiry::UIPopup::type())];
    Engine::Transform* child = element.container ? element.container->transform()->Find(name) : nullptr;
    Engine::UILabel* label = child ? child->gameObject()->GetComponent<Engine::UILabel>() : nullptr;
    return label ? label->text() : "(no label " + name + ")";
  }
};

// The stats popup beside each stat name gives the hero's value, as the hero card shows it, and what
// a level adds: it listed the five names alone.
TEST_F(SetUpScreensTest, TheStatsPopupGivesTheHerosValueBesideEachStatName) {
  EnterWith(Save::FirstDay);
  ASSERT_EQ(Press("BtnCampaign"), "");
  Frames(5);
  ASSERT_EQ(Press("BtnNewNext"), "");
  Frames(30);
  ASSERT_EQ(Press("StatsInfo"), "");
  Frames(5);
  ASSERT_EQ(Vantiry::UIPopup::type(), Vantiry::UIPopup::PopupType::StatsDetails);
  const NGCharacterSelectionUI& card = *hub().charSelectionUI;
  const NGCharacterSelectionUI::Label values[] = {NGCharacterSelectionUI::Armor, NGCharacterSelectionUI::Damage,
                                                  NGCharacterSelectionUI::HitPoints, NGCharacterSelectionUI::Movement,
                                                  NGCharacterSelectionUI::AttackRange};
  const NGCharacterSelectionUI::Label gains[] = {NGCharacterSelectionUI::GainArmor, NGCharacterSelectionUI::GainDamage,
                                                 NGCharacterSelectionUI::GainHitPoints,
                                                 NGCharacterSelectionUI::GainMovement,
                                                 NGCharacterSelectionUI::GainAttackRange};
  const char* names[] = {"Armor", "Damage", "HP", "Movement", "Range"};
  for (int i = 0; i < 5; ++i) {
    const std::string value = card.m_labels[values[i]]->text(), gain = card.m_labels[gains[i]]->text();
    ASSERT_FALSE(value.empty()) << names[i];
    EXPECT_EQ(PopupText("Stat" + std::to_string(i)), names[i]);
    EXPECT_EQ(PopupText("Value" + std::to_string(i)), gain.empty() ? value : value + "  " + gain)
        << names[i];
  }
}

}  // namespace
