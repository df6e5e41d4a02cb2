/*
 * Writes the Korean texts for skill figures, skills and heroes in three methods that LoadLanguage
 * lists one after the other: stat names, skill texts, hero texts. The stat names are short labels
 * for single values, the skill texts are pairs of a name and a description, and the hero texts sum
 * up a hero by quoting those skill names. Nothing links the quotes to the skill fields, so a
 * renamed skill must be changed by hand in both methods. One field is filled from another, which
 * fixes the order of those two assignments.
 */
#include "localization/tables/StringsKR.h"

// These are labels without numbers or slots. Several differ by one word only, such as damage,
// maximum damage, total damage and initial damage, so they must stay distinct in translation.
void StringsKR::LoadStatNames() {
  SKILL_EFFECT_COOLDOWN = "재사용 대기시간";
  SKILL_EFFECT_DAMAGE = "피해";
  SKILL_EFFECT_RANGE = "사거리";
  SKILL_EFFECT_STUN = "기절";
  SKILL_EFFECT_DURATION = "지속시간";
  SKILL_EFFECT_MOVEMENT = "이동속도";
  SKILL_EFFECT_ATTACK = "공격";
  SKILL_EFFECT_ARMOR = "방어력";
  // In these texts a higher value of this stat is good for its owner: the focus potions promise
  // more frequent skills for +30. Read it as cooldown speed, not as waiting time.
  SKILL_EFFECT_SKILL_COOLDOWNS = "스킬 재사용 대기시간";
  SKILL_EFFECT_HP = "HP";
  SKILL_EFFECT_HPS = "초당 HP";
  // Despite the plural field name this is damage per second, the counterpart of SKILL_EFFECT_HPS
  // just above; plain damage is SKILL_EFFECT_DAMAGE.
  SKILL_EFFECT_DAMAGES = "초당 피해";
  // The part after the comma says who receives the HP, here the caster and in the next label the
  // allies, so a skill that heals both by different amounts can show two distinct rows.
  SKILL_EFFECT_HPSELF = "HP, 자신";
  SKILL_EFFECT_HPALLIES = "HP, 동맹";
  SKILL_EFFECT_ATTACK_DRAIN = "공격 흡수";
  SKILL_EFFECT_HP_DRAIN = "HP 흡수";
  SKILL_EFFECT_HP_TARGET = "대상당 HP";
  SKILL_EFFECT_MAX_DAMAGE = "최대 피해";
  SKILL_EFFECT_TOTAL_DAMAGE = "총 피해";
  SKILL_EFFECT_REPAIR = "수리";
  SKILL_EFFECT_INITIAL_DAMAGE = "초기 피해";
  SKILL_EFFECT_TELEPORT_COOLDOWN = "순간이동 재사용 대기시간";
  SKILL_EFFECT_MAX_HP = "최대 HP";
  SKILL_EFFECT_FIREBALL_DAMAGE = "화염구 피해";
  SKILL_EFFECT_FIREBALL_COOLDOWN = "화염구 재사용 대기시간";
  // The line break splits a label that is long for its kind: the return to the altar on the first
  // line, the cooldown on the second.
  SKILL_EFFECT_ALTAR_COOLDOWN = "제단으로 귀환\n재사용 대기시간";
  SKILL_EFFECT_PER_SECOND = "초당";
  SKILL_EFFECT_USER = "사용자";
  SKILL_EFFECT_HP_CURRENT = "현재 HP";
  SKILL_EFFECT_CAST_TIME = "시전 시간";
  SKILL_EFFECT_AREA = "범위";
  SKILL_EFFECT_CIRCLE = "원";
  SKILL_EFFECT_ENTIRE_ARENA = "투기장 전체";
  // This and the next text are whole sentences, unlike the noun labels around them, because they
  // describe an effect that has no figure. The first leads to the base only, the second to
  // anywhere within range.
  SKILL_EFFECT_TELEPORT_BASE = "영웅을 기지로 순간이동시킵니다";
  SKILL_EFFECT_TELEPORT_RANGE = "영웅을 사거리 안 어디로든 순간이동시킵니다";
  SKILL_EFFECT_ALL_ALLIES = "모든 동맹";
  SKILL_EFFECT_SPECIAL = "특수";
  SKILL_EFFECT_AFFECTS_STRUCTURES = "건물에도 적용";
  SKILL_EFFECT_PUSH_ENEMY = "적을 밀쳐냄";
  SKILL_EFFECT_DRAW_ENEMY = "적을 끌어당김";
  SKILL_EFFECT_ALLIED_BUILDINGS_REPAIRED = "수리된 동맹 건물";
  SKILL_EFFECT_REDUCED_TO = "감소";
}

