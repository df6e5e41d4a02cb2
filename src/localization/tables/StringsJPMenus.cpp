/*
 * Loads the Japanese texts for menus, HUD, pause and post-match screens, notifications,
 * achievements and sharing. Most lines store a fixed literal, some of them with {0} left in place
 * for a value that is not known yet. Two texts are built during the call from ContactInfo, so the
 * contact values have to be ready before LoadMenuTexts runs. Two others copy a field assigned
 * earlier in the same method, which makes the order of those lines matter. Line breaks, bracketed
 * marks and placeholders are part of the stored text and must survive a rewording.
 */
#include "localization/tables/StringsJP.h"

#include "localization/ContactInfo.h"
#include "localization/TextComposition.h"

void StringsJP::LoadMenuTexts() {
  // Errors and general menu labels.
  ERROR = "問題が発生しました。";
  MENU_LEVEL = "レベル";
  MENU_STAGE = "フェーズ {0}";
  MENU_LEVELUP = "Lv.up";
  MENU_SELECT_CHARACTER = "キャラクターを選択";
  MENU_SELECT_ITEM = "アイテムを選択";
  MENU_SELECT_ITEM_SHORT = "選択";
  MENU_SELECT_MAP = "マップを選択";
  MENU_UNLOCK = "アンロック";
  MENU_UNLOCKNOW = "Unlock now!";
  MENU_LOCKED = "ロック中";
  MENU_COMING_SOON = "近日公開";
  MENU_BUY = "購入";
  MENU_UPGRADE = "アップグレード";
  MENU_SELECTED = "選択中";
  MENU_BUY_NOW = "今すぐ購入";
  MENU_SUBMISSIONS = "サブミッション";
  // The second line warns that choosing a language restarts the game, so a player reads it before
  // pressing OK.
  MENU_CHANGE_LANGUAGE = "言語を選んでOKを押してください。\n（言語を変更するためにゲームが再起動します）";

  // Unlock results, main menu and options.
  MENU_HERO_UNLOCKED = "おめでとう！\nヒーローをアンロック";
  MENU_SKIN_UNLOCKED = "おめでとう！\nスキンをアンロック";
  MENU_MORE_GAMES = "その他のゲーム";
  MENU_SIGN_IN = "サインイン";
  MENU_SIGN_OUT = "サインアウト";
  MENU_ACHIEVEMENTS = "実績";
  MENU_LEADERBOARDS = "ランキング";
  MENU_DOWNLOAD_IT = "今すぐダウンロード！";
  MENU_CAMPAIGN = "キャンペーン";
  MENU_QUICKMATCH = "クイックマッチ";
  MENU_OPTIONS = "オプション";
  MENU_WEBSITE = "ウェブサイト";
  MENU_QUIT = "終了";
  MENU_QUITCONFIRM = "ゲームを終了しますか？";
  MENU_QUITPLAY = "ログアウトしますか？";
  MENU_ABOUT = "情報";
  MENU_BACK = "戻る";
  MENU_LANGUAGE = "言語";
  MENU_SOUND = "サウンド";
  MENU_MUSIC = "音楽";
  MENU_NOTIFICATION = "通知";
  MENU_ABOUT_THIS_GAME = "このゲームについて";
  MENU_PLAY_NOW = "今すぐプレイ";
  MENU_NEXT_AUTO = "次へ";
  MENU_FEATURED = "おすすめ";
  MENU_GET_MORE = "得る\n# @";
  // Differs from the text above only in lacking the blank and @ after the #. Keep that difference
  // when rewording either one.
  MENU_GET_MORE_PREMIUM = "得る\n#";
  MENU_RESUME = "再開";
  MENU_MENU = "メニュー";

  // Chests.
  MENU_FREE_CRYSTALS = "無料クリスタル";
  MENU_FREE_CHEST = "無料チェスト";
  MENU_TAP_TO_OPEN = "タップして開く";
  MENU_OPEN = "開く";
  MENU_OPEN_EXCLAMATION = "開く！";
  MENU_OPEN_NOW = "今すぐ開く！";

  // Networked-play menu.
  MENU_MULTIPLAYER = "マルチプレイヤー";
  MENU_MULTIPLAYER_SINGLE_MATCH = "1試合";
  MENU_MULTIPLAYER_LOST_CONNECTION = "サーバーとの接続が切れました。";

  // News popups.
  MENU_NEW01 = "[00ff00]新着[-]！選んで操作するヒーローは1人だけになりました。チームの他のヒーローはランダムに選ばれ、コンピューターが操作します。";
  // The bracketed code and [-] form a pair around the highlighted heading. If the closing mark is
  // lost, the highlight is no longer limited to that heading.
  MENU_UPDATE_2_3 = "[ffaf00]ホリデーアップデート！[-]\n- 新しいヒーローとスキン。\n- クリスマス特別企画：期間限定のイベントヒーロー。\n- デイリー報酬：毎日戻ってきて新しい報酬をもらおう。\n- バランス調整とバグ修正。";
  MENU_UPDATE_3_TITLE = "アップデート 3.0";
  MENU_UPDATE_3_WELCOME_BACK = "おかえりなさい！";
  // The mail address is read from ContactInfo while this line runs, so the wording and the address
  // can change separately. The bracketed mark stands right before the address and is not closed
  // here, so text added after the address would come under it too.
  MENU_UPDATE_3_ENJOY = Join({"新しいバージョンをお楽しみください！ご意見はメールでお送りください。すべて読んでいます： [E28E18]",
                              ContactInfo::values().supportEmail});
  MENU_UPDATE_3_NEWS_TITLE = "バージョン3.0の新機能：";
  MENU_UPDATE_3_NEWS = "- チェスト：チェストからヒーロー、スキン、ゴールド、クリスタル、パワーアップを手に入れよう。\n\n- 試合に制限時間ができました。倒したヒーローや破壊したタワーが試合のスコアになります。\n\n- 勝利するたびにチェストとトロフィーがもらえます。\n\n- 新しいアリーナのアンロックにはトロフィーが必要です。";
  MENU_UPDATE_3_BADGE = "制限時間内に高いバッジスコアを取って勝利しよう。";
  MENU_UPDATE_3_CHEST = "チェストからヒーローカード、ゴールド、クリスタル、パワーアップが出ます。";
  MENU_UPDATE_3_HEROES = "カードとゴールドでヒーローをアンロックしてアップグレードしよう。";
  MENU_UPDATE_3_REWARD_TITLE = "ようこそ！";
  MENU_UPDATE_3_REWARD_TEXT = "戻ってきてくれてありがとう！\nアップデート3.0の特別報酬です：";
  MENU_CHRISTIMAS_SPECIAL = "クリスマス特別企画！";

  // Chest unlocking and cards.
  MENU_SKIP_MINUTES = "{0} 分をスキップする";
  // The mark {0} is stored as it is. With 30 in its place the text reads あなたは30分を跳躍しました！
  MENU_MINUTES_SKIPPED = "あなたは{0}分を跳躍しました！";
  MENU_ANOTHER_UNLOCK = "別のアンロックが進行中です";
  MENU_UPGRADE_AVAILABLE = "アップグレード可能！";
  MENU_VIDEOS_AVAILABLE = "ビデオあり";
  MENU_CARDS = "カード";
  MENU_GET_CARDS = "カードを入手";
  MENU_NEW_CARDS = "新しいカード";
  // Same word as MENU_CARDS, because Japanese does not need a separate plural here. Both fields
  // still have to be set, since each is its own text.
  MENU_CARD = "カード";
  MENU_FREE_CARDS = "無料カード";
  MENU_CARD_INFO = "カード情報(i)";
  MENU_ARENAS = "アリーナ";
  MENU_POWERUPS = "パワーアップ";
  MENU_HOW_TO_WIN = "勝ち方";
  MENU_OR = "Or";
  MENU_DESTROY_ENEMY_SOURCE = "敵のソースを破壊";
  MENU_HIGHER_SCORE = "制限時間終了時に高いスコアを取る";
  MENU_CARDS_TO_UNLOCK = "+{0}枚のカードをロック解除する";
  // The plus sign and the counter 枚 belong to the text, so the value should be a bare number: 5
  // gives +5枚.
  MENU_CARDS_TO_UPGRADE = "+{0}枚のカードをアップグレードする";
  MENU_MATCHES_LEFT = "残り試合数";
  // The percent sign is already here, so the value goes in without one: 25 gives 25% オフ！
  MENU_OFF = "{0}% オフ！";

  // Chest video, skins, control scheme and campaign.
  MENU_WATCH_VIDEO_TO_UNLOCK_CHEST = "[E28E18]別のアンロックが進行中です。\n待つか、ビデオを見てこのアンロックを始めましょう。";
  MENU_SKIN_BUFFS = "スキンはヒーローのステータスを永続的に上げます。";
  // The 30 minutes are fixed wording, unlike the {0} in the skip texts above, so a different skip
  // time means editing this line.
  MENU_UNLOCKALL_VIDEO = "- 待機中のすべてのチェストのアンロックを開始\n- すべてのチェストで30分スキップ";
  MENU_RENT = "レンタル";
  MENU_RENTED = "レンタル中";
  MENU_RENT_TOOLTIP = "クリスタルかビデオ視聴で、スキンを1試合レンタルできます。";
  TRIAL_HERO_NOT_OWNED = "このヒーローはまだ持っていません";
  MENU_JOYSTICK_POPUP = "バーチャルジョイスティック操作が使えるようになりました！\n操作方法を変更しますか、それともタッチ操作のままにしますか？";
  MENU_JOYSTICK_POPUP_TOUCH = "タッチ";
  MENU_JOYSTICK_POPUP_JOYSTICK = "バーチャルジョイスティック";
  MENU_ENEMIES = "敵";
  MENU_MINUTES_LIMIT = "{0}分制限";
  MENU_SPECIAL_OFFER = "特別オファーあり！";
  MENU_NEW_CARDS_AVAILABLE = "新しいカードがあります！";
  MENU_NEW_CARDS_AVAILABLE_NOTIFICATION = "ショップに新しいカードがあります！";
  MENU_DAY_NUMBER = "{0}日目";
  // The bare unit for a number of days, while the text above numbers one particular day: 3 with 日目
  // is the third day.
  MENU_DAYS = "日";

  // HUD.
  HUD_LV = "Lv.";
  HUD_AUTO = "自動";

  // Stage sub-missions: the count joins these texts with no blank.
  STAGES_SUBMISSION_SOURCENODAMAGE = "無傷のソース";
  STAGES_SUBMISSION_INVENCIBILITY = "無敵";
  STAGES_SUBMISSION_DOMINANCE = "支配";
  STAGES_SUBMISSION_KEEPTOWERS = "タワーを失うな";
  STAGES_SUBMISSION_ONETOWERNODAMAGE = "無傷のタワー1つ";
  STAGES_SUBMISSION_ALLTOWERSNODAMAGE = "無傷のタワー";
  STAGES_SUBMISSION_KILLHERO1 = "ボスを打ち負かす:";
  // Follows the count directly, so 3 gives ボスを打ち負かす:3回. The loading-screen pair differs: its first
  // half ends with a blank and its second half ends with a full stop.
  STAGES_SUBMISSION_KILLHERO2 = "回";
  // One piece is enough here because the count comes last; the loading-screen version needs a
  // second half to finish its sentence.
  STAGES_SUBMISSION_KILLINGSPREE = "皆殺し:";

  // Pause.
  PAUSE_YOUR_MISSION = "あなたのミッション";
  PAUSE_HINT = "ヒント";
  PAUSE_STATS = "ステータス";
  PAUSE_TUTORIAL_HINT = "チュートリアルでゲームの遊び方を覚えよう。";
  PAUSE_CHARACTERS = "キャラクター";
  PAUSE_CURRENT_LEVEL = "現在の\nレベル";
  // The break splits the label over two lines, matching the current-level label above.
  PAUSE_NEXT_LEVEL = "次の\nレベル";
  PAUSE_USE_SKILL_POINT = "スキルポイントを使う";

  // Post-match.
  POSTMATCH_REWARDS = "あなたの報酬です";
  POSTMATCH_REWARD = "報酬";
  POSTMATCH_ALL_QUESTS = "全クエスト達成ボーナス";
  POSTMATCH_EXPERIENCE_EARNED = "獲得経験値";
  POSTMATCH_MINION_KILLS = "ミニオン撃破";
  POSTMATCH_HERO_KILLS = "ヒーロー撃破";
  POSTMATCH_DEATHS = "デス";
  POSTMATCH_STRUCTURES_DESTROYED = "建物";
  POSTMATCH_XP_EARNED = "獲得EXP";
  POSTMATCH_XP = "EXP";
  POSTMATCH_PLAYED_MATCH = "プレイした試合";
  POSTMATCH_VICTORY = "勝利！";
  POSTMATCH_DEFEAT = "敗北！";
  POSTMATCH_VICTORYBONUS = "勝利ボーナス";
  POSTMATCH_MOST_HERO_KILLS = "最多ヒーロー撃破";
  POSTMATCH_MOST_STRUCTURES_DESTROYED = "最多建物破壊";
  POSTMATCH_FEWER_DEATHS = "最少デス";
  POSTMATCH_TOTAL = "合計";
  POSTMATCH_MATCH_DURATION = "試合時間";

  // Notifications.
  NOTIFICATION_FREECHEST_READY = "無料チェストの準備ができました！";
  NOTIFICATION_CHEST_READY = "勝利チェストの準備ができました！";
  NOTIFICATION_CHEST_REMINDER = "チェストのアンロックを始め忘れていませんか？お知らせです！";
  NOTIFICATION_BADGE_REMINDER = "バッジチェストを開けよう！";

  // Review prompt: the general message is the Android one.
  ETCETERA_ASK_REVIEW_TITLE = "Brightmarchは楽しい？";
  ETECETERA_ASK_REVIEW_MESSAGE_ANDROID = "Brightmarchを楽しんでいただけたら、評価していただけませんか？\n1分もかかりません。応援ありがとうございます！";
  // Copies the Android message, so it must stay below that assignment; placed above it, this field
  // would take whatever the other one held before. Rewording the Android text changes both.
  ETECETERA_ASK_REVIEW_MESSAGE = ETECETERA_ASK_REVIEW_MESSAGE_ANDROID;
  // A separate literal with the same wording as the general title. Unlike the message, it is not
  // copied, so a new title has to be entered in both places.
  ETCETERA_ASK_REVIEW_TITLE_ANDROID = "Brightmarchは楽しい？";

  // Achievements.
  ACHIEVEMENT = "アチーブメント:";
  ACHIEVEMENT_BLITZKRIEG = "電撃戦";
  ACHIEVEMENT_TUTORIAL = "見習い";
  ACHIEVEMENT_BOSSMAP_1 = "勝者：タイムトライアル";
  ACHIEVEMENT_BOSSMAP_2 = "勝者：猛攻";
  ACHIEVEMENT_BOSSMAP_3 = "勝者：革命";
  ACHIEVEMENT_BOSSMAP_4 = "勝者：孤独な狩人";
  ACHIEVEMENT_BOSSMAP_5 = "勝者：赤い黄昏";
  ACHIEVEMENT_BOSSMAP_6 = "勝者：無防備";
  ACHIEVEMENT_BOSSMAP_7 = "勝者：皇帝の挑戦";
  ACHIEVEMENT_BOSSMAP_8 = "勝者：伯爵夫人";
  // From here the eight boss maps return in the same order with 達人 in place of 勝者. Each map name
  // must match its partner above, or one map would appear under two names.
  ACHIEVEMENT_BOSSMAP_ALL_1 = "達人：タイムトライアル";
  ACHIEVEMENT_BOSSMAP_ALL_2 = "達人：猛攻";
  ACHIEVEMENT_BOSSMAP_ALL_3 = "達人：革命";
  ACHIEVEMENT_BOSSMAP_ALL_4 = "達人：孤独な狩人";
  ACHIEVEMENT_BOSSMAP_ALL_5 = "達人：赤い黄昏";
  ACHIEVEMENT_BOSSMAP_ALL_6 = "達人：無防備";
  ACHIEVEMENT_BOSSMAP_ALL_7 = "達人：皇帝の挑戦";
  ACHIEVEMENT_BOSSMAP_ALL_8 = "達人：伯爵夫人";
  ACHIEVEMENT_MINIONS_1 = "軍団兵";
  ACHIEVEMENT_MINIONS_2 = "百人隊長";
  ACHIEVEMENT_MINIONS_3 = "軍団長";
  ACHIEVEMENT_MINIONS_4 = "将軍";
  ACHIEVEMENT_HEROES_1 = "ファーストブラッド";
  ACHIEVEMENT_HEROES_2 = "完璧";
  ACHIEVEMENT_HEROES_3 = "死とザダゾレゼとすべて";
  ACHIEVEMENT_HEROES_4 = "300人";
  ACHIEVEMENT_TOWERS_1 = "ラッダイト";
  ACHIEVEMENT_TOWERS_2 = "解体屋";
  ACHIEVEMENT_TOWERS_3 = "破壊者";
  ACHIEVEMENT_TOWERS_4 = "デストロイヤー";
  ACHIEVEMENT_GOLD_1 = "金持ち";
  ACHIEVEMENT_GOLD_2 = "百万長者";
  ACHIEVEMENT_INVINCIBILITY = "触れられない";
  ACHIEVEMENT_DOMINANCE = "孫子の兵法";
  ACHIEVEMENT_UNLOCK_SUNBIRD = "原初の炎";
  ACHIEVEMENT_UNLOCK_REDSTORM = "蛮族の女王";
  ACHIEVEMENT_UNLOCK_PILLBUG = "名エンジニア";
  ACHIEVEMENT_UNLOCK_GHOSTEMPEROR = "偉大な指導者";
  ACHIEVEMENT_UNLOCK_SHADECOUNTESS = "堕落した伯爵夫人";

  // Item packages.
  ITEMPACKAGE_HEALERS_KIT = "ヒーラーキット";
  ITEMPACKAGE_ATTACKERS_PACK = "アタッカーパック";
  ITEMPACKAGE_LEADER_REGALIA = "リーダーの宝章";

  // Sharing and sign-in.
  MAIL_SUBJECT = "スマートフォンでBrightmarchをチェック";
  // The sentence ends with a colon that introduces the website, so the wording has to keep that
  // ending for the address to read as its continuation.
  MAIL_MESSAGE = ContactInfo::WithWebsite("Android向けの無料レーンバトルゲーム、Brightmarchをプレイ中！ヒーローを率いて敵のソースを破壊しよう！Brightmarchのウェブサイトはこちら：");
  MAIL_NOT_REGISTERED = "メールアカウントが設定されていません。";
  // Reuses the finished mail text, website included, so it has to come after MAIL_MESSAGE is
  // built. An edit to the mail wording also changes this one.
  FACEBOOK_MESSAGE = MAIL_MESSAGE;
  GAMECENTER_ASK_LOGIN = "ゲームサービスにサインインすると、アチーブメントやランキングを見たり、マルチプレイで遊んだりできます。今すぐサインインしますか？";
}
