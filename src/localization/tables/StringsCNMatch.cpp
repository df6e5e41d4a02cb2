/*
 * Overwrites the shared text fields for unit words, match statistics, in-match events and the
 * loading screen with Chinese wording. Each field is assigned once and no line reads another
 * field, so the order has no effect and a second run gives the same result. Some entries are
 * fragments whose outer spaces mark where another piece joins.
 */
#include "localization/tables/StringsCN.h"

void StringsCN::LoadMatchTexts() {
  // Unit words.
  MENU_TOWER = "防御塔";
  MENU_MINION = "敌人";
  MENU_SOURCE = "基地";

  // Match statistics.
  PM_MINIONS_KILLED = " 消灭敌人";
  PM_TOWERS_DESTROYED = " 摧毁哨塔";
  PM_HEROES_KILLED = " 消灭英雄";
  PM_VICTORY_BONUS = "胜利奖励";
  PM_PLAY_AGAIN = "返回";

  // In-match event feedback.
  EVENT_FEEDBACK_ENEMY_HERO_KILLED = "敌方死亡英雄: ";
  EVENT_FEEDBACK_ALLY_HERO_KILLED = "盟军死亡英雄: ";
  EVENT_FEEDBACK_SELECTED_HERO_KILLED = "你阵亡了.";
  EVENT_FEEDBACK_ENEMY_TOWER_DESTROYED = "敌方防御塔被摧毁.";
  EVENT_FEEDBACK_ALLY_TOWER_DESTROYED = "我方防御塔被摧毁.";
  EVENT_FEEDBACK_ALLY_TOWER_UNDER_ATTACK = "我方防御塔正在遭受攻击!";
  EVENT_FEEDBACK_ALLY_SOURCE_UNDER_ATTACK = "我方基地正在遭受攻击!";
  EVENT_FEEDBACK_ALLY_HERO_LEVEL_UP = " 晋升一级.";
  EVENT_FEEDBACK_SELECTED_HERO_LEVEL_UP = "升级";
  // The seconds are fixed in the wording: the name without a suffix says 30, the one ending in _60
  // says 60.
  EVENT_FEEDBACK_TIME_RUNNING_OUT = "倒计时30秒!";
  EVENT_FEEDBACK_TIME_RUNNING_OUT_60 = "倒计时60秒!";
  EVENT_FEEDBACK_RETURN_TO_ALTAR = "正在返回英雄坛";
  EVENT_FEEDBACK_RETURN_TO_ALTAR_PLAYER = "返回英雄坛";
  EVENT_FEEDBACK_INCREASE_SKILL_LEVEL = " 剩余技能点";
  EVENT_FEEDBACK_BONUS_SPEED = "重新启动速度奖金：{0}秒";

  // Loading screen and sub-missions.
  LOADING = "载入中";
  LOADING_MISSION_TUTORIAL = "教程";
  LOADING_MISSION_SURVIVAL = "生存模式：保护我方防御塔不被敌人攻击";
  LOADING_MISSION_SOURCE = "基地战争：摧毁敌人的基地";
  LOADING_MISSION_TIMEATTACK = "限时模式：尽快摧毁敌人的基地";
  LOADING_TAPTOCONTINUE = "<点击这里继续>";
  LOADING_SUBMISSION_SOURCENODAMAGE = "- 完美防御：我方基地不被摧毁.";
  LOADING_SUBMISSION_INVENCIBILITY = "- 无敌：比赛中至少有一名英雄不阵亡";
  LOADING_SUBMISSION_DOMINANCE = "- 加倍奉还： 消灭我方折损士兵数量4倍以上的敌人";
  LOADING_SUBMISSION_KEEPTOWERS = "- 寸土不让：比赛结束时我方所有防御塔完好";
  LOADING_SUBMISSION_ONETOWERNODAMAGE = "- 坚守一塔：至少一座防御塔未受到伤害.";
  LOADING_SUBMISSION_ALLTOWERSNODAMAGE = "- 固若金汤：我方防御塔均未受到伤害";
  // The sentence is split around a value: with 3 between the halves it reads "战胜 3 次", so the
  // inner spaces must stay.
  LOADING_SUBMISSION_KILLHERO1 = "- 败Boss: 战胜 ";
  LOADING_SUBMISSION_KILLHERO2 = " 次";
  LOADING_SUBMISSION_KILLINGSPREE1 = "- 杀戮 - ";
  LOADING_SUBMISSION_KILLINGSPREE2 = " 连续击败 个敌人";
  LOADING_ITEMS_TITLE = "使用这些道具可以提升你的表现";
}