// Skills of each hero in field order (the Crusader's Sweep before Blinding Light).
void StringsKR::LoadSkillTexts() {
  // Ravager
  SKILL_RAVAGER_VICIOUS_SWING_NAME = "포악한 휘두르기";
  // The 3x4 area is written into the sentence. Like the other figures in the descriptions it is
  // plain text, so a change to the skill's real reach does not alter it.
  SKILL_RAVAGER_VICIOUS_SWING = "Ravager 앞쪽 3x4 직사각형 안의 모든 적을 공격해 강력한 피해를 줍니다.";
  SKILL_RAVAGER_LEAP_NAME = "도약";
  SKILL_RAVAGER_LEAP = "대상 지역으로 도약하여 착지한 곳의 작은 원 안에 있는 모든 적에게 피해를 주고 기절시킵니다.";
  SKILL_RAVAGER_REGENERATION_NAME = "재생";
  SKILL_RAVAGER_REGENERATION = "Ravager가 몇 초 동안 매초 HP를 회복합니다.";
  SKILL_RAVAGER_POSSESSION_NAME = "빙의";
  SKILL_RAVAGER_POSSESSION = "잠시 동안 공격, 이동속도, 방어력을 크게 높입니다.";

  // Crusader
  SKILL_CRUSADER_SWEEP_NAME = "휩쓸기";
  SKILL_CRUSADER_SWEEP = "Crusader 주위의 작은 원 안에 있는 모든 적에게 피해를 주고 잠시 기절시킵니다.";
  SKILL_CRUSADER_BLINDING_LIGHT_NAME = "눈부신 빛";
  // Two effects run side by side: damage each second, and an attack reduction that deepens the
  // longer an enemy stays inside. The last sentence carries the second rule and should survive any
  // shortening.
  SKILL_CRUSADER_BLINDING_LIGHT = "Crusader 주위의 넓은 범위에 있는 적에게 매초 피해를 주고 공격을 낮춥니다. 오래 머물수록 더 낮아집니다.";
  SKILL_CRUSADER_LAY_ON_HANDS_NAME = "안수";
  SKILL_CRUSADER_LAY_ON_HANDS = "Crusader와 그 주위의 큰 원 안에 있는 모든 동맹을 치유합니다.";
  SKILL_CRUSADER_EAGLE_FLIGHT_NAME = "독수리 비행";
  SKILL_CRUSADER_EAGLE_FLIGHT = "Crusader가 대상에게 날아가 착지한 곳의 적에게 큰 피해를 주고 기절시킵니다.";

  // Soultaker
  SKILL_SOULTAKER_CALLED_SHOT_NAME = "조준 사격";
  SKILL_SOULTAKER_CALLED_SHOT = "대상에게 피해를 주고 한동안 움직이지 못하게 하는 정확한 한 발.";
  SKILL_SOULTAKER_HORNET_NEST_NAME = "말벌집";
  SKILL_SOULTAKER_HORNET_NEST = "말벌집을 던져 작은 원 안의 모든 적에게 피해를 주고 느리게 만듭니다.";
  SKILL_SOULTAKER_RENDING_DASH_NAME = "찢는 돌진";
  SKILL_SOULTAKER_RENDING_DASH = "Soultaker가 대상 지점으로 돌진하며 가는 길의 모든 적에게 피해를 줍니다.";
  SKILL_SOULTAKER_SACRIFICIAL_DAGGER_NAME = "제물의 단검";
  SKILL_SOULTAKER_SACRIFICIAL_DAGGER = "몇 초 동안 대상의 HP와 공격을 빨아들여 Soultaker에게 줍니다.";

  // Sand Queen
  SKILL_SAND_QUEEN_CLAIM_LIFE_NAME = "생명 강탈";
  // The healing depends on the number of enemies hit, so the skill gives more in a crowd than
  // against a single target.
  SKILL_SAND_QUEEN_CLAIM_LIFE = "Sand Queen 주위의 작은 원 안의 모든 적에게 피해를 줍니다. 맞은 적이 많을수록 그녀도 더 많이 회복합니다.";
  SKILL_SAND_QUEEN_CURSE_NAME = "저주";
  SKILL_SAND_QUEEN_CURSE = "적 하나를 저주하여 방어력을 낮추고 매초 피해를 줍니다.";
  SKILL_SAND_QUEEN_SUMMON_NAME = "소환";
  SKILL_SAND_QUEEN_SUMMON = "대상 적을 Sand Queen에게 끌어와 기절시키고 큰 피해를 줍니다.";
  SKILL_SAND_QUEEN_BREATH_OF_THE_SANDS_NAME = "모래의 숨결";
  // Lowering the skill cooldown stat is a penalty here, for the reason given at
  // SKILL_EFFECT_SKILL_COOLDOWNS: the trapped enemies get their skills back more slowly.
  SKILL_SAND_QUEEN_BREATH_OF_THE_SANDS = "모래폭풍이 대상 지역의 적을 붙잡고 공격과 스킬 재사용 대기시간을 낮춥니다.";

  // Sunbird
  SKILL_SUNBIRD_ENFLAME_NAME = "점화";
  SKILL_SUNBIRD_ENFLAME = "유도 화염구가 적 하나에 불을 붙여 매초 피해를 줍니다.";
  SKILL_SUNBIRD_FIREWALL_NAME = "화염벽";
  SKILL_SUNBIRD_FIREWALL = "다섯 발의 불꽃이 화염의 벽을 세워 그 안에 갇힌 적을 태웁니다.";
  SKILL_SUNBIRD_FLAME_OF_HOPE_NAME = "희망의 불꽃";
  SKILL_SUNBIRD_FLAME_OF_HOPE = "Sunbird 주위의 불꽃 오라가 근처 동맹의 이동속도와 공격을 높입니다.";
  SKILL_SUNBIRD_REBIRTH_NAME = "부활";
  SKILL_SUNBIRD_REBIRTH = "Sunbird가 무적의 알로 변했다가 폭발과 함께 부화하여 자신을 치유하고 근처 적에게 피해를 줍니다.";

  // Pill Bug
  SKILL_PILL_BUG_CHAKRAM_NAME = "차크람";
  SKILL_PILL_BUG_CHAKRAM = "적에서 적으로 튕기는 차크람을 던져 각각에게 피해를 주고 잠시 기절시킵니다.";
  SKILL_PILL_BUG_FLASH_BOMB_NAME = "섬광탄";
  SKILL_PILL_BUG_FLASH_BOMB = "대상 지역에 폭탄을 던져 섬광에 휘말린 모든 적을 기절시킵니다.";
  SKILL_PILL_BUG_BURROW_NAME = "굴 파기";
  SKILL_PILL_BUG_BURROW = "Pill Bug가 땅속으로 파고들어 숨은 채 무적 상태로 빠르게 이동하다가 다시 밖으로 나옵니다.";
  SKILL_PILL_BUG_DWARVEN_FIREBOMB_NAME = "드워프 화염폭탄";
  SKILL_PILL_BUG_DWARVEN_FIREBOMB = "Pill Bug가 불타는 공이 되어 대상 지점까지 굴러가며 길 위의 모든 적에게 피해를 줍니다.";

  // Red Storm
  SKILL_RED_STORM_CHARGE_NAME = "돌격";
  SKILL_RED_STORM_CHARGE = "Red Storm이 대상에게 돌격하여 가는 길의 적을 치고 도착하면 일격을 가합니다.";
  SKILL_RED_STORM_CALADBOLG_NAME = "칼라드볼그";
  // Speed, width and damage change together: the wave slows and widens as it travels, and the
  // damage falls with the speed, so close targets are hit hardest.
  SKILL_RED_STORM_CALADBOLG = "나아갈수록 느려지고 넓어지는 검의 파동. 느려질수록 피해가 줄어듭니다.";
  SKILL_RED_STORM_PUSH_THROUGH_NAME = "돌파";
  SKILL_RED_STORM_PUSH_THROUGH = "방패가 Red Storm을 둘러싸 지속되는 동안 그녀를 무적으로 만듭니다.";
  SKILL_RED_STORM_SHATTER_BLOW_NAME = "분쇄 일격";
  // The cost to the user is a share of maximum HP, not of current HP. With a maximum of 400 it is
  // 60, however much health is left.
  SKILL_RED_STORM_SHATTER_BLOW = "Red Storm 주위의 원 안에 피해를 주고 기절시킵니다. 사용자는 최대 HP의 15%만큼 피해를 입습니다.";

  // Mind-Eater
  SKILL_MIND_EATER_PARASITE_NAME = "기생충";
  SKILL_MIND_EATER_PARASITE = "기생충이 대상의 머리 위로 뛰어올라 피해를 주고 기절시킵니다.";
  SKILL_MIND_EATER_BLACK_HOLE_NAME = "블랙홀";
  SKILL_MIND_EATER_BLACK_HOLE = "대상 지역의 적을 Mind-Eater 쪽으로 끌어당긴 뒤 피해를 주고 기절시킵니다.";
  SKILL_MIND_EATER_HIVE_MIND_NAME = "군체 의식";
  // Allies gain here although the text says that their skill cooldown goes up; the stat counts
  // upwards as a bonus. Devour Mind below is the mirror image, taking speed, armor and attack from
  // enemies nearby.
  SKILL_MIND_EATER_HIVE_MIND = "Mind-Eater 가까이에 머무는 동안 동맹의 공격과 스킬 재사용 대기시간이 올라갑니다.";
  SKILL_MIND_EATER_DEVOUR_MIND_NAME = "정신 포식";
  SKILL_MIND_EATER_DEVOUR_MIND = "Mind-Eater 가까이에 머무는 동안 적의 이동속도, 방어력, 공격이 떨어집니다.";

  // Ghost Emperor
  SKILL_EMPEROR_CHI_BLAST_NAME = "기공파";
  // The skill fields of this hero use the prefix SKILL_EMPEROR, while the hero's own fields use
  // HEROES_GHOST_EMPEROR. A search for one prefix misses the other.
  SKILL_EMPEROR_CHI_BLAST = "유령 용의 머리가 Ghost Emperor 앞으로 날아가 그 줄에 있는 모든 적에게 시간에 걸쳐 피해를 줍니다.";
  SKILL_EMPEROR_SPIRITFORM_NAME = "영혼 형태";
  SKILL_EMPEROR_SPIRITFORM = "Ghost Emperor가 공격이 오른 무적의 영혼이 되지만 스킬은 쓸 수 없습니다.";
  SKILL_EMPEROR_INSPIRE_NAME = "고무";
  SKILL_EMPEROR_INSPIRE = "Ghost Emperor 근처의 동맹이 방어력을 얻고 매초 HP를 회복합니다.";
  SKILL_EMPEROR_ETERNAL_ARMY_NAME = "영원한 군대";
  SKILL_EMPEROR_ETERNAL_ARMY = "유령 군대가 일어나 다가오는 적에게 진군하여 느리게 만들고 피해를 줍니다.";

  // Shade Countess
  SKILL_DARK_ELF_POISON_BOLT_NAME = "독화살";
  // SKILL_DARK_ELF is the skill prefix of the hero whose name and description are in
  // HEROES_SHADE_COUNTESS; the texts themselves say Shade Countess.
  SKILL_DARK_ELF_POISON_BOLT = "독화살이 처음 만난 적에게 피해를 주고 한동안 계속 피해를 줍니다.";
  SKILL_DARK_ELF_HAIL_OF_ARROWS_NAME = "화살비";
  SKILL_DARK_ELF_HAIL_OF_ARROWS = "커다란 화살 다섯 발이 대상 지역에 떨어져 그곳의 적을 두 번 맞힙니다.";
  SKILL_DARK_ELF_GHOST_STEP_NAME = "유령 걸음";
  SKILL_DARK_ELF_GHOST_STEP = "Shade Countess가 사라졌다가 대상 지점에 다시 나타나 한동안 공격이 오릅니다.";
  SKILL_DARK_ELF_VOID_PORTAL_NAME = "공허의 문";
  SKILL_DARK_ELF_VOID_PORTAL = "대상 적을 공허로 추방하여 돌아올 때까지 피해를 줍니다.";

  // Electric Demon
  SKILL_ELECTRIC_DEMON_CALL_LIGHTNING_NAME = "번개 소환";
  SKILL_ELECTRIC_DEMON_CALL_LIGHTNING = "2초 뒤 대상 지역에 번개가 내리쳐 그곳의 모든 적에게 피해를 줍니다.";
  SKILL_ELECTRIC_DEMON_STATIC_FIELD_NAME = "정전기장";
  SKILL_ELECTRIC_DEMON_STATIC_FIELD = "Electric Demon 주위의 에너지 돔이 근처 적에게 매초 피해를 줍니다.";
  SKILL_ELECTRIC_DEMON_DUST_DEVIL_NAME = "먼지 회오리";
  SKILL_ELECTRIC_DEMON_DUST_DEVIL = "대상 적이 기절하고 Electric Demon에게 끌려와 두 번 맞습니다.";
  SKILL_ELECTRIC_DEMON_REAP_THE_WHIRLWIND_NAME = "회오리 수확";
  SKILL_ELECTRIC_DEMON_REAP_THE_WHIRLWIND = "비와 번개의 폭풍이 Electric Demon을 강화하고 지속되는 동안 다른 스킬도 강하게 만듭니다.";

  // Giant
  HEROES_GIANT_NAME = "거인";
  // Giant, Barbarian and R77 get their hero name and description here, beside their skills, and
  // not in LoadHeroTexts. Their skill fields are numbered 1 to 4 instead of being named after the
  // skill, so the Korean name is the only hint to which skill a number means.
  HEROES_GIANT_DESCRIPTION = "전장을 지배하여 적을 짓밟는 바위 거인.";
  SKILL_GIANT_SKILL1_NAME = "대지의 가시";
  SKILL_GIANT_SKILL1 = "땅에서 가시가 솟아 거인 앞의 적에게 피해를 줍니다.";
  SKILL_GIANT_SKILL2_NAME = "떠다니는 바위";
  SKILL_GIANT_SKILL2 = "바위가 거인 주위를 돌며 근처 적에게 피해를 주고 기절시킵니다.";
  SKILL_GIANT_SKILL3_NAME = "분출";
  SKILL_GIANT_SKILL3 = "대상을 향해 땅이 갈라지며 분출하여 맞은 모든 적에게 피해를 줍니다.";
  SKILL_GIANT_SKILL4_NAME = "대지의 분노";
  SKILL_GIANT_SKILL4 = "대상을 바위에 가두어 거인에게 끌어오고 큰 피해를 줍니다.";

  // Barbarian
  HEROES_BARBARIAN_NAME = "야만인";
  HEROES_BARBARIAN_DESCRIPTION = "누구보다 큰 피해를 줄 수 있고, 끝까지 버틸 만큼의 공격도 견뎌 냅니다.";
  SKILL_BARBARIAN_SKILL1_NAME = "내려찍기";
  SKILL_BARBARIAN_SKILL1 = "땅을 내려찍어 근처의 모든 적에게 피해를 주고 기절시킵니다.";
  SKILL_BARBARIAN_SKILL2_NAME = "돌진";
  SKILL_BARBARIAN_SKILL2 = "앞으로 돌진하여 길 위의 모든 적에게 피해를 줍니다.";
  SKILL_BARBARIAN_SKILL3_NAME = "흡혈";
  // Half of the damage dealt comes back as health: a hit of 40 heals 20. It applies to all his
  // attacks while the effect lasts.
  SKILL_BARBARIAN_SKILL3 = "몇 초 동안 야만인의 모든 공격이 준 피해의 절반만큼 그를 치유합니다.";
  SKILL_BARBARIAN_SKILL4_NAME = "광전사";
  // Word for word the description of the Ravager's Possession, and R77's Overload ends in the same
  // phrase. The three should be reworded together if they are to stay alike.
  SKILL_BARBARIAN_SKILL4 = "잠시 동안 공격, 이동속도, 방어력을 크게 높입니다.";

  // R77
  HEROES_R77_NAME = "R77";
  // Takes the text from the Barbarian's field, so this line must stay below the assignment of
  // HEROES_BARBARIAN_DESCRIPTION. Moved above it, R77 would get whatever that field held before,
  // such as the text of another language.
  HEROES_R77_DESCRIPTION = HEROES_BARBARIAN_DESCRIPTION;
  SKILL_R77_SKILL1_NAME = "파동 충격";
  SKILL_R77_SKILL1 = "나아갈수록 느려지고 넓어지는 파동이 맞은 적에게 피해를 주고 기절시킵니다.";
  SKILL_R77_SKILL2_NAME = "전투 드론";
  SKILL_R77_SKILL2 = "R77 주위를 도는 전투 드론을 불러 한동안 함께 싸우게 합니다.";
  SKILL_R77_SKILL3_NAME = "강화";
  SKILL_R77_SKILL3 = "R77의 오라 안에 있는 동안 주위 동맹의 공격이 올라갑니다.";
  SKILL_R77_SKILL4_NAME = "과부하";
  SKILL_R77_SKILL4 = "R77이 시스템에 과부하를 걸어 잠시 동안 공격, 이동속도, 방어력을 크게 높입니다.";
}

