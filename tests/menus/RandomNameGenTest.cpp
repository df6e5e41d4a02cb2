/*
 * Builds a name generator, runs menu frames until its loading callback fires, and compares the
 * names it hands out with the lists it loaded. Two tests use the lists already in the content
 * folder; the third writes small files of its own and checks what happens when one of them is
 * unusable. The files have to be in place before Loaded() runs, because the generator reads them
 * while it loads.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "MenuFixture.h"
#include "core/CoroutineHelper.h"
#include "menus/RandomNameGen.h"
#include "platform/base/Application.h"

namespace {

using RandomNameGen::RandomName;
using RandomNameGen::Sex;

class RandomNameGenTest : public MenuFixture {
 protected:
  // A generator whose lists have loaded.
  std::unique_ptr<RandomName> Loaded() {
    bool loaded = false;
    auto generator = std::make_unique<RandomName>(*Vantiry::CoroutineHelper::instance(), [&] { loaded = true; });
    // Loading advances with the menu's frames, so the loop runs frames instead of just sleeping.
    // The deadline turns a callback that never comes into a failed expectation after ten seconds,
    // not a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!loaded && std::chrono::steady_clock::now() < deadline) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(loaded) << "the callback comes in every case";
    return generator;
  }
  // The content folder swapped for one whose streaming folder holds only these files.
  void UseNameFiles(const std::vector<std::pair<std::string, std::string>>& files) {
    previous_ = Engine::Application::contentPath();
    folder_ = dataDir_ / "content";
    std::filesystem::create_directories(folder_ / "StreamingAssets");
    // Each stream is a temporary that closes at the end of its statement, so every file is
    // complete before the content path points at the folder.
    for (const auto& [name, text] : files) std::ofstream(folder_ / "StreamingAssets" / name) << text;
    Engine::Application::SetContentPath(folder_.string());
  }
  void TearDown() override {
    if (!previous_.empty()) Engine::Application::SetContentPath(previous_);
    MenuFixture::TearDown();
  }

  std::string previous_;
  std::filesystem::path folder_;
};

TEST_F(RandomNameGenTest, TheLadderAsksForOneWordNamesOfEitherSex) {
  auto generator = Loaded();
  ASSERT_TRUE(generator->englishNames());
  ASSERT_TRUE(generator->indonesianNames());
  const auto& english = *generator->englishNames();
  // Holds one entry per sex seen, so size 2 means both lists were used. A name found in both lists
  // counts as female.
  std::set<bool> female;
  for (int round = 0; round < 20; ++round) {
    const std::vector<std::string> names = generator->RandomNames(3, 0, std::nullopt, std::nullopt, false, false);
    ASSERT_EQ(names.size(), 3u);
    for (const std::string& name : names) {
      // Must stop the test on an empty name, since back() and size() - 1 below need at least one
      // character.
      ASSERT_FALSE(name.empty());
      // With no initials and no last name the first name keeps its separator, so "Bram " is cut to
      // "Bram" before the lookup.
      EXPECT_EQ(name.back(), ' ');
      const std::string first = name.substr(0, name.size() - 1);
      const bool isFemale = std::count(english.female.begin(), english.female.end(), first) > 0;
      EXPECT_TRUE(isFemale || std::count(english.male.begin(), english.male.end(), first) > 0) << name;
      female.insert(isFemale);
    }
  }
  EXPECT_EQ(female.size(), 2u) << "both lists are drawn from";
  EXPECT_TRUE(generator->RandomNames(0, 0, std::nullopt, std::nullopt, false, false).empty());
  // A negative count gives an empty list, just as zero does.
  EXPECT_TRUE(generator->RandomNames(-2, 0, std::nullopt, std::nullopt, false, false).empty());
}

TEST_F(RandomNameGenTest, InitialsAndLastNamesFollowTheFirstName) {
  auto generator = Loaded();
  std::set<size_t> middleCounts;
  std::set<char> letters;
  for (int round = 0; round < 300; ++round) {
    const std::string name = generator->RandomNames(1, 2, std::nullopt, Sex::Male, false, true)[0];
    // The 2 passed in is an upper limit: "Bram ", "Bram K. " and "Bram K. T. " all match.
    EXPECT_THAT(name, testing::MatchesRegex("[A-Za-z]+ ([A-Z]\\. ){0,2}")) << name;
    middleCounts.insert(static_cast<size_t>(std::count(name.begin(), name.end(), '.')));
    for (size_t dot = name.find('.'); dot != std::string::npos; dot = name.find('.', dot + 1)) letters.insert(name[dot - 1]);
  }
  EXPECT_EQ(middleCounts, (std::set<size_t>{0, 1, 2}));
  // If counts and letters are drawn evenly, 300 rounds give about 300 initials, over eleven for
  // each letter of the alphabet.
  EXPECT_EQ(letters.size(), 26u);
  // With the last two flags the other way round from the call above, the middle name is a whole
  // word and a last name ends the text, so no space trails.
  const std::string full = generator->Generate(RandomNameGen::Localization::Indonesian, Sex::Female, 1, true, false);
  EXPECT_THAT(full, testing::MatchesRegex("[A-Za-z]+ [A-Za-z]+ [A-Za-z]+")) << full;
  generator->Dispose();
  // A second Dispose() must do no harm; afterwards the lists are gone and Generate() answers with
  // an empty text.
  generator->Dispose();
  EXPECT_FALSE(generator->englishNames());
  EXPECT_EQ(generator->Generate(RandomNameGen::Localization::English, Sex::Male, 0, false, false), "");
}

TEST_F(RandomNameGenTest, ListsThatGiveNoNamesLogOnceAndLeaveNamesEmpty) {
  struct Case {
    const char* english;  // null: the file is missing
    const char* expectedLog;
  };
  const Case cases[] = {{nullptr, "names_en.json: cannot open"},
                        {"[\"Bram\"]", "names_en.json: not a JSON object"},
                        {"{\"male\": [1], \"female\": [], \"last\": []}", "names_en.json: \"male\" is not a list of texts"},
                        {"{\"male\": [], \"female\": [], \"last\": []}", "names_en.json: no first names"}};
  for (const Case& c : cases) {
    // The Indonesian file is good in every case, which shows that one broken list does not take
    // the other down with it.
    std::vector<std::pair<std::string, std::string>> files = {{"names_id.json", "{\"male\": [\"Adi\"], \"female\": [], \"last\": []}"}};
    if (c.english) files.emplace_back("names_en.json", c.english);
    UseNameFiles(files);
    // A fresh capture per case, so a message from the case before cannot satisfy this one.
    log_ = std::make_unique<Engine::LogCapture>();
    auto generator = Loaded();
    EXPECT_TRUE(Logged(c.expectedLog)) << log_->text();
    EXPECT_TRUE(generator->indonesianNames());
    // The count is still honoured: two names are asked for and two empty ones come back, with no
    // trailing space and without falling back on "Adi".
    EXPECT_THAT(generator->RandomNames(2, 0, std::nullopt, std::nullopt, false, false), testing::ElementsAre("", ""));
    // Starts the next case from an empty folder. Otherwise a case whose file is missing would find
    // the one an earlier case wrote.
    std::filesystem::remove_all(folder_);
  }
}

}  // namespace
