/*
 * Fills in the Korean wording of pop-ups, the in-match store, networked play, the device-clock
 * warning, the arena ladder and synergies. One function assigns the string fields in a single
 * pass, and no assignment reads another field, so their order is free. Two texts are built at run
 * time from contact details. The rest are literals that may hold numbered slots, colour tags and
 * line breaks, which must survive any rewording.
 */
#include "localization/tables/StringsKR.h"

#include "localization/ContactInfo.h"
#include "localization/TextComposition.h"

void StringsKR::LoadPopupTexts() {
  // Popups.
  POPUP_FREE_CRYSTAL = "무료 ";
  POPUP_OK = "확인";
  POPUP_CANCEL = "취소";
  POPUP_SEND = "Send";
  POPUP_BUY = "구매";
  POPUP_DOUBLEREWARD = "보상 두 배";
  POPUP_DOUBLEREWARDS = "보상을  두배로\n하십시오 {0}!";
  POPUP_DOUBLEGOLDREWARDS = "골드 보상을\n두 배로하십시오! {0}";
  POPUP_DOUBLEREWARDSCONFIRMATION = "비디오를 보고 보상을 두 배로 받으시겠습니까?";
  POPUP_EXTRAREWARDCONFIRMATION = "짧은 비디오를 보고 추가 보상을 받으시겠습니까?";
  // Korean marks the object with 을 after a consonant and 를 after a vowel. The item name in {0}
  // isn't known here, so the text spells out both.
  POPUP_FREECHESTVIDEOCONFIRMATION = "{0}을 (를) 얻기 위해 비디오를보고 싶습니까?";
  POPUP_RECEIVED = "{0} 을 받았습니다!";
  POPUP_MAPS_AMOUNT = "지도 플레이 {0}회";
  POPUP_CRYSTALS_AMOUNT = "영웅 구매용 크리스탈 {0}개";
  POPUP_CHEST_SLOTS_FULL_TITLE = "상자 슬롯이 가득 찼습니다!";
  POPUP_CHEST_SLOTS_FULL_TEXT = "새 상자를 받을 수 없습니다.\n그래도 매치를 시작하시겠습니까?";
  POPUP_CHEST_SLOTS = "상자 슬롯";
  POPUP_CHEST_NEWCHEST = "새 상자";
  POPUP_FREEITEMRECEIVED = "무료 아이템을 받았습니다!";
  POPUP_LEVELUPFASTER = "더 빠른 레벨업";
  POPUP_ADSFORCARDS = "짧은 비디오를 보고 추가 카드를 받으시겠습니까?";
  POPUP_ADSFORCARDSDESC = "짧은 비디오를 보고 영웅 카드를 더 받아 영웅을 더 빨리 레벨업하세요!";
  POPUP_BOOSTHERO = "영웅을 강화하세요!";
  POPUP_ADSFORITEMS = "짧은 비디오를 보고 무료 파워업을 받으시겠습니까?";
  POPUP_ADSFORITEMSDESC = "짧은 비디오를 보고 다음 매치에 쓸 무료 파워업을 받으세요!";
  POPUP_DAILYREWARDS = "일일 보상";
  POPUP_DAILYREWARDSDESC = "매일 돌아와 새 보상을 받으세요!";
  POPUP_CLAIM = "받기";
  POPUP_HELPINDONESIA_TITLE = "인도네시아를 도웁시다!";
  // Adjacent literals merge, so Join receives four pieces: opening text, charity name, middle text
  // and website. The colour opened at the end of the first piece closes at the start of the third,
  // which highlights the name, so edit both ends together. 40만 is 40 times 10,000, so the text
  // speaks of over 400,000 people. The 60% share is typed in as well.
  POPUP_HELPINDONESIA_DESC = Join(
      {"지난달 인도네시아 [F07800]롬복[-] 섬을 덮친 지진으로 [F07800]40만 명 이상[-]이 집을 잃었습니다.\n\n"
       "[F07800]함께 도웁시다![-] {0}까지 Brightmarch 순수익의 60%를 기부합니다.\n\n"
       "기부금은 [F07800]",
       ContactInfo::values().charityName, "[-]에 전달됩니다: [CCFFFF][u]", ContactInfo::values().charityWebsite});
  POPUP_HELPINDONESIA_SUB = "기부금 영수증은 Brightmarch 사이트 {0}에 게시됩니다.";

  // In-match store.
  INGAME_STORE = "상점";

  // Networked-play texts.
  MULTIPLAYER_INVITE = "초대";
  MULTIPLAYER_BLUE_TEAM = "파란 팀";
  MULTIPLAYER_RED_TEAM = "빨간 팀";
  MULTIPLAYER_PLAYER_LIST = "플레이어";
  MULTIPLAYER_HEROES_LIST = "영웅";
  MULTIPLAYER_SKIN_LIST = "스킨";
  MULTIPLAYER_READY = "준비";
  MULTIPLAYER_SELECT_SKIN = "스킨 선택";
  MULTIPLAYER_HOLD_FOR_INFO = "아이콘을 길게 누르면 정보를 볼 수 있습니다.";
  MULTIPLAYER_NEXT_LEVEL = "다음 레벨";
  MULTIPLAYER_WATCH_VIDEO = "스킬 비디오";
  MULTIPLAYER_SEARCH_MATCH = "매치 검색중.\n시간 경과: ";
  MULTIPLAYER_TAP_CHOOSE = "여기를 누르세요\nTHE ";
  MULTIPLAYER_PLAYERNAME_WAITING = "Waiting...";
  MULTIPLAYER_MSG_CONNECTING = "Connecting...";
  MULTIPLAYER_MSG_CANT_CONNECT = "서버에 연결할 수 없습니다.\n인터넷 연결을 확인하세요.";
  MULTIPLAYER_POST_MATCH_NEXT = "다음";
  MULTIPLAYER_TIME_REMAINING = "남은 시간";
  MULTIPLAYER_TIME_BUFF = "마지막 1분!\n이제 모든 유닛의 피해가 두 배입니다!";
  MULTIPLAYER_EXTRA_TIME = "추가 시간!";
  MULTIPLAYER_GAME_STARTING = "게임 시작";
  MULTIPLAYER_FREE_MATCHES_AVAILABLE = "유효한 자동 매치: ";
  MULTIPLAYER_HERO_NOT_AVAILABLE = "영웅을 쓸 수 없습니다.\n아이콘을 길게 누르면 정보를 볼 수 있습니다.";
  MULTIPLAYER_PAUSED = "다른 플레이어를\n기다리는 중";
  MULTIPLAYER_ASK_FOR_UNIQUE_LOGIN = "게임 센터 앱에 로그인되어 있지 않습니다.\n대신 일반 이름을 사용하시겠습니까?";
  MULTIPLAYER_MAX = "최대";
  MULTIPLAYER_WAITING_FOR_OTHER_PLAYERS = "다른 플레이어를 기다리는 중...";
  MULTIPLAYER_SKIN_HERO_NOT_AVAIBLE = "이 스킨의 영웅을 가지고 있지 않습니다.\n영웅을 구매하시겠습니까?";
  MULTIPLAYER_ALTAR_TIP = "아이템을 사려면 제단으로 돌아가세요";
  MULTIPLAYER_NICKNAME = "표시 이름";
  MULTIPLAYER_NICKNAME_INFO = "최대 10자.";
  // The limit of 10 appears here and in the hint above, so both must follow the length at which
  // names are really cut.
  MULTIPLAYER_NICKNAME_INVALID = "닉네임이 10자 제한에 맞게 줄었습니다. 눌러서 수정하세요.";
  MULTIPLAYER_CONNECT = "연결";
  MULTIPLAYER_BETA_MESSAGE = ContactInfo::WithForum("Multiplayer is in beta! Tell us what you think on our feedback forum");

  // Device-clock warning.
  ANDROID_DATE_TIME_WARN_TITLE = "경고";
  ANDROID_DATE_TIME_WARN_MESSAGE = "'날짜 및 시간 자동 설정'과 '시간대 자동 설정' 옵션을 켜면 성능이 떨어지고 일부 앱이 멈출 수 있습니다.\n\n지금 이 설정을 바꾸시겠습니까?";
  ANDROID_DATE_TIME_WARN_YES = "예";
  ANDROID_DATE_TIME_WARN_NO = "아니요";

  // New heroes, chest store and events.
  HERO_NEW = "새로운!";
  MENU_MORE_INFO = "자세히";
  MENU_EVOLVE_YOUR_TEAM = "[F5AF00]팀을 발전시키세요![-]";
  MENU_DISCOUNT = "할인";
  // Slots are numbered because Korean puts the hero first: with 5, 10 and Ravager as arguments,
  // the text begins with Ravager and then gives 5-10.
  MENU_GOLDEN_CHEST_CONTENT = "{2} 영웅에 대한 {0}-{1} 개 카드를 받기:";
  MENU_DROP_RATE_INFO = "드롭 확률 정보";
  MENU_UPGRADE_HEROES = "영웅을 업그레이드하세요!";
  MENU_GO = "가자!";
  MENU_EVENT = "이벤트!";
  MENU_EVENT_MAIN = "이벤트";
  MENU_EVENT_BATTLE = "전투!";

  // Arena ladder.
  MENU_ARENA = "투기장";
  MENU_ARENA_PVP = "투기장 PvP";
  MENU_ATTACK = "공격";
  MENU_RANK_UPDATE = "순위 갱신";
  MENU_RANKING = "순위";
  MENU_MYRANKING = "내 순위";
  MENU_ARENAPVP_BATTLESAVAILABLE = "가능한 전투";
  MENU_RECHARGE_ARENA_BATTLES = "투기장 전투를 충전하시겠습니까?";
  MENU_RECHARGE_AMOUNT = "오늘 구매 가능:";
  MENU_CHANGE_TEAM = "팀 변경";
  MENU_RULES = "규칙";
  MENU_TEAM = "팀";
  // {0} is the payout time. The minimum of one battle that day is typed into rule 2, so it must
  // match the ladder's real condition.
  PVP_RULES = "1. 상대를 물리치면 순위에서 그 자리를 차지합니다.\n\n2. {0}에 매일 현재 순위에 맞는 보상을 받습니다. 보상을 받으려면 그날 투기장에서 적어도 1번 전투해야 합니다.";
  PVP_RULES_REWARDS_DESCRITPION = "높은 순위를 유지하면 더 많은 보상을 받습니다:";
  PVP_REDRAW = "상대\n다시 뽑기";

  // Synergies.
  SYNERGY_EFFECTIVE = "효과적";
  SYNERGY_NEUTRAL = "중립";
  SYNERGY_INEFFECTIVE = "비효과적";
  SYNERGIES = "시너지";

  // Store tab and rewarded buffs.
  OFFER_DAILY_HEROES = "일일 영웅 특가";
  ADS_TO_BUFF_TUTORIAL = "보상형 비디오로 매치 중에 영웅을 더 강하게 만드세요. 첫 강화는 무료입니다!";
}
