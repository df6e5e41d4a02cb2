#include "localization/LocalizationRegistration.h"

#include "core/UIPopup.h"
#include "localization/Strings.h"

void InstallLocalizationServices() {
  // The popup's titles and captions by key (the daily popup's among them), in the current language.
  Vantiry::UIPopup::services().text = [](const std::string& key) { return Strings::Get(key).str(); };
}
