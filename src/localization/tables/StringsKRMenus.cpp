/*
 * Writes the texts of the menus, news popups, chests and cards, pause and post-match screens,
 * notifications, achievements and sharing. Most are fixed strings, but two are built while
 * loading: the update message joins in the support address through Join, and the mail message gets
 * the website through ContactInfo. The Facebook message is then taken from the mail message, so
 * those two must stay in that order. Texts with {0} hold a value's place, while others leave a
 * space at the end for it.
 */
#include "localization/tables/StringsKR.h"

#include "localization/ContactInfo.h"
#include "localization/TextComposition.h"

// Reads ContactInfo during the call, so the contact details must already be available when the
// language is loaded. Texts built here keep the details of that moment until the table is loaded
// again.
void StringsKR::LoadMenuTexts() {
  // Errors and general menu labels.
  ERROR = "문제가 발생했습니다.";
  MENU_LEVEL = "레벨 ";
  // The number comes before the word in Korean, hence a slot: 3 gives "3 단계". MENU_LEVEL puts the
  // number last and manages with a trailing space.
  MENU_STAGE = "{0} 단계";
  MENU_LEVELUP = "레벨 업";
  MENU_SELECT_CHARACTER = "캐릭터 선택";
  MENU_SELECT_ITEM = "아이템 선택";
  MENU_SELECT_ITEM_SHORT = "선택";
  MENU_SELECT_MAP = "지도 선택";
  MENU_UNLOCK = "잠금 해제";
  MENU_UNLOCKNOW = "Unlock now!";
  MENU_LOCKED = "잠김";
  MENU_COMING_SOON = "coming soon";
  MENU_BUY = "구매";
  MENU_UPGRADE = "업그레이드";
  MENU_SELECTED = "선택됨";
  MENU_BUY_NOW = "지금 구매";
  MENU_SUBMISSIONS = "보조 임무";
  // The second line warns of a restart, so it has to be shown before the player confirms the
  // choice.
  MENU_CHANGE_LANGUAGE = "언어를 선택하고 확인을 누르세요.\n(언어를 바꾸기 위해 게임이 다시 시작됩니다)";

  // Unlock results, main menu and options.
  MENU_HERO_UNLOCKED = "축하합니다!\n영웅 잠금 해제";
  MENU_SKIN_UNLOCKED = "축하합니다!\n스킨 잠금 해제";
  MENU_MORE_GAMES = "더 많은 게임";
  MENU_SIGN_IN = "로그인";
  MENU_SIGN_OUT = "로그아웃";
  MENU_ACHIEVEMENTS = "업적";
  MENU_LEADERBOARDS = "순위표";
  MENU_DOWNLOAD_IT = "지금 다운로드하세요!";
  MENU_CAMPAIGN = "캠페인";
  MENU_QUICKMATCH = "빠른 대전";
  MENU_OPTIONS = "설정";
  MENU_WEBSITE = "웹사이트";
  MENU_QUIT = "종료";
  MENU_QUITCONFIRM = "게임을 종료하시겠습니까?";
  MENU_QUITPLAY = "로그아웃하시겠습니까?";
  MENU_ABOUT = "정보";
  MENU_BACK = "뒤로";
  MENU_LANGUAGE = "언어";
  MENU_SOUND = "소리";
  MENU_MUSIC = "음악";
  MENU_NOTIFICATION = "알림";
  MENU_ABOUT_THIS_GAME = "이 게임에 대하여";
  MENU_PLAY_NOW = "지금 플레이";
  MENU_NEXT_AUTO = "다음";
  MENU_FEATURED = "추천";
  MENU_GET_MORE = "상점\n@ #";
  MENU_GET_MORE_PREMIUM = "상점\n#";
  MENU_RESUME = "계속";
  MENU_MENU = "메뉴";

  // Chests.
  MENU_FREE_CRYSTALS = "무료 크리스탈";
  MENU_FREE_CHEST = "무료 상자";
  MENU_TAP_TO_OPEN = "눌러서 열기";
  MENU_OPEN = "열기";
  MENU_OPEN_EXCLAMATION = "열기!";
  MENU_OPEN_NOW = "지금 열기!";

  // Networked-play menu.
  MENU_MULTIPLAYER = "멀티플레이";
  MENU_MULTIPLAYER_SINGLE_MATCH = "한 매치";
  MENU_MULTIPLAYER_LOST_CONNECTION = "서버와의 연결이 끊어졌습니다.";

  // News popups.
  MENU_NEW01 = "[00ff00]새 소식[-]! 이제 영웅 한 명만 골라 조종합니다. 팀의 다른 영웅은 무작위로 선택되어 컴퓨터가 조종합니다.";
  MENU_UPDATE_2_3 = "[ffaf00]홀리데이 업데이트![-]\n- 새 영웅과 스킨.\n- 크리스마스 특집: 기간 한정 이벤트 영웅.\n- 일일 보상: 매일 돌아와 새 보상을 받으세요.\n- 밸런스 조정과 버그 수정.";
  MENU_UPDATE_3_TITLE = "업데이트 3.0";
  MENU_UPDATE_3_WELCOME_BACK = "돌아오신 것을 환영합니다!";
  // The address comes from the same ContactInfo field that the credits use, so both show one
  // address. The colour tag stands at the very end of the fixed part so that it tints the address
  // and not the sentence before it.
  MENU_UPDATE_3_ENJOY = Join({"새 버전을 즐기세요! 의견을 이메일로 보내 주세요. 모두 읽고 있습니다: [E28E18]",
                              ContactInfo::values().supportEmail});
  MENU_UPDATE_3_NEWS_TITLE = "버전 3.0의 새 기능:";
  MENU_UPDATE_3_NEWS = "- 상자: 상자에서 영웅, 스킨, 골드, 크리스탈, 파워업을 얻으세요.\n\n- 이제 매치에 시간 제한이 있습니다. 파괴한 영웅과 타워마다 매치 점수가 올라갑니다.\n\n- 승리할 때마다 상자와 트로피를 받습니다.\n\n- 새 투기장을 열려면 트로피가 필요합니다.";
  // Names one way to win, the higher score when time runs out; destroying the enemy source is the
  // other. MENU_DESTROY_ENEMY_SOURCE and MENU_HIGHER_SCORE state the two as separate lines.
  MENU_UPDATE_3_BADGE = "제한 시간 동안 더 높은 배지 점수를 얻어 승리하세요.";
  MENU_UPDATE_3_CHEST = "상자에서 영웅 카드, 골드, 크리스탈, 파워업이 나옵니다.";
  MENU_UPDATE_3_HEROES = "카드와 골드로 영웅을 잠금 해제하고 업그레이드하세요.";
  MENU_UPDATE_3_REWARD_TITLE = "환영합니다!";
  MENU_UPDATE_3_REWARD_TEXT = "돌아와 주셔서 감사합니다!\n업데이트 3.0의 특별 보상입니다:";
  MENU_CHRISTIMAS_SPECIAL = "CHRISTMAS SPECIAL!";

  // Chest unlocking and cards.
  MENU_SKIP_MINUTES = "{0} 분 건너 뛰기";
  MENU_MINUTES_SKIPPED = "당신은 {0} 분 뛰었다!";
  // The same statement, with a full stop, opens MENU_WATCH_VIDEO_TO_UNLOCK_CHEST, which adds the
  // ways out: waiting or watching a video.
  MENU_ANOTHER_UNLOCK = "다른 잠금 해제가 아직 진행 중입니다";
  MENU_UPGRADE_AVAILABLE = "업그레이드 가능!";
  MENU_VIDEOS_AVAILABLE = "비디오 있음";
  MENU_CARDS = "카드";
  MENU_GET_CARDS = "카드 받기";
  MENU_NEW_CARDS = "새 카드";
  // Equal to MENU_CARDS, because the Korean noun needs no plural form. Both fields are still set,
  // as other languages may need two words.
  MENU_CARD = "카드";
  MENU_FREE_CARDS = "무료 카드";
  MENU_CARD_INFO = "카드 정보(i)";
  MENU_ARENAS = "투기장";
  MENU_POWERUPS = "파워업";
  MENU_HOW_TO_WIN = "이기는 방법";
  MENU_OR = "또는";
  MENU_DESTROY_ENEMY_SOURCE = "적의 소스 파괴";
  MENU_HIGHER_SCORE = "제한 시간이 끝날 때 더 높은 점수";
  MENU_CARDS_TO_UNLOCK = "+{0} 개의 카드가 잠금 해제되었습니다.";
  MENU_CARDS_TO_UPGRADE = "+{0} 개선 할 편지";
  MENU_MATCHES_LEFT = "남은 매치";
  // The percent sign belongs to the text, so the slot takes the bare number: 30 gives "30% 할인!".
  MENU_OFF = "{0}% 할인!";

  // Chest video, skins, control scheme and campaign.
  MENU_WATCH_VIDEO_TO_UNLOCK_CHEST = "[E28E18]다른 잠금 해제가 아직 진행 중입니다.\n기다리거나 비디오를 보고 이 잠금 해제를 시작하세요.";
  MENU_SKIN_BUFFS = "스킨은 영웅의 능력치를 영구적으로 높여 줍니다.";
  // Promises two things for one video: the waiting chests all start to unlock, and 30 minutes are
  // skipped on every chest. The 30 is typed in and must match the real reward.
  MENU_UNLOCKALL_VIDEO = "- 대기 중인 모든 상자의 잠금 해제 시작\n- 모든 상자에서 30분 건너뛰기";
  MENU_RENT = "대여";
  MENU_RENTED = "대여 중";
  MENU_RENT_TOOLTIP = "크리스탈을 쓰거나 비디오를 보고 스킨을 한 매치 동안 대여하세요.";
  TRIAL_HERO_NOT_OWNED = "아직 이 영웅을 보유하고 있지 않습니다";
  MENU_JOYSTICK_POPUP = "가상 조이스틱 조작을 이제 쓸 수 있습니다!\n조작 방식을 바꾸시겠습니까, 아니면 터치 방식을 유지하시겠습니까?";
  MENU_JOYSTICK_POPUP_TOUCH = "터치";
  MENU_JOYSTICK_POPUP_JOYSTICK = "가상 조이스틱";
  MENU_ENEMIES = "적";
  MENU_MINUTES_LIMIT = "한도 {0} 분";
  MENU_SPECIAL_OFFER = "특별 할인 중!";
  MENU_NEW_CARDS_AVAILABLE = "새 카드가 있습니다!";
  // Names the shop, which MENU_NEW_CARDS_AVAILABLE leaves out, so the message makes sense to
  // someone who is not looking at the menu.
  MENU_NEW_CARDS_AVAILABLE_NOTIFICATION = "상점에 새 카드가 있습니다!";
  MENU_DAY_NUMBER = "일 {0}";
  MENU_DAYS = "일";

  // HUD.
  HUD_LV = "레벨";
  HUD_AUTO = "자동";

  // Stage sub-missions.
  STAGES_SUBMISSION_SOURCENODAMAGE = "손상 없는 소스";
  // These short titles repeat the part before the colon in the matching LOADING_SUBMISSION texts,
  // for instance 무적 and 지배. Rename a sub-mission in both methods, or the player sees two names for
  // one goal.
  STAGES_SUBMISSION_INVENCIBILITY = "무적";
  STAGES_SUBMISSION_DOMINANCE = "지배";
  STAGES_SUBMISSION_KEEPTOWERS = "타워 사수";
  STAGES_SUBMISSION_ONETOWERNODAMAGE = "손상 없는 타워 하나";
  STAGES_SUBMISSION_ALLTOWERSNODAMAGE = "손상 없는 타워";
  STAGES_SUBMISSION_KILLHERO1 = "보스 : ";
  STAGES_SUBMISSION_KILLHERO2 = " 회";
  // One piece with room for a number at the end, whereas the loading screen splits the same goal
  // into a part before and a part after the count.
  STAGES_SUBMISSION_KILLINGSPREE = "없애기: ";

  // Pause.
  PAUSE_YOUR_MISSION = "당신의 임무";
  PAUSE_HINT = "힌트";
  PAUSE_STATS = "능력치";
  PAUSE_TUTORIAL_HINT = "튜토리얼에서 게임 방법을 배우세요.";
  PAUSE_CHARACTERS = "캐릭터";
  // The line break stacks the two words, in step with PAUSE_NEXT_LEVEL, so that the two headings
  // have the same height.
  PAUSE_CURRENT_LEVEL = "현재\n레벨";
  PAUSE_NEXT_LEVEL = "다음\n레벨";
  PAUSE_USE_SKILL_POINT = "스킬 포인트 사용";

  // Post-match.
  POSTMATCH_REWARDS = "받은 보상입니다";
  POSTMATCH_REWARD = "보상";
  POSTMATCH_ALL_QUESTS = "모든 임무 완료 보너스";
  POSTMATCH_EXPERIENCE_EARNED = "얻은 경험치";
  POSTMATCH_MINION_KILLS = "부하 처치";
  POSTMATCH_HERO_KILLS = "영웅 처치";
  POSTMATCH_DEATHS = "사망";
  POSTMATCH_STRUCTURES_DESTROYED = "건물";
  POSTMATCH_XP_EARNED = "얻은 EXP";
  POSTMATCH_XP = "EXP";
  POSTMATCH_PLAYED_MATCH = "플레이한 매치";
  POSTMATCH_VICTORY = "승리!";
  POSTMATCH_DEFEAT = "패배!";
  POSTMATCH_VICTORYBONUS = "승리 보너스";
  POSTMATCH_MOST_HERO_KILLS = "최다 영웅 처치";
  POSTMATCH_MOST_STRUCTURES_DESTROYED = "최다 건물 파괴";
  POSTMATCH_FEWER_DEATHS = "최소 사망";
  POSTMATCH_TOTAL = "합계";
  POSTMATCH_MATCH_DURATION = "매치 시간";

  // Notifications.
  NOTIFICATION_FREECHEST_READY = "무료 상자가 준비되었습니다!";
  NOTIFICATION_CHEST_READY = "승리 상자가 준비되었습니다!";
  NOTIFICATION_CHEST_REMINDER = "상자 잠금 해제 시작을 잊으셨나요? 알려 드립니다!";
  NOTIFICATION_BADGE_REMINDER = "배지 상자를 여세요!";

  // Review prompt.
  ETCETERA_ASK_REVIEW_TITLE = "Brightmarch를 즐기고 계신가요?\n게임의 순위를 매겨 주세요!";
  ETECETERA_ASK_REVIEW_MESSAGE = "";
  // Only asks whether the player enjoys the game; the request for a rating is in the Android
  // message. The other title above already includes that request as its second line.
  ETCETERA_ASK_REVIEW_TITLE_ANDROID = "Brightmarch를 즐기고 계신가요?";
  ETECETERA_ASK_REVIEW_MESSAGE_ANDROID = "Brightmarch가 재미있으셨다면 잠시 시간을 내어 평가해 주시겠어요? 1분도 걸리지 않습니다. 응원해 주셔서 감사합니다!";

  // Achievements: the boss maps keep the English titles before the Korean map names.
  ACHIEVEMENT = "성취: ";
  ACHIEVEMENT_BLITZKRIEG = "전격전";
  ACHIEVEMENT_TUTORIAL = "견습생";
  ACHIEVEMENT_BOSSMAP_1 = "Victor: 타임 트라이얼";
  ACHIEVEMENT_BOSSMAP_2 = "Victor: 맹공";
  ACHIEVEMENT_BOSSMAP_3 = "Victor: 혁명";
  ACHIEVEMENT_BOSSMAP_4 = "Victor: 외로운 사냥꾼";
  ACHIEVEMENT_BOSSMAP_5 = "Victor: 붉은 황혼";
  ACHIEVEMENT_BOSSMAP_6 = "Victor: 무방비";
  ACHIEVEMENT_BOSSMAP_7 = "Victor: 황제의 도전";
  ACHIEVEMENT_BOSSMAP_8 = "승리자: 백작부인";
  // Number n here belongs to the same map as ACHIEVEMENT_BOSSMAP_n, so the map name after the
  // colon must be the same in both: 타임 트라이얼 stands in each text numbered 1.
  ACHIEVEMENT_BOSSMAP_ALL_1 = "Master: 타임 트라이얼";
  ACHIEVEMENT_BOSSMAP_ALL_2 = "Master: 맹공";
  ACHIEVEMENT_BOSSMAP_ALL_3 = "Master: 혁명";
  ACHIEVEMENT_BOSSMAP_ALL_4 = "Master: 외로운 사냥꾼";
  ACHIEVEMENT_BOSSMAP_ALL_5 = "Master: 붉은 황혼";
  ACHIEVEMENT_BOSSMAP_ALL_6 = "Master: 무방비";
  ACHIEVEMENT_BOSSMAP_ALL_7 = "Master: 황제의 도전";
  ACHIEVEMENT_BOSSMAP_ALL_8 = "Master: 백작부인";
  ACHIEVEMENT_MINIONS_1 = "군단병";
  ACHIEVEMENT_MINIONS_2 = "백인대장";
  ACHIEVEMENT_MINIONS_3 = "군단장";
  ACHIEVEMENT_MINIONS_4 = "장군";
  ACHIEVEMENT_HEROES_1 = "첫 번째 피";
  ACHIEVEMENT_HEROES_2 = "완벽";
  ACHIEVEMENT_HEROES_3 = "죽음, 자다조레제 그리고 모든 것";
  ACHIEVEMENT_HEROES_4 = "The 300";
  ACHIEVEMENT_TOWERS_1 = "러다이트";
  ACHIEVEMENT_TOWERS_2 = "철거꾼";
  ACHIEVEMENT_TOWERS_3 = "파괴꾼";
  ACHIEVEMENT_TOWERS_4 = "파괴자";
  ACHIEVEMENT_GOLD_1 = "부자";
  ACHIEVEMENT_GOLD_2 = "백만장자";
  ACHIEVEMENT_INVINCIBILITY = "손댈 수 없음";
  ACHIEVEMENT_DOMINANCE = "손자병법";
  // The titles for unlocking a hero pick up phrases from the hero descriptions: 태초의 불꽃 from
  // Sunbird, 명공학자 from Pill Bug, 위대한 지도자 from Ghost Emperor.
  ACHIEVEMENT_UNLOCK_SUNBIRD = "태초의 불꽃";
  ACHIEVEMENT_UNLOCK_REDSTORM = "야만인 여왕";
  ACHIEVEMENT_UNLOCK_PILLBUG = "명공학자";
  ACHIEVEMENT_UNLOCK_GHOSTEMPEROR = "위대한 지도자";
  ACHIEVEMENT_UNLOCK_SHADECOUNTESS = "타락한 백작부인";

  // Item packages.
  ITEMPACKAGE_HEALERS_KIT = "치유사 세트";
  ITEMPACKAGE_ATTACKERS_PACK = "공격수 팩";
  ITEMPACKAGE_LEADER_REGALIA = "지도자의 휘장";

  // Sharing and sign-in.
  MAIL_SUBJECT = "휴대폰에서 Brightmarch를 확인해 보세요";
  // The sentence ends in a colon because the website is meant to come right after it; text added
  // behind the colon would separate the two.
  MAIL_MESSAGE = ContactInfo::WithWebsite("Android 휴대폰과 태블릿용 무료 레인 배틀 게임 Brightmarch를 플레이하고 있어요. 영웅을 이끌고 적의 소스를 파괴하세요! Brightmarch 웹사이트에서 찾아보세요:");
  MAIL_NOT_REGISTERED = "설정된 이메일 계정이 없습니다.";
  // Must follow the assignment of MAIL_MESSAGE, since it takes the finished text with the website.
  // Placed earlier, it would pick up the field's previous content.
  FACEBOOK_MESSAGE = MAIL_MESSAGE;
  GAMECENTER_ASK_LOGIN = "게임 서비스에 로그인하면 업적과 순위표를 보거나 멀티플레이를 할 수 있습니다. 지금 로그인하시겠습니까?";
}
