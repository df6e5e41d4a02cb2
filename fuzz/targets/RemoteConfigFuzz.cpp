// The remote configuration document, then every record it feeds: each value of the document, and
// the input itself, is read as each remote key's text would be at start-up. The start-up steps
// catch what a builder throws and keep their fallback, so only what escapes those is a fault.
#include <exception>
#include <string>

#include "FuzzInput.h"
#include "config/ArenaPVPConfig.h"
#include "config/Constants.h"
#include "config/DailyRewardConfig.h"
#include "config/GlobalSpeedBuffConfig.h"
#include "config/GoldenChestConfig.h"
#include "config/HelpIndonesiaConfig.h"
#include "config/HeroStats.h"
#include "config/HeroesCardsAmount.h"
#include "config/LevelUnlockHeroConfig.h"
#include "config/RemoteTableSteps.h"
#include "config/TextParse.h"
#include "platform/remoteconfig/JsonRemoteConfigService.h"

namespace {

template <typename Step>
void AsAStartUpStep(Step step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

// The pipe-separated numbers most keys hold.
void ReadNumberList(const std::string& text) {
  for (const std::string& part : TextParse::Split(TextParse::ToLower(text), "|")) {
    const std::string trimmed = TextParse::Trim(part);
    (void)TextParse::ParseInt(trimmed);
    (void)TextParse::ParseLong(trimmed);
    (void)TextParse::ParseUShort(trimmed);
    (void)TextParse::ParseByte(trimmed);
    (void)TextParse::ParseFloat(trimmed);
    (void)TextParse::ParseFloat(trimmed, true);
  }
}

void ReadEveryRecord(const std::string& text) {
  using namespace RemoteConfig;
  std::string reason;
  ArenaPVPConfig ladder;
  (void)ArenaPVPConfig::TryParse(text, ladder, reason);
  (void)HeroStats::FromJson(text, "fuzz input");
  HeroesCardsAmount cards;
  (void)cards.FromJson(text, reason);
  AsAStartUpStep([&] { (void)DailyRewardConfig::Build(text, text); });
  AsAStartUpStep([&] { (void)DailyRewardConfig::Build(text, ""); });
  AsAStartUpStep([&] { (void)Constants::FeedbackConfig::Build(text); });
  AsAStartUpStep([&] { (void)HelpIndonesiaConfig::Build(text); });
  AsAStartUpStep([&] { (void)GlobalSpeedBuffConfig::Build(text); });
  AsAStartUpStep([&] { (void)LevelUnlockHeroConfig::Build(text); });
  AsAStartUpStep([&] { (void)GoldenChestConfig::Build(text); });
  AsAStartUpStep([&] { RemoteTableSteps::ApplyHeroPricesText(text); });
  AsAStartUpStep([&] { RemoteTableSteps::ApplyDailyCardDealsText(text); });
  ReadNumberList(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = FuzzText(data, size);
  std::string reason;
  if (const auto values = Engine::JsonRemoteConfigService::ParseDocument(text, reason))
    for (const auto& [key, value] : *values) ReadEveryRecord(value);
  ReadEveryRecord(text);
  return 0;
}
