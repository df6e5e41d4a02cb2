#include <gtest/gtest.h>

#include "platform/text/CaseMapping.h"

using Engine::CaseMapping;

// Banners and titles of every language the game ships: letters with case change by letter, not by
// byte; scripts without case, digits, punctuation and label markup stay as they are.
TEST(CaseMapping, UpperCasesEachLanguageByLetter) {
  const struct {
    const char* language;
    const char* text;
    const char* upper;
  } cases[] = {
      {"English", "Allied hero has fallen: Orc [ff0000]+250[-]", "ALLIED HERO HAS FALLEN: ORC [FF0000]+250[-]"},
      {"German", "Verbündeter Held ist gefallen: Schattengräfin", "VERBÜNDETER HELD IST GEFALLEN: SCHATTENGRÄFIN"},
      {"German sharp s", "Straße, Größe", "STRASSE, GRÖSSE"},
      {"French", "Élève à côté de l'œuvre, ça", "ÉLÈVE À CÔTÉ DE L'ŒUVRE, ÇA"},
      {"Spanish", "Niño, acción, ¡sí!", "NIÑO, ACCIÓN, ¡SÍ!"},
      {"Portuguese", "Coração, não, você", "CORAÇÃO, NÃO, VOCÊ"},
      {"Russian", "Союзный герой пал: ёж", "СОЮЗНЫЙ ГЕРОЙ ПАЛ: ЁЖ"},
      {"Chinese", "盟军英雄阵亡", "盟军英雄阵亡"},
      {"Japanese", "味方のヒーローが倒れた", "味方のヒーローが倒れた"},
      {"Korean", "아군 영웅이 쓰러졌습니다", "아군 영웅이 쓰러졌습니다"},
      {"Persian", "قهرمان متحد کشته شد ۱۲", "قهرمان متحد کشته شد ۱۲"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CaseMapping::Upper(c.text), c.upper) << c.language;
}

// A malformed byte (a broken file's text) is kept where it was; the letters around it still change.
TEST(CaseMapping, KeepsMalformedBytesAndMapsTheRest) {
  EXPECT_EQ(CaseMapping::Upper("a\xFF" "b\xC3"), "A\xFF" "B\xC3");
}
