/*
 * Sets the Chinese labels of the skill statistics, then the skill names and descriptions, then the
 * hero names and descriptions. The statistics' values are shared between languages by
 * SkillStatsTable, so the labels here are what makes a statistics line Chinese. Nearly all lines
 * are independent assignments; two hero descriptions are taken from another hero's field and need
 * that field to be set first. Hero and skill names are repeated inside the descriptions as plain
 * text, so a renaming has to be carried through all three methods' strings.
 */
#include "localization/tables/StringsCN.h"

// These are short labels and fragments to be shown next to values, not sentences. They are used
// across many skills, so a change of one label shows wherever that statistic appears.
void StringsCN::LoadStatNames() {
  SKILL_EFFECT_COOLDOWN = "冷却";
  SKILL_EFFECT_DAMAGE = "伤害";
  // The area label further down has the same word, 范围, so in Chinese only the value beside it
  // tells a range from an area.
  SKILL_EFFECT_RANGE = "范围";
  SKILL_EFFECT_STUN = "晕眩";
  SKILL_EFFECT_DURATION = "持续时间";
  SKILL_EFFECT_MOVEMENT = "移动速度";
  SKILL_EFFECT_ATTACK = "攻击力";
  SKILL_EFFECT_ARMOR = "护甲";
  SKILL_EFFECT_SKILL_COOLDOWNS = "技能冷却";
  SKILL_EFFECT_HP = "生命值";
  SKILL_EFFECT_HPS = "每秒回复生命值";
  // Despite the plural in its name this is damage per second; the plain damage, maximum, total and
  // initial damage have fields of their own.
  SKILL_EFFECT_DAMAGES = "每秒伤害";
  SKILL_EFFECT_HPSELF = "自身回复生命值";
  SKILL_EFFECT_HPALLIES = "盟军回复HP";
  SKILL_EFFECT_ATTACK_DRAIN = "吸取攻击力";
  SKILL_EFFECT_HP_DRAIN = "吸取生命值";
  SKILL_EFFECT_HP_TARGET = "每个目标回复生命值";
  SKILL_EFFECT_MAX_DAMAGE = "最大伤害";
  SKILL_EFFECT_TOTAL_DAMAGE = "总伤害";
  SKILL_EFFECT_REPAIR = "修复";
  SKILL_EFFECT_INITIAL_DAMAGE = "初始伤害";
  SKILL_EFFECT_TELEPORT_COOLDOWN = "传送冷却时间";
  SKILL_EFFECT_MAX_HP = "最大生命值";
  SKILL_EFFECT_FIREBALL_DAMAGE = "火球伤害";
  SKILL_EFFECT_FIREBALL_COOLDOWN = "火球冷却";
  // The line break splits the long label over two lines, with the word for cooldown on the second.
  SKILL_EFFECT_ALTAR_COOLDOWN = "返回英雄坛\n冷却";
  // A suffix that starts with its own slash: a value of 20 followed by it reads 20/秒.
  SKILL_EFFECT_PER_SECOND = "/秒";
  SKILL_EFFECT_USER = "使用者";
  SKILL_EFFECT_HP_CURRENT = "HP 目前生命值";
  SKILL_EFFECT_CAST_TIME = "施法时间";
  SKILL_EFFECT_AREA = "范围";
  SKILL_EFFECT_CIRCLE = "圆圈";
  SKILL_EFFECT_ENTIRE_ARENA = "整个竞技场";
  // The same sentence as the description of the town gate scroll in LoadEquipmentTexts; keep the
  // two alike.
  SKILL_EFFECT_TELEPORT_BASE = "将你的英雄传送回基地";
  SKILL_EFFECT_TELEPORT_RANGE = "传送范围内的任何一名英雄";
  SKILL_EFFECT_ALL_ALLIES = "所有盟友";
  SKILL_EFFECT_SPECIAL = "特殊";
  SKILL_EFFECT_AFFECTS_STRUCTURES = "对建筑物有效";
  SKILL_EFFECT_PUSH_ENEMY = "击退敌人";
  SKILL_EFFECT_DRAW_ENEMY = "吸引敌人";
  SKILL_EFFECT_ALLIED_BUILDINGS_REPAIRED = "修复友方建筑";
  // A lead-in meaning "reduced to", so the value that goes with it is the remaining amount and not
  // the size of the reduction.
  SKILL_EFFECT_REDUCED_TO = "降低至";
}

