#include "localization/tables/StringsCN.h"

// The items of the item screens have Chinese names; every other name and every description stays English.
void StringsCN::LoadItemTexts() {
  // Equipment-like items with five levels
  ITEM_SHADOW_DAGGER_NAME = "Shadow Dagger";
  ITEM_SHADOW_DAGGER_DESCRIPTION = "These insidious weapons aid a Hero in both approaching and slaying his quarry";
  ITEM_LIFE_PENDANT_NAME = "Life Pendant";
  ITEM_LIFE_PENDANT_DESCRIPTION = "This Pendant empowers a Hero to regenerate constantly in the battlefield";
  ITEM_FIRE_STAFF_NAME = "Fire Staff";
  ITEM_FIRE_STAFF_DESCRIPTION = "These Staves allow a Hero to cast Skills more often, and are also capable of throwing potent fireballs";
  ITEM_SCROLL_OF_GEOMANCY_NAME = "Scroll of Geomancy";
  ITEM_SCROLL_OF_GEOMANCY_DESCRIPTION = "These mysterious scrolls allow a hero to both move and cast spells faster, and allow him to teleport to his Source";
  ITEM_NEXUS_SWORD_NAME = "魔枢之刃";
  ITEM_NEXUS_SWORD_DESCRIPTION = "The sharpest blades in the multiverse grant your Hero an edge in battle";
  ITEM_BOOTS_OF_SPEED_NAME = "速度之靴";
  ITEM_BOOTS_OF_SPEED_DESCRIPTION = "The adventurer's staple, these boots help heroes move faster";
  ITEM_BLOOD_AMULET_NAME = "血滴子护身符";
  ITEM_BLOOD_AMULET_DESCRIPTION = "Wearing this Amulet greatly increases a Hero's resilience";
  ITEM_MANY_POINTED_CHARM_NAME = "宝石手链";
  ITEM_MANY_POINTED_CHARM_DESCRIPTION = "Initially helpful in using Skills, these charms grant a hero a further bonus with each improvement";
  ITEM_SILVER_MAIL_NAME = "银质盔甲";
  ITEM_SILVER_MAIL_DESCRIPTION = "A suit of Chainmail so light it actually makes you move faster";
  ITEM_PLATE_MAIL_NAME = "强化重甲";
  ITEM_PLATE_MAIL_DESCRIPTION = "The thickest, toughest armor money can't buy";

  // Armors, potions, weapons and boots
  ITEM_FINE_ARMOR_NAME = "普通护甲";
  ITEM_FINE_ARMOR_DESCRIPTION = "Make your character tougher with some thicker armor! Grants you +2 armor";
  ITEM_SUPERIOR_ARMOR_NAME = "Superior Armor";
  ITEM_SUPERIOR_ARMOR_DESCRIPTION = "Make your character tougher with some thicker armor! Grants you +4 armor";
  ITEM_PERFECT_ARMOR_NAME = "Perfect Armor";
  ITEM_PERFECT_ARMOR_DESCRIPTION = "Make your character tougher with some thicker armor! Grants you +7 armor";
  ITEM_MINOR_HEALING_NAME = "轻微治愈";
  ITEM_MINOR_HEALING_DESCRIPTION = "No need for the Altar when you can recover 50 HP with a single potion!";
  ITEM_HEALING_NAME = "Healing";
  ITEM_HEALING_DESCRIPTION = "No need for the Altar when you can recover 100 HP with a single potion!";
  ITEM_MAJOR_HEALING_NAME = "Major Healing";
  ITEM_MAJOR_HEALING_DESCRIPTION = "No need for the Altar when you can recover 200 HP with a single potion!";
  ITEM_FINE_WEAPON_NAME = "普通武器";
  ITEM_FINE_WEAPON_DESCRIPTION = "Hit harder with a better weapon. Grants you +3 Attack";
  ITEM_SUPERIOR_WEAPON_NAME = "Superior Weapon";
  ITEM_SUPERIOR_WEAPON_DESCRIPTION = "Hit harder with a better weapon. Grants you +6 Attack";
  ITEM_PERFECT_WEAPON_NAME = "Perfect Weapon";
  ITEM_PERFECT_WEAPON_DESCRIPTION = "Hit harder with a better weapon. Grants you +12 Attack";
  ITEM_FINE_BOOTS_NAME = "普通战靴";
  ITEM_FINE_BOOTS_DESCRIPTION = "Better footwear gets you there faster! Grants +20 Movement";
  ITEM_SUPERIOR_BOOTS_NAME = "Superior Boots";
  ITEM_SUPERIOR_BOOTS_DESCRIPTION = "Better footwear gets you there faster! Grants +35 Movement";
  ITEM_PERFECT_BOOTS_NAME = "Perfect Boots";
  ITEM_PERFECT_BOOTS_DESCRIPTION = "Better footwear gets you there faster! Grants +50 Movement";
  ITEM_MINOR_FOCUS_POTION_NAME = "强化专注药水";
  ITEM_MINOR_FOCUS_POTION_DESCRIPTION = "Use all your skills a lot more often with +30 to Skill Cooldowns";
  ITEM_FOCUS_POTION_NAME = "Focus potion";
  ITEM_FOCUS_POTION_DESCRIPTION = "Use all your skills a lot more often with +55 to Skill Cooldowns";
  ITEM_MAJOR_FOCUS_POTION_NAME = "Major Focus Potion";
  ITEM_MAJOR_FOCUS_POTION_DESCRIPTION = "Use all your skills a lot more often with +80 to Skill Cooldowns";

  // Teleports
  ITEM_TOWNGATE_NAME = "Towngate";
  ITEM_TOWNGATE_DESCRIPTION = "Don't waste your time heading back to base. With a Towngate, it's a step away";
  ITEM_TELEPORT_ENGINE_NAME = "传送卷轴";
  ITEM_TELEPORT_ENGINE_DESCRIPTION = "Every spot in the battlefield is a step away when you have a Teleport Engine";

  // Symbols, marks and emblems
  ITEM_SYMBOL_OF_CAUTION_NAME = "重甲";
  ITEM_SYMBOL_OF_CAUTION_DESCRIPTION = "Push your team forward with some extra toughness! Grants +2 Armor to all nearby";
  ITEM_MARK_OF_CAUTION_NAME = "Mark of Caution";
  ITEM_MARK_OF_CAUTION_DESCRIPTION = "Push your team forward with some extra toughness! Grants +4 Armor to all nearby";
  ITEM_EMBLEM_OF_CAUTION_NAME = "Emblem of Caution";
  ITEM_EMBLEM_OF_CAUTION_DESCRIPTION = "Push your team forward with some extra toughness! Grants +7 Armor to all nearby";
  ITEM_SYMBOL_OF_LIFE_NAME = "群体恢复药剂";
  ITEM_SYMBOL_OF_LIFE_DESCRIPTION = "Keep your team in the fight with some fast 50 HP!";
  ITEM_MARK_OF_LIFE_NAME = "Mark of Life";
  ITEM_MARK_OF_LIFE_DESCRIPTION = "Keep your team in the fight with some fast 100 HP!";
  ITEM_EMBLEM_OF_LIFE_NAME = "Emblem of Life";
  ITEM_EMBLEM_OF_LIFE_DESCRIPTION = "Keep your team in the fight with some fast 200 HP!";
  ITEM_SYMBOL_OF_WRATH_NAME = "愤怒之刃";
  ITEM_SYMBOL_OF_WRATH_DESCRIPTION = "Ruin your enemy's day with +3 Attack to all nearby allies";
  ITEM_MARK_OF_WRATH_NAME = "Mark of Wrath";
  ITEM_MARK_OF_WRATH_DESCRIPTION = "Ruin your enemy's day with +6 Attack to all nearby allies";
  ITEM_EMBLEM_OF_WRATH_NAME = "Emblem of Wrath";
  ITEM_EMBLEM_OF_WRATH_DESCRIPTION = "Ruin your enemy's day with +12 Attack to all nearby allies";
  ITEM_SYMBOL_OF_SPEED_NAME = "加速之靴";
  ITEM_SYMBOL_OF_SPEED_DESCRIPTION = "Bring the whole team with you by granting +20 Movement to all nearby allies";
  ITEM_MARK_OF_SPEED_NAME = "Mark of Speed";
  ITEM_MARK_OF_SPEED_DESCRIPTION = "Bring the whole team with you by granting +35 Movement to all nearby allies";
  ITEM_EMBLEM_OF_SPEED_NAME = "Emblem of Speed";
  ITEM_EMBLEM_OF_SPEED_DESCRIPTION = "Bring the whole team with you by granting +50 Movement to all nearby allies";
  ITEM_SYMBOL_OF_FOCUS_NAME = "专注药剂";
  ITEM_SYMBOL_OF_FOCUS_DESCRIPTION = "Keep your allies focused on the fight with +30 to Skill Cooldowns";
  ITEM_MARK_OF_FOCUS_NAME = "Mark of Focus";
  ITEM_MARK_OF_FOCUS_DESCRIPTION = "Keep your allies focused on the fight with +55 to Skill Cooldowns";
  ITEM_EMBLEM_OF_FOCUS_NAME = "Emblem of Focus";
  ITEM_EMBLEM_OF_FOCUS_DESCRIPTION = "Keep your allies focused on the fight with +80 to Skill Cooldowns";

  // Potions, orbs, bombs, repairs, wands and staves
  ITEM_CORROSIVE_POTION_NAME = "Corrosive Potion";
  ITEM_CORROSIVE_POTION_DESCRIPTION = "Melt your enemies with an acid potion! 64 total damage and -2 armor";
  ITEM_ACID_POTION_NAME = "Acid Potion";
  ITEM_ACID_POTION_DESCRIPTION = "Melt your enemies with an acid potion! 128 total damage and -4 armor";
  ITEM_ORB_OF_TREMOR_NAME = "Orb of Tremor";
  ITEM_ORB_OF_TREMOR_DESCRIPTION = "Topple the enemy with 30 damage to all enemy heroes, minions and structures";
  ITEM_ORB_OF_EARTHQUAKE_NAME = "Orb of Earthquake";
  ITEM_ORB_OF_EARTHQUAKE_DESCRIPTION = "Topple the enemy with 60 damage to all enemy heroes, minions and structures";
  ITEM_DWARVEN_BOMB_NAME = "Dwarven Bomb";
  ITEM_DWARVEN_BOMB_DESCRIPTION = "Blast the opposition with 50 damage and a knockback!";
  ITEM_GIANT_BOMB_NAME = "Giant Bomb";
  ITEM_GIANT_BOMB_DESCRIPTION = "Blast the opposition with 100 damage and a knockback!";
  ITEM_REPAIR_SPELL_NAME = "Repair Spell";
  ITEM_REPAIR_SPELL_DESCRIPTION = "Hold onto your base by restoring your structures for 60 HP!";
  ITEM_GREATER_REPAIR_NAME = "Greater Repair";
  ITEM_GREATER_REPAIR_DESCRIPTION = "Hold onto your base by restoring your structures for 120 HP!";
  ITEM_EVERFROST_WAND_NAME = "Everfrost Wand";
  ITEM_EVERFROST_WAND_DESCRIPTION = "Stop enemies dead in their tracks for 3 seconds with this wand!";
  ITEM_PERMAFROST_WAND_NAME = "Permafrost Wand";
  ITEM_PERMAFROST_WAND_DESCRIPTION = "Stop enemies dead in their tracks for 5 seconds with this wand!";
  ITEM_VACUUM_STAFF_NAME = "Vacuum Staff";
  ITEM_VACUUM_STAFF_DESCRIPTION = "Trap enemies with this staff, and damage them for up to 40 HP!";
  ITEM_VOID_STAFF_NAME = "Void Staff";
  ITEM_VOID_STAFF_DESCRIPTION = "Trap enemies with this staff, and damage them for up to 80 HP!";

  // Item limit and the header of the level texts
  ITEM_MAX = "最高的每场比赛3项";
  STATS_PERMANENT_EQUIPMENT = "永久在比赛期间";
  MENU_EQUIPMENT = "设备";
}
