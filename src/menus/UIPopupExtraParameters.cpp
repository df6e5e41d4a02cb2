/*
 * Writes localized texts into the label lists of several popups. UpdateLabels pairs each list with
 * its texts purely by position, so the order of the labels set up in the scene and the order in
 * the code must change together. Calling it again rewrites the texts in the current strings.
 */
#include "menus/UIPopupExtraParameters.h"

#include <initializer_list>
#include <string>

#include "localization/Strings.h"
#include "menus/URLOpener.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/UILabel.h"

namespace {

// Only a to z are changed, so the bytes of accented UTF-8 letters pass through intact: "café"
// becomes "CAFé".
std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// A null label still uses up its position, which keeps the later texts aligned. With four labels
// and six texts the last two texts are dropped; surplus labels keep what they had.
void Fill(const std::vector<Engine::Ref<Engine::UILabel>>& labels, std::initializer_list<std::string> texts) {
  size_t i = 0;
  for (const std::string& text : texts) {
    if (i < labels.size() && labels[i]) labels[i]->SetText(text);
    ++i;
  }
}

}  // namespace

void UIPopupExtraParameters::Reflect(Engine::Reflector& r) {
  r.Field("statsLabels", statsLabels);
  r.Field("news3Labels", news3Labels);
  r.Field("unlockAllLabels", unlockAllLabels);
  r.Field("synergiesLabels", synergiesLabels);
}

void UIPopupExtraParameters::UpdateLabels() {
  Fill(statsLabels, {Strings::SKILL_EFFECT_ARMOR.str(), Strings::SKILL_EFFECT_DAMAGE.str(), Strings::SKILL_EFFECT_HP.str(),
                     Strings::SKILL_EFFECT_MOVEMENT.str(), Strings::SKILL_EFFECT_RANGE.str(), Strings::POPUP_OK.str()});
  // The OK text appears twice on purpose of position, at indexes 5 and 11, so removing one shifts
  // or drops a label's text.
  Fill(news3Labels, {Strings::MENU_UPDATE_3_TITLE.str(), Upper(Strings::MENU_UPDATE_3_WELCOME_BACK.str()),
                     Strings::MENU_UPDATE_3_ENJOY.str(), Upper(Strings::MENU_UPDATE_3_NEWS_TITLE.str()),
                     Strings::MENU_UPDATE_3_NEWS.str(), Strings::POPUP_OK.str(), Strings::MENU_UPDATE_3_BADGE.str(),
                     Strings::MENU_UPDATE_3_CHEST.str(), Strings::MENU_UPDATE_3_HEROES.str(),
                     Strings::MENU_UPDATE_3_REWARD_TITLE.str(), Strings::MENU_UPDATE_3_REWARD_TEXT.str(),
                     Strings::POPUP_OK.str()});
  // Indexes 0 and 2 take the same string because two separate labels show it.
  Fill(unlockAllLabels, {Strings::POPUP_DOUBLEREWARD.str(), Strings::POPUP_EXTRAREWARDCONFIRMATION.str(),
                         Strings::POPUP_DOUBLEREWARD.str(), Strings::MENU_UNLOCKALL_VIDEO.str(), Strings::POPUP_OK.str(),
                         Strings::POPUP_CANCEL.str()});
  Fill(synergiesLabels, {Strings::SYNERGIES.str(), Strings::TUTO_INTERFACE_SYNERGY_RULES.str(), Strings::POPUP_OK.str(),
                         Strings::TUTO_LESSON_SYNERGY.str(), Strings::SYNERGY_EFFECTIVE.str(),
                         Strings::SYNERGY_NEUTRAL.str(), Strings::SYNERGY_INEFFECTIVE.str()});
}

void UIPopupExtraParameters::HelpIndonesiaOpenURL() { URLOpener::OpenLink(kHelpLink); }
