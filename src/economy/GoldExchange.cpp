/*
 * Carries out the crystal-for-gold exchange in a fixed order: check the amounts, charge and grant
 * inside one save scope, then refresh the gold display and show the message.
 */
#include "economy/GoldExchange.h"

#include "config/Profile.h"
#include "core/UIPopup.h"
#include "economy/StoreHooks.h"
#include "economy/StoreText.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"

bool GoldExchange::Convert(int crystals, int gold, const std::string& source, Markup markup) {
  if (!Valid(crystals, gold)) {
    Engine::Debug::LogWarning("[" + source + "] costs " + std::to_string(crystals) + " crystals for " + std::to_string(gold) +
                              " gold: no exchange, nothing done");
    return false;
  }
  Profile* profile = Profile::instance();
  Vantiry::UIPopup* popup = Vantiry::UIPopup::instance();
  // Stays false without a profile too, so a missing profile ends in the same refusal message as a
  // charge that fails.
  bool paid = false;
  if (profile) {
    Profile::SaveScope commit;
    paid = profile->ChargeCurrency(false, crystals, true, "crystalConvertion_" + std::to_string(gold));
    if (paid) profile->AddGold(gold, false);
  }
  if (!paid) {
    if (popup) popup->Message(Strings::IAP_CONVERSIONERROR.str(), Strings::POPUP_OK.str(), nullptr, "");
    return false;
  }
  Engine::Debug::Log("Store exchange: " + std::to_string(crystals) + " crystals for " + std::to_string(gold) + " gold", source);
  StoreHooks::menus().updateGold();
  const std::string received = StoreText::Number(gold) + markup.before + Strings::GOLD.str() + markup.after;
  std::string text = Strings::POPUP_RECEIVED.str();
  // Only the first "{0}" is replaced, 3 being its length; a text without that mark is shown as it
  // is, with no amount.
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, received);
  if (popup) popup->Message(StoreText::Shaped(text), Strings::POPUP_OK.str(), nullptr, "");
  return true;
}
