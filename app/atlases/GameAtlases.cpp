/*
 * Paints the game's sprite atlases from code instead of from drawn artwork. Write picks an atlas
 * by name, the matching Add function registers named sprites with a size and a paint callback, and
 * the AtlasGenerator writes the result to the folder. Small factories such as Tile, Panel and
 * ItemPicture return those callbacks, which carry their settings by value. HeroIcons takes a
 * separate path: WriteHeroIcons paints one fixed-layout PNG per hero on its own canvas. Both paths
 * share PaintPortrait and the cache of hero models behind Model.
 */
#include "GameAtlases.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "HeroModelPicture.h"
#include "SkillGlyphs.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/render/Image.h"
#include "platform/ui/AtlasGenerator.h"

namespace Brightmarch {
namespace {

using Engine::AtlasGenerator;
using Engine::Color;
using Engine::SpritePainter;

// Hero templates in catalogue order; portraits are named by the hero's number.
constexpr const char* kHeroTemplates[] = {"01Orc",         "02Paladin",      "03Soultaker", "04SandQueen", "05MindEater",
                                          "06Phoenix",     "07PillBug",      "08RedStorm",  "09GhostEmperor",
                                          "10DarkElf",     "11ElectricDemon", "12Giant",    "13Barbarian", "14R77",
                                          "15Alice"};
// Must equal the number of entries in kHeroTemplates, since loops up to this count index that
// array.
constexpr int kHeroCount = 15;
// Larger than the table in LookOf, which describes items 1 to 25; the rest get a generated look.
constexpr int kItemCount = 40;
constexpr int kChestCount = 8;

// Pads with zeros to at least `width` digits and does not cut longer numbers: Digits(7, 3) is
// "007", Digits(123, 2) is "123".
std::string Digits(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", width, value);
  return text;
}

// Hue runs from 0 to 1 round the colour circle and wraps, so 1.05 is the same as 0.05. It must not
// be negative, because fmod keeps the sign and the sector would be wrong. For example, hue 0.25,
// saturation 0.5 and value 0.8 give h 1.5, sector 1, f 0.5, p 0.4 and q 0.6, so the result is
// (0.6, 0.8, 0.4).
Color Hsv(float hue, float saturation, float value, float alpha = 1) {
  const float h = std::fmod(hue, 1.0f) * 6;
  const int sector = static_cast<int>(h);
  const float f = h - sector, p = value * (1 - saturation), q = value * (1 - saturation * f),
              t = value * (1 - saturation * (1 - f));
  switch (sector) {
    case 0: return {value, t, p, alpha};
    case 1: return {q, value, p, alpha};
    case 2: return {p, value, t, alpha};
    case 3: return {p, q, value, alpha};
    case 4: return {t, p, value, alpha};
    // Sector 5, the last sixth, where the circle runs back to red.
    default: return {value, p, q, alpha};
  }
}

// Each pair holds the two ends of a gradient; Coin swaps the gold pair to set its face off from
// its rim.
const Color kGold{0.98f, 0.78f, 0.16f, 1}, kGoldDark{0.78f, 0.48f, 0.05f, 1};
const Color kCrystal{0.55f, 0.88f, 1.0f, 1}, kCrystalDark{0.16f, 0.45f, 0.85f, 1};
const Color kOutline{0.08f, 0.07f, 0.12f, 0.9f};

// A tile: rounded square in a colour with its initials.
AtlasGenerator::Paint Tile(Color colour, std::string initials, bool grey = false) {
  // Captured by value: the parameters are gone once Tile returns, while the callback is kept by
  // the atlas.
  return [colour, initials, grey](SpritePainter& p) {
    // The light end lifts each channel and caps it at 1: 0.4 becomes 0.62, and 0.75 would be 1.075
    // and becomes 1.
    const Color light{std::min(1.0f, colour.r * 1.3f + 0.1f), std::min(1.0f, colour.g * 1.3f + 0.1f),
                      std::min(1.0f, colour.b * 1.3f + 0.1f), 1};
    p.canvas.RoundedRect(p.x, p.y, p.width, p.height, p.width * 0.16f, light, colour);
    p.canvas.RoundedFrame(p.x, p.y, p.width, p.height, p.width * 0.16f, std::max(2.0f, p.width / 24), kOutline);
    p.Text(initials, p.height * 0.38f, Color::white());
    // Comes last so that the frame and the initials turn grey along with the fill.
    if (grey) p.canvas.Greyscale(static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(p.width), static_cast<int>(p.height));
  };
}

AtlasGenerator::Paint Coin() {
  return [](SpritePainter& p) {
    // The shorter side sets the radius, so the coin stays round and inside a sprite that is not
    // square. At 48 x 48 it is about 22 pixels.
    const float r = std::min(p.width, p.height) * 0.46f;
    p.canvas.Disc(p.x + p.width / 2, p.y + p.height / 2, r, kGold, kGoldDark);
    // The inner disc has the same two colours in reverse order, which makes the outer 32% of the
    // radius read as a raised rim.
    p.canvas.Disc(p.x + p.width / 2, p.y + p.height / 2, r * 0.68f, kGoldDark, kGold);
  };
}

AtlasGenerator::Paint Crystal() {
  return [](SpritePainter& p) {
    p.canvas.Diamond(p.x + p.width / 2, p.y + p.height / 2, p.width * 0.36f, p.height * 0.47f, kCrystal, kCrystalDark);
    // A small, mostly white diamond set off the centre serves as the highlight; it must follow the
    // big one or it would be covered.
    p.canvas.Diamond(p.x + p.width * 0.44f, p.y + p.height * 0.4f, p.width * 0.1f, p.height * 0.16f,
                     Color{1, 1, 1, 0.8f}, Color{1, 1, 1, 0.1f});
  };
}

// The radius is in pixels here, whereas Tile derives its own from the sprite's width. A panel of
// another size therefore keeps the same corners.
AtlasGenerator::Paint Panel(Color top, Color bottom, Color edge, float radius) {
  return [=](SpritePainter& p) {
    p.canvas.RoundedRect(p.x, p.y, p.width, p.height, radius, top, bottom);
    p.canvas.RoundedFrame(p.x, p.y, p.width, p.height, radius, 3, edge);
  };
}

// Paints only the border, so whatever lies under the middle of the sprite stays visible. The
// second, thin dark line sits just inside the coloured band: with thickness 6 on a 96-pixel sprite
// it starts at 6 and spans 84.
AtlasGenerator::Paint Frame(Color edge, float thickness) {
  return [=](SpritePainter& p) {
    p.canvas.RoundedFrame(p.x, p.y, p.width, p.height, 12, thickness, edge);
    p.canvas.RoundedFrame(p.x + thickness, p.y + thickness, p.width - 2 * thickness, p.height - 2 * thickness, 9, 2,
                          kOutline);
  };
}

// The skin cards' bonus rows: one icon per attribute a skin may raise.
void AddSkinAttributes(AtlasGenerator& atlas) {
  const struct {
    const char* name;
    const char* mark;
    float hue;
  } attributes[] = {{"armor", "A", 0.58f}, {"hp", "+", 0.0f}, {"damage", "D", 0.08f}, {"movement", "M", 0.33f},
                    {"cooldown", "C", 0.75f}};
  for (const auto& attribute : attributes) {
    // The callback takes a copy of the entry, because the array is local to this function. The
    // copied name and mark pointers stay valid since they point to string literals.
    atlas.Add(std::string("icon_attribute_") + attribute.name, 40, 40, [attribute](SpritePainter& p) {
      // The centre and radius are written for the 40 x 40 size given above, so a new sprite size
      // needs new numbers here.
      p.canvas.Disc(p.x + 20, p.y + 20, 18, Hsv(attribute.hue, 0.45f, 0.95f), Hsv(attribute.hue, 0.75f, 0.6f));
      p.Text(attribute.mark, 22, Color::white());
    });
  }
}

// A hero's model in a skin, read from its template once.
const HeroModelPicture& Model(int hero, int skin = 0) {
  // The cache lives for the whole run and nothing is removed from it, so the returned reference
  // stays valid even after other models are added. `hero` must be from 0 to 14, as it indexes
  // kHeroTemplates.
  static std::map<std::pair<int, int>, std::unique_ptr<HeroModelPicture>> models;
  // The first request for a pair inserts a null pointer here, which the check below then fills;
  // later requests skip the file.
  auto& model = models[{hero, skin}];
  if (!model) {
    model = std::make_unique<HeroModelPicture>();
    model->Load(Engine::Application::contentPath() + "/resources/Heroes/" + kHeroTemplates[hero] + ".json", skin);
  }
  return *model;
}

// Takes the second palette entry and falls back to a grey-blue when the palette has fewer than two
// colours, so callers need no check.
Color MainColour(const HeroModelPicture& model) {
  return model.palette().size() > 1 ? model.palette()[1] : Color{0.5f, 0.5f, 0.6f, 1};
}

// A hero's portrait: its model from the chest up on a tile in its main colour.
void PaintPortrait(Engine::AtlasCanvas& canvas, Engine::Rect area, const HeroModelPicture& model) {
  const Color main = MainColour(model);
  // Mixes the main colour towards white: a channel of 0.2 becomes 0.53 and one of 1 becomes 0.97,
  // so even a dark hero gets a light end to the background.
  const Color light{std::min(1.0f, main.r * 0.55f + 0.42f), std::min(1.0f, main.g * 0.55f + 0.42f),
                    std::min(1.0f, main.b * 0.55f + 0.42f), 1};
  const Color deep{main.r * 0.3f, main.g * 0.3f, main.b * 0.3f, 1};
  const float radius = area.width * 0.14f;
  canvas.RoundedRect(area.x, area.y, area.width, area.height, radius, light, deep);
  // A soft glow that fades to nothing at its edge. It is painted before the model so that it lies
  // behind the figure.
  canvas.Disc(area.x + area.width * 0.5f, area.y + area.height * 0.42f, area.width * 0.4f, Color{1, 1, 1, 0.35f},
              Color{1, 1, 1, 0});
  // Keeps the model clear of the tile's edge by 4% of the width, but at least 2 pixels: about 5 at
  // 128 pixels, and the minimum applies below 50.
  const float inset = std::max(2.0f, area.width * 0.04f);
  model.Paint(canvas, Engine::Rect{area.x + inset, area.y + inset, area.width - 2 * inset, area.height - 2 * inset},
              HeroModelPicture::Framing::Portrait);
  // Follows the model so that the outline stays whole where the figure reaches the edge.
  canvas.RoundedFrame(area.x, area.y, area.width, area.height, radius, std::max(2.0f, area.width / 30), kOutline);
}

AtlasGenerator::Paint Portrait(int hero) {
  // Model is called inside the callback, so a hero's template is read when the portrait is
  // painted, not when it is registered.
  return [hero](SpritePainter& p) { PaintPortrait(p.canvas, Engine::Rect{p.x, p.y, p.width, p.height}, Model(hero)); };
}

void AddHeroes(AtlasGenerator& atlas) {
  // Hero numbers start at 0 here, giving "portrait000" to "portrait014", while the skins below
  // start at 1.
  for (int id = 0; id < kHeroCount; ++id) atlas.Add("portrait" + Digits(id, 3), 128, 128, Portrait(id));
  for (int skin = 1; skin <= 10; ++skin) {
    // The hue moves on a tenth per skin; skin 10 reaches 1.05, which Hsv wraps to 0.05.
    atlas.Add("skin" + Digits(skin, 2), 128, 128, Tile(Hsv(skin / 10.0f + 0.05f, 0.45f, 0.75f), "S" + std::to_string(skin)));
  }
  for (int background = 0; background <= 5; ++background) {
    atlas.Add("skinBg" + Digits(background, 2), 96, 128,
              Panel(Hsv(background / 6.0f, 0.35f, 0.55f), Hsv(background / 6.0f, 0.5f, 0.3f), kOutline, 10));
  }
  const struct {
    const char* name;
    float hue;
  } roles[] = {{"neutral", 0.1f}, {"brave", 0.0f}, {"nature", 0.33f}, {"magic", 0.75f}, {"holy", 0.14f}};
  for (const auto& role : roles) {
    // The mark is the role's first letter in upper case. "neutral" and "nature" both show N and
    // are told apart by their hue.
    const std::string mark(1, static_cast<char>(std::toupper(role.name[0])));
    atlas.Add(role.name, 48, 48, [role, mark](SpritePainter& p) {
      p.canvas.Disc(p.x + 24, p.y + 24, 22, Hsv(role.hue, 0.5f, 0.95f), Hsv(role.hue, 0.8f, 0.6f));
      p.Text(mark, 24, Color::white());
    });
  }
  // Paints nothing, which gives screens a named sprite that shows no picture.
  atlas.Add("empty", 8, 8, [](SpritePainter&) {});
  AddSkinAttributes(atlas);
}

void AddSkills(AtlasGenerator& atlas) {
  for (int slot = 1; slot <= 4; ++slot) {
    const Color colour = Hsv(0.08f + slot * 0.2f, 0.65f, 0.8f);
    // The fourth skill is marked "U" rather than with its number.
    atlas.Add("skill" + std::to_string(slot), 96, 96, Tile(colour, slot == 4 ? "U" : std::to_string(slot)));
    // The "b" form is the same tile turned grey, so both share one colour and one mark.
    atlas.Add("skill" + std::to_string(slot) + "b", 96, 96, Tile(colour, slot == 4 ? "U" : std::to_string(slot), true));
  }
}

// Item pictures: a shape that says what the item is, in the item's colour.
enum class ItemShape { Potion, Boot, Blade, Amulet, Staff, Bomb, Armour, Gate };

// The colour is a base from which PaintItemShape and ItemPicture derive lighter and darker shades.
struct ItemLook {
  ItemShape shape;
  Color colour;
};

// By item id (1 to 25, as the item records number them); ids past them are plain amulets.
ItemLook LookOf(int item) {
  // Entry 0 belongs to item 1, so the order of the rows is the numbering; inserting a row in the
  // middle would shift the looks of the items after it.
  static const ItemLook looks[] = {
      {ItemShape::Blade, {0.55f, 0.8f, 1.0f, 1}},    // 1 Nexus Sword
      {ItemShape::Blade, {0.85f, 0.85f, 0.9f, 1}},   // 2 Fine Weapon
      {ItemShape::Amulet, {0.7f, 0.7f, 0.75f, 1}},   // 3
      {ItemShape::Boot, {0.3f, 0.75f, 1.0f, 1}},     // 4 Boots of Speed
      {ItemShape::Boot, {0.7f, 0.5f, 0.3f, 1}},      // 5 Fine Boots
      {ItemShape::Amulet, {0.95f, 0.85f, 0.3f, 1}},  // 6 Symbol of Caution
      {ItemShape::Amulet, {0.9f, 0.15f, 0.2f, 1}},   // 7 Blood Amulet
      {ItemShape::Potion, {0.95f, 0.25f, 0.3f, 1}},  // 8 Minor Healing Potion
      {ItemShape::Amulet, {0.35f, 0.9f, 0.4f, 1}},   // 9 Symbol of Life
      {ItemShape::Amulet, {0.75f, 0.45f, 1.0f, 1}},  // 10 Many-Pointed Charm
      {ItemShape::Armour, {0.6f, 0.45f, 0.3f, 1}},   // 11 Fine Armor
      {ItemShape::Amulet, {1.0f, 0.45f, 0.15f, 1}},  // 12 Symbol of Wrath
      {ItemShape::Armour, {0.8f, 0.85f, 0.92f, 1}},  // 13 Silver Mail
      {ItemShape::Potion, {0.3f, 0.55f, 1.0f, 1}},   // 14 Minor Focus Potion
      {ItemShape::Amulet, {0.3f, 0.85f, 0.95f, 1}},  // 15 Symbol of Speed
      {ItemShape::Armour, {0.55f, 0.6f, 0.7f, 1}},   // 16 Plate Mail
      {ItemShape::Staff, {0.4f, 0.95f, 0.9f, 1}},    // 17 Teleport Engine
      {ItemShape::Amulet, {0.55f, 0.4f, 0.95f, 1}},  // 18 Symbol of Focus
      {ItemShape::Bomb, {0.95f, 0.75f, 0.2f, 1}},    // 19 Concussion Bomb
      {ItemShape::Bomb, {1.0f, 0.45f, 0.15f, 1}},    // 20 Concussion Bomb, second level
      {ItemShape::Staff, {0.7f, 0.5f, 0.3f, 1}},     // 21 Earthquake
      {ItemShape::Staff, {0.85f, 0.4f, 0.2f, 1}},    // 22 Earthquake, second level
      {ItemShape::Potion, {0.55f, 0.95f, 0.25f, 1}}, // 23 Acid
      {ItemShape::Potion, {0.75f, 1.0f, 0.2f, 1}},   // 24 Acid, second level
      {ItemShape::Gate, {0.4f, 0.7f, 1.0f, 1}},      // 25 Towngate
  };
  // The range is checked before the table is read, and its end is written out as 25, so a new row
  // needs this limit raised too. Item 26 gets hue 3.562, which wraps to 0.562; the step of 0.137
  // keeps neighbouring items apart in colour.
  return item >= 1 && item <= 25 ? looks[item - 1] : ItemLook{ItemShape::Amulet, Hsv(item * 0.137f, 0.55f, 0.85f)};
}

Color Scaled(Color c, float k) { return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a}; }

// Draws one shape into the square of side `s` at (x, y). Positions, radii and line widths are
// fractions of `s`, so a shape keeps its proportions at other sizes. Later calls cover earlier
// ones, which makes the order within each case part of the picture.
void PaintItemShape(Engine::AtlasCanvas& canvas, float x, float y, float s, ItemLook look) {
  // `hi` and `lo` are the gradient ends for the parts that carry the item's colour; parts in
  // metal, wood or `dark` look the same for different items.
  const Color c = look.colour, hi = Scaled(c, 1.35f), lo = Scaled(c, 0.55f), dark{0.12f, 0.1f, 0.14f, 1};
  const Color metal{0.85f, 0.86f, 0.9f, 1}, wood{0.55f, 0.36f, 0.18f, 1};
  auto at = [&](float u, float v) { return Engine::Vector2{x + u * s, y + v * s}; };  // u, v from 0 to 1, top-left
  switch (look.shape) {
    case ItemShape::Potion:
      canvas.Disc(x + 0.5f * s, y + 0.64f * s, 0.3f * s, hi, lo);
      canvas.RoundedRect(x + 0.4f * s, y + 0.16f * s, 0.2f * s, 0.26f * s, 0.04f * s, Color{0.85f, 0.9f, 0.95f, 0.9f},
                         Color{0.6f, 0.65f, 0.75f, 0.9f});
      // The stopper overlaps the top of the neck, from 0.16 to 0.2, so no gap shows between them.
      canvas.RoundedRect(x + 0.37f * s, y + 0.1f * s, 0.26f * s, 0.1f * s, 0.03f * s, wood, Scaled(wood, 0.7f));
      canvas.Disc(x + 0.4f * s, y + 0.56f * s, 0.07f * s, Color{1, 1, 1, 0.8f}, Color{1, 1, 1, 0.2f});
      break;
    case ItemShape::Boot:
      canvas.Polygon({at(0.32f, 0.12f), at(0.62f, 0.12f), at(0.62f, 0.6f), at(0.88f, 0.72f), at(0.88f, 0.88f),
                      at(0.22f, 0.88f), at(0.26f, 0.55f)}, hi, lo);
      canvas.Polygon({at(0.28f, 0.12f), at(0.66f, 0.12f), at(0.66f, 0.24f), at(0.28f, 0.24f)}, Scaled(c, 0.8f), Scaled(c, 0.6f));
      // The sole is wider than the boot and is painted over its lower edge.
      canvas.Polygon({at(0.2f, 0.84f), at(0.9f, 0.84f), at(0.9f, 0.92f), at(0.2f, 0.92f)}, dark, dark);
      // Two short pale strokes to the left of the boot suggest movement.
      canvas.Line(at(0.12f, 0.35f), at(0.22f, 0.42f), 0.05f * s, Color{1, 1, 1, 0.7f});
      canvas.Line(at(0.08f, 0.5f), at(0.2f, 0.55f), 0.05f * s, Color{1, 1, 1, 0.7f});
      break;
    case ItemShape::Blade:
      canvas.Polygon({at(0.8f, 0.1f), at(0.9f, 0.2f), at(0.42f, 0.68f), at(0.32f, 0.58f)}, metal, Scaled(metal, 0.7f));
      // A thin line in the item's colour along the metal is what marks the blade itself, apart
      // from guard and pommel.
      canvas.Line(at(0.83f, 0.16f), at(0.4f, 0.6f), 0.035f * s, hi);
      canvas.Polygon({at(0.22f, 0.56f), at(0.32f, 0.5f), at(0.5f, 0.68f), at(0.44f, 0.78f)}, hi, lo);
      canvas.Line(at(0.36f, 0.64f), at(0.18f, 0.82f), 0.09f * s, wood);
      canvas.Disc(x + 0.15f * s, y + 0.85f * s, 0.07f * s, hi, lo);
      break;
    case ItemShape::Amulet:
      // The two halves of the chain meet at height 0.42. The disc painted next begins at 0.36, so
      // it hides the join.
      canvas.Line(at(0.25f, 0.1f), at(0.5f, 0.42f), 0.04f * s, Color{0.9f, 0.75f, 0.3f, 1});
      canvas.Line(at(0.75f, 0.1f), at(0.5f, 0.42f), 0.04f * s, Color{0.9f, 0.75f, 0.3f, 1});
      canvas.Disc(x + 0.5f * s, y + 0.63f * s, 0.27f * s, Color{1.0f, 0.85f, 0.4f, 1}, Color{0.7f, 0.5f, 0.15f, 1});
      canvas.Diamond(x + 0.5f * s, y + 0.63f * s, 0.16f * s, 0.2f * s, hi, lo);
      canvas.Disc(x + 0.45f * s, y + 0.57f * s, 0.04f * s, Color{1, 1, 1, 0.9f}, Color{1, 1, 1, 0.3f});
      break;
    case ItemShape::Staff:
      canvas.Line(at(0.28f, 0.9f), at(0.62f, 0.3f), 0.08f * s, wood);
      // The orb overlaps the upper end of the shaft at (0.62, 0.3), so it must be painted after
      // it.
      canvas.Disc(x + 0.68f * s, y + 0.24f * s, 0.17f * s, hi, lo);
      canvas.Disc(x + 0.64f * s, y + 0.2f * s, 0.05f * s, Color{1, 1, 1, 0.9f}, Color{1, 1, 1, 0.3f});
      canvas.Line(at(0.5f, 0.45f), at(0.6f, 0.52f), 0.05f * s, Color{0.9f, 0.75f, 0.3f, 1});
      break;
    case ItemShape::Bomb:
      // The body is grey for every bomb; within the shape only the outer end of the spark on the
      // fuse takes the item's colour.
      canvas.Disc(x + 0.46f * s, y + 0.6f * s, 0.3f * s, Color{0.35f, 0.35f, 0.42f, 1}, dark);
      canvas.Disc(x + 0.37f * s, y + 0.5f * s, 0.07f * s, Color{1, 1, 1, 0.7f}, Color{1, 1, 1, 0.1f});
      canvas.Line(at(0.62f, 0.36f), at(0.74f, 0.2f), 0.05f * s, wood);
      canvas.Disc(x + 0.78f * s, y + 0.15f * s, 0.12f * s, Color{1, 1, 0.8f, 1}, c);
      break;
    case ItemShape::Armour:
      canvas.Polygon({at(0.2f, 0.18f), at(0.38f, 0.12f), at(0.5f, 0.2f), at(0.62f, 0.12f), at(0.8f, 0.18f), at(0.86f, 0.42f),
                      at(0.74f, 0.46f), at(0.72f, 0.88f), at(0.28f, 0.88f), at(0.26f, 0.46f), at(0.14f, 0.42f)}, hi, lo);
      // Two darker seams cross on the breast; they are derived from the item's colour, so they
      // stay visible on light and dark armour.
      canvas.Line(at(0.5f, 0.24f), at(0.5f, 0.84f), 0.04f * s, Scaled(c, 0.6f));
      canvas.Line(at(0.3f, 0.62f), at(0.7f, 0.62f), 0.04f * s, Scaled(c, 0.6f));
      break;
    case ItemShape::Gate:
      // The stone arch has fixed colours. The opening painted over it takes the item's colour and
      // leaves the arch showing as a border at the sides and top.
      canvas.Polygon({at(0.2f, 0.9f), at(0.2f, 0.35f), at(0.35f, 0.16f), at(0.65f, 0.16f), at(0.8f, 0.35f), at(0.8f, 0.9f)},
                     Color{0.7f, 0.68f, 0.62f, 1}, Color{0.45f, 0.43f, 0.4f, 1});
      canvas.Polygon({at(0.32f, 0.9f), at(0.32f, 0.42f), at(0.42f, 0.3f), at(0.58f, 0.3f), at(0.68f, 0.42f), at(0.68f, 0.9f)}, hi, lo);
      canvas.Disc(x + 0.5f * s, y + 0.58f * s, 0.12f * s, Color{1, 1, 1, 0.8f}, Color{1, 1, 1, 0});
      break;
  }
}

// Layers a dark tile, a faint glow, the shape and the outline, and turns the lot grey at the end
// if asked.
AtlasGenerator::Paint ItemPicture(int item, bool grey) {
  return [item, grey](SpritePainter& p) {
    const ItemLook look = LookOf(item);
    // The background is a dark form of the item's own colour: a channel of 1 gives 0.35 at one end
    // of the gradient and 0.56 at the other, which leaves the brighter shape standing out.
    const Color back = Scaled(look.colour, 0.35f);
    p.canvas.RoundedRect(p.x, p.y, p.width, p.height, p.width * 0.16f, Scaled(back, 1.6f), back);
    p.canvas.Disc(p.x + p.width / 2, p.y + p.height / 2, p.width * 0.42f, Color{1, 1, 1, 0.18f}, Color{1, 1, 1, 0});
    // An 8% margin on each side: in a 64-pixel sprite the shape starts at 5.12 and is 53.76 wide,
    // so its middle falls at 32, the middle of the tile.
    PaintItemShape(p.canvas, p.x + p.width * 0.08f, p.y + p.height * 0.08f, p.width * 0.84f, look);
    p.canvas.RoundedFrame(p.x, p.y, p.width, p.height, p.width * 0.16f, std::max(2.0f, p.width / 24), kOutline);
    if (grey) p.canvas.Greyscale(static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(p.width), static_cast<int>(p.height));
  };
}

void AddItems(AtlasGenerator& atlas) {
  for (int item = 1; item <= kItemCount; ++item) {
    const std::string number = Digits(item, 2);
    // The same picture goes in under two names, "itemIcon_07" and "item07", next to a grey form,
    // "itemIcon_07_grey".
    atlas.Add("itemIcon_" + number, 64, 64, ItemPicture(item, false));
    atlas.Add("itemIcon_" + number + "_grey", 64, 64, ItemPicture(item, true));
    atlas.Add("item" + number, 64, 64, ItemPicture(item, false));
  }
  for (int slot = 1; slot <= 5; ++slot) {
    // These names have no underscore, so "itemIcon01" is the tile for slot 1 and a different
    // sprite from "itemIcon_01", the picture of item 1. The grey form is likewise
    // "itemIcon01grey".
    const std::string name = "itemIcon" + Digits(slot, 2);
    atlas.Add(name, 64, 64, Tile(Color{0.35f, 0.37f, 0.45f, 1}, std::to_string(slot)));
    atlas.Add(name + "grey", 64, 64, Tile(Color{0.35f, 0.37f, 0.45f, 1}, std::to_string(slot), true));
  }
  for (int day = 1; day <= 7; ++day) {
    // Seven tiles marked "D1" to "D7", named "itemIconTemp01" to "itemIconTemp07".
    atlas.Add("itemIconTemp" + Digits(day, 2), 64, 64, Tile(Color{0.4f, 0.3f, 0.5f, 1}, "D" + std::to_string(day)));
  }
}

// Each chest comes as three sprites, base, lid and glow, so that a screen can place them
// separately.
void AddChests(AtlasGenerator& atlas) {
  for (int chest = 0; chest < kChestCount; ++chest) {
    const std::string prefix = "chest_" + Digits(chest, 2);
    // The wood's hue moves on 0.11 per chest, from 0.07 for chest 0 to 0.84 for chest 7, without
    // wrapping. The trim is the same for the whole set.
    const Color wood = Hsv(0.07f + chest * 0.11f, 0.6f, 0.6f), trim = Hsv(0.12f, 0.7f, 0.95f);
    atlas.Add(prefix + "_base", 128, 80, [wood, trim](SpritePainter& p) {
      // The base is drawn 4 pixels in from either side while the lid uses the full width, so the
      // lid overhangs it.
      p.canvas.RoundedRect(p.x + 4, p.y, p.width - 8, p.height - 4, 8, wood, Color{wood.r * 0.6f, wood.g * 0.6f, wood.b * 0.6f, 1});
      p.canvas.RoundedRect(p.x + p.width / 2 - 10, p.y + 6, 20, 26, 4, trim, Color{trim.r * 0.7f, trim.g * 0.7f, trim.b * 0.5f, 1});
      p.canvas.RoundedFrame(p.x + 4, p.y, p.width - 8, p.height - 4, 8, 3, kOutline);
    });
    atlas.Add(prefix + "_top", 128, 56, [wood, trim](SpritePainter& p) {
      // Brightening by 1.2 needs no cap: the wood's value is 0.6, so no channel goes above 0.72.
      p.canvas.RoundedRect(p.x, p.y + 4, p.width, p.height - 4, 22, Color{wood.r * 1.2f, wood.g * 1.2f, wood.b * 1.2f, 1}, wood);
      p.canvas.RoundedRect(p.x, p.y + p.height - 12, p.width, 10, 3, trim, trim);
      p.canvas.RoundedFrame(p.x, p.y + 4, p.width, p.height - 4, 22, 3, kOutline);
    });
    atlas.Add(prefix + "_glow", 128, 128, [](SpritePainter& p) {
      // Fades from mostly opaque yellow to nothing at the rim, and captures nothing because it
      // does not depend on the chest.
      p.canvas.Disc(p.x + 64, p.y + 64, 62, Color{1, 0.95f, 0.6f, 0.85f}, Color{1, 0.8f, 0.2f, 0});
    });
  }
}

void AddCommon(AtlasGenerator& atlas) {
  // A plain white square without rounding or outline, which can take on a colour by tinting.
  atlas.Add("white", 8, 8, [](SpritePainter& p) { p.canvas.RoundedRect(p.x, p.y, 8, 8, 0, Color::white(), Color::white()); });
  const struct {
    const char* name;
    float hue, saturation;
  } buttons[] = {{"button", 0.58f, 0.55f}, {"button_blue", 0.6f, 0.7f}, {"button_green", 0.3f, 0.65f},
                 {"button_red", 0.0f, 0.7f}, {"button_orange", 0.08f, 0.8f}, {"button_grey", 0.6f, 0.08f}};
  for (const auto& b : buttons) {
    // The first gradient colour is brighter and has 70% of the saturation, the second is darker
    // and has all of it. With a saturation of 0.08, "button_grey" keeps just a trace of blue.
    atlas.Add(b.name, 64, 64, Panel(Hsv(b.hue, b.saturation * 0.7f, 0.95f), Hsv(b.hue, b.saturation, 0.62f), kOutline, 16), 20);
  }
  // Opaque: popups and screens drawn on it hide the hub beneath.
  atlas.Add("panel", 64, 64, Panel(Color{0.2f, 0.23f, 0.33f, 1}, Color{0.12f, 0.13f, 0.2f, 1},
                                   Color{0.55f, 0.6f, 0.8f, 1}, 18), 22);
  // Slightly see-through at alpha 0.92, unlike "panel" above.
  atlas.Add("panel_dark", 64, 64, Panel(Color{0.08f, 0.09f, 0.13f, 0.92f}, Color{0.05f, 0.05f, 0.08f, 0.92f},
                                        Color{0.3f, 0.32f, 0.45f, 0.9f}, 14), 18);
  atlas.Add("scroll_box", 64, 64, Panel(Color{0.1f, 0.11f, 0.16f, 0.8f}, Color{0.1f, 0.11f, 0.16f, 0.8f},
                                        Color{0.4f, 0.42f, 0.55f, 0.8f}, 10), 14);
  // The three frames differ in colour and thickness but share size and corners, so one can stand
  // in for another.
  atlas.Add("big_selected_frame", 96, 96, Frame(kGold, 6), 16);
  atlas.Add("button_frame", 96, 96, Frame(Color{0.7f, 0.74f, 0.85f, 1}, 4), 16);
  atlas.Add("skin_frame", 96, 96, Frame(Color{0.75f, 0.55f, 0.95f, 1}, 5), 16);
  atlas.Add("bar_bg", 32, 16, Panel(Color{0.05f, 0.05f, 0.07f, 0.9f}, Color{0.15f, 0.15f, 0.2f, 0.9f}, kOutline, 6), 7);
  const struct {
    const char* name;
    Color top, bottom;
  } bars[] = {{"bar_fill", {1.0f, 0.85f, 0.35f, 1}, {0.85f, 0.55f, 0.1f, 1}},
              {"HealthBarBlue", {0.45f, 0.9f, 0.45f, 1}, {0.15f, 0.6f, 0.2f, 1}},
              {"HealthBarRed", {1.0f, 0.45f, 0.4f, 1}, {0.7f, 0.12f, 0.1f, 1}},
              {"HealthBarBg", {0.1f, 0.1f, 0.1f, 0.85f}, {0.2f, 0.2f, 0.2f, 0.85f}},
              {"SkillLevelBar", {0.5f, 0.8f, 1.0f, 1}, {0.2f, 0.45f, 0.85f, 1}}};
  // These have the size and corner radius of "bar_bg", so a fill laid over its background matches
  // in outline.
  for (const auto& bar : bars) atlas.Add(bar.name, 32, 16, Panel(bar.top, bar.bottom, Color{0, 0, 0, 0.5f}, 6), 7);
  atlas.Add("activation_box_on", 48, 48, [](SpritePainter& p) {
    p.canvas.RoundedRect(p.x + 2, p.y + 2, 44, 44, 8, Color{0.5f, 0.9f, 0.4f, 1}, Color{0.2f, 0.6f, 0.15f, 1});
    p.canvas.RoundedFrame(p.x + 2, p.y + 2, 44, 44, 8, 3, kOutline);
    // The tick is drawn as text, so the font in use must contain that character.
    p.Text("✓", 30, Color::white());
  });
  // The box has the same geometry as the "on" form, so switching between them does not shift the
  // picture.
  atlas.Add("activation_box_off", 48, 48, [](SpritePainter& p) {
    p.canvas.RoundedRect(p.x + 2, p.y + 2, 44, 44, 8, Color{0.3f, 0.3f, 0.35f, 1}, Color{0.18f, 0.18f, 0.22f, 1});
    p.canvas.RoundedFrame(p.x + 2, p.y + 2, 44, 44, 8, 3, kOutline);
  });
  atlas.Add("lock_char", 64, 64, [](SpritePainter& p) {
    p.canvas.RoundedFrame(p.x + 18, p.y + 6, 28, 34, 12, 6, Color{0.85f, 0.85f, 0.9f, 1});
    // The body is painted over the shackle where they overlap, between 26 and 40, which makes the
    // shackle seem to go into it.
    p.canvas.RoundedRect(p.x + 12, p.y + 26, 40, 32, 6, Color{0.95f, 0.8f, 0.3f, 1}, Color{0.75f, 0.5f, 0.1f, 1});
    p.canvas.RoundedFrame(p.x + 12, p.y + 26, 40, 32, 6, 2, kOutline);
  });
  atlas.Add("explanation_point", 64, 64, [](SpritePainter& p) {
    p.canvas.Disc(p.x + 32, p.y + 32, 28, Color::white(), Color{0.85f, 0.85f, 0.85f, 1});
    p.Text("!", 40, Color{0.1f, 0.1f, 0.1f, 1});
  });
}

void AddIcons(AtlasGenerator& atlas) {
  atlas.Add("gold", 48, 48, Coin());
  atlas.Add("crystal", 48, 48, Crystal());
  atlas.Add("cyrstal", 48, 48, Crystal());  // the misspelt name some screens use
  // Coin and Crystal work from the sprite's size, so the same painters serve the larger icons with
  // sharp edges instead of a scaled-up picture.
  atlas.Add("gold114", 114, 114, Coin());
  atlas.Add("crystal114", 114, 114, Crystal());
}

// The campaign map's towers and badges, the trophy, and a splash per arena look: lanes, winter,
// time of day and, for maps other than the first two, the map.
void AddMenus(AtlasGenerator& atlas) {
  const auto tower = [](Color top, Color bottom) {
    // The inner callback copies both colours, since the parameters of `tower` end with the call
    // that returns it.
    return [top, bottom](SpritePainter& p) {
      p.canvas.RoundedRect(p.x + 22, p.y + 8, 52, 72, 6, top, bottom);
      for (int merlon = 0; merlon < 3; ++merlon) {
        // The three blocks start at 22, 42 and 62 and are 12 wide, so the last ends at 74, level
        // with the tower's side at 22 + 52.
        p.canvas.RoundedRect(p.x + 22 + merlon * 20, p.y + 70, 12, 16, 2, top, top);
      }
      p.canvas.RoundedRect(p.x + 40, p.y + 8, 16, 24, 6, kOutline, kOutline);
      p.canvas.RoundedFrame(p.x + 22, p.y + 8, 52, 72, 6, 3, kOutline);
    };
  };
  atlas.Add("map-tower", 96, 96, tower(Color{0.85f, 0.78f, 0.62f, 1}, Color{0.55f, 0.45f, 0.32f, 1}));
  atlas.Add("map-tower-empty", 96, 96, tower(Color{0.45f, 0.45f, 0.48f, 1}, Color{0.28f, 0.28f, 0.3f, 1}));
  // Builds the same badge in two colourings, gold and grey.
  const auto badge = [](Color inner, Color outer) {
    return [inner, outer](SpritePainter& p) {
      p.canvas.Diamond(p.x + 16, p.y + 16, 14, 15, inner, outer);
      p.canvas.Disc(p.x + 16, p.y + 16, 6, Color{1, 1, 1, 0.55f}, Color{1, 1, 1, 0});
    };
  };
  atlas.Add("gold-best", 32, 32, badge(kGold, kGoldDark));
  atlas.Add("gold-best-grey", 32, 32, badge(Color{0.6f, 0.6f, 0.62f, 1}, Color{0.35f, 0.35f, 0.38f, 1}));
  atlas.Add("trophy", 48, 48, [](SpritePainter& p) {
    p.canvas.RoundedRect(p.x + 12, p.y + 18, 24, 24, 10, kGold, kGoldDark);
    p.canvas.RoundedRect(p.x + 20, p.y + 8, 8, 12, 2, kGoldDark, kGoldDark);
    p.canvas.RoundedRect(p.x + 12, p.y + 4, 24, 6, 2, kGold, kGoldDark);
  });
  // The four loops give 2 x 2 x 2 x 3 = 24 sprites, with names such as "1_lane_day_small" and
  // "2_lanes_winter_night_map3_small". Changing one of the text parts changes the names that
  // screens ask for.
  for (const char* lanes : {"1_lane_", "2_lanes_"}) {
    for (const char* winter : {"", "winter_"}) {
      for (const char* time : {"day", "night"}) {
        for (const char* map : {"", "_map3", "_map4"}) {
          // `winter` is either empty or "winter_", so a first character other than the terminator
          // means snow.
          const bool night = std::string(time) == "night", snow = *winter != 0;
          const Color sky = night ? Color{0.1f, 0.12f, 0.3f, 1} : Color{0.45f, 0.7f, 0.95f, 1};
          const Color ground = snow ? Color{0.9f, 0.92f, 0.97f, 1} : Color{0.3f, 0.6f, 0.25f, 1};
          // The name part begins with the number of lanes, so its first character gives the count:
          // '2' - '0' is 2.
          const int laneCount = lanes[0] - '0';
          atlas.Add(std::string(lanes) + winter + time + map + "_small", 192, 108, [=](SpritePainter& p) {
            p.canvas.RoundedRect(p.x, p.y, p.width, p.height, 8, ground, sky);
            for (int lane = 0; lane < laneCount; ++lane) {
              // In the 108-pixel picture a single lane starts 37.8 pixels from p.y, and two lanes
              // start at about 23.8 and 56.2.
              const float y = p.y + p.height * (laneCount == 1 ? 0.35f : 0.22f + lane * 0.3f);
              p.canvas.RoundedRect(p.x + 10, y, p.width - 20, 10, 4, Color{0.75f, 0.62f, 0.4f, 1}, Color{0.6f, 0.48f, 0.3f, 1});
            }
            // Skipping four characters turns "_map3" into "3". The test for an empty string has to
            // come first, as there would be nothing to skip.
            if (*map) p.Text(std::string(map + 4), 22, Color::white());
            p.canvas.RoundedFrame(p.x, p.y, p.width, p.height, 8, 3, kOutline);
          });
        }
      }
    }
  }
}

}  // namespace

