/*
 * Sets the shared text fields for popups, the networked-play lobby, the device-clock warning, the
 * arena ladder, synergies and the store tab. It also sets a number of MENU_ fields, so a menu text
 * may live here rather than in LoadMenuTexts; look in both before adding one. Two texts are
 * composed with ContactInfo values read during the call, and the remaining ones are literals whose
 * slots and tags are stored unfilled.
 */
#include "localization/tables/StringsCN.h"

#include "localization/ContactInfo.h"
#include "localization/TextComposition.h"

void StringsCN::LoadPopupTexts() {
  // Popups.
  POPUP_FREE_CRYSTAL = "免费 @";
  POPUP_OK = "确定";
  POPUP_CANCEL = "取消";
  POPUP_SEND = "Send";
  POPUP_BUY = "购买";
  POPUP_DOUBLEREWARD = "双倍奖励";
  // The slot comes after the words for the doubled reward, so it takes the amount or name alone;
  // POPUP_DOUBLEREWARD is the same label without a slot.
  POPUP_DOUBLEREWARDS = "双倍奖励 {0}！";
  POPUP_DOUBLEGOLDREWARDS = "双倍金奖 {0}!";
  POPUP_DOUBLEREWARDSCONFIRMATION = "您想观看视频获得双倍奖励吗？";
  POPUP_EXTRAREWARDCONFIRMATION = "观看一段短视频获得额外奖励？";
  POPUP_FREECHESTVIDEOCONFIRMATION = "您想观看视频以获得{0}吗？";
  POPUP_RECEIVED = "您已收到 {0}！";
  POPUP_MAPS_AMOUNT = "{0} 地图播放";
  POPUP_CRYSTALS_AMOUNT = "{0} 晶体买英雄";
  POPUP_CHEST_SLOTS_FULL_TITLE = "宝箱栏位已满！";
  POPUP_CHEST_SLOTS_FULL_TEXT = "你无法获得新的宝箱。\n仍然开始比赛吗？";
  POPUP_CHEST_SLOTS = "宝箱栏位";
  POPUP_CHEST_NEWCHEST = "新宝箱";
  POPUP_FREEITEMRECEIVED = "获得免费道具！";
  POPUP_LEVELUPFASTER = "升级更快";
  POPUP_ADSFORCARDS = "观看一段短视频获得额外卡牌？";
  POPUP_ADSFORCARDSDESC = "观看一段短视频，获得更多英雄卡，让你的英雄升级更快！";
  POPUP_BOOSTHERO = "强化你的英雄！";
  POPUP_ADSFORITEMS = "观看一段短视频获得免费增强道具？";
  POPUP_ADSFORITEMSDESC = "观看一段短视频，为接下来的比赛获得免费增强道具！";
  POPUP_DAILYREWARDS = "每日奖励";
  POPUP_DAILYREWARDSDESC = "每天回来领取新奖励！";
  POPUP_CLAIM = "领取";
  POPUP_HELPINDONESIA_TITLE = "帮助印度尼西亚！";
  // Join receives four pieces, since the adjacent literals without commas merge into one. The
  // colour opened at the end of the first piece is closed by the [-] after the charity name, so
  // neither can be dropped alone. The {0} before 之前 is not filled here and stays in the result for
  // the deadline.
  POPUP_HELPINDONESIA_DESC = Join(
      {"上个月，印度尼西亚[F07800]龙目岛[-]发生致命地震，造成[F07800]35万人[-]流离失所。\n\n"
       "[F07800]让我们一起帮助他们！[-]在{0}之前，Brightmarch将把60％的净收入捐出。\n\n"
       "[F07800]",
       ContactInfo::values().charityName, "[-]: [CCFFFF][u]", ContactInfo::values().charityWebsite});
  POPUP_HELPINDONESIA_SUB = "收到的捐款将发布在{0}的Brightmarch网站上。";

  // In-match store.
  INGAME_STORE = "商店";

  // Networked-play texts: the lobby and the clock warning are kept in English.
  MULTIPLAYER_INVITE = "邀请";
  MULTIPLAYER_BLUE_TEAM = "蓝队";
  MULTIPLAYER_RED_TEAM = "红队";
  MULTIPLAYER_PLAYER_LIST = "玩家";
  MULTIPLAYER_HEROES_LIST = "英雄";
  MULTIPLAYER_SKIN_LIST = "选择服装";
  MULTIPLAYER_READY = "准备";
  MULTIPLAYER_SELECT_SKIN = "选择服装";
  MULTIPLAYER_HOLD_FOR_INFO = "Hold the icon for more info.";
  MULTIPLAYER_NEXT_LEVEL = "下一级";
  MULTIPLAYER_WATCH_VIDEO = "技能视频";
  MULTIPLAYER_SEARCH_MATCH = "Searching for a match.\nTime elapsed: ";
  // Ends in the middle of the sentence, with a space after "THE", so a noun must be appended. As
  // the opening is English, a Chinese noun would give a mixed sentence.
  MULTIPLAYER_TAP_CHOOSE = "TAP HERE TO CHOOSE\nTHE ";
  MULTIPLAYER_PLAYERNAME_WAITING = "Waiting...";
  MULTIPLAYER_MSG_CONNECTING = "Connecting...";
  MULTIPLAYER_MSG_CANT_CONNECT = "Cannot connect to the server.\nPlease verify your internet connection.";
  MULTIPLAYER_POST_MATCH_NEXT = "Next";
  MULTIPLAYER_TIME_REMAINING = "Time Remaining";
  // The last minute and the doubled damage are spelled out without slots, so this text has to
  // change by hand if either rule does.
  MULTIPLAYER_TIME_BUFF = "最后一分钟!\n所有单位伤害加倍！";
  MULTIPLAYER_EXTRA_TIME = "加时！";
  MULTIPLAYER_GAME_STARTING = "Game Starting";
  MULTIPLAYER_FREE_MATCHES_AVAILABLE = "Free matches available: ";
  MULTIPLAYER_HERO_NOT_AVAILABLE = "Hero unavailable.\nHold the icon for more info.";
  MULTIPLAYER_PAUSED = "waiting for\nmore players";
  MULTIPLAYER_ASK_FOR_UNIQUE_LOGIN = "You are not logged in the gamecenter application.\nWould you like to use a generic name instead?";
  MULTIPLAYER_MAX = "MAX";
  MULTIPLAYER_WAITING_FOR_OTHER_PLAYERS = "Waiting for other players...";
  MULTIPLAYER_SKIN_HERO_NOT_AVAIBLE = "You don't own the hero for this skin.\nWould you like to buy the hero?";
  MULTIPLAYER_ALTAR_TIP = "Return to your Altar to buy items";
  MULTIPLAYER_NICKNAME = "Display name";
  MULTIPLAYER_NICKNAME_INFO = "Maximum of 10 characters.";
  // The limit of 10 is written here and in MULTIPLAYER_NICKNAME_INFO; change both together.
  MULTIPLAYER_NICKNAME_INVALID = "Your nickname was reduced to the limit of 10 characters, click on it to edit.";
  MULTIPLAYER_CONNECT = "Connect";
  MULTIPLAYER_BETA_MESSAGE =
      Join({"Beta Version\n\nGive us your feedback on the Beta Forums:\n[", ContactInfo::values().forum, "]"});

  // Device-clock warning.
  ANDROID_DATE_TIME_WARN_TITLE = "Warning";
  ANDROID_DATE_TIME_WARN_MESSAGE = "The 'Automatic Date & Time' and 'Automatic Time Zone' options, when enabled, may cause performance loss and some applications to freeze.\n\nWould you like to change these settings now?";
  ANDROID_DATE_TIME_WARN_YES = "YES";
  ANDROID_DATE_TIME_WARN_NO = "NO";

  // New heroes, chest store and events.
  HERO_NEW = "新";
  MENU_MORE_INFO = "更多信息";
  MENU_EVOLVE_YOUR_TEAM = "[F5AF00]发展你的团队![-]";
  MENU_DISCOUNT = "折扣";
  // Three slots in a fixed order: lowest count, highest count, number of heroes. With 10, 20 and 3
  // it reads "找10-20卡3个英雄:".
  MENU_GOLDEN_CHEST_CONTENT = "找{0}-{1}卡{2}个英雄:";
  MENU_DROP_RATE_INFO = "掉落率信息";
  MENU_UPGRADE_HEROES = "升级你的英雄！";
  MENU_GO = "出发！";
  MENU_EVENT = "事件！";
  MENU_EVENT_MAIN = "事件";
  MENU_EVENT_BATTLE = "战斗！";

  // Arena ladder.
  MENU_ARENA = "竞技场";
  MENU_ARENA_PVP = "竞技场 PvP";
  MENU_ATTACK = "攻击";
  MENU_RANK_UPDATE = "排名更新";
  MENU_RANKING = "排名";
  MENU_MYRANKING = "我的排名";
  MENU_ARENAPVP_BATTLESAVAILABLE = "可用战斗次数";
  MENU_RECHARGE_ARENA_BATTLES = "补充竞技场战斗次数？";
  // Ends in a full-width colon, which brings its own spacing, so the count can follow directly.
  MENU_RECHARGE_AMOUNT = "今日可购买次数：";
  MENU_CHANGE_TEAM = "改革小组";
  MENU_RULES = "规则";
  MENU_TEAM = "队伍";
  // The slot follows 每天 and takes a time of day: 21:00 reads as "每天21:00". The minimum of one
  // battle for the reward is fixed in the wording.
  PVP_RULES = "1。击败对手后，你将取代他在排名中的位置。\n\n2。每天{0}，你将根据当前排名获得奖励。要领取奖励，你当天至少需要在竞技场进行1场战斗。";
  PVP_RULES_REWARDS_DESCRITPION = "保持较高的排名以获得更多奖励：";
  PVP_REDRAW = "重绘\n对手";

  // Synergies.
  SYNERGY_EFFECTIVE = "有效";
  SYNERGY_NEUTRAL = "中立";
  SYNERGY_INEFFECTIVE = "无效";
  SYNERGIES = "协同作用";

  // Store tab and rewarded buffs.
  OFFER_DAILY_HEROES = "每日英雄优惠";
  ADS_TO_BUFF_TUTORIAL = "观看奖励视频，在比赛中让你的英雄变得更强。第一次增益是免费的！";
}
