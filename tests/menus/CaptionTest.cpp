// The captions of the menu's screens in each language: after a switch through the options screen,
// no label a player sees still reads as its English text, unless the language's table keeps those
// words in English, and none breaks a word over two lines.
#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "ButtonSweep.h"
#include "ScreensFixture.h"
#include "platform/ui/UILabel.h"
#include "localization/TextStoreDump.h"

namespace {

using Captions = std::map<std::string, std::map<std::string, std::string>>;  // screen -> label path -> text

// The words of a text without its markup ("[FF0000]", "[-]", "[b]"): runs of two or more ASCII letters,
// which is what an English leftover shows (single letters are marks: "X", "x3", "(i)").
std::set<std::string> WordsOf(const std::string& text) {
  static const std::regex markup(R"(\[[-#0-9A-Fa-fbiu/]*\])");
  std::set<std::string> words;
  std::string word;
  for (const char c : std::regex_replace(text, markup, " ") + " ") {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word += c;
      continue;
    }
    if (word.size() > 1) words.insert(word);
    word.clear();
  }
  return words;
}

// Words every language shows as they are: the title, the arena lines' fixed words ("1 VS 1",
// "2 lanes - 4 towers") and the social networks' marks.
const std::set<std::string> kWordsOfEveryLanguage = {"BRIGHTMARCH", "Brightmarch", "VS", "vs", "lane", "lanes",
                                                     "towers", "Tw", "Fb"};

// Labels that are the same in every language: the list of languages, each by its name, and the
// ladder's opponents, whose names are drawn from English name lists.
bool SameInEveryLanguage(const std::string& path) {
  return path.find("OptionsPanel/LanguagePage/Languages/") != std::string::npos ||
         path.find("LadderPanel/Teams/") != std::string::npos;
}

class CaptionTest : public ScreensFixture, public ::testing::WithParamInterface<Language> {
 protected:
  // The captions of every screen; the labels among them that end a line inside a word join
  // `splitWords` ("screen: path \"text\"").
  Captions Collect(std::string* splitWords = nullptr) {
    Captions captions;
    for (const Screen& screen : Screens()) {
      Home();
      screen.open(*this);
      Frames(20);
      for (const auto& [path, label] : VisibleLabels()) {
        captions[screen.name][path] = label->text();
        if (splitWords && label->splitsWord()) *splitWords += screen.name + ": " + path + " \"" + label->text() + "\"\n";
      }
    }
    Home();
    return captions;
  }
  // The words the table writes exactly as the English table does.
  static std::set<std::string> WordsKeptInEnglish(const Engine::OrderedJson& english, const Engine::OrderedJson& table) {
    std::set<std::string> words = kWordsOfEveryLanguage;
    for (const auto& [key, text] : table["texts"].items()) {
      if (!english["texts"].contains(key) || english["texts"][key] != text || !text.is_string()) continue;
      const std::set<std::string> kept = WordsOf(text.get<std::string>());
      words.insert(kept.begin(), kept.end());
    }
    for (const auto& [key, text] : table["chests"].items())
      if (text.is_string()) {
        const std::set<std::string> kept = WordsOf(text.get<std::string>());
        words.insert(kept.begin(), kept.end());
      }
    return words;
  }
};

TEST_P(CaptionTest, NoCaptionStaysInEnglish) {
  EnterWith(Save::SecondDay);
  const Engine::OrderedJson englishTexts = TextStoreDump::ToJson();
  const Captions english = Collect();
  SwitchLanguage(GetParam());
  const std::set<std::string> kept = WordsKeptInEnglish(englishTexts, TextStoreDump::ToJson());
  std::string splitWords;
  const Captions translated = Collect(&splitWords);

  std::string leftovers;
  int compared = 0;
  for (const auto& [screen, labels] : english) {
    const auto shown = translated.find(screen);
    if (shown == translated.end()) continue;
    for (const auto& [path, text] : labels) {
      const auto other = shown->second.find(path);
      if (other == shown->second.end() || SameInEveryLanguage(path)) continue;
      ++compared;
      if (other->second != text) continue;
      const std::set<std::string> words = WordsOf(text);
      if (std::all_of(words.begin(), words.end(), [&](const std::string& w) { return kept.contains(w); })) continue;
      leftovers += screen + ": " + path + " \"" + text + "\"\n";
    }
  }
  EXPECT_GT(compared, 200) << "the screens were on show in both languages";
  EXPECT_EQ(leftovers, "");
  // A caption too long for its box wraps at its blanks, never inside a word.
  EXPECT_EQ(splitWords, "");
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionTest,
                         ::testing::Values(Language::PTBR, Language::RUSSIAN, Language::CHINESE, Language::JAPANESE,
                                           Language::SPANISH, Language::FRENCH, Language::GERMAN, Language::KOREAN,
                                           Language::PERSIAN),
                         [](const auto& info) { return std::string(InfoOf(info.param).name); });

}  // namespace