// Skills of each hero in field order (the Crusader's Sweep before Blinding Light).
void StringsCN::LoadSkillTexts() {
  // Ravager
  SKILL_RAVAGER_VICIOUS_SWING_NAME = "凶猛挥击";
  // The 3x4 area is literal text, as are the other figures in the skill descriptions. They do not
  // come from the statistics arrays and have to be edited by hand when a skill changes.
  SKILL_RAVAGER_VICIOUS_SWING = "攻击劫掠者前方3x4矩形范围内的所有敌人，造成强烈伤害。";
  SKILL_RAVAGER_LEAP_NAME = "跳跃";
  SKILL_RAVAGER_LEAP = "跳向目标区域，对劫掠者落地处小圆圈内的所有敌人造成伤害并使其晕眩。";
  SKILL_RAVAGER_REGENERATION_NAME = "再生";
  // Healing is given per second for 8 seconds: 20 points per second, for example, would add up to
  // 160.
  SKILL_RAVAGER_REGENERATION = "劫掠者在8秒内每秒回复生命值。";
  SKILL_RAVAGER_POSSESSION_NAME = "附身";
  SKILL_RAVAGER_POSSESSION = "短时间内大幅提升攻击力、移动速度和护甲。";

  // Crusader
  SKILL_CRUSADER_SWEEP_NAME = "横扫";
  SKILL_CRUSADER_SWEEP = "对圣骑士周围小圆圈内的所有敌人造成伤害并使其短暂晕眩。";
  SKILL_CRUSADER_BLINDING_LIGHT_NAME = "致盲之光";
  // The effect builds up: an enemy loses more attack the longer it stays in the area, so the
  // reduction is not one fixed amount.
  SKILL_CRUSADER_BLINDING_LIGHT = "每秒对圣骑士周围大范围内的敌人造成伤害并降低其攻击力，停留越久降低越多。";
  SKILL_CRUSADER_LAY_ON_HANDS_NAME = "圣疗术";
  SKILL_CRUSADER_LAY_ON_HANDS = "治疗圣骑士以及他周围大圆圈内的所有盟友。";
  SKILL_CRUSADER_EAGLE_FLIGHT_NAME = "雄鹰飞翔";
  SKILL_CRUSADER_EAGLE_FLIGHT = "圣骑士飞向目标，在落地处造成大量伤害并使敌人晕眩。";

  // Soultaker
  SKILL_SOULTAKER_CALLED_SHOT_NAME = "瞄准射击";
  SKILL_SOULTAKER_CALLED_SHOT = "精准的一击，对目标造成伤害并使其一段时间内无法移动。";
  SKILL_SOULTAKER_HORNET_NEST_NAME = "马蜂窝";
  SKILL_SOULTAKER_HORNET_NEST = "投掷一个马蜂窝，对小圆圈内的所有敌人造成伤害并减速。";
  SKILL_SOULTAKER_RENDING_DASH_NAME = "撕裂冲刺";
  SKILL_SOULTAKER_RENDING_DASH = "窃魂者冲向目标点，对沿途所有敌人造成伤害。";
  SKILL_SOULTAKER_SACRIFICIAL_DAGGER_NAME = "献祭匕首";
  SKILL_SOULTAKER_SACRIFICIAL_DAGGER = "在几秒内从目标身上吸取生命值和攻击力给窃魂者。";

  // Sand Queen
  SKILL_SAND_QUEEN_CLAIM_LIFE_NAME = "夺取生命";
  // The healing grows with the number of enemies hit, which is why there is a separate label for
  // life restored per target.
  SKILL_SAND_QUEEN_CLAIM_LIFE = "对砂之女王周围小圆圈内的所有敌人造成伤害。她也会得到治疗，每命中一名敌人治疗更多。";
  SKILL_SAND_QUEEN_CURSE_NAME = "诅咒";
  SKILL_SAND_QUEEN_CURSE = "诅咒一名敌人，降低其护甲并每秒对其造成伤害。";
  SKILL_SAND_QUEEN_SUMMON_NAME = "召唤";
  SKILL_SAND_QUEEN_SUMMON = "将目标敌人拉到砂之女王身边，使其晕眩并造成大量伤害。";
  SKILL_SAND_QUEEN_BREATH_OF_THE_SANDS_NAME = "黄沙之息";
  SKILL_SAND_QUEEN_BREATH_OF_THE_SANDS = "一场沙暴困住目标区域内的敌人，并降低其攻击力和技能冷却速度。";

  // Sunbird
  SKILL_SUNBIRD_ENFLAME_NAME = "点燃";
  SKILL_SUNBIRD_ENFLAME = "一枚追踪火球点燃一名敌人，每秒对其造成伤害。";
  SKILL_SUNBIRD_FIREWALL_NAME = "火墙";
  SKILL_SUNBIRD_FIREWALL = "五发火焰射击筑起一道火墙，灼烧困在其中的敌人。";
  SKILL_SUNBIRD_FLAME_OF_HOPE_NAME = "希望之火";
  SKILL_SUNBIRD_FLAME_OF_HOPE = "太阳鸟周围的火焰光环提升附近盟友的移动速度和攻击力。";
  SKILL_SUNBIRD_REBIRTH_NAME = "重生";
  // The order of the phases matters to the player: first an egg that cannot be harmed, then the
  // explosion that heals the Sunbird and hurts enemies nearby.
  SKILL_SUNBIRD_REBIRTH = "太阳鸟化为无敌的蛋，随后在爆炸中孵化，治疗自身并伤害附近的敌人。";

  // Pill Bug
  SKILL_PILL_BUG_CHAKRAM_NAME = "飞轮";
  // The 2 enemies are additional to the first target, so one throw can hit 3 in total.
  SKILL_PILL_BUG_CHAKRAM = "投掷一枚飞轮，在敌人之间弹跳，额外命中2名敌人，造成伤害并使其短暂晕眩。";
  SKILL_PILL_BUG_FLASH_BOMB_NAME = "闪光弹";
  SKILL_PILL_BUG_FLASH_BOMB = "向目标区域投掷一枚炸弹，闪光使范围内的所有敌人晕眩。";
  SKILL_PILL_BUG_BURROW_NAME = "钻地";
  SKILL_PILL_BUG_BURROW = "金甲虫钻入地下，隐身且无敌地快速移动，直到再次钻出地面。";
  SKILL_PILL_BUG_DWARVEN_FIREBOMB_NAME = "矮人燃烧弹";
  // Counts 2 hits for each enemy on the path, so the damage of a single hit is half of what such
  // an enemy takes if both are equal.
  SKILL_PILL_BUG_DWARVEN_FIREBOMB = "金甲虫化作燃烧的火球滚向目标点，对沿途每名敌人造成2次伤害。";

  // Red Storm
  SKILL_RED_STORM_CHARGE_NAME = "冲锋";
  SKILL_RED_STORM_CHARGE = "红色风暴冲向目标，撞击沿途的敌人并在抵达时发动攻击，目标受到2次伤害。";
  SKILL_RED_STORM_CALADBOLG_NAME = "卡拉德波加";
  // Speed and damage fall together while the wave widens, so targets close to the start are hit
  // hardest.
  SKILL_RED_STORM_CALADBOLG = "一道剑波在前进中减速并扩大，速度越慢，伤害越低。";
  SKILL_RED_STORM_PUSH_THROUGH_NAME = "突破";
  SKILL_RED_STORM_PUSH_THROUGH = "护盾环绕红色风暴，在持续期间使她无敌。";
  SKILL_RED_STORM_SHATTER_BLOW_NAME = "粉碎一击";
  // The user pays with 15% of maximum life, not of current life: with a maximum of 1000 the cost
  // is 150, however much is left.
  SKILL_RED_STORM_SHATTER_BLOW = "对红色风暴周围圆圈内的敌人造成伤害并使其晕眩。使用者会受到相当于其最大生命值15%的伤害。";

  // Mind-Eater
  SKILL_MIND_EATER_PARASITE_NAME = "寄生虫";
  SKILL_MIND_EATER_PARASITE = "一只寄生虫跳到目标头上，对其造成伤害并使其晕眩。";
  SKILL_MIND_EATER_BLACK_HOLE_NAME = "黑洞";
  SKILL_MIND_EATER_BLACK_HOLE = "将目标区域内的敌人拉向心灵吞噬者，然后对其造成伤害并使其晕眩。";
  SKILL_MIND_EATER_HIVE_MIND_NAME = "蜂巢思维";
  // An aura: the bonus lasts while allies stay near the Mind-Eater. The next skill works the same
  // way on enemies, lowering their values.
  SKILL_MIND_EATER_HIVE_MIND = "心灵吞噬者周围的盟友只要待在附近，就能提升攻击力和技能冷却速度。";
  SKILL_MIND_EATER_DEVOUR_MIND_NAME = "精神毁灭";
  SKILL_MIND_EATER_DEVOUR_MIND = "心灵吞噬者周围的敌人只要待在附近，就会降低移动速度、护甲和攻击力。";

  // Ghost Emperor
  SKILL_EMPEROR_CHI_BLAST_NAME = "气功波";
  SKILL_EMPEROR_CHI_BLAST = "一颗幽灵龙头飞向幽冥大帝前方，在2秒内对其路线上的所有敌人造成伤害。";
  SKILL_EMPEROR_SPIRITFORM_NAME = "灵魂形态";
  // The gain has a price that the text must keep: while in spirit form the hero cannot use skills.
  SKILL_EMPEROR_SPIRITFORM = "幽冥大帝化为无敌的灵魂，攻击力提升，但无法使用技能。";
  SKILL_EMPEROR_INSPIRE_NAME = "鼓舞";
  SKILL_EMPEROR_INSPIRE = "幽冥大帝附近的盟友获得护甲，并每秒回复生命值。";
  SKILL_EMPEROR_ETERNAL_ARMY_NAME = "永恒军团";
  SKILL_EMPEROR_ETERNAL_ARMY = "一支幽灵军队升起，向靠近的敌人进军，使其减速并造成伤害。";

  // Shade Countess
  SKILL_DARK_ELF_POISON_BOLT_NAME = "毒箭";
  // The DARK_ELF fields belong to the hero whose name is in HEROES_SHADE_COUNTESS_NAME; the
  // descriptions call her by that Chinese name.
  SKILL_DARK_ELF_POISON_BOLT = "一支毒箭伤害遇到的第一名敌人，并在一段时间内持续造成伤害。";
  SKILL_DARK_ELF_HAIL_OF_ARROWS_NAME = "箭雨";
  // Five arrows fall, but an enemy in the area is damaged 2 times, so the two figures are not
  // meant to match.
  SKILL_DARK_ELF_HAIL_OF_ARROWS = "五支巨箭落在目标区域，对那里的敌人造成2次伤害。";
  SKILL_DARK_ELF_GHOST_STEP_NAME = "幽灵步";
  SKILL_DARK_ELF_GHOST_STEP = "暗黑伯爵夫人消失后在目标点重新出现，并在一段时间内提升攻击力。";
  SKILL_DARK_ELF_VOID_PORTAL_NAME = "虚空之门";
  SKILL_DARK_ELF_VOID_PORTAL = "将目标敌人放逐到虚空中，在其返回之前持续受到伤害。";

  // Electric Demon
  SKILL_ELECTRIC_DEMON_CALL_LIGHTNING_NAME = "召唤闪电";
  SKILL_ELECTRIC_DEMON_CALL_LIGHTNING = "两秒后闪电击中目标区域，对那里的所有敌人造成伤害。";
  SKILL_ELECTRIC_DEMON_STATIC_FIELD_NAME = "静电场";
  SKILL_ELECTRIC_DEMON_STATIC_FIELD = "闪电恶魔周围的能量罩每秒对附近的敌人造成伤害。";
  SKILL_ELECTRIC_DEMON_DUST_DEVIL_NAME = "尘暴";
  SKILL_ELECTRIC_DEMON_DUST_DEVIL = "目标敌人被晕眩，拖到闪电恶魔身边并受到两次打击。";
  SKILL_ELECTRIC_DEMON_REAP_THE_WHIRLWIND_NAME = "收割旋风";
  SKILL_ELECTRIC_DEMON_REAP_THE_WHIRLWIND = "一场雷雨风暴强化闪电恶魔，并在持续期间增强他的其他技能。";

  // Giant
  HEROES_GIANT_NAME = "巨人";
  // The Giant, the Barbarian and R77 get their names and descriptions here beside their skills.
  // LoadHeroTexts does not set them, so look here when a hero seems to be absent there.
  HEROES_GIANT_DESCRIPTION = "岩石巨人，能够控制战场，碾碎他的敌人.";
  SKILL_GIANT_SKILL1_NAME = "地刺";
  SKILL_GIANT_SKILL1 = "尖刺从地面升起，伤害巨人前方的敌人.";
  SKILL_GIANT_SKILL2_NAME = "浮石";
  SKILL_GIANT_SKILL2 = "岩石环绕巨人旋转，对附近的敌人造成伤害并使其晕眩.";
  SKILL_GIANT_SKILL3_NAME = "喷发";
  SKILL_GIANT_SKILL3 = "一道裂缝朝目标喷发，对命中的每名敌人造成伤害.";
  SKILL_GIANT_SKILL4_NAME = "大地之怒";
  SKILL_GIANT_SKILL4 = "目标被困在岩石中，拉到巨人身边并受到大量伤害.";

  // Barbarian
  HEROES_BARBARIAN_NAME = "野蛮人";
  HEROES_BARBARIAN_DESCRIPTION = "能造成无人能及的伤害，也能承受足够的打击坚持到底.";
  SKILL_BARBARIAN_SKILL1_NAME = "猛击";
  SKILL_BARBARIAN_SKILL1 = "猛击地面，对附近所有敌人造成伤害并使其晕眩.";
  SKILL_BARBARIAN_SKILL2_NAME = "冲刺";
  SKILL_BARBARIAN_SKILL2 = "向前冲刺，对沿途所有敌人造成伤害.";
  SKILL_BARBARIAN_SKILL3_NAME = "吸血";
  // Half of the damage dealt comes back as life: a blow of 80 restores 40.
  SKILL_BARBARIAN_SKILL3 = "几秒内，野蛮人的每次攻击都会为他回复造成伤害的一半.";
  SKILL_BARBARIAN_SKILL4_NAME = "狂暴";
  SKILL_BARBARIAN_SKILL4 = "短时间内大幅提升攻击力、移动速度和护甲.";

  // R77
  HEROES_R77_NAME = "R77";
  // Shares the Barbarian's description, so this line must stay below the one that sets it. Placed
  // earlier, it would take whatever the field held before, such as the text of the previous
  // language.
  HEROES_R77_DESCRIPTION = HEROES_BARBARIAN_DESCRIPTION;
  SKILL_R77_SKILL1_NAME = "冲击波";
  SKILL_R77_SKILL1 = "一道脉冲波在前进中减速并扩大，对命中的敌人造成伤害并使其晕眩。";
  SKILL_R77_SKILL2_NAME = "战斗无人机";
  SKILL_R77_SKILL2 = "召唤环绕R77的战斗无人机，在一段时间内与他并肩作战。";
  SKILL_R77_SKILL3_NAME = "强化";
  SKILL_R77_SKILL3 = "R77周围的盟友只要待在他的光环内，就能提升攻击力。";
  SKILL_R77_SKILL4_NAME = "超载";
  SKILL_R77_SKILL4 = "R77让系统超载，短时间内大幅提升攻击力、移动速度和护甲。";
}

