// The captions of the menu's screens in each language: after a switch through the options screen,
// no label a player sees still reads as its English text, unless the language's table keeps those
// words in English, and none breaks a word over two lines.
#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ButtonSweep.h"
#include "ScreensFixture.h"
#include "platform/ui/UILabel.h"
#include "localization/TextStoreDump.h"

namespace {

using Captions = std::map<std::string, std::map<std::string, std::string>>;  // screen -> label path -> text

// The words of a text without its markup ("[FF0000]", "[-]", "[b]"), in order: runs of two or more
// ASCII letters, which is what an English leftover shows (single letters are marks: "X", "x3", "(i)").
std::vector<std::string> WordsOf(const std::string& text) {
  static const std::regex markup(R"(\[[-#0-9A-Fa-fbiu/]*\])");
  std::vector<std::string> words;
  std::string word;
  for (const char c : std::regex_replace(text, markup, " ") + " ") {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word += c;
      continue;
    }
    if (word.size() > 1) words.push_back(word);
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
  // The texts the table writes exactly as the English table does, by their words, longest first.
  static std::vector<std::vector<std::string>> TextsKeptInEnglish(const Engine::OrderedJson& english,
                                                                  const Engine::OrderedJson& table) {
    std::vector<std::vector<std::string>> kept;
    for (const char* group : {"texts", "chests"})
      for (const auto& [key, text] : table[group].items())
        if (text.is_string() && english[group].contains(key) && english[group][key] == text) kept.push_back(WordsOf(text.get<std::string>()));
    std::erase_if(kept, [](const auto& words) { return words.empty(); });
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return kept;
  }
  // A caption that reads as in English is kept when it is made of texts the table keeps in English
  // (with numbers and marks between them) and of words every language shows: "Arena Ladder" is
  // not, though "Arena PvP" is kept and some other kept text says "Ladder".
  static bool KeptInEnglish(const std::string& caption, const std::vector<std::vector<std::string>>& kept) {
    std::vector<std::string> words = WordsOf(caption);
    for (const std::vector<std::string>& text : kept)
      for (auto at = std::search(words.begin(), words.end(), text.begin(), text.end()); at != words.end();
           at = std::search(words.begin(), words.end(), text.begin(), text.end()))
        at = words.erase(at, at + static_cast<std::ptrdiff_t>(text.size()));
    return std::all_of(words.begin(), words.end(), [](const std::string& w) { return kWordsOfEveryLanguage.contains(w); });
  }
};

TEST_P(CaptionTest, NoCaptionStaysInEnglish) {
  EnterWith(Save::SecondDay);
  const Engine::OrderedJson englishTexts = TextStoreDump::ToJson();
  const Captions english = Collect();
  SwitchLanguage(GetParam());
  const auto kept = TextsKeptInEnglish(englishTexts, TextStoreDump::ToJson());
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
      if (KeptInEnglish(text, kept)) continue;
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
