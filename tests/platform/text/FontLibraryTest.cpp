/*
 * Exercises reading a font table from JSON and turning its entries into faces that can draw text.
 * Tests write small files and load them, build a table in code, or borrow the shared content
 * library. Where a complaint is expected, a LogCapture is created before the call that should log,
 * and is then searched for the path and the reason. Whether text could be drawn is judged by glyph
 * index, since index 0 is a font's missing-glyph shape.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TextTestSupport.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"

using namespace Engine;

namespace {
// The fallback test and the deleted-file test need a real font at this path. Without it the first
// has nothing to fall back to, and copy_file throws in the second.
const std::string kNotoSans = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";

// Opening the stream truncates an older file of the same name, so repeated runs start from the
// same content. The temporary stream closes at the end of its statement, so the text is written
// out before the path is returned. Tests share the folder and therefore need different names.
std::string WriteFile(const std::string& name, const std::string& text) {
  const std::filesystem::path dir = std::filesystem::path(TextTest::OutputDir()) / "text-test-files";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / name).string();
  std::ofstream(path) << text;
  return path;
}

// The emptiness check matters because all_of is true for an empty range, so a layout that produced
// nothing would otherwise pass.
bool AllGlyphsFound(const LaidOutText& text) {
  return !text.glyphs.empty() && std::all_of(text.glyphs.begin(), text.glyphs.end(),
                                             [](const PlacedGlyph& g) { return g.glyph != 0; });
}
}  // namespace

TEST(FontTable, BadFilesFallBackToTheBuiltInTable) {
  const std::string broken = WriteFile("broken-fonts.json", "{ not json");
  // This is valid JSON, but its one font has no path, so no entry survives. It reaches the
  // fallback by a later route than the unparsable file does.
  const std::string empty = WriteFile("empty-fonts.json", R"({"fonts": {"A": {"face": 1}}})");
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {
      {"/nonexistent/fonts.json", "cannot read"}, {broken, "not a JSON object"}, {empty, "no usable font"}};
  for (const auto& c : cases) {
    // A capture for each case keeps a message logged by an earlier one from satisfying this one.
    LogCapture log;
    const FontTable table = FontTable::LoadFile(c.path);
    EXPECT_TRUE(log.Contains(c.path)) << c.path;
    EXPECT_TRUE(log.Contains(c.reason)) << log.text();
    EXPECT_NE(table.Find("Latin"), nullptr);
    EXPECT_EQ(table.FontForLanguage("PERSIAN"), "Persian");
  }
}

TEST(FontTable, ReadsEntriesAndLeavesOutBrokenOnes) {
  const Json document = Json::parse(R"({
    "default": "Main",
    "fonts": {
      "Main": {"path": "main.ttf", "face": 2, "bold": "MainBold", "fallbacks": ["Other"]},
      "NoPath": {"face": 0},
      "BadFace": {"path": "x.ttf", "face": -1}
    },
    "languages": {"KOREAN": "Main"}
  })");
  LogCapture log;
  const FontTable table = FontTable::FromJson(document, "test.json", "/fonts");
  const FontEntry* main = table.Find("Main");
  ASSERT_NE(main, nullptr);
  // The relative path in the document is joined to the folder passed as the third argument.
  EXPECT_EQ(main->path, "/fonts/main.ttf");
  EXPECT_EQ(main->faceIndex, 2);
  EXPECT_EQ(main->bold, "MainBold");
  EXPECT_EQ(main->fallbacks, std::vector<std::string>{"Other"});
  EXPECT_EQ(table.Find("NoPath"), nullptr);
  EXPECT_EQ(table.Find("BadFace"), nullptr);
  EXPECT_TRUE(log.Contains("test.json: font \"NoPath\" has no \"path\""));
  EXPECT_TRUE(log.Contains("\"BadFace\" has a bad \"face\""));
  EXPECT_EQ(table.FontForLanguage("KOREAN"), "Main");
  // A language without an entry gets the table's default, here "Main".
  EXPECT_EQ(table.FontForLanguage("KLINGON"), "Main");
}

TEST(FontLibrary, MissingFontFileIsReportedByPathAndFallsBack) {
  FontTable table;
  // Two of the three links are bad in different ways: this file is absent, and "NotAFont" exists
  // but holds plain text. Only "Sans" is left, hence a chain of one.
  table.Add({"Broken", "/nonexistent/fonts/Gone.ttf", 0, "", {"NotAFont", "Sans"}});
  table.Add({"NotAFont", WriteFile("not-a-font.ttf", "hello"), 0, "", {}});
  table.Add({"Sans", kNotoSans, 0, "", {}});
  LogCapture log;
  FontLibrary fonts(table);
  const std::vector<ChainFont> chain = fonts.Chain("Broken");
  ASSERT_EQ(chain.size(), 1u);
  EXPECT_EQ(chain[0].font->path(), kNotoSans);
  EXPECT_TRUE(log.Contains("/nonexistent/fonts/Gone.ttf"));
  EXPECT_TRUE(log.Contains("does not exist"));
  EXPECT_TRUE(log.Contains("not-a-font.ttf\" (face 0) cannot be read as a font"));

  TextSettings settings;
  settings.font = "Broken";
  EXPECT_TRUE(AllGlyphsFound(TextLayout(fonts).Layout("Still drawn", settings)));
  // The layout asks for the broken font again after Chain already did, so a count of one shows
  // that the failure is remembered.
  EXPECT_EQ(log.Count("Gone.ttf"), 1) << "reported once";
}

TEST(FontLibrary, NoUsableFontGivesNoGlyphsAndNoCrash) {
  LogCapture log;
  // The braces matter: with FontTable() the line would declare a function instead of a library.
  FontLibrary fonts(FontTable{});
  TextSettings settings;
  settings.font = "Nothing";
  const LaidOutText text = TextLayout(fonts).Layout("abc", settings);
  EXPECT_TRUE(text.glyphs.empty());
  EXPECT_TRUE(log.Contains("no font named \"Nothing\""));
}

TEST(FontLibrary, EveryScriptOfTheGameFindsItsGlyphs) {
  const struct {
    const char* font;
    const char* text;
  } cases[] = {
      {"Latin", "Ravager ÀÉÎÕÜ ç ß"},
      {"Latin", "Русский язык"},
      {"Latin", "Ελληνικά"},
      {"Chinese", "选择你的英雄"},
      {"Japanese", "ヒーローを選ぶ"},
      {"Korean", "영웅을 선택하세요"},
      {"Persian", "قهرمان خود را انتخاب کنید"},
      {"Latin", "Hello 世界 سلام"},  // fallbacks of a Latin label
      {"Chinese", "R77 金币 100"},
      {"Latin", "[b]Bold 中文[-]"},
  };
  TextLayout layout(TextTest::ContentFonts());
  for (const auto& c : cases) {
    TextSettings settings;
    settings.font = c.font;
    EXPECT_TRUE(AllGlyphsFound(layout.Layout(c.text, settings))) << c.font << ": " << c.text;
  }
}

TEST(FontLibrary, CollectionFacesFollowTheLanguage) {
  FontLibrary& fonts = TextTest::ContentFonts();
  const FontTable& table = fonts.table();
  // These face numbers must agree with the content's fonts.json, so a change of face order there
  // has to be repeated here.
  EXPECT_EQ(table.Find(table.FontForLanguage("CHINESE"))->faceIndex, 2);
  EXPECT_EQ(table.Find(table.FontForLanguage("JAPANESE"))->faceIndex, 0);
  EXPECT_EQ(table.Find(table.FontForLanguage("KOREAN"))->faceIndex, 1);
  // the same character takes the regional form of each face
  EXPECT_NE(fonts.Get("Chinese")->GlyphIndex(U'直'), fonts.Get("Japanese")->GlyphIndex(U'直'));
}

TEST(FontLibrary, FallbackFacesAreReadOnlyWhenTextReachesThem) {
  // A library of its own is needed, because earlier tests may already have made the shared one
  // read the CJK face.
  FontLibrary fonts(FontTable::LoadFile(TextTest::ContentDir() + "/fonts.json"));
  TextLayout layout(fonts);
  TextSettings settings;
  settings.font = "Latin";
  ASSERT_TRUE(AllGlyphsFound(layout.Layout("Ravager 123", settings)));
  // Get hands out the font without reading it, as the isRead check below shows, so asking for it
  // here does not spoil the test.
  const Font* chinese = fonts.Get("Chinese");
  ASSERT_NE(chinese, nullptr);
  EXPECT_TRUE(fonts.Get("Latin")->isRead());
  EXPECT_FALSE(chinese->isRead()) << "a Latin label never needs the CJK face";
  EXPECT_TRUE(AllGlyphsFound(layout.Layout("Ravager 世界", settings)));
  EXPECT_TRUE(chinese->isRead());
}

TEST(FontLibrary, AFontFileGoneAfterItsCheckIsReportedOnceAndLaysOutWithoutCrashing) {
  const std::string path = WriteFile("copy-of-sans.ttf", "");
  // WriteFile has just created an empty file to obtain the path, so the copy fails unless
  // overwriting is allowed.
  std::filesystem::copy_file(kNotoSans, path, std::filesystem::copy_options::overwrite_existing);
  FontTable table;
  table.Add({"Copy", path, 0, "", {}});
  LogCapture log;
  FontLibrary fonts(table);
  const Font* copy = fonts.Get("Copy");
  ASSERT_NE(copy, nullptr);
  // The removal has to fall between Get, which accepts the file while it exists, and the first
  // layout, which needs its contents.
  std::filesystem::remove(path);
  TextSettings settings;
  settings.font = "Copy";
  TextLayout layout(fonts);
  layout.Layout("abc", settings);
  layout.Layout("def", settings);
  EXPECT_FALSE(copy->isRead());
  EXPECT_EQ(log.Count("copy-of-sans.ttf"), 1) << "reported once, by path";
}
