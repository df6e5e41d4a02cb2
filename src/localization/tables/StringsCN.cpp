/*
 * Starts the Chinese table: LoadLanguage passes the loader functions, the options for the older
 * item records and a few loose words to LoadInOrder, and the loaders assign their texts to the
 * table's fields. This source holds the culture name, the about text with its credits, and the
 * names and hints of the older item cards; other sources define further loaders of the same class.
 * The credits and item cards are fixed literals, while the support address and the version numbers
 * are read when LoadIdentity runs.
 */
#include "localization/tables/StringsCN.h"

#include <array>
#include <string_view>
#include <utility>

#include "localization/AboutInfo.h"
#include "localization/ContactInfo.h"
#include "localization/TextComposition.h"
#include "localization/tables/TableLoadOrder.h"

namespace {

// Adjacent literals, which the compiler joins into one string. The first group has no leading line
// breaks because Credits writes two before it; the later groups bring their own two, which leaves
// an empty line above their titles. The tag FFA500 turns a title orange and FFFFFF returns to
// white for the names below it.
const char* const kCreditGroups =
    "[FFA500]制作人[FFFFFF]\nBrightmarch 团队\nBrightmarch 团队"
    "\n\n[FFA500]游戏设计[FFFFFF]\nBrightmarch 团队"
    "\n\n[FFA500]程序员[FFFFFF]\nBrightmarch 团队\nBrightmarch 团队\nBrightmarch 团队\nBrightmarch 团队"
    "\n\n[FFA500]美术指导2D美术[FFFFFF]\nBrightmarch 团队"
    "\n\n[FFA500]概念设计[FFFFFF]\nBrightmarch 团队"
    "\n\n[FFA500]3D设计[FFFFFF]\nBrightmarch 团队"
    "\n\n[FFA500]动画与音效[FFFFFF]\nBrightmarch 团队"
    "\n\n[FFA500]UI美术[FFFFFF]\nBrightmarch 团队"
    "\n\n[FFA500]测试[FFFFFF]\nBrightmarch 团队"
    "\n\n[FFA500]声效[FFFFFF]\nBrightmarch 团队工作室"
    "\n\n[FFA500]俄语翻译[FFFFFF]\nBrightmarch 团队"
    "\n\n[FFA500]特别鸣谢[FFFFFF]\nOur families\nAll our friends\nThe publisher's team\nEveryone who helped with the Android installer";

// The older item cards show names and hints of their own; the item screens take the item fields.
constexpr std::array<std::pair<std::string_view, std::string_view>, 54> kItemArrayNamesAndHints = {{
    {"暗影匕首", "这种阴险的武器能帮助英雄接近并猎杀猎物"},
    {"生命吊坠", "这个吊坠能让英雄在战场上持续回复生命"},
    {"燃烧火球", "这些法杖能让英雄更频繁地施放技能，还能投掷强力火球"},
    {"风水卷轴", "这些神秘的卷轴能让英雄更快地移动和施法，还能把他传送回自己的基地"},
    {"魔枢之刃", "多元宇宙中最锋利的刀刃让你的英雄在战斗中占得先机"},
    {"速度之靴", "冒险者的必备品，这双靴子能让英雄移动得更快"},
    {"血滴子护身符", "佩戴这个护身符能大大提高英雄的韧性"},
    {"宝石手链", "这些手链起初有助于使用技能，每次强化还会给英雄带来额外加成"},
    {"银质盔甲", "一套轻盈的锁子甲，穿上它甚至能让你移动得更快"},
    {"强化重甲", "金钱买不到的最厚重、最坚固的盔甲"},
    {"普通护甲", "用更厚的护甲让你的角色更耐打！护甲+2"},
    {"高级护甲", "用更厚的护甲让你的角色更耐打！护甲+4"},
    {"完美护甲", "用更厚的护甲让你的角色更耐打！护甲+7"},
    {"轻微治愈", "一瓶药水就能回复50点生命值，何必回英雄坛！"},
    {"治愈", "一瓶药水就能回复100点生命值，何必回英雄坛！"},
    {"强效治愈", "一瓶药水就能回复200点生命值，何必回英雄坛！"},
    {"普通武器", "用更好的武器打得更狠！攻击力+3"},
    {"高级武器", "用更好的武器打得更狠！攻击力+6"},
    {"完美武器", "用更好的武器打得更狠！攻击力+12"},
    {"普通战靴", "更好的鞋子让你更快到达！移动速度+20"},
    {"高级战靴", "更好的鞋子让你更快到达！移动速度+35"},
    {"完美战靴", "更好的鞋子让你更快到达！移动速度+50"},
    {"强化专注药水", "技能冷却+30，更频繁地使用你的所有技能"},
    {"专注药水", "技能冷却+55，更频繁地使用你的所有技能"},
    {"特效专注药水", "技能冷却+80，更频繁地使用你的所有技能"},
    {"回城卷轴", "别浪费时间走回基地，有了回城卷轴，一步就到"},
    {"传送卷轴", "有了传送卷轴，战场上的每个地点都近在咫尺"},
    {"重甲", "让你的队伍更坚韧地前进！附近所有盟友护甲+2"},
    {"强化重甲", "让你的队伍更坚韧地前进！附近所有盟友护甲+4"},
    {"特效重甲", "让你的队伍更坚韧地前进！附近所有盟友护甲+7"},
    {"群体恢复药剂 ", "快速回复50点生命值，让你的队伍坚持战斗！"},
    {"强化群体恢复药剂 ", "快速回复100点生命值，让你的队伍坚持战斗！"},
    {"特效群体恢复药剂 ", "快速回复200点生命值，让你的队伍坚持战斗！"},
    {"愤怒之刃", "附近所有盟友攻击力+3，让敌人倒大霉"},
    {"强化愤怒之刃", "附近所有盟友攻击力+6，让敌人倒大霉"},
    {"特效愤怒之刃", "附近所有盟友攻击力+12，让敌人倒大霉"},
    {"加速之靴", "附近所有盟友移动速度+20，带领整个队伍一起前进"},
    {"强化加速之靴", "附近所有盟友移动速度+35，带领整个队伍一起前进"},
    {"特效加速之靴", "附近所有盟友移动速度+50，带领整个队伍一起前进"},
    {"专注药剂", "技能冷却+30，让盟友专注于战斗"},
    {"强化专注药剂", "技能冷却+55，让盟友专注于战斗"},
    {"特效专注药剂", "技能冷却+80，让盟友专注于战斗"},
    {"腐蚀药水", "用腐蚀药水融化敌人！总伤害为64 护甲 -2"},
    {"酸性药水 ", " 用酸性药水融化敌人！总伤害为128 护甲 -4"},
    {"震颤宝珠", "击垮敌方所有的英雄、步兵和建筑物，伤害力为30"},
    {"地震宝珠", "击垮敌方所有的英雄、步兵和建筑物，伤害力为60"},
    {"矮人炸弹", "用50点伤害和击退效果炸飞对手！"},
    {"巨型炸弹", "用100点伤害和击退效果炸飞对手！"},
    {"修复法术", "为你的建筑物修复60点生命值，守住你的基地！"},
    {"强效修复", "为你的建筑物修复120点生命值，守住你的基地！"},
    {"冰霜魔杖 ", "用这根魔杖让敌人原地停住3秒！"},
    {"永冻魔杖", "用这根魔杖让敌人原地停住5秒！"},
    {"真空法杖", "用这根法杖困住敌人，并造成最多40点伤害！"},
    {"虚空法杖", "用这根法杖困住敌人，并造成最多80点伤害！"},
}};

Text Credits() {
  // The text begins with a line break, so LoadIdentity can put it straight after the version line
  // without a separator.
  return Join({"\nEmail: ", ContactInfo::values().supportEmail, "\n\n[FFA500]制作名单[FFFFFF]\n\n", kCreditGroups,
               "\n\n\n[FFA500]谢谢参与[FFFFFF]"});
}

}  // namespace

