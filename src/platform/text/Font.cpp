/*
 * Serves glyph indices and bitmaps through FreeType and a shaping font through HarfBuzz, both from
 * one font file. Open reads the file once to prove it usable and take its metrics, then releases
 * it; the first later use reads it again through EnsureRead. The FreeType face and the HarfBuzz
 * font are set together and released together, so face_ alone tells whether the file is loaded.
 */
#include "platform/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/base/Log.h"

namespace Engine {

// The library pointer is kept for later reads, so the library must outlive the font.
std::unique_ptr<Font> Font::Open(FT_LibraryRec_* library, const std::string& path, int faceIndex,
                                 std::string& error) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) {
    error = "font file \"" + path + "\" does not exist";
    return nullptr;
  }
  std::unique_ptr<Font> font(new Font());
  font->library_ = library;
  font->path_ = path;
  font->faceIndex_ = faceIndex;
  if (!font->ReadFace(error)) return nullptr;
  font->ReadMetrics();
  font->LetGo();
  return font;
}

namespace {

// A face without a size of its em is read as the common 1000 units.
int UnitsPerEm(FT_Face face) { return face->units_per_EM > 0 ? face->units_per_EM : 1000; }

}  // namespace

// Stores fractions of the em: with 1000 units, an ascender of 800 becomes 0.8 and a descender of
// -200 becomes -0.2. Where the face gives no values, the defaults in metrics_ stay.
void Font::ReadMetrics() {
  const FT_Face face = face_;
  unitsPerEm_ = UnitsPerEm(face);
  const float em = static_cast<float>(unitsPerEm_);
  if (face->ascender != 0 || face->descender != 0) {
    metrics_.ascender = face->ascender / em;
    metrics_.descender = face->descender / em;
  }
  if (face->underline_thickness > 0) {
    metrics_.underlinePosition = face->underline_position / em;
    metrics_.underlineThickness = face->underline_thickness / em;
  }
}

// The members are assigned only after both libraries have accepted the file, so a failure leaves
// nothing half loaded.
bool Font::ReadFace(std::string& error) const {
  FT_Face face = nullptr;
  if (FT_New_Face(library_, path_.c_str(), faceIndex_, &face) != 0) {
    error = "font file \"" + path_ + "\" (face " + std::to_string(faceIndex_) + ") cannot be read as a font";
    return false;
  }
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(path_.c_str());
  if (blob == nullptr) {
    FT_Done_Face(face);
    error = "font file \"" + path_ + "\" cannot be mapped for shaping";
    return false;
  }
  face_ = face;
  const int unitsPerEm = UnitsPerEm(face);
  hb_face_t* shapingFace = hb_face_create(blob, static_cast<unsigned>(faceIndex_));
  // HarfBuzz counts references: the face keeps the blob and the font keeps the face, so the local
  // references can be dropped.
  hb_blob_destroy(blob);
  shaper_ = hb_font_create(shapingFace);
  hb_face_destroy(shapingFace);
  hb_ot_font_set_funcs(shaper_);
  // With the scale equal to the em size, shaping reports positions in font units.
  hb_font_set_scale(shaper_, unitsPerEm, unitsPerEm);
  return true;
}

bool Font::EnsureRead() const {
  if (face_ != nullptr) return true;
  if (unreadable_) return false;
  std::string error;
  if (ReadFace(error)) return true;
  // Remembers the failure, so it is logged once and the file is not tried again on each call.
  unreadable_ = true;
  Debug::LogError(error + "; its text shows no glyphs", "Font");
  return false;
}

// Nulling both pointers makes repeated calls harmless and lets EnsureRead load again. A pointer
// obtained from shaper() must not be used past this point unless its holder took a reference.
void Font::LetGo() const {
  if (shaper_ != nullptr) hb_font_destroy(shaper_);
  if (face_ != nullptr) FT_Done_Face(face_);
  shaper_ = nullptr;
  face_ = nullptr;
}

Font::~Font() { LetGo(); }

// An unreadable file yields HarfBuzz's empty font, so callers do not receive null.
hb_font_t* Font::shaper() const { return EnsureRead() ? shaper_ : hb_font_get_empty(); }

// 0 is the missing glyph, returned for an unmapped character and an unreadable file alike.
uint32_t Font::GlyphIndex(char32_t codePoint) const {
  return EnsureRead() ? FT_Get_Char_Index(face_, codePoint) : 0;
}

bool Font::Rasterize(uint32_t glyph, int pixelSize, bool embolden, GlyphBitmap& out) const {
  out = GlyphBitmap{};
  if (!EnsureRead()) return false;
  if (pixelSize <= 0 || FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
  // Light hinting keeps the outlines close to the unhinted advances that layout uses.
  if (FT_Load_Glyph(face_, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return false;
  FT_GlyphSlot slot = face_->glyph;
  // The strength is in 1/64 pixel, one pixel per 24 of size and at least half a pixel: size 48
  // gives 128, or two pixels, while size 10 gives 26 and is raised to 32.
  if (embolden && slot->format == FT_GLYPH_FORMAT_OUTLINE)
    FT_Outline_Embolden(&slot->outline, std::max<FT_Pos>(32, pixelSize * 64 / 24));
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.pitch < 0) return false;
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  // A glyph without ink, such as a space, is a success with no pixels.
  if (out.pixels.empty()) return true;
  // FreeType may pad its rows, so they are copied one by one into tightly packed ones.
  for (int row = 0; row < out.height; ++row)
    std::memcpy(out.pixels.data() + static_cast<size_t>(row) * out.width, bitmap.buffer + row * bitmap.pitch,
                static_cast<size_t>(out.width));
  return true;
}

}  // namespace Engine