// The eleven first heroes keep their English names.
void StringsKR::LoadHeroTexts() {
  HEROES_RAVAGER_NAME = "Ravager";
  // Quotes all four skills by the exact Korean names from LoadSkillTexts: 포악한 휘두르기, 도약, 재생 and 빙의.
  // The line break after the first sentence sets the summary apart from the details; the first
  // four heroes have it, while the descriptions from Mind-Eater on run without one.
  HEROES_RAVAGER_DESCRIPTION = "막대한 물리 피해를 주는 파괴의 기계.\n많은 적과 싸울 때 Ravager는 포악한 휘두르기와 도약으로 빠르게 전투에 뛰어들어 넓은 범위에 피해를 줍니다. 재생과 빙의의 힘을 함께 써서 건물 파괴에 특히 뛰어납니다.";
  HEROES_CRUSADER_NAME = "Crusader";
  HEROES_CRUSADER_DESCRIPTION = "동맹을 지키고 적을 벌하는 성스러운 전사.\n눈부신 빛과 휩쓸기로 주위의 적을 약하게 하고, 안수로 팀 전체를 싸움에 붙잡아 두며, 독수리 비행으로 어떤 적에게든 내려꽂힙니다.";
  HEROES_SOULTAKER_NAME = "Soultaker";
  HEROES_SOULTAKER_DESCRIPTION = "멀리서 공격하는 원거리 사냥꾼.\n조준 사격과 말벌집으로 적을 묶어 두고, 찢는 돌진으로 위기를 벗어나며, 제물의 단검으로 사냥감의 생명을 빨아들입니다.";
  HEROES_SAND_QUEEN_NAME = "Sand Queen";
  HEROES_SAND_QUEEN_DESCRIPTION = "적의 생명을 먹고 사는 사막의 마녀.\n생명 강탈로 자신을 치유하고, 저주와 소환으로 대상을 약하게 하며, 모래의 숨결로 적 무리를 통째로 붙잡습니다.";
  HEROES_MIND_EATER_NAME = "Mind-Eater";
  HEROES_MIND_EATER_DESCRIPTION = "동맹과 적의 정신을 조종하는 지원 영웅. 기생충과 블랙홀로 적을 기절시키고, 군체 의식으로 팀을 강화하며, 정신 포식으로 주위의 모든 적을 무력하게 만듭니다.";
  HEROES_SUNBIRD_NAME = "Sunbird";
  HEROES_SUNBIRD_DESCRIPTION = "멀리서 적을 불태우는 태초의 불꽃의 존재. 점화와 화염벽으로 전장을 불바다로 만들고, 희망의 불꽃으로 동맹을 앞으로 이끌며, 부활로 잿더미에서 되살아납니다.";
  HEROES_PILL_BUG_NAME = "Pill Bug";
  HEROES_PILL_BUG_DESCRIPTION = "어떤 상황에도 맞는 폭탄을 가진 명공학자. 차크람과 섬광탄으로 적을 막아 내고, 굴 파기로 몰래 어디든 가며, 드워프 화염폭탄으로 길 위의 모든 것을 굴러 덮칩니다.";
  HEROES_RED_STORM_NAME = "Red Storm";
  // The first sentence is also the whole description of the Barbarian, and through it of R77. It
  // is typed again here, so an edit there does not reach this text.
  HEROES_RED_STORM_DESCRIPTION = "누구보다 큰 피해를 줄 수 있고, 끝까지 버틸 만큼의 공격도 견뎌 냅니다. Red Storm은 전투에 돌격하여 칼라드볼그로 적진을 가르고 분쇄 일격으로 싸움을 끝냅니다.";
  HEROES_GHOST_EMPEROR_NAME = "Ghost Emperor";
  HEROES_GHOST_EMPEROR_DESCRIPTION = "죽은 뒤에도 싸우는 위대한 지도자. 기공파로 적의 줄을 불태우고, 영혼 형태로 아무도 건드릴 수 없게 되며, 고무로 동맹을 지키고, 영원한 군대가 그의 명령에 따라 진군합니다.";
  HEROES_SHADE_COUNTESS_NAME = "Shade Countess";
  HEROES_SHADE_COUNTESS_DESCRIPTION = "그림자 속에서 공격하는 타락한 궁수. 독화살과 화살비로 적을 지치게 하고, 유령 걸음으로 사라지며, 공허의 문으로 적을 전투에서 빼냅니다.";
  HEROES_ELECTRIC_DEMON_NAME = "Electric Demon";
  HEROES_ELECTRIC_DEMON_DESCRIPTION = "번개를 다스리는 폭풍의 악마. 번개 소환과 정전기장으로 다가오는 적을 벌하고, 먼지 회오리로 적을 끌어오며, 회오리 수확으로 모든 힘을 더 강하게 만듭니다.";
  HEROES_ALICE_NAME = "Alice - The Witch";
  HEROES_ALICE_DESCRIPTION = "Alice - The Witch";
}