// These are the names Write accepts, so a new atlas needs an entry here and a branch there.
std::vector<std::string> GameAtlases::Names() {
  return {"Heroes", "Skills", "Items", "Chests", "Common", "Icons", "Menus", "HeroIcons"};
}

// One hero's icon picture, resources/HeroIcons/<template>.png, 786 x 384. It serves two readers:
// the skill buttons' eight sprites in the layout of the Skills atlas fill the top 100 rows
// ("skill1", "skill1b" ... "skill4b", 96 x 96 from the top-left, the "b" forms in sepia); below
// them the older rectangles counted from the bottom-left: the portrait at (0, 74) 74 x 74 and the
// skill icons and their sepia forms at 70 x 70 where Constants places them.
bool GameAtlases::WriteHeroIcons(const std::string& folder) {
  // The step is the sprite's 96 pixels plus a gap of 2. The eighth sprite starts at 2 + 7 x 98 =
  // 688 and ends at 784, which with a last gap of 2 makes the width of 786.
  constexpr int kWidth = 786, kHeight = 384, kSprite = 96, kStep = 98, kTop = 2, kOld = 70, kPortrait = 74;
  const float skillIcons[4][2] = {{75, 70}, {0, 144.5f}, {139.5f, 144.5f}, {70, 214}};
  const float sepiaIcons[4][2] = {{144.5f, 70}, {70, 144.5f}, {0, 214}, {139.5f, 214}};
  // Turns a rectangle measured from the bottom-left into the canvas's top-left form, rounding to
  // whole pixels first. For y 144.5 and size 70 the rounded 145 gives 384 - 145 - 70 = 169. The
  // highest icons, at y 214, start at row 100, just clear of the sprites that end at row 98.
  auto fromBottom = [](float x, float y, float size) {
    return Engine::Rect{std::round(x), static_cast<float>(kHeight) - std::round(y) - size, size, size};
  };
  bool written = true;
  for (int hero = 0; hero < kHeroCount; ++hero) {
    Engine::AtlasCanvas canvas(kWidth, kHeight);
    PaintPortrait(canvas, fromBottom(0, 74, kPortrait), Model(hero));
    const Color colour = MainColour(Model(hero));
    for (int slot = 0; slot < 4; ++slot) {
      // Plain and sepia sprites alternate: slot 0 takes x 2 and 100, slot 3 takes 590 and 688.
      const Engine::Rect sprite{static_cast<float>(kTop + kStep * 2 * slot), kTop, kSprite, kSprite};
      const Engine::Rect sepia{static_cast<float>(kTop + kStep * (2 * slot + 1)), kTop, kSprite, kSprite};
      const Engine::Rect old = fromBottom(skillIcons[slot][0], skillIcons[slot][1], kOld);
      const Engine::Rect oldSepia = fromBottom(sepiaIcons[slot][0], sepiaIcons[slot][1], kOld);
      // Paints the same glyph into four places, and only then are two of them toned to sepia; the
      // other order would leave fresh colour on top.
      for (const Engine::Rect& area : {sprite, sepia, old, oldSepia}) SkillGlyphs::Paint(canvas, area, hero, slot, colour);
      for (const Engine::Rect& area : {sepia, oldSepia})
        canvas.Sepia(static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width), static_cast<int>(area.height));
    }
    const std::string path = folder + "/" + kHeroTemplates[hero] + ".png";
    std::string reason;
    // A failed file is logged and the loop goes on, so the other heroes still get their pictures
    // while the result turns false.
    if (!Engine::WritePng(canvas.ToImage(), path, &reason)) {
      Engine::Debug::LogError("cannot write " + path + ": " + reason, "GameAtlases");
      written = false;
    }
  }
  return written;
}

bool GameAtlases::Write(const std::string& name, const std::string& folder, Engine::FontLibrary& fonts) {
  // Handled before the generator is made, because these are single pictures. They go under the
  // content path, and `folder` is not used for them.
  if (name == "HeroIcons") return WriteHeroIcons(Engine::Application::contentPath() + "/resources/HeroIcons");
  AtlasGenerator atlas(name, fonts);
  if (name == "Heroes") AddHeroes(atlas);
  else if (name == "Skills") AddSkills(atlas);
  else if (name == "Items") AddItems(atlas);
  else if (name == "Chests") AddChests(atlas);
  else if (name == "Common") AddCommon(atlas);
  else if (name == "Icons") AddIcons(atlas);
  else if (name == "Menus") AddMenus(atlas);
  else {
    // An unknown name is logged and returns before the atlas is written, so no file comes from it.
    Engine::Debug::LogError("no generated atlas is called " + name, "GameAtlases");
    return false;
  }
  return atlas.Write(folder);
}

}  // namespace Brightmarch
