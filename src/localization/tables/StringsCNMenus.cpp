/*
 * Fills the shared text fields for menus, news, pause and post-match screens, notifications,
 * achievements and sharing with Chinese wording. Nearly all of it is plain assignment of literals;
 * just the texts with contact details are composed, from ContactInfo at the moment the function
 * runs, so those values have to be in place by then. Slots such as {0} and colour tags such as
 * [E28E18] are stored untouched and must survive any rewording. No field is assigned twice here,
 * so groups can be moved freely.
 */
#include "localization/tables/StringsCN.h"

#include "localization/ContactInfo.h"
#include "localization/TextComposition.h"

// A field left out here is not cleared: it goes on holding whatever was loaded before it.
void StringsCN::LoadMenuTexts() {
  // Errors and general menu labels.
  ERROR = "出错了.";
  MENU_LEVEL = "等级 ";
  // Numbers join in two ways: MENU_LEVEL ends in a space, so appending 5 gives "等级 5", while this
  // text carries its slot inside and turns into "阶段5".
  MENU_STAGE = "阶段{0}";
  MENU_LEVELUP = "升级";
  MENU_SELECT_CHARACTER = "选择角色";
  MENU_SELECT_ITEM = "选择道具";
  MENU_SELECT_ITEM_SHORT = "选择";
  MENU_SELECT_MAP = "选择地图";
  MENU_UNLOCK = "开锁";
  MENU_UNLOCKNOW = "Unlock now!";
  MENU_LOCKED = "已锁定";
  MENU_COMING_SOON = "即将推出";
  MENU_BUY = "购买";
  MENU_UPGRADE = "升级";
  MENU_SELECTED = "已选择";
  MENU_BUY_NOW = "立即购买";
  MENU_SUBMISSIONS = "次要任务";
  MENU_CHANGE_LANGUAGE = "选择一种语言并按确定进行更改。\n（游戏将重新启动以更改语言）";

  // Unlock results, main menu and options.
  MENU_HERO_UNLOCKED = "恭喜!\n英雄已解锁";
  MENU_SKIN_UNLOCKED = "恭喜!\n皮肤已解锁";
  MENU_MORE_GAMES = "更多游戏";
  MENU_SIGN_IN = "登录";
  MENU_SIGN_OUT = "退出";
  MENU_ACHIEVEMENTS = "成就";
  MENU_LEADERBOARDS = "排行榜";
  MENU_DOWNLOAD_IT = "立即下载！";
  MENU_CAMPAIGN = "战役";
  MENU_QUICKMATCH = "快速比赛";
  MENU_OPTIONS = "选项";
  MENU_WEBSITE = "网站";
  MENU_QUIT = "退出";
  MENU_QUITCONFIRM = "您要退出游戏吗？";
  // Asks about signing out, while MENU_QUITCONFIRM asks about leaving the game. The button labels
  // MENU_SIGN_OUT and MENU_QUIT both read 退出, so these questions are what tells the two actions
  // apart.
  MENU_QUITPLAY = "您要注销吗？";
  MENU_ABOUT = "关于";
  MENU_BACK = "返回";
  MENU_LANGUAGE = "语言";
  MENU_SOUND = "声音";
  MENU_MUSIC = "音乐";
  MENU_NOTIFICATION = "提示";
  MENU_ABOUT_THIS_GAME = "关于这个游戏";
  MENU_PLAY_NOW = "现在开始";
  MENU_NEXT_AUTO = "下一个";
  MENU_FEATURED = "精选";
  // The marks # and @ are kept as written and nothing here replaces them. The premium text below
  // carries # alone, so the two are not interchangeable.
  MENU_GET_MORE = "获得\n# @";
  MENU_GET_MORE_PREMIUM = "获得\n#";
  MENU_RESUME = "继续";
  MENU_MENU = "菜单";

  // Chests.
  MENU_FREE_CRYSTALS = "免费钻石";
  MENU_FREE_CHEST = "免费宝箱";
  MENU_TAP_TO_OPEN = "点击打开";
  MENU_OPEN = "打开";
  MENU_OPEN_EXCLAMATION = "打开！";
  MENU_OPEN_NOW = "立即打开！";

  // Networked-play menu.
  MENU_MULTIPLAYER = "多人游戏";
  MENU_MULTIPLAYER_SINGLE_MATCH = "一场比赛";
  MENU_MULTIPLAYER_LOST_CONNECTION = "与服务器的连接已断开.";

  // News popups.
  MENU_NEW01 = "[00ff00]新内容![-] 现在你只需选择并控制一名英雄。队伍中的其他英雄将随机选择并由电脑控制。";
  // Only the heading is coloured: [ffaf00] opens the colour and [-] ends it before the blank line.
  // The bullet list is part of the same literal, each entry after the first starting with \n.
  MENU_UPDATE_2_3 = "[ffaf00]节日更新！[-]\n\n- 新英雄和新皮肤。\n- 圣诞特别活动：限时活动英雄。\n- 12月起Pillbug更加强大。\n- 每日免费英雄。\n- 每日奖励：每天回来领取新奖励。\n- 平衡性调整。\n- 错误修复。";
  MENU_UPDATE_3_TITLE = "更新 3.0";
  MENU_UPDATE_3_WELCOME_BACK = "欢迎回来！";
  // The colour tag closes the first piece and the address follows it, so the colour runs to the
  // end of the text. Anything added after the address would be coloured too unless a [-] comes
  // first.
  MENU_UPDATE_3_ENJOY = Join({"享受新版本吧。 我们会阅读每一条建议。 请通过电子邮件把你的建议发给我们： [E28E18]",
                              ContactInfo::values().supportEmail});
  MENU_UPDATE_3_NEWS_TITLE = "3.0版中的新功能:";
  MENU_UPDATE_3_NEWS = "- 宝箱：从宝箱中获得英雄、皮肤、金币、钻石和增强道具。\n\n- 比赛现在有时间限制。你摧毁的每个英雄和防御塔都会增加你的比赛得分。\n\n- 每次胜利都会获得一个宝箱和奖杯。\n\n- 解锁新的竞技场需要奖杯。";
  MENU_UPDATE_3_BADGE = "在时间限制内获得更高的徽章分数即可获胜。";
  MENU_UPDATE_3_CHEST = "宝箱会提供英雄卡、金币、钻石和增强道具。";
  MENU_UPDATE_3_HEROES = "用卡牌和金币解锁并升级英雄。";
  MENU_UPDATE_3_REWARD_TITLE = "欢迎！";
  MENU_UPDATE_3_REWARD_TEXT = "谢谢你回来！\n以下是更新3.0的特别奖励：";
  MENU_CHRISTIMAS_SPECIAL = "圣诞特别活动！";

  // Chest unlocking and cards.
  MENU_SKIP_MINUTES = "跳过{0}分钟";
  // The slot takes a bare number because the unit is in the text: 30 gives "你已经跳过了30分钟!".
  MENU_MINUTES_SKIPPED = "你已经跳过了{0}分钟!";
  MENU_ANOTHER_UNLOCK = "另一个解锁仍在进行中";
  MENU_UPGRADE_AVAILABLE = "可以升级！";
  MENU_VIDEOS_AVAILABLE = "可观看视频";
  MENU_CARDS = "牌";
  MENU_GET_CARDS = "获取卡牌";
  MENU_NEW_CARDS = "新卡牌";
  MENU_CARD = "卡";
  MENU_FREE_CARDS = "免费卡牌";
  MENU_CARD_INFO = "卡信息（i）";
  MENU_ARENAS = "竞技场";
  MENU_POWERUPS = "增强道具";
  MENU_HOW_TO_WIN = "如何获胜";
  MENU_OR = "或者";
  MENU_DESTROY_ENEMY_SOURCE = "摧毁敌人的基地";
  MENU_HIGHER_SCORE = "在时间结束时获得更高的分数";
  // The plus sign belongs to the text, so the slot needs an unsigned count: 5 gives "+5 卡解锁". The
  // same holds for the upgrade text below.
  MENU_CARDS_TO_UNLOCK = "+{0} 卡解锁";
  MENU_CARDS_TO_UPGRADE = "+{0} 牌改善";
  MENU_MATCHES_LEFT = "剩余比赛";
  // In Chinese, 折 states the tenths of the price that remain to be paid: 8 in the slot reads as 20
  // percent off.
  MENU_OFF = "{0}折优惠！";

  // Chest video, skins, control scheme and campaign.
  MENU_WATCH_VIDEO_TO_UNLOCK_CHEST = "[E28E18]另一个解锁仍在进行中。\n通过观看视频等待或开始解锁。";
  MENU_SKIN_BUFFS = "皮肤会永久提升你的英雄的属性。";
  // The 30 minutes are part of the wording here, unlike MENU_SKIP_MINUTES, which has a slot. A
  // different skip time means editing this literal.
  MENU_UNLOCKALL_VIDEO = "- 开始解锁所有的箱子\n- 跳过所有箱子30分钟";
  MENU_RENT = "租用";
  MENU_RENTED = "已租用";
  MENU_RENT_TOOLTIP = "使用钻石或观看视频租用皮肤一场比赛。";
  TRIAL_HERO_NOT_OWNED = "你还没有这个英雄";
  MENU_JOYSTICK_POPUP = "虚拟摇杆控制方式现已推出！\n你想更改控制方式，还是继续使用触摸控制？";
  MENU_JOYSTICK_POPUP_TOUCH = "触摸";
  MENU_JOYSTICK_POPUP_JOYSTICK = "虚拟摇杆";
  MENU_ENEMIES = "敌人";
  MENU_MINUTES_LIMIT = "{0}分钟限制";
  MENU_SPECIAL_OFFER = "特别优惠！";
  MENU_NEW_CARDS_AVAILABLE = "有新卡牌可用！";
  MENU_NEW_CARDS_AVAILABLE_NOTIFICATION = "商店里有新卡牌！";
  // With 7 in the slot this gives "7天"; MENU_DAYS is the unit alone, for a number shown
  // separately.
  MENU_DAY_NUMBER = "{0}天";
  MENU_DAYS = "天";

  // HUD.
  HUD_LV = "等级";
  HUD_AUTO = "自动";

  // Stage sub-missions.
  STAGES_SUBMISSION_SOURCENODAMAGE = "完美防御";
  // The six names from SOURCENODAMAGE to ALLTOWERSNODAMAGE repeat the words before the colon in
  // the matching LOADING_SUBMISSION texts of LoadMatchTexts. Rename them in both places, or a
  // mission will have two names.
  STAGES_SUBMISSION_INVENCIBILITY = "无敌";
  STAGES_SUBMISSION_DOMINANCE = "加倍奉还";
  STAGES_SUBMISSION_KEEPTOWERS = "寸土不让";
  STAGES_SUBMISSION_ONETOWERNODAMAGE = "坚守一塔";
  STAGES_SUBMISSION_ALLTOWERSNODAMAGE = "固若金汤";
  STAGES_SUBMISSION_KILLHERO1 = "击败Boss: ";
  STAGES_SUBMISSION_KILLHERO2 = " 次";
  STAGES_SUBMISSION_KILLINGSPREE = "杀戮: ";

  // Pause.
  PAUSE_YOUR_MISSION = "你的任务";
  PAUSE_HINT = "提示";
  PAUSE_STATS = "数据统计";
  PAUSE_TUTORIAL_HINT = "通过教程学习如何玩这个游戏.";
  PAUSE_CHARACTERS = "角色";
  // The break sets the label on two lines, and PAUSE_NEXT_LEVEL is broken at the same word so the
  // pair lines up.
  PAUSE_CURRENT_LEVEL = "目前\n等级";
  PAUSE_NEXT_LEVEL = "下一个\n等级";
  PAUSE_USE_SKILL_POINT = "使用技能点";

  // Post-match.
  POSTMATCH_REWARDS = "以下是你的奖励";
  POSTMATCH_REWARD = "奖励";
  POSTMATCH_ALL_QUESTS = "任务奖金";
  POSTMATCH_EXPERIENCE_EARNED = "获得经验";
  POSTMATCH_MINION_KILLS = "消灭士兵";
  POSTMATCH_HERO_KILLS = "消灭英雄";
  POSTMATCH_DEATHS = "死亡";
  POSTMATCH_STRUCTURES_DESTROYED = "建筑";
  POSTMATCH_XP_EARNED = "获得XP";
  POSTMATCH_XP = "XP";
  POSTMATCH_PLAYED_MATCH = "已进行比赛";
  POSTMATCH_VICTORY = "胜利！";
  POSTMATCH_DEFEAT = "失败！";
  POSTMATCH_VICTORYBONUS = "胜利奖金";
  POSTMATCH_MOST_HERO_KILLS = "消灭英雄最多";
  POSTMATCH_MOST_STRUCTURES_DESTROYED = "摧毁建筑最多";
  POSTMATCH_FEWER_DEATHS = "死亡最少";
  POSTMATCH_TOTAL = "总计";
  POSTMATCH_MATCH_DURATION = "比赛时长";

  // Notifications.
  NOTIFICATION_FREECHEST_READY = "你的免费宝箱已准备好！";
  NOTIFICATION_CHEST_READY = "你的胜利宝箱已准备好！";
  NOTIFICATION_CHEST_REMINDER = "忘了开始解锁宝箱吗？提醒你一下！";
  NOTIFICATION_BADGE_REMINDER = "打开你的徽章宝箱！";

  // Review prompt.
  ETCETERA_ASK_REVIEW_TITLE = "喜欢Brightmarch吗？\n评论一下游戏吧!";
  ETECETERA_ASK_REVIEW_MESSAGE = "";
  // The Android title leaves out the second line that asks for a review, since the Android message
  // below makes that request itself.
  ETCETERA_ASK_REVIEW_TITLE_ANDROID = "喜欢Brightmarch吗?";
  ETECETERA_ASK_REVIEW_MESSAGE_ANDROID = "如果你喜欢玩Brightmarch，能花点时间给它评分吗？不会超过一分钟。感谢你的支持！";

  // Achievements.
  ACHIEVEMENT = "成就: ";
  ACHIEVEMENT_BLITZKRIEG = "闪电战";
  ACHIEVEMENT_TUTORIAL = "学徒";
  ACHIEVEMENT_BOSSMAP_1 = "胜利者：计时挑战赛";
  ACHIEVEMENT_BOSSMAP_2 = "胜利者：猛攻";
  ACHIEVEMENT_BOSSMAP_3 = "胜利者：革命";
  ACHIEVEMENT_BOSSMAP_4 = "胜利者：孤独的女猎手";
  ACHIEVEMENT_BOSSMAP_5 = "胜利者：红色黄昏";
  ACHIEVEMENT_BOSSMAP_6 = "胜利者：毫无防备";
  ACHIEVEMENT_BOSSMAP_7 = "胜利者：大帝的挑战";
  ACHIEVEMENT_BOSSMAP_8 = "胜利者：伯爵夫人";
  // The ALL series reuses the eight map titles of ACHIEVEMENT_BOSSMAP_1 to 8 after a different
  // rank word, number for number. A retitled map has to be changed in both series.
  ACHIEVEMENT_BOSSMAP_ALL_1 = "大师:计时挑战赛";
  ACHIEVEMENT_BOSSMAP_ALL_2 = "大师:猛攻";
  ACHIEVEMENT_BOSSMAP_ALL_3 = "大师:革命";
  ACHIEVEMENT_BOSSMAP_ALL_4 = "大师:孤独的女猎手";
  ACHIEVEMENT_BOSSMAP_ALL_5 = "大师:红色黄昏";
  ACHIEVEMENT_BOSSMAP_ALL_6 = "大师:毫无防备";
  ACHIEVEMENT_BOSSMAP_ALL_7 = "大师:大帝的挑战";
  ACHIEVEMENT_BOSSMAP_ALL_8 = "大师:伯爵夫人";
  ACHIEVEMENT_MINIONS_1 = "军团士兵";
  ACHIEVEMENT_MINIONS_2 = "百夫长";
  ACHIEVEMENT_MINIONS_3 = "军团长";
  ACHIEVEMENT_MINIONS_4 = "将军";
  ACHIEVEMENT_HEROES_1 = "第一滴血";
  ACHIEVEMENT_HEROES_2 = "完美";
  ACHIEVEMENT_HEROES_3 = "死亡、Zadazoreze与一切";
  ACHIEVEMENT_HEROES_4 = "300斯巴达勇士";
  ACHIEVEMENT_TOWERS_1 = "卢德分子";
  ACHIEVEMENT_TOWERS_2 = "拆迁者";
  ACHIEVEMENT_TOWERS_3 = "破坏者";
  ACHIEVEMENT_TOWERS_4 = "毁灭者";
  ACHIEVEMENT_GOLD_1 = "富有";
  ACHIEVEMENT_GOLD_2 = "百万富翁";
  ACHIEVEMENT_INVINCIBILITY = "碰不到我";
  ACHIEVEMENT_DOMINANCE = "孙子兵法";
  ACHIEVEMENT_UNLOCK_SUNBIRD = "原始火焰";
  ACHIEVEMENT_UNLOCK_REDSTORM = "野蛮女王";
  ACHIEVEMENT_UNLOCK_PILLBUG = "工程大师";
  ACHIEVEMENT_UNLOCK_GHOSTEMPEROR = "伟大领袖";
  ACHIEVEMENT_UNLOCK_SHADECOUNTESS = "堕落伯爵夫人";

  // Item packages: each name carries its price.
  ITEMPACKAGE_HEALERS_KIT = "圣光道具礼包2元 ";
  ITEMPACKAGE_ATTACKERS_PACK = "侵袭者道具礼包2元";
  ITEMPACKAGE_LEADER_REGALIA = "领导者道具礼包2元";

  // Sharing and sign-in.
  const Text invitation = Join({"我在玩Brightmarch！快来免费试试吧！\n\n 适用iOS和Android设备：", ContactInfo::values().website});
  MAIL_SUBJECT = "在移动设备上安装Brightmarch";
  // Mail and Facebook take the same composed text, so an edit to the invitation reaches both.
  MAIL_MESSAGE = invitation;
  FACEBOOK_MESSAGE = invitation;
  MAIL_NOT_REGISTERED = "你没有设置任何电子邮件账户.";
  GAMECENTER_ASK_LOGIN = "登录游戏服务即可查看你的成就和排行榜，或进行多人游戏。现在要登录吗.";
}
