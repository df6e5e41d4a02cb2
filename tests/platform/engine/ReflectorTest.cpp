/*
 * Checks that one Reflect method serves both to read a type from JSON and to write it back.
 * Whether a Reflector reads or writes depends on the document it is given: a const Json is read
 * from, a mutable one is written to. The first test feeds ReadError small documents with one thing
 * wrong and compares the exact message, which is built up from the outer field inwards. The second
 * writes a filled Sample, looks at the JSON, and reads it into a fresh Sample to compare.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/Json.h"
#include "platform/engine/Reflector.h"

namespace EngineTest {
namespace {

enum class Mood { Calm, Angry };
enum class Rank : uint8_t { Low = 1, High = 200 };  // no names: read and written as numbers
}  // namespace
}  // namespace EngineTest

// Gives Mood the names it is read and written by. A specialisation has to stand in a namespace
// that encloses the template, which is why the test namespaces are closed before it and opened
// again after it. It must also come before the code that reflects a Mood.
template <>
struct Engine::EnumNames<EngineTest::Mood> {
  static constexpr std::pair<std::string_view, EngineTest::Mood> values[] = {{"Calm", EngineTest::Mood::Calm},
                                                                             {"Angry", EngineTest::Mood::Angry}};
};

namespace EngineTest {
namespace {

// A type with a Reflect of its own, which a field or list item descends into. Its errors are put
// behind those of the outer field, as in field "leg": field "steps".
struct Leg {
  int steps = 0;
  void Reflect(Engine::Reflector& r) { r.Field("steps", steps); }
};

// One field of each shape the reader dispatches on, leaves and templates alike.
struct Sample {
  bool flag = false;
  uint8_t small = 0;
  int64_t big = 0;
  double precise = 0;
  std::string text;
  Engine::Vector2 at;
  Engine::Vector2Int cell;
  Engine::Rect area;
  Engine::Quaternion turn;
  Mood mood = Mood::Calm;
  Rank rank = Rank::Low;
  std::vector<bool> switches;
  // A list within a list, so an error carries an item number for both levels.
  std::vector<std::vector<int>> grid;
  std::vector<Leg> legs;
  Leg leg;
  Engine::Ref<Engine::GameObject> target;

  // The order of these lines matters when a document has several faults: flag is read before text,
  // so its error is the one that is kept.
  void Reflect(Engine::Reflector& r) {
    r.Field("flag", flag);
    r.Field("small", small);
    r.Field("big", big);
    r.Field("precise", precise);
    r.Field("text", text);
    r.Field("at", at);
    r.Field("cell", cell);
    r.Field("area", area);
    r.Field("turn", turn);
    r.Field("mood", mood);
    r.Field("rank", rank);
    r.Field("switches", switches);
    r.Field("grid", grid);
    r.Field("legs", legs);
    r.Field("leg", leg);
    r.Field("target", target);
  }
};

// Gives the reader's error for a document, or an empty string when everything fits. Fields that
// the document leaves out are no error, so a case needs to name only the field it is about. With
// nullptr as the second argument a reference by name such as "Gate" is refused, while null is
// still accepted.
std::string ReadError(const std::string& document) {
  const Engine::Json json = Engine::Json::parse(document);
  Sample sample;
  Engine::Reflector reader(json, nullptr);
  sample.Reflect(reader);
  return reader.error();
}

TEST(ReflectorTest, EachShapeNamesTheFieldAndWhyTheValueDoesNotFit) {
  // Item numbers count from zero. In [[1], [2, "3"]] the text sits in the second row at the second
  // place, so the message says item 1 twice.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"flag": 1})", R"(field "flag": expected true or false)"},
      {R"({"small": 1.5})", R"(field "small": expected a whole number)"},
      {R"({"precise": "x"})", R"(field "precise": expected a number)"},
      {R"({"text": 3})", R"(field "text": expected a string)"},
      {R"({"at": [1, 2, 3]})", R"(field "at": expected 2 numbers)"},
      {R"({"cell": [1, 2.5]})", R"(field "cell": expected 2 whole numbers)"},
      {R"({"area": [0, 0, 1]})", R"(field "area": expected [x, y, width, height])"},
      {R"({"turn": [0, "y", 0]})", R"(field "turn": expected numbers)"},
      {R"({"mood": "Sleepy"})", R"(field "mood": unknown name "Sleepy")"},
      {R"({"mood": true})", R"(field "mood": expected an enumeration name or number)"},
      {R"({"rank": "High"})", R"(field "rank": expected an enumeration name or number)"},
      {R"({"switches": [true, 0]})", R"(field "switches": item 1: expected true or false)"},
      {R"({"grid": [[1], [2, "3"]]})", R"(field "grid": item 1: item 1: expected a whole number)"},
      {R"({"legs": {}})", R"(field "legs": expected a list)"},
      {R"({"legs": [{"steps": 1}, {"stride": 2}]})", R"(field "legs": item 1: unknown field "stride")"},
      {R"({"leg": {"steps": "many"}})", R"(field "leg": field "steps": expected a whole number)"},
      {R"({"leg": 4})", R"(field "leg": expected an object)"},
      {R"({"target": "Gate"})", R"(field "target": object references are not allowed here)"},
      // The first failure is the one kept; later fields are not read.
      {R"({"flag": 0, "text": 0})", R"(field "flag": expected true or false)"},
      {R"({"target": null, "leg": {}})", ""},
  };
  for (const auto& [document, error] : cases) EXPECT_EQ(ReadError(document), error) << document;
}

TEST(ReflectorTest, WrittenFieldsReadBackTheSame) {
  Sample original;
  original.flag = true;
  // Fits a uint8_t but lies above 127, so going through a signed byte would change it.
  original.small = 250;
  // Needs more than 32 bits, so a narrower step on the way would lose it. The cast comes first
  // because shifting a plain int by 40 is undefined.
  original.big = int64_t(1) << 40;
  // Has no exact binary form, and its nearest float differs from its nearest double. The exact
  // comparison below therefore fails if the value passes through a float.
  original.precise = 0.1;
  original.text = "north";
  original.at = {1.5f, -2};
  original.cell = {3, 4};
  original.area = Engine::Rect(1, 2, 3, 4);
  original.mood = Mood::Angry;
  original.rank = Rank::High;
  original.switches = {true, false, true};
  // The empty row in the middle must come back as a row of its own and not be dropped.
  original.grid = {{1, 2}, {}, {3}};
  original.legs = {{5}, {6}};
  original.leg.steps = 7;

  Engine::Json written = Engine::Json::object();
  Engine::Reflector writer(written, nullptr);
  original.Reflect(writer);
  EXPECT_EQ(written["mood"], "Angry");
  // Rank has no names, so it is written as its underlying value, and as a number even though the
  // type behind it is a byte.
  EXPECT_EQ(written["rank"], 200);
  EXPECT_EQ(written["switches"], Engine::Json::parse("[true, false, true]"));
  EXPECT_EQ(written["legs"], Engine::Json::parse(R"([{"steps": 5}, {"steps": 6}])"));
  // A reference that was never set is written as null, which the reader takes back without needing
  // to look up an object.
  EXPECT_TRUE(written["target"].is_null());

  Sample copy;
  // The cast to const is what makes this a reader; without it the empty copy would be written over
  // the document.
  Engine::Reflector reader(static_cast<const Engine::Json&>(written), nullptr);
  copy.Reflect(reader);
  ASSERT_FALSE(reader.failed()) << reader.error();
  // No key is left over, so each name that was written is also one that Reflect asks for when
  // reading.
  EXPECT_TRUE(reader.UnknownFields().empty());
  EXPECT_EQ(copy.small, 250);
  EXPECT_EQ(copy.big, original.big);
  EXPECT_EQ(copy.precise, 0.1);
  EXPECT_EQ(copy.text, "north");
  EXPECT_EQ(copy.at, original.at);
  EXPECT_EQ(copy.cell.x, 3);
  EXPECT_EQ(copy.cell.y, 4);
  EXPECT_EQ(copy.area.width, 3);
  EXPECT_EQ(copy.mood, Mood::Angry);
  EXPECT_EQ(copy.rank, Rank::High);
  EXPECT_EQ(copy.switches, original.switches);
  EXPECT_EQ(copy.grid, original.grid);
  // Stops the test here if the list is short, since the next line indexes into it.
  ASSERT_EQ(copy.legs.size(), 2u);
  EXPECT_EQ(copy.legs[1].steps, 6);
  EXPECT_EQ(copy.leg.steps, 7);
}

}  // namespace
}  // namespace EngineTest
