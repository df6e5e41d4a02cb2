/*
 * Loads the Japanese table. LoadLanguage hands the group loaders to LoadInOrder, and LoadIdentity
 * sets the culture name and builds the about text. That text is joined from version numbers,
 * contact details and the fixed credit groups at the time of loading, so a later change to those
 * values does not show until the table is loaded again.
 */
#include "localization/tables/StringsJP.h"

#include "localization/AboutInfo.h"
#include "localization/ContactInfo.h"
#include "localization/TextComposition.h"
#include "localization/tables/TableLoadOrder.h"

namespace {

// Neighbouring literals merge into one at compile time. Each group after the first brings its own
// blank line, so a new group must do the same.
const char* const kCreditGroups =
    "[FFA500]プロデューサー[FFFFFF] \nBrightmarch チーム\nBrightmarch チーム"
    "\n\n[FFA500]ゲームデザイナー[FFFFFF] \nBrightmarch チーム"
    "\n\n[FFA500]プログラマー[FFFFFF] \nBrightmarch チーム"
    "\n\n[FFA500]アートディレクターと2Dアート[FFFFFF] \nBrightmarch チーム"
    "\n\n[FFA500]コンセプトアート[FFFFFF] \nBrightmarch チーム"
    "\n\n[FFA500]3Dアーチスト[FFFFFF] \nBrightmarch チーム"
    "\n\n[FFA500]アニメーションとVFX[FFFFFF] \nBrightmarch チーム"
    "\n\n[FFA500]UIアート[FFFFFF] \nBrightmarch チーム"
    "\n\n[FFA500]QA[FFFFFF] \nBrightmarch チーム"
    "\n\n[FFA500]オーディオ[FFFFFF] \nBrightmarch チーム"
    "\n\n[FFA500]日本語翻訳版[FFFFFF] \nBrightmarch チーム"
    "\n\n[FFA500]特別謝辞[FFFFFF] \n私たちの家族\nすべての友人たち";

Text Credits() {
  return Join({"\n(c) 2017 Brightmarch チーム\n", ContactInfo::values().website, "\nメール: ",
               ContactInfo::values().supportEmail, "\n\n[FFA500]著作権[FFFFFF]\n\n", kCreditGroups,
               "\n\n\n[FFA500]プレーしてくれてありがとう[FFFFFF]"});
}

}  // namespace

// Every item hint and the five menu texts its design leaves out are written too, so a Japanese start has
// every text and the equipment texts copied from the items are Japanese.
void StringsJP::LoadLanguage() {
  LoadInOrder({&LoadIdentity, &LoadGeneralTexts, &LoadStatNames, &LoadSkillTexts, &LoadHeroTexts, &LoadMatchTexts,
               &LoadMapTexts, &LoadItemTexts, &LoadEquipmentTexts, &LoadMenuTexts, &LoadPopupTexts,
               ItemRecordOptions{},
               {{"フリーチェスト", "基本的な胸", "ゴールドチェスト", "バッジ胸", "Golden Chest"}, "アリーナ",
                "チュートリアル"}});
}

void StringsJP::LoadIdentity() {
  CULTURE_NAME = "ja-JP";
  ABOUT = Join({"[FFA500]Brightmarch[FFFFFF] \nVer ", AboutInfo::ApplicationVersion(), " - ",
                AboutInfo::StagesVersion(), Credits(), AboutInfo::GameRevision()});
}
