#include "localization/tables/StringsRU.h"

// The equipment pieces keep their English names and texts.
void StringsRU::LoadEquipmentTexts() {
  EQUIPMENT_BLOOD_AMULET_NAME = "Blood Amulet";
  EQUIPMENT_BLOOD_AMULET_DESCRIPTION = "Wearing this Amulet greatly increases a Hero's resilience";
  EQUIPMENT_LIFE_PENDANT_NAME = "Life Pendant";
  EQUIPMENT_LIFE_PENDANT_DESCRIPTION = "This Pendant empowers a Hero to regenerate constantly in the battlefield";
  EQUIPMENT_SHADOW_DAGGER_NAME = "Shadow Dagger";
  EQUIPMENT_SHADOW_DAGGER_DESCRIPTION = "These insidious weapons aid a Hero in both approaching and slaying his quarry";
  EQUIPMENT_NEXUS_SWORD_NAME = "Nexus Sword";
  EQUIPMENT_NEXUS_SWORD_DESCRIPTION = "The sharpest blades in the multiverse grant your Hero an edge in battle";
  EQUIPMENT_BOOTS_OF_SPEED_NAME = "Boots of Speed";
  EQUIPMENT_BOOTS_OF_SPEED_DESCRIPTION = "The adventurer's staple, these boots help heroes move faster";
  EQUIPMENT_SCROLL_OF_GEOMANCY_NAME = "Scroll of Geomancy";
  EQUIPMENT_SCROLL_OF_GEOMANCY_DESCRIPTION = "These mysterious scrolls allow a hero to both move and cast spells faster, and allow him to teleport to his Source";
  EQUIPMENT_MANY_POINTED_CHARM_NAME = "Many-Pointed Charm";
  EQUIPMENT_MANY_POINTED_CHARM_DESCRIPTION = "Initially helpful in using Skills, these charms grant a hero a further bonus with each improvement";
  EQUIPMENT_STAFF_OF_FIRE_NAME = "Staff of Fire";
  EQUIPMENT_STAFF_OF_FIRE_DESCRIPTION = "These Staves allow a Hero to cast Skills more often, and are also themselves capable of throwing potent fireballs";
  EQUIPMENT_SILVER_MAIL_NAME = "Silver Mail";
  EQUIPMENT_SILVER_MAIL_DESCRIPTION = "A suit of Chainmail so light it actually makes you move faster";
  EQUIPMENT_SPIKE_MAIL_NAME = "Spike Mail";
  EQUIPMENT_SPIKE_MAIL_DESCRIPTION = "When your weapon just isn't enough, you can strap this on to make your enemy's day even worse";
  EQUIPMENT_PLATE_MAIL_NAME = "Plate Mail";
  EQUIPMENT_PLATE_MAIL_DESCRIPTION = "The thickest, toughest armor money can't buy";
  EQUIPMENT_MINOR_HEALING_NAME = "Minor Healing";
  EQUIPMENT_MINOR_HEALING_DESCRIPTION = "Heals 30 HP over 10 seconds";
  EQUIPMENT_HEALING_NAME = "Healing";
  EQUIPMENT_HEALING_DESCRIPTION = "Heals 80 HP over 10 seconds";
  EQUIPMENT_TOWNGATE_NAME = "Towngate";
  EQUIPMENT_TOWNGATE_DESCRIPTION = "Teleports your hero to your base";
  EQUIPMENT_TELEPORT_ENGINE_NAME = "Teleport Engine";
  EQUIPMENT_TELEPORT_ENGINE_DESCRIPTION = "Teleports your hero anywhere in range";
  EQUIPMENT_CORROSIVE_POTION_NAME = "Corrosive Potion";
  EQUIPMENT_CORROSIVE_POTION_DESCRIPTION = "Deals 30 damage over time, and reduces Armor by 2, in an area";
  EQUIPMENT_ACID_POTION_NAME = "Acid Potion";
  EQUIPMENT_ACID_POTION_DESCRIPTION = "Deals 60 damage over time, and reduces Armor by 4, in an area";
  EQUIPMENT_DWARVEN_BOMB_NAME = "Dwarven Bomb";
  EQUIPMENT_DWARVEN_BOMB_DESCRIPTION = "Deals 20 damage and blasts enemies to the edge of the area";
  EQUIPMENT_GIANT_BOMB_NAME = "Giant Bomb";
  EQUIPMENT_GIANT_BOMB_DESCRIPTION = "Deals 60 damage and blasts enemies to the edge of the area";
  EQUIPMENT_ORB_OF_TREMOR_NAME = "Orb of Tremor";
  EQUIPMENT_ORB_OF_TREMOR_DESCRIPTION = "Deals 10 damage to all enemies, even structures, over 5 seconds";
  EQUIPMENT_ORB_OF_EARTHQUAKE_NAME = "Orb of Earthquake";
  EQUIPMENT_ORB_OF_EARTHQUAKE_DESCRIPTION = "Deals 30 damage to all enemies, even structures, over 5 seconds";
}
