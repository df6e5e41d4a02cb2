#include "config/ConfigRegistration.h"

#include <optional>

#include "config/BinaryDateTime.h"
#include "config/Constants.h"
#include "config/DateTimeLogic.h"
#include "config/HelpIndonesiaConfig.h"
#include "config/LiveProfile.h"
#include "core/DateTime.h"
#include "core/UIPopup.h"
#include "services/ServicesHooks.h"

namespace {

using CharityEventDates = Vantiry::UIPopupServices::CharityEventDates;

// The calendar day a configured date shows: a local one in the device's zone, else in UTC.
Vantiry::UIPopupServices::CivilDate DayOf(const BinaryDateTime& date) {
  const Vantiry::DateTime moment(date.utcTicks, Vantiry::DateTimeKind::Utc);
  const Vantiry::CivilTime civil = date.kind == BinaryDateTime::Kind::Local ? moment.LocalCivil() : moment.UtcCivil();
  return {civil.year, civil.month, civil.day};
}

// The charity event's dates while its configuration lets the popup show now by the trusted clock.
std::optional<CharityEventDates> CharityEventShowingNow() {
  const DateTimeLogic& clock = DateTimeLogic::instance();
  const auto& config = Constants::helpIndonesiaConfig;
  if (!config || !RemoteConfig::HelpIndonesiaConfig::isValid(clock.UtcNow().ticks(), clock.synced())) {
    return std::nullopt;
  }
  return CharityEventDates{DayOf(config->eventEndDate), DayOf(config->announceEndDate)};
}

}  // namespace

void InstallConfigServices() {
  ServicesHooks::Install(ServicesProfile{
      [](const std::string& key) { return LiveProfile().RestoreInt(key); },
      [](const std::string& key, int value) { LiveProfile().Save(key, value, true); },
      [] { return LiveProfile().prematchCount(); },
      [](int amount, bool report) { LiveProfile().AddCrystals(amount, report); }});
  ServicesHooks::Install(ServicesConfig{[] { return Constants::USEPLAYSERVICES; },
                                        [] { return Constants::USEPLAYEVENTS; },
                                        [] { return Constants::CARDS_SYSTEM; },
                                        [] { return Constants::PREMATCH_AMOUNT; },
                                        [] { return Constants::HERO_PRICE_CRYSTAL; },
                                        [] { return Constants::currentVersion; },
                                        [] { return Constants::savedVersion; },
                                        [] { return Constants::ipAdress; }});
  // The popup service's charity event and the trusted clock's now, which the popup stores when it
  // shows so that the configuration's interval counts from there.
  Vantiry::UIPopupServices& popup = Vantiry::UIPopup::services();
  popup.charityEvent = CharityEventShowingNow;
  popup.nowBinary = [] {
    return BinaryDateTime{DateTimeLogic::instance().UtcNow().ticks(), BinaryDateTime::Kind::Local}.ToBinary();
  };
}