// The map and equipment texts are written as fields and the records built from them, and the older item
// records write seconds as 秒: a Chinese start then has every text, and a switch keeps nothing of the
// previous language.
void StringsCN::LoadLanguage() {
  ItemRecordOptions items;
  items.itemArraySecondsWord = "秒";
  // The address stays valid after this method returns, because the array has static storage and
  // its views point at literals. The pairs carry no key, and 强化重甲 stands in it twice, as the 10th
  // and the 29th entry, so a name cannot identify a card: keep the order. With fewer than 54 pairs
  // the rest would silently be empty; with more the code would not compile.
  items.itemArrayNamesAndHints = &kItemArrayNamesAndHints;
  // The options must be complete before this call, since they are passed along with the loaders. A
  // new loader has to be entered in this list as well, or nothing here would run it.
  LoadInOrder({&LoadIdentity, &LoadGeneralTexts, &LoadStatNames, &LoadSkillTexts, &LoadHeroTexts, &LoadMatchTexts,
               &LoadMapTexts, &LoadItemTexts, &LoadEquipmentTexts, &LoadMenuTexts, &LoadPopupTexts, items,
               {{"免费胸部", "基础胸", "金胸", "徽章胸部", "Golden Chest"}, "竞技场", "教程"}});
}

// The stage version stands on both lines: after the title and after the application version.
void StringsCN::LoadIdentity() {
  // The standard language tag for Chinese as used in mainland China; it is an identifier and not a
  // text to translate.
  CULTURE_NAME = "zh-CN";
  // With stage version 12 and application version 1.0, the first line ends in "s12" and the second
  // reads "版本号: 1.0 - 12". The credits follow, and the revision comes directly after their closing
  // colour tag.
  ABOUT = Join({"[FFA500]Brightmarch[FFFFFF]  s", AboutInfo::StagesVersion(), "\n版本号: ",
                AboutInfo::ApplicationVersion(), " - ", AboutInfo::StagesVersion(), Credits(),
                AboutInfo::GameRevision()});
}
