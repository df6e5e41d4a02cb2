/*
 * Fills the static text fields for currencies, store requests, feedback, rewarded videos, the
 * tutorial and unlock conditions, mostly in Korean with the feedback block in English.
 * LoadLanguage hands the method to LoadInOrder right after LoadIdentity. It takes no input and
 * reads no other field, so a second run writes the same texts again. The rules a translator must
 * keep sit inside the strings: numbered slots, colour tags, and spaces at an end where a value or
 * another sentence is joined on.
 */
#include "localization/tables/StringsKR.h"

// The order of the assignments is free, since none uses another's result. The fields are static,
// so a line removed here leaves its field with whatever it held before the call.
void StringsKR::LoadGeneralTexts() {
  // General, currencies and store requests.
  BACK_TO_MENU = "메뉴로 돌아가시겠습니까?";
  GOLD = "골드";
  CRYSTALS = "크리스탈";
  FREE_HERO = "오늘의 무료 영웅";
  FREE_NEXT_HERO = "내일 무료";
  FREE_HERO_WARN = "*무료 영웅은 매치 사이에 진행 상황을 저장하지 않습니다.";
  TRIAL_TRY = "체험 ";
  FREE_HERO_UNLOCKWARN = "*진행 상황을 유지하려면 이 영웅을 잠금 해제하세요.";
  IAP_WAITING = "잠시 기다려 주세요...\n 요청을 처리하고 있습니다.";
  IAP_FAIL = "상점 요청을 완료할 수 없습니다.\n 인터넷 연결을 확인하고 나중에 다시 시도해 주세요.";
  IAP_SUCCESS = "상품을 구매했습니다";
  IAP_PURCHASED = "구매 완료";
  IAP_CONVERSIONERROR = "골드로 바꿀 크리스탈이 부족합니다.";
  // Starts at the percent sign and has no slot, so the number has to be put in front: 20 gives
  // "20% 할인". MENU_OFF is the discount text that carries its own {0}.
  IAP_DISCOUNT = "% 할인";
  IAP_FREE = "무료";

  // Feedback: kept in English.
  FEEDBACK_TITLE = "Feedback";
  FEEDBACK_DESC = "We want to hear from you!\nWhat would make [F3BF19FF]{0}[-] a [F3BF19FF]5-Star[-] game? ";
  FEEDBACK_SUCCESS = "We will keep working hard to improve the game.";
  // Two slots: {0} follows "rate" and {1} follows "at". The numbers tell them apart, so a reworded
  // sentence must keep each number with its own word.
  FEEDBACK_SUCCESS_REVIEW = "[b]Please help us to keep updating the game, [F3BF19FF]rate {0}[-] at [F3BF19FF]{1}![-]";
  FEEDBACK_CONNECTION_FAIL = "We were unable to send your feedback.\n Please make sure you have Internet connectivity and try again later.";
  FEEDBACK_SUGESTION = "Insert your suggestions…";
  FEEDBACK_RATE = "Rate the game:";

  // Rewarded videos and offer wall.
  ADCOLONY_CONFIRMATION = "비디오를 보고 무료 크리스탈을 받으시겠습니까?";
  ADCOLONY_NOTREADY = "죄송합니다. 지금은 이 기능을 사용할 수 없습니다. 나중에 다시 시도해 주세요.";
  ADCOLONY_NOTAVAILABLE = "죄송합니다. 지금은 이 기능을 사용할 수 없습니다. 나중에 다시 시도해 주세요.";
  ADCOLONY_RECEIVED = " 비디오를 시청해서 크리스탈을 얻었습니다.";
  ADCOLONY_PLAYVIDEO = "play video";
  TAPJOY_SHOWOFFERWALL = "액션 보기";
  // Opens with a space and the Korean counter for things, so it reads as the tail of a number: 5
  // gives "5 개의 크리스탈을...". Without the space the number and the counter would run together.
  TAPJOY_RECEIVEDPOINTS = " 개의 크리스탈을 이전 액션으로 받았습니다.";
  TAPJOY_NOTRECEIVED = "다음에 게임을 시작할 때 크리스탈을 받을 수 있습니다.";

  // Tutorial lessons.
  TUTO_WELCOME = "[#00FF00]Brightmarch[#FFFFFF]에 오신 것을 환영합니다!";
  // Green marks what the player controls or must attack, blue the player's own source. Lesson
  // texts go back to white with [#FFFFFF], while the interface texts further down write tags
  // without the # and close a run with [-]; keep the form a string already uses.
  TUTO_LESSON_SOURCE = "[#00FF00]Brightmarch[#FFFFFF]에서 당신은 팀을 이끄는 [#00FF00]영웅을 조종[#FFFFFF]합니다. [#1e90FF]이 큰 건물, 당신의 소스를[#FFFFFF] 지키면서 [#00FF00]적의 소스를 파괴해야 합니다.";
  TUTO_LESSON_OBJECTIVE = "타워를 지키고 적의 타워를 공격하여 마침내 [#00FF00]적의 소스까지 나아가면[#FFFFFF] [#00FF00]승리[#FFFFFF]합니다.";
  TUTO_LESSON_WALK = "[#00FF00]클릭/탭하고 드래그[#FFFFFF]하여 영웅을 움직이세요.";
  TUTO_LESSON_WALK_JOYSTICK = "[#00FF00]조이스틱[#FFFFFF]으로 영웅을 움직이세요.";
  TUTO_LESSON_WALK_COMPLETED = "잘했어요!";
  TUTO_LESSON_ATTACK = "아무 적이나 [#00FF00]탭[#FFFFFF]하면 [#00FF00]공격[#FFFFFF]합니다. 이 두 적에게 해 보세요.";
  // The joystick lesson is more than a reworded tap lesson: tapping picks the enemy directly,
  // while the attack button picks the target itself, so this text has to explain how that choice
  // falls.
  TUTO_LESSON_ATTACK_JOYSTICK = "[#00FF00]공격 버튼[#FFFFFF]을 탭하면 HP가 가장 낮은 [#00FF00]가장 가까운 적이나 타워[#FFFFFF]를 공격합니다.";
  TUTO_LESSON_ATTACK_COMPLETED = "캐릭터가 [#00FF00]레벨업[#FFFFFF]했습니다.";
  // Opens with the whole sentence of TUTO_LESSON_ATTACK_COMPLETED and adds the request to improve
  // a skill, so a change of wording belongs in both.
  TUTO_LESSON_SELECTSKILL = "캐릭터가 [#00FF00]레벨업[#FFFFFF]했습니다. 이제 스킬을 강화하세요.";
  TUTO_LESSON_CASTSKILL = "[#00FF00]스킬을 클릭/탭한 다음 땅을 따라 드래그[#FFFFFF]하여 대상을 고르세요. 둘 다 맞혀 보세요.";
  TUTO_LESSON_CASTSKILL_COMPLETED = "잘했어요! 대부분의 스킬은 클릭/탭 대신 [#00FF00]드래그[#FFFFFF]해서 [#00FF00]대상을 정확히 고를[#FFFFFF] 수 있습니다. [#00FF00]일부 스킬[#FFFFFF]은 대상이 필요 없고 [#00FF00]즉시 발동[#FFFFFF]됩니다.";
  // Asks for one enemy to be hit, where TUTO_LESSON_CASTSKILL asks for both of two. The wording
  // depends on how many enemies the lesson puts up.
  TUTO_LESSON_CASTSKILL_AUX = "새 스킬을 써 봅시다! [#00FF00]스킬을 클릭/탭한 다음 땅을 따라 드래그[#FFFFFF]하여 대상을 고르세요. 적을 맞혀 보세요.";
  TUTO_LESSON_COOLDOWN = "[#00FF00]스킬을 사용한[#FFFFFF] 뒤에는 다시 쓰기 전에 [#00FF00]재사용 대기시간[#FFFFFF]을 기다려야 합니다. 한 스킬이 대기 중일 때도 [#00FF00]다른 스킬[#FFFFFF]은 [#00FF00]평소처럼 사용[#FFFFFF]할 수 있습니다.";
  // Each skill kind is printed in the colour it names: red for attack, blue for defence, green for
  // support or utility. The tag and the colour word in the sentence must change together.
  TUTO_LESSON_SKILL_COLOR = "[#00FF00]스킬 아이콘은 색으로 구분됩니다[#FFFFFF]. [#FF0000]공격[#FFFFFF] 스킬은 빨간색, [#1e90FF]방어[#FFFFFF] 스킬은 파란색, [#00FF00]보조 또는 다용도[#FFFFFF] 스킬은 초록색입니다.";
  TUTO_LESSON_CASTSKILL_FAILED = "[#00FF00]도약[#FFFFFF]을 사용해 적을 처치하세요.";
  TUTO_LESSON_ALTAR = "영웅이 [#00FF00]부상[#FFFFFF]을 입었습니다. 출발했던 [#00FF00]제단으로 돌아가[#FFFFFF] 회복할 수 있습니다. [#00FF00]캐릭터 아이콘[#FFFFFF]을 [#00FF00]길게 누르면[#FFFFFF] [#00FF00]제단으로 돌아갑니다[#FFFFFF].";
  TUTO_LESSON_BASE = "지금 있는 곳은 [#00FF00]당신의 기지[#FFFFFF]입니다. 이제 떠날 준비가 되었습니다. 이 방향으로 [#00FF00]이동[#FFFFFF]하세요";
  TUTO_LESSON_BASE_COMPLETED = "소스 전쟁에서는 [#00FF00]부하들의 물결을 따라가 적의 건물을 파괴[#FFFFFF]하면 이깁니다. 먼저 [#00FF00]타워[#FFFFFF], 마지막으로 적의 [#00FF00]소스[#FFFFFF]입니다. [#00FF00]부하는 조종할 수 없습니다[#FFFFFF].";
  // The 40 seconds are typed into the text, so a different spawn delay needs an edit here.
  TUTO_LESSON_TOWER = "[#00FF00]파란 부하[#FFFFFF]가 당신의 팀입니다. 적의 타워까지 [#00FF00]따라가세요[#FFFFFF]. 새 부하는 40초 후에 나타납니다.";
  TUTO_LESSON_TOWER_WARN = "[#00FF00]타워[#FFFFFF]는 영웅을 [#00FF00]빨리[#FFFFFF] [#00FF00]쓰러뜨릴[#FFFFFF] 수 있습니다. [#00FF00]부하들이 당신보다 먼저 타워로 나아가게[#FFFFFF] 하세요.";
  TUTO_LESSON_ALONE = "혼자서 적과 싸우지 마세요!\n타워로 물러나 부하 무리를 기다리세요.";
  TUTO_LESSON_ITEM = "파워업을 받았습니다. 화면 아래쪽 슬롯에서 [#00FF00]아이콘을 클릭/탭[#FFFFFF]하여 [#00FF00]파워업을 발동[#FFFFFF]하세요. 발동한 파워업은 소모됩니다.";
  TUTO_LESSON_ITEM_WARN = "[#00FF00]파워업[#FFFFFF]은 보통 [#00FF00]매치 사이에 얻으며[#FFFFFF] 언제든 발동할 수 있습니다. [#00FF00]모든 캐릭터가 쓸 수 있는 힘입니다.[#FFFFFF]";
  TUTO_LESSON_CHANGEHERO = "[#00FF00]아이콘을 탭[#FFFFFF]하면 조종하는 [#00FF00]영웅[#FFFFFF]을 [#00FF00]바꿀[#FFFFFF] 수 있습니다.";
  TUTO_LESSON_CHANGEHERO_COMPLETED = "이제 플레이할 준비가 되었습니다!\n[#00FF00]적의 소스를 파괴[#FFFFFF]하고 매치에서 승리하세요.";
  TUTO_LESSON_HERO_RANGED = "이 영웅은 원거리 영웅입니다. 근접 전투는 피하세요!";
  TUTO_COMPLETED = "[#00FF00]축하합니다, 튜토리얼을 마쳤습니다![#FFFFFF]";

  // Interface tutorial and synergy rules.
  TUTO_INTERFACE_MAP1 = "여기서 [00FF00]플레이할 매치[-]를 고릅니다. 모든 매치에는 이기기 위한 [00FF00]주 목표[-]가 있습니다.";
  TUTO_INTERFACE_MAP2 = "그리고 [00FF00]배지와 보상[-]을 주는 [00FF00]보조 목표[-]도 있습니다.";
  TUTO_INTERFACE_HEROES1 = "[#00FF00]매치마다 캐릭터 세 명을 골라야 합니다[#FFFFFF]. 선택을 바꾸려면 왼쪽 아래의 캐릭터 아이콘을 클릭/탭하세요";
  TUTO_INTERFACE_HEROES2 = "[00FF00]스킬 아이콘[-]을 클릭/탭하면 효과를 볼 수 있습니다.";
  TUTO_INTERFACE_HERO_RANGED = "원거리 영웅을 써 봅시다.";
  TUTO_INTERFACE_ITEM1 = "[#00FF00]파워업을 사서[#FFFFFF] 다섯 가지까지 매치에 가져갈 수 있습니다. 파워업은 캐릭터를 [#00FF00]잠시[#FFFFFF] [#00FF00]더 강하게[#FFFFFF] 만듭니다. [#00FF00]장비[#FFFFFF] 파워업은 여러 레벨이 있으며 [#00FF00]영구적[#FFFFFF]입니다.";
  TUTO_INTERFACE_ITEMNEW1 = "아이템은 캐릭터를 [00FF00]잠시[-] [00FF00]더 강하게[-] 만듭니다.";
  TUTO_INTERFACE_SKIN1 = "[00FF00]스킨[-]으로 영웅의 모습을 바꿔 보세요. 능력치나 능력은 [FF0000]바뀌지 않습니다[-].";
  TUTO_INTERFACE_SKIN2 = "첫 스킨을 [00FF00]무료로[-] 잠금 해제하세요!";
  TUTO_REFUND_POWERUPS = "[00FF00]파워업[-]은 이번 버전에서 제거되었습니다. 곧 돌아옵니다.\n파워업에 쓴 돈을 돌려 드립니다:";
  TUTO_LESSON_FIRSTLEVELUP = "[#00FF00]레벨업[#FFFFFF]해서 새 스킬을 잠금 해제할 수 있습니다! [#00FF00]스킬 정보[#FFFFFF]는 일시정지 메뉴에서 확인하세요.";
  TUTO_INTERFACE_SYNERGY = "여기서 팀을 고릅니다.\n영웅마다 고유한 스킬과, 다른 시너지에 약하거나 강하게 만드는 시너지가 있습니다.";
  // The four synergies form a ring: strength beats nature, nature beats magic, magic beats holy,
  // and holy beats strength. Each therefore wins against one and loses to one, and keeps the same
  // colour in both places where it appears.
  TUTO_INTERFACE_SYNERGY_RULES = "[FF2600]힘[-]이 [00F900]자연[-]을 이긴다, [00F900]자연[-]이 [864EFF]마법[-]을 이긴다, [864EFF]마법[-]이 [00FDFF]신성한[-]을 이긴다, [00FDFF]신성한[-]이 [FF2600]힘[-]을 이긴다.";
  TUTO_LESSON_SYNERGY = "적의 체력 바에 있는 색깔 원은 당신 영웅의 시너지가 상대와 비교해 어떤지 보여 줍니다. 초록색은 유리, 노란색은 중립, 빨간색은 불리를 뜻합니다.";

  // Not-enough messages and item switching.
  GOLD_NOTENOUGH = "골드가 부족합니다.";
  CRYSTALS_NOTENOUGH = "크리스탈이 부족합니다.";
  ORBS_NOTENOUGH = "오브가 부족합니다.";
  // The leading space lets this question follow a finished sentence, as in "골드가 부족합니다. 지금 구매
  // 하시겠습니까?".
  BUY_MORE = " 지금 구매 하시겠습니까?";
  CANT_SWITCH_ITEM = "사용 중인 아이템은 바꿀 수 없습니다. 다른 슬롯을 고르거나 재사용 대기시간이 끝날 때까지 기다리세요.";

  // Removed items and unlock conditions.
  DEPRECIATE_WARNING = "몇몇 아이템이 게임에서 제거되었습니다. 가지고 있었다면 그 가치만큼 돌려받습니다.\n받은 크리스탈: ";
  // The trailing space leaves room for a map after the words; COMPLETE_STAGE has it too, while
  // COMPLETE_TUTORIAL is complete in itself and has none.
  COMPLETE_LEVEL = "지도 완료 ";
  COMPLETE_STAGE = "단계 완료 ";
  COMPLETE_TUTORIAL = "튜토리얼 완료";
}