// The heroes stand in a different order here than in LoadSkillTexts, the Mind-Eater for one coming
// earlier. That does no harm, since apart from the Sand Queen's description the lines do not
// depend on each other.
void StringsCN::LoadHeroTexts() {
  HEROES_RAVAGER_NAME = "劫掠者";
  // Opens with a one-sentence summary, then a line break, then how the skills are used in play.
  // The skill names in it, such as 凶猛挥击 and 跳跃, repeat those set in LoadSkillTexts and must be
  // changed together with them.
  HEROES_RAVAGER_DESCRIPTION = "一台毁灭机器，能够造成巨大的物理伤害。\n面对大批敌人时，劫掠者依靠凶猛挥击和跳跃迅速投入战斗并造成大范围伤害。凭借再生能力和附身之力，他尤其擅长摧毁建筑。";
  HEROES_CRUSADER_NAME = "圣骑士";
  HEROES_CRUSADER_DESCRIPTION = "一名保护盟友、惩罚敌人的神圣战士。\n他的致盲之光和横扫削弱周围的敌人，圣疗术让整个队伍坚持战斗，雄鹰飞翔让他从天而降扑向任何敌人。";
  HEROES_SOULTAKER_NAME = "窃魂者";
  HEROES_SOULTAKER_DESCRIPTION = "一名从远处出击的远程猎手。\n她的瞄准射击和马蜂窝将敌人钉在原地，撕裂冲刺帮她摆脱困境，献祭匕首吸取猎物的生命。";
  HEROES_SAND_QUEEN_NAME = "砂之女王";
  // Takes the Soultaker's description, which therefore has to be assigned first; a later edit of
  // that text changes this hero's too.
  HEROES_SAND_QUEEN_DESCRIPTION = HEROES_SOULTAKER_DESCRIPTION;
  HEROES_MIND_EATER_NAME = "心灵吞噬者";
  HEROES_MIND_EATER_DESCRIPTION = "一名控制盟友和敌人心灵的辅助英雄。寄生虫和黑洞使敌人晕眩，蜂巢思维强化他的队伍，精神毁灭削弱他周围的每一名敌人。";
  HEROES_SUNBIRD_NAME = "太阳鸟";
  HEROES_SUNBIRD_DESCRIPTION = "原始火焰的化身，从远处焚烧敌人。/n点燃和火墙让战场燃起烈火, 希望之火激励盟友前进，重生让她从灰烬中归来。";
  HEROES_PILL_BUG_NAME = "金甲虫";
  HEROES_PILL_BUG_DESCRIPTION = "一名为每种场合都准备了炸弹的工程大师。 他的飞轮和闪光弹让敌人无法靠近，钻地让他神不知鬼不觉地抵达任何地方，矮人燃烧弹碾过沿途的一切。";
  HEROES_RED_STORM_NAME = "红色风暴";
  HEROES_RED_STORM_DESCRIPTION = "能造成无人能及的伤害，也能承受足够的打击坚持到底， 红色风暴冲入战场，用卡拉德波加劈开敌阵，再以粉碎一击结束战斗.";
  HEROES_GHOST_EMPEROR_NAME = "幽冥大帝";
  HEROES_GHOST_EMPEROR_DESCRIPTION = "一位死后仍在战斗的伟大领袖。他的气功波焚烧整排敌人，灵魂形态让他无法被触及，鼓舞保护他的盟友，永恒军团听从他的号令进军。";
  HEROES_SHADE_COUNTESS_NAME = "暗黑伯爵夫人";
  HEROES_SHADE_COUNTESS_DESCRIPTION = "一名从暗影中出击的堕落弓箭手。毒箭和箭雨消耗敌人，幽灵步让她消失无踪，虚空之门把敌人带离战场。";
  HEROES_ELECTRIC_DEMON_NAME = "闪电恶魔";
  HEROES_ELECTRIC_DEMON_DESCRIPTION = "一只掌控闪电的风暴恶魔。召唤闪电和静电场惩罚靠近的敌人，尘暴把敌人拖到他身边，收割旋风让他的所有力量变得更强。";
  // Alice gets a name and a description here but no skill texts of her own: ShareAliceSkills in
  // SkillStatsTable gives her those of other heroes. The skill texts therefore have to be loaded
  // before that sharing, or she would take the earlier ones.
  HEROES_ALICE_NAME = "Alice - The Witch";
  HEROES_ALICE_DESCRIPTION = "Alice - The Witch";
}
