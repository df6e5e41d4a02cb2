/*
 * Loads the English texts twice, once with the configured contact addresses and once from a
 * content folder without them, and compares how the messages end. The addresses are read from
 * ContactInfo, not written out here, so the settings can change without touching the checks.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "localization/ContactInfo.h"
#include "localization/LocalizationFixture.h"
#include "platform/base/Log.h"
#include "localization/tables/StringsEN.h"

namespace {

class ContactInfoTest : public GameFixture {};

TEST_F(ContactInfoTest, TablesEndTheirMessagesWithTheConfiguredAddresses) {
  StringsEN::LoadLanguage();
  const ContactInfo::Values& contacts = ContactInfo::values();
  ASSERT_FALSE(contacts.website.empty());
  EXPECT_TRUE(Strings::MAIL_MESSAGE.str().ends_with("website: " + contacts.website));
  // Both names must share one text object; equal wording is not enough.
  EXPECT_TRUE(Strings::FACEBOOK_MESSAGE.IsSameObject(Strings::MAIL_MESSAGE));
  EXPECT_TRUE(Strings::MULTIPLAYER_BETA_MESSAGE.str().ends_with(" (" + contacts.forum + ")"));
  EXPECT_TRUE(Strings::MENU_UPDATE_3_ENJOY.str().ends_with(": [E28E18]" + contacts.supportEmail));
  EXPECT_TRUE(Strings::POPUP_HELPINDONESIA_DESC.str().ends_with(
      ": " + contacts.charityName + " [CCFFFF][u]" + contacts.charityWebsite));
}

TEST_F(ContactInfoTest, WithoutTheFileTheTextsGoWithoutAddressesAndTheLogSaysWhy) {
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "brightmarch-no-contacts";
  std::filesystem::create_directories(empty);
  Engine::Application::SetContentPath(empty.string());
  // Reload has to follow the change of content path. The log is captured only afterwards, so the
  // message about the absent file must come while the tables load.
  ContactInfo::Reload();
  Engine::LogCapture log;
  StringsEN::LoadLanguage();
  EXPECT_TRUE(log.Contains("settings/contacts.json is missing"));
  // The space before the address goes too.
  EXPECT_TRUE(Strings::MAIL_MESSAGE.str().ends_with("website:"));
  EXPECT_TRUE(Strings::MENU_UPDATE_3_ENJOY.str().ends_with("one of them:"));
  EXPECT_EQ(Strings::POPUP_HELPINDONESIA_DESC.str().find("[u]"), std::string::npos);
}

}  // namespace
