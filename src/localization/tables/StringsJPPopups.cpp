/*
 * Stores the texts for popups, the shop, networked play, the device-clock warning, events, the
 * arena ladder and synergies. The method runs straight through without conditions, and no line
 * depends on another text field. Two messages take contact or charity details from ContactInfo
 * during the call, so those values must be set beforehand. Other variable parts stay in the text
 * as numbered marks, or are left for the end of a label that closes with a colon or a blank.
 */
#include "localization/tables/StringsJP.h"

#include "localization/ContactInfo.h"
#include "localization/TextComposition.h"

void StringsJP::LoadPopupTexts() {
  // Popups.
  POPUP_FREE_CRYSTAL = "無料@";
  POPUP_OK = "Ok";
  POPUP_CANCEL = "キャンセル";
  POPUP_SEND = "Send";
  POPUP_BUY = "購入";
  POPUP_DOUBLEREWARD = "報酬2倍";
  // The break falls inside the sentence, and {0} sits just before the exclamation mark, so the
  // inserted text ends the second line.
  POPUP_DOUBLEREWARDS = "報酬を倍増\nさせてください {0}！";
  POPUP_DOUBLEGOLDREWARDS = "ダブルゴールド\nリワード！";
  POPUP_DOUBLEREWARDSCONFIRMATION = "ビデオを見て報酬を2倍にしますか？";
  POPUP_EXTRAREWARDCONFIRMATION = "短いビデオを見て追加の報酬をもらいますか？";
  POPUP_FREECHESTVIDEOCONFIRMATION = "あなたは{0}を獲得するためにビデオを見たいですか？";
  POPUP_RECEIVED = "あなたは {0} を受け取りました！";
  POPUP_MAPS_AMOUNT = "マップのプレイ{0}回";
  POPUP_CRYSTALS_AMOUNT = "ヒーロー購入用のクリスタル{0}個";
  POPUP_CHEST_SLOTS_FULL_TITLE = "チェストのスロットがいっぱいです！";
  POPUP_CHEST_SLOTS_FULL_TEXT = "新しいチェストを受け取れません。\nそれでも試合を始めますか？";
  POPUP_CHEST_SLOTS = "チェストスロット";
  POPUP_CHEST_NEWCHEST = "新しいチェスト";
  POPUP_FREEITEMRECEIVED = "無料アイテムを受け取りました！";
  POPUP_LEVELUPFASTER = "もっと早くレベルアップ";
  POPUP_ADSFORCARDS = "短いビデオを見て追加のカードをもらいますか？";
  POPUP_ADSFORCARDSDESC = "短いビデオを見ると、ヒーローカードが増えてヒーローのレベルアップが早くなります！";
  POPUP_BOOSTHERO = "ヒーローを強化しよう！";
  POPUP_ADSFORITEMS = "短いビデオを見て無料のパワーアップをもらいますか？";
  POPUP_ADSFORITEMSDESC = "短いビデオを見ると、次の試合で使える無料のパワーアップがもらえます！";
  POPUP_DAILYREWARDS = "デイリー報酬";
  POPUP_DAILYREWARDSDESC = "毎日戻ってきて新しい報酬をもらおう！";
  POPUP_CLAIM = "受け取る";
  POPUP_HELPINDONESIA_TITLE = "インドネシアを助けよう！";
  // Join receives four pieces: the long text, the charity name, the marks between, and the charity
  // website. The three quoted lines have no commas between them, so the language merges them into
  // the first piece; a comma there would add pieces. The third piece closes the highlight around
  // the name before opening the marks for the website. The {0} before まで is still unfilled after
  // this and stands for the end of the donation period.
  POPUP_HELPINDONESIA_DESC = Join(
      {"先月インドネシアのロンボク島を襲った大地震で、[F07800]40万人以上[-]が家を失いました。\n\n"
       "[F07800]みんなで助け合いましょう！[-] {0}まで、Brightmarchの純収益の60%を寄付します。\n\n"
       "寄付の送り先：[F07800]",
       ContactInfo::values().charityName, "[-]: [CCFFFF][u]", ContactInfo::values().charityWebsite});
  // Here {0} follows the word for site, so it takes a different value from the {0} in the
  // description above.
  POPUP_HELPINDONESIA_SUB = "寄付の領収書はBrightmarchのサイト{0}に掲載されます。";

  // In-match store.
  INGAME_STORE = "ショップ";

  // Networked-play texts: English, ten lobby words in Chinese, and the last-minute texts in Japanese.
  MULTIPLAYER_INVITE = "邀请";
  MULTIPLAYER_BLUE_TEAM = "蓝队";
  MULTIPLAYER_RED_TEAM = "红队";
  MULTIPLAYER_PLAYER_LIST = "玩家";
  MULTIPLAYER_HEROES_LIST = "英雄";
  MULTIPLAYER_SKIN_LIST = "皮肤";
  MULTIPLAYER_READY = "准备";
  MULTIPLAYER_SELECT_SKIN = "选择皮肤";
  MULTIPLAYER_HOLD_FOR_INFO = "Hold the icon for more info.";
  MULTIPLAYER_NEXT_LEVEL = "下一个关卡";
  MULTIPLAYER_WATCH_VIDEO = "观看视频";
  MULTIPLAYER_SEARCH_MATCH = "Searching for a match.\nTime elapsed: ";
  // Ends with a blank because the sentence is unfinished: the name of the thing to choose comes
  // next.
  MULTIPLAYER_TAP_CHOOSE = "TAP HERE TO CHOOSE\nTHE ";
  MULTIPLAYER_PLAYERNAME_WAITING = "Waiting...";
  MULTIPLAYER_MSG_CONNECTING = "Connecting...";
  MULTIPLAYER_MSG_CANT_CONNECT = "Cannot connect to the server.\nPlease verify your internet connection.";
  MULTIPLAYER_POST_MATCH_NEXT = "Next";
  MULTIPLAYER_TIME_REMAINING = "Time Remaining";
  MULTIPLAYER_TIME_BUFF = "ラスト1分！\n全ユニットのダメージが2倍になりました！";
  MULTIPLAYER_EXTRA_TIME = "延長戦！";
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
  // The limit of 10 is spelled out here and in the hint above, so a new limit must be entered in
  // both texts.
  MULTIPLAYER_NICKNAME_INVALID = "Your nickname was reduced to the limit of 10 characters, click on it to edit.";
  MULTIPLAYER_CONNECT = "Connect";
  // The sentence has no final punctuation, which leaves room for the forum details that WithForum
  // is given it for.
  MULTIPLAYER_BETA_MESSAGE = ContactInfo::WithForum("Multiplayer is in beta! Tell us what you think on our feedback forum");

  // Device-clock warning.
  ANDROID_DATE_TIME_WARN_TITLE = "Warning";
  ANDROID_DATE_TIME_WARN_MESSAGE = "The 'Automatic Date & Time' and 'Automatic Time Zone' options, when enabled, may cause performance loss and some applications to freeze.\n\nWould you like to change these settings now?";
  ANDROID_DATE_TIME_WARN_YES = "YES";
  ANDROID_DATE_TIME_WARN_NO = "NO";

  // New heroes, chest store and events.
  HERO_NEW = "新着！";
  MENU_MORE_INFO = "詳細";
  MENU_EVOLVE_YOUR_TEAM = "[F5AF00]チームを進化させよう！[-]";
  MENU_DISCOUNT = "割引";
  // The marks are matched by number, not by position: {2} comes first because Japanese names the
  // heroes before the cards. With 10, 20 and 3 as values, it reads 3人の英雄のために10-20枚のカードをゲット:
  MENU_GOLDEN_CHEST_CONTENT = "{2}人の英雄のために{0}-{1}枚のカードをゲット:";
  MENU_DROP_RATE_INFO = "排出率の情報";
  MENU_UPGRADE_HEROES = "ヒーローをアップグレードしよう！";
  MENU_GO = "行こう！";
  MENU_EVENT = "イベント！";
  MENU_EVENT_MAIN = "イベント";
  MENU_EVENT_BATTLE = "バトル！";

  // Arena ladder.
  MENU_ARENA = "アリーナ";
  MENU_ARENA_PVP = "アリーナ PvP";
  MENU_ATTACK = "攻撃";
  MENU_RANK_UPDATE = "ランク更新";
  MENU_RANKING = "ランキング";
  MENU_MYRANKING = "自分のランキング";
  MENU_ARENAPVP_BATTLESAVAILABLE = "可能なバトル";
  MENU_RECHARGE_ARENA_BATTLES = "アリーナのバトルを回復しますか？";
  MENU_RECHARGE_AMOUNT = "本日の購入可能回数：";
  MENU_CHANGE_TEAM = "変更チーム";
  MENU_RULES = "ルール";
  MENU_TEAM = "チーム";
  // Both rules are one string, parted by a blank line. {0} takes the daily payout time, and the
  // last sentence states the condition that a player must have fought at least once that day.
  PVP_RULES = "1. 相手を倒すと、ランキングでその相手の順位を奪います。\n\n2. 毎日{0}に、現在のランキングに応じた報酬がもらえます。報酬を受け取るには、その日にアリーナで少なくとも1回バトルする必要があります。";
  PVP_RULES_REWARDS_DESCRITPION = "高い順位を保って、より多くの報酬をもらおう：";
  PVP_REDRAW = "相手を\n引き直す";

  // Synergies.
  SYNERGY_EFFECTIVE = "有効";
  SYNERGY_NEUTRAL = "普通";
  SYNERGY_INEFFECTIVE = "無効";
  SYNERGIES = "シナジー";

  // Store tab and rewarded buffs.
  OFFER_DAILY_HEROES = "デイリーヒーローオファー";
  // The promise that the first boost is free is fixed wording, so it has to be edited here if that
  // offer changes.
  ADS_TO_BUFF_TUTORIAL = "報酬ビデオを使って、試合中にヒーローを強化しよう。最初の強化は無料！";
}
