// The popup service's fixed captions and the charity popup's link.
#include <string>

#include "MenuFixture.h"
#include "localization/Strings.h"
#include "menus/UIPopupExtraParameters.h"
#include "menus/URLOpener.h"
#include "platform/base/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UILabel.h"

namespace {

class PopupExtrasTest : public MenuFixture {};

TEST_F(PopupExtrasTest, TheCaptionsAreFilledInOrderAndTheCharityLinkOpensOnlyTheLinksFilesAddress) {
  EnterMenu();
  auto* extras = Engine::GameObject::FindObjectOfType<UIPopupExtraParameters>(true);
  ASSERT_NE(extras, nullptr);
  ASSERT_EQ(extras->statsLabels.size(), 6u);
  EXPECT_EQ(extras->statsLabels[0]->text(), "Armor");
  EXPECT_EQ(extras->statsLabels[5]->text(), Strings::POPUP_OK.str());
  ASSERT_EQ(extras->synergiesLabels.size(), 7u);
  EXPECT_EQ(extras->synergiesLabels[0]->text(), "Synergies");
  EXPECT_EQ(extras->synergiesLabels[4]->text(), "Effective");
  EXPECT_EQ(extras->news3Labels[0]->text(), "Update 3.0");
  EXPECT_EQ(extras->unlockAllLabels[3]->text(), Strings::MENU_UNLOCKALL_VIDEO.str());

  const std::string address = URLOpener::LinkAddress(UIPopupExtraParameters::kHelpLink);
  ASSERT_EQ(address.rfind("https://", 0), 0u);
  extras->transform()->Find("HelpIndonesia")->gameObject()->SetActive(true);
  Click("HelpPage");
  EXPECT_EQ(Engine::Application::lastOpenedURL(), address);
}

}  // namespace
