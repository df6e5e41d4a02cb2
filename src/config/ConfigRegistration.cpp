#include "config/ConfigRegistration.h"

#include "config/Constants.h"
#include "config/LiveProfile.h"
#include "services/ServicesHooks.h"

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
}
