/*
 * Writes the names and descriptions of the items, from the pieces with five levels to armors,
 * potions, weapons, team-wide symbols and thrown or cast effects. LoadLanguage lists this method
 * before LoadEquipmentTexts, which takes the equipment texts from the items and so needs these
 * fields filled first. Most of the bonuses are typed into the sentences as plain numbers, and a
 * change of an item's strength has to be repeated here by hand.
 */
#include "localization/tables/StringsKR.h"

// The ten five-level pieces at the top give no figures, since one description has to fit each
// level. The simple items below come in tiers and do name their bonus.
void StringsKR::LoadItemTexts() {
  // Equipment-like items with five levels
  ITEM_SHADOW_DAGGER_NAME = "그림자 단검";
  ITEM_SHADOW_DAGGER_DESCRIPTION = "이 음흉한 무기는 영웅이 사냥감에 다가가 처치하도록 돕습니다";
  ITEM_LIFE_PENDANT_NAME = "생명의 펜던트";
  ITEM_LIFE_PENDANT_DESCRIPTION = "이 펜던트는 영웅이 전장에서 끊임없이 회복하게 해 줍니다";
  ITEM_FIRE_STAFF_NAME = "화염 지팡이";
  ITEM_FIRE_STAFF_DESCRIPTION = "이 지팡이로 영웅은 스킬을 더 자주 쓰고 강력한 화염구도 던질 수 있습니다";
  ITEM_SCROLL_OF_GEOMANCY_NAME = "풍수의 두루마리";
  ITEM_SCROLL_OF_GEOMANCY_DESCRIPTION = "이 신비한 두루마리는 영웅의 이동과 시전을 빠르게 하고 소스로 순간이동하게 해 줍니다";
  ITEM_NEXUS_SWORD_NAME = "넥서스 검";
  ITEM_NEXUS_SWORD_DESCRIPTION = "다중 우주에서 가장 날카로운 칼날이 영웅에게 전투의 우위를 줍니다";
  ITEM_BOOTS_OF_SPEED_NAME = "신속의 장화";
  ITEM_BOOTS_OF_SPEED_DESCRIPTION = "모험가의 필수품인 이 장화는 영웅을 더 빨리 움직이게 합니다";
  ITEM_BLOOD_AMULET_NAME = "피의 부적";
  ITEM_BLOOD_AMULET_DESCRIPTION = "이 부적을 차면 영웅의 회복력이 크게 오릅니다";
  ITEM_MANY_POINTED_CHARM_NAME = "여러 갈래 장신구";
  ITEM_MANY_POINTED_CHARM_DESCRIPTION = "처음에는 스킬에 도움이 되고, 강화할 때마다 영웅에게 추가 보너스를 주는 장신구";
  ITEM_SILVER_MAIL_NAME = "은 갑옷";
  ITEM_SILVER_MAIL_DESCRIPTION = "입으면 오히려 더 빨리 움직이게 되는 아주 가벼운 사슬 갑옷";
  ITEM_PLATE_MAIL_NAME = "판금 갑옷";
  ITEM_PLATE_MAIL_DESCRIPTION = "돈으로는 살 수 없는 가장 두껍고 단단한 갑옷";

  // Armors, potions, weapons and boots
  ITEM_FINE_ARMOR_NAME = "좋은 갑옷";
  ITEM_FINE_ARMOR_DESCRIPTION = "두꺼운 갑옷으로 캐릭터를 더 튼튼하게! armor +2를 줍니다";
  ITEM_SUPERIOR_ARMOR_NAME = "고급 갑옷";
  // The particle after a number follows its Korean reading: 4 ends in a vowel and takes 를, 7 in
  // the next tier ends in a consonant and takes 을. Changing a bonus can therefore mean changing
  // the syllable behind it.
  ITEM_SUPERIOR_ARMOR_DESCRIPTION = "두꺼운 갑옷으로 캐릭터를 더 튼튼하게! 방어력 +4를 줍니다";
  ITEM_PERFECT_ARMOR_NAME = "완벽한 갑옷";
  ITEM_PERFECT_ARMOR_DESCRIPTION = "두꺼운 갑옷으로 캐릭터를 더 튼튼하게! 방어력 +7을 줍니다";
  ITEM_MINOR_HEALING_NAME = "힐링";
  // The three healing potions restore 50, 100 and 200 HP, doubling at each step, and share the
  // rest of the sentence.
  ITEM_MINOR_HEALING_DESCRIPTION = "물약 한 병으로 HP 50을 회복할 수 있는데 제단에 갈 필요가 있을까요!";
  ITEM_HEALING_NAME = "힐링";
  ITEM_HEALING_DESCRIPTION = "물약 한 병으로 HP 100을 회복할 수 있는데 제단에 갈 필요가 있을까요!";
  ITEM_MAJOR_HEALING_NAME = "대형 힐링";
  ITEM_MAJOR_HEALING_DESCRIPTION = "물약 한 병으로 HP 200을 회복할 수 있는데 제단에 갈 필요가 있을까요!";
  ITEM_FINE_WEAPON_NAME = "그레이트 힐링";
  ITEM_FINE_WEAPON_DESCRIPTION = "더 좋은 무기로 더 세게 치세요. Attack +3을 줍니다";
  ITEM_SUPERIOR_WEAPON_NAME = "고급 무기";
  ITEM_SUPERIOR_WEAPON_DESCRIPTION = "더 좋은 무기로 더 세게 치세요. 공격 +6을 줍니다";
  ITEM_PERFECT_WEAPON_NAME = "완벽한 무기";
  ITEM_PERFECT_WEAPON_DESCRIPTION = "더 좋은 무기로 더 세게 치세요. 공격 +12를 줍니다";
  ITEM_FINE_BOOTS_NAME = "좋은 장화";
  ITEM_FINE_BOOTS_DESCRIPTION = "더 좋은 신발이면 더 빨리 도착합니다! 이동속도 +20";
  ITEM_SUPERIOR_BOOTS_NAME = "고급 장화";
  ITEM_SUPERIOR_BOOTS_DESCRIPTION = "더 좋은 신발이면 더 빨리 도착합니다! 이동속도 +35";
  ITEM_PERFECT_BOOTS_NAME = "완벽한 장화";
  ITEM_PERFECT_BOOTS_DESCRIPTION = "더 좋은 신발이면 더 빨리 도착합니다! 이동속도 +50";
  ITEM_MINOR_FOCUS_POTION_NAME = "소형 집중 물약";
  // The same particle rule in another form: 30 and 80 take 으로, while 55 ends in a vowel when read
  // aloud and takes 로.
  ITEM_MINOR_FOCUS_POTION_DESCRIPTION = "스킬 재사용 대기시간 +30으로 모든 스킬을 훨씬 자주 쓰세요";
  ITEM_FOCUS_POTION_NAME = "집중 물약";
  ITEM_FOCUS_POTION_DESCRIPTION = "스킬 재사용 대기시간 +55로 모든 스킬을 훨씬 자주 쓰세요";
  ITEM_MAJOR_FOCUS_POTION_NAME = "대형 집중 물약";
  ITEM_MAJOR_FOCUS_POTION_DESCRIPTION = "스킬 재사용 대기시간 +80으로 모든 스킬을 훨씬 자주 쓰세요";

  // Teleports
  ITEM_TOWNGATE_NAME = "마을 관문";
  // Leads back to the base only; the teleport engine below reaches any place on the battlefield.
  // The two descriptions share their ending, so the destination is what sets them apart.
  ITEM_TOWNGATE_DESCRIPTION = "기지로 돌아가느라 시간을 낭비하지 마세요. 마을 관문이면 한 걸음입니다";
  ITEM_TELEPORT_ENGINE_NAME = "순간이동 장치";
  ITEM_TELEPORT_ENGINE_DESCRIPTION = "순간이동 장치가 있으면 전장의 모든 곳이 한 걸음입니다";

  // Symbols, marks and emblems
  ITEM_SYMBOL_OF_CAUTION_NAME = "경계의 상징";
  ITEM_SYMBOL_OF_CAUTION_DESCRIPTION = "더 튼튼하게 팀을 앞으로! 근처 모두에게 방어력 +2";
  // Symbol, mark and emblem are the small, middle and large tier of one effect for the whole
  // group. Their figures equal those of the single-hero items: armor 2, 4, 7; HP 50, 100, 200;
  // attack 3, 6, 12; speed 20, 35, 50; skill cooldown 30, 55, 80. A change to one ladder raises
  // the question of the other.
  ITEM_MARK_OF_CAUTION_NAME = "경계의 표식";
  ITEM_MARK_OF_CAUTION_DESCRIPTION = "더 튼튼하게 팀을 앞으로! 근처 모두에게 방어력 +4";
  ITEM_EMBLEM_OF_CAUTION_NAME = "경계의 문장";
  ITEM_EMBLEM_OF_CAUTION_DESCRIPTION = "더 튼튼하게 팀을 앞으로! 근처 모두에게 방어력 +7";
  ITEM_SYMBOL_OF_LIFE_NAME = "생명의 상징";
  ITEM_SYMBOL_OF_LIFE_DESCRIPTION = "빠른 HP 50으로 팀을 싸움에 붙잡아 두세요!";
  ITEM_MARK_OF_LIFE_NAME = "생명의 표식";
  ITEM_MARK_OF_LIFE_DESCRIPTION = "빠른 HP 100으로 팀을 싸움에 붙잡아 두세요!";
  ITEM_EMBLEM_OF_LIFE_NAME = "생명의 문장";
  ITEM_EMBLEM_OF_LIFE_DESCRIPTION = "빠른 HP 200으로 팀을 싸움에 붙잡아 두세요!";
  ITEM_SYMBOL_OF_WRATH_NAME = "분노의 상징";
  ITEM_SYMBOL_OF_WRATH_DESCRIPTION = "근처의 모든 동맹에게 공격 +3으로 적의 하루를 망치세요";
  ITEM_MARK_OF_WRATH_NAME = "분노의 표식";
  ITEM_MARK_OF_WRATH_DESCRIPTION = "근처의 모든 동맹에게 공격 +6으로 적의 하루를 망치세요";
  ITEM_EMBLEM_OF_WRATH_NAME = "분노의 문장";
  ITEM_EMBLEM_OF_WRATH_DESCRIPTION = "근처의 모든 동맹에게 공격 +12로 적의 하루를 망치세요";
  ITEM_SYMBOL_OF_SPEED_NAME = "신속의 상징";
  ITEM_SYMBOL_OF_SPEED_DESCRIPTION = "근처의 모든 동맹에게 이동속도 +20을 주어 팀 전체를 데려가세요";
  ITEM_MARK_OF_SPEED_NAME = "신속의 표식";
  ITEM_MARK_OF_SPEED_DESCRIPTION = "근처의 모든 동맹에게 이동속도 +35를 주어 팀 전체를 데려가세요";
  ITEM_EMBLEM_OF_SPEED_NAME = "신속의 문장";
  ITEM_EMBLEM_OF_SPEED_DESCRIPTION = "근처의 모든 동맹에게 이동속도 +50을 주어 팀 전체를 데려가세요";
  ITEM_SYMBOL_OF_FOCUS_NAME = "집중의 상징";
  ITEM_SYMBOL_OF_FOCUS_DESCRIPTION = "스킬 재사용 대기시간 +30으로 동맹이 싸움에 집중하게 하세요";
  ITEM_MARK_OF_FOCUS_NAME = "집중의 표식";
  ITEM_MARK_OF_FOCUS_DESCRIPTION = "스킬 재사용 대기시간 +55로 동맹이 싸움에 집중하게 하세요";
  ITEM_EMBLEM_OF_FOCUS_NAME = "집중의 문장";
  ITEM_EMBLEM_OF_FOCUS_DESCRIPTION = "스킬 재사용 대기시간 +80으로 동맹이 싸움에 집중하게 하세요";

  // Potions, orbs, bombs, repairs, wands and staves
  ITEM_CORROSIVE_POTION_NAME = "부식 물약";
  // The 64 is the total over the whole effect, not damage per second. The acid potion doubles both
  // figures, to 128 damage and 4 armor.
  ITEM_CORROSIVE_POTION_DESCRIPTION = "산성 물약으로 적을 녹이세요! 총 피해 64, 방어력 -2";
  ITEM_ACID_POTION_NAME = "산성 물약";
  ITEM_ACID_POTION_DESCRIPTION = "산성 물약으로 적을 녹이세요! 총 피해 128, 방어력 -4";
  ITEM_ORB_OF_TREMOR_NAME = "진동의 구슬";
  // Reaches enemy heroes, minions and buildings alike, with no limit of range in the text. The
  // stronger orb differs in its damage only, 60 instead of 30.
  ITEM_ORB_OF_TREMOR_DESCRIPTION = "모든 적 영웅, 부하, 건물에 피해 30을 주어 적을 무너뜨리세요";
  ITEM_ORB_OF_EARTHQUAKE_NAME = "지진의 구슬";
  ITEM_ORB_OF_EARTHQUAKE_DESCRIPTION = "모든 적 영웅, 부하, 건물에 피해 60을 주어 적을 무너뜨리세요";
  ITEM_DWARVEN_BOMB_NAME = "드워프 폭탄";
  ITEM_DWARVEN_BOMB_DESCRIPTION = "피해 50과 넉백으로 상대를 날려 버리세요!";
  ITEM_GIANT_BOMB_NAME = "거대 폭탄";
  ITEM_GIANT_BOMB_DESCRIPTION = "피해 100과 넉백으로 상대를 날려 버리세요!";
  ITEM_REPAIR_SPELL_NAME = "수리 주문";
  ITEM_REPAIR_SPELL_DESCRIPTION = "건물을 HP 60만큼 복구하여 기지를 지키세요!";
  ITEM_GREATER_REPAIR_NAME = "대형 수리";
  ITEM_GREATER_REPAIR_DESCRIPTION = "건물을 HP 120만큼 복구하여 기지를 지키세요!";
  ITEM_EVERFROST_WAND_NAME = "영원한 서리 지팡이";
  // The wands last 3 and 5 seconds, so the larger one is not twice the smaller, unlike the orbs,
  // bombs, repairs and staves around them.
  ITEM_EVERFROST_WAND_DESCRIPTION = "이 지팡이로 적을 3초 동안 그 자리에 멈추게 하세요!";
  ITEM_PERMAFROST_WAND_NAME = "영구 동토 지팡이";
  ITEM_PERMAFROST_WAND_DESCRIPTION = "이 지팡이로 적을 5초 동안 그 자리에 멈추게 하세요!";
  ITEM_VACUUM_STAFF_NAME = "진공 지팡이";
  ITEM_VACUUM_STAFF_DESCRIPTION = "이 지팡이로 적을 가두고 최대 HP 40의 피해를 주세요!";
  ITEM_VOID_STAFF_NAME = "공허의 지팡이";
  ITEM_VOID_STAFF_DESCRIPTION = "이 지팡이로 적을 가두고 최대 HP 80의 피해를 주세요!";

  // Item limit and the header of the level texts
  ITEM_MAX = "매치당 최대 3개의 아이템";
  STATS_PERMANENT_EQUIPMENT = "경기 중 영구";
  MENU_EQUIPMENT = "장비";
}
