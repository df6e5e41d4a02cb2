/*
 * Gives equipment its Spanish names and descriptions, filling one name field and one description
 * field per item. The items up to the plate mail are described in words alone, while many of the
 * later ones quote exact amounts. Those amounts are typed into the sentences and not read from
 * gameplay values, so a balance change has to be repeated here by hand.
 */
#include "localization/tables/StringsES.h"

void StringsES::LoadEquipmentTexts() {
  EQUIPMENT_BLOOD_AMULET_NAME = "Amuleto de Sangre";
  EQUIPMENT_BLOOD_AMULET_DESCRIPTION = "Llevar este Amuleto aumenta mucho la resistencia de un Héroe";
  EQUIPMENT_LIFE_PENDANT_NAME = "Colgante de la Vida";
  EQUIPMENT_LIFE_PENDANT_DESCRIPTION = "Este Colgante permite a un Héroe regenerarse constantemente en el campo de batalla";
  EQUIPMENT_SHADOW_DAGGER_NAME = "Daga de las Sombras";
  EQUIPMENT_SHADOW_DAGGER_DESCRIPTION = "Estas armas traicioneras ayudan a un Héroe tanto a acercarse a su presa como a abatirla";
  EQUIPMENT_NEXUS_SWORD_NAME = "Espada del Nexo";
  EQUIPMENT_NEXUS_SWORD_DESCRIPTION = "Las hojas más afiladas del multiverso dan ventaja a tu Héroe en la batalla";
  EQUIPMENT_BOOTS_OF_SPEED_NAME = "Botas de Velocidad";
  EQUIPMENT_BOOTS_OF_SPEED_DESCRIPTION = "Imprescindibles para el aventurero, estas botas ayudan a los héroes a moverse más rápido";
  EQUIPMENT_SCROLL_OF_GEOMANCY_NAME = "Pergamino de Geomancia";
  EQUIPMENT_SCROLL_OF_GEOMANCY_DESCRIPTION = "Estos misteriosos pergaminos permiten a un héroe moverse y lanzar hechizos más rápido, y teletransportarse a su Fuente";
  EQUIPMENT_MANY_POINTED_CHARM_NAME = "Talismán de Muchas Puntas";
  EQUIPMENT_MANY_POINTED_CHARM_DESCRIPTION = "Útiles al principio para usar Habilidades, estos talismanes dan al héroe un bonus extra con cada mejora";
  EQUIPMENT_STAFF_OF_FIRE_NAME = "Bastón de Fuego";
  EQUIPMENT_STAFF_OF_FIRE_DESCRIPTION = "Estos Bastones permiten a un Héroe usar Habilidades más a menudo y además lanzan potentes bolas de fuego";
  EQUIPMENT_SILVER_MAIL_NAME = "Cota de Plata";
  EQUIPMENT_SILVER_MAIL_DESCRIPTION = "Una Cota de Malla tan ligera que hasta te hace moverte más rápido";
  EQUIPMENT_SPIKE_MAIL_NAME = "Cota de Púas";
  EQUIPMENT_SPIKE_MAIL_DESCRIPTION = "Cuando tu arma no basta, ponte esto para que el día de tu enemigo sea aún peor";
  EQUIPMENT_PLATE_MAIL_NAME = "Armadura de Placas";
  EQUIPMENT_PLATE_MAIL_DESCRIPTION = "La armadura más gruesa y resistente que el dinero no puede comprar";
  EQUIPMENT_MINOR_HEALING_NAME = "Curación Menor";
  // Works out at 3 HP per second: 30 HP spread over 10 seconds. The stronger healing below keeps
  // the 10 seconds and gives 80 HP, or 8 per second.
  EQUIPMENT_MINOR_HEALING_DESCRIPTION = "Cura 30 HP en 10 segundos";
  EQUIPMENT_HEALING_NAME = "Curación";
  EQUIPMENT_HEALING_DESCRIPTION = "Cura 80 HP en 10 segundos";
  EQUIPMENT_TOWNGATE_NAME = "Portal de la Ciudad";
  // Same sentence as the teleport-to-base stat label, just as the next item repeats the
  // teleport-range label. They are separate literals, so rewording one leaves the other unchanged.
  EQUIPMENT_TOWNGATE_DESCRIPTION = "Teletransporta a tu héroe a tu base";
  EQUIPMENT_TELEPORT_ENGINE_NAME = "Máquina de Teletransporte";
  EQUIPMENT_TELEPORT_ENGINE_DESCRIPTION = "Teletransporta a tu héroe a cualquier punto a su alcance";
  EQUIPMENT_CORROSIVE_POTION_NAME = "Poción Corrosiva";
  EQUIPMENT_CORROSIVE_POTION_DESCRIPTION = "Causa 30 de daño con el tiempo y reduce la Armadura en 2, en un área";
  EQUIPMENT_ACID_POTION_NAME = "Poción Ácida";
  // Doubles both figures of the corrosive potion, from 30 damage to 60 and from 2 armour to 4.
  EQUIPMENT_ACID_POTION_DESCRIPTION = "Causa 60 de daño con el tiempo y reduce la Armadura en 4, en un área";
  EQUIPMENT_DWARVEN_BOMB_NAME = "Bomba Enana";
  EQUIPMENT_DWARVEN_BOMB_DESCRIPTION = "Causa 20 de daño y lanza a los enemigos al borde del área";
  EQUIPMENT_GIANT_BOMB_NAME = "Bomba Gigante";
  // Only the damage differs from the dwarven bomb, 60 against 20; the push to the edge of the area
  // reads the same.
  EQUIPMENT_GIANT_BOMB_DESCRIPTION = "Causa 60 de daño y lanza a los enemigos al borde del área";
  EQUIPMENT_ORB_OF_TREMOR_NAME = "Orbe del Temblor";
  EQUIPMENT_ORB_OF_TREMOR_DESCRIPTION = "Causa 10 de daño a todos los enemigos, incluso a los edificios, en 5 segundos";
  EQUIPMENT_ORB_OF_EARTHQUAKE_NAME = "Orbe del Terremoto";
  // Both orbs run for 5 seconds and include buildings, so this one averages 6 damage per second
  // against 2 for the tremor.
  EQUIPMENT_ORB_OF_EARTHQUAKE_DESCRIPTION = "Causa 30 de daño a todos los enemigos, incluso a los edificios, en 5 segundos";
}
