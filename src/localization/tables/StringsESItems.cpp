/*
 * Fills the Spanish names and descriptions of the items, then three labels for the item limit and
 * equipment. It is one straight run of assignments with no branch or loop, and the one value that
 * is not a literal reuses a sentence set just before it. The amounts quoted to the player are part
 * of the sentences, not read from item data, so a change to an item's effect reaches these texts
 * by hand. Items of one family share a sentence and differ in the figure, so reword a family as a
 * whole.
 */
#include "localization/tables/StringsES.h"

// Each field is assigned afresh and nothing is appended, so a second run leaves the same texts and
// puts Spanish back over whatever the fields held. An item left out here keeps the text it had
// before, so a new item needs both its NAME and its DESCRIPTION set.
void StringsES::LoadItemTexts() {
  // Equipment-like items with five levels
  ITEM_SHADOW_DAGGER_NAME = "Daga de las Sombras";
  // The sentences in this group quote no amounts, so one text can serve all five levels. A figure
  // added here would have to hold at each level.
  ITEM_SHADOW_DAGGER_DESCRIPTION = "Estas armas traicioneras ayudan a un Héroe tanto a acercarse a su presa como a abatirla";
  ITEM_LIFE_PENDANT_NAME = "Colgante de la Vida";
  ITEM_LIFE_PENDANT_DESCRIPTION = "Este Colgante permite a un Héroe regenerarse constantemente en el campo de batalla";
  ITEM_FIRE_STAFF_NAME = "Bastón de Fuego";
  // Accented letters sit directly in the literals, so the encoding of this source file matters. In
  // UTF-8 "Bastón" is 6 letters but 7 bytes, and code that cuts or measures by bytes has to allow
  // for that.
  ITEM_FIRE_STAFF_DESCRIPTION = "Estos Bastones permiten a un Héroe usar Habilidades más a menudo y además lanzan potentes bolas de fuego";
  ITEM_SCROLL_OF_GEOMANCY_NAME = "Pergamino de Geomancia";
  // The place named here is the same word that LoadMatchTexts stores in MENU_SOURCE, "Fuente". If
  // that term changes, this sentence has to change with it.
  ITEM_SCROLL_OF_GEOMANCY_DESCRIPTION = "Estos misteriosos pergaminos permiten a un héroe moverse y lanzar hechizos más rápido, y teletransportarse a su Fuente";
  ITEM_NEXUS_SWORD_NAME = "Espada del Nexo";
  ITEM_NEXUS_SWORD_DESCRIPTION = "Las hojas más afiladas del multiverso dan ventaja a tu Héroe en la batalla";
  ITEM_BOOTS_OF_SPEED_NAME = "Botas de Velocidad";
  ITEM_BOOTS_OF_SPEED_DESCRIPTION = "Imprescindibles para el aventurero, estas botas ayudan a los héroes a moverse más rápido";
  ITEM_BLOOD_AMULET_NAME = "Amuleto de Sangre";
  ITEM_BLOOD_AMULET_DESCRIPTION = "Llevar este Amuleto aumenta mucho la resistencia de un Héroe";
  ITEM_MANY_POINTED_CHARM_NAME = "Talismán de Muchas Puntas";
  ITEM_MANY_POINTED_CHARM_DESCRIPTION = "Útiles al principio para usar Habilidades, estos talismanes dan al héroe un bonus extra con cada mejora";
  ITEM_SILVER_MAIL_NAME = "Cota de Plata";
  ITEM_SILVER_MAIL_DESCRIPTION = "Una Cota de Malla tan ligera que hasta te hace moverte más rápido";
  ITEM_PLATE_MAIL_NAME = "Armadura de Placas";
  ITEM_PLATE_MAIL_DESCRIPTION = "La armadura más gruesa y resistente que el dinero no puede comprar";

  // Armors, potions, weapons and boots
  ITEM_FINE_ARMOR_NAME = "Armadura Buena";
  // The three armors give +2, +4 and +7, so the last step is 3 rather than 2. The same three
  // figures come back in the Caution items, which give armor to those nearby.
  ITEM_FINE_ARMOR_DESCRIPTION = "¡Haz más resistente a tu personaje con una armadura más gruesa! Te da +2 de armadura";
  ITEM_SUPERIOR_ARMOR_NAME = "Armadura Superior";
  ITEM_SUPERIOR_ARMOR_DESCRIPTION = "¡Haz más resistente a tu personaje con una armadura más gruesa! Te da +4 de armadura";
  ITEM_PERFECT_ARMOR_NAME = "Armadura Perfecta";
  ITEM_PERFECT_ARMOR_DESCRIPTION = "¡Haz más resistente a tu personaje con una armadura más gruesa! Te da +7 de armadura";
  ITEM_MINOR_HEALING_NAME = "Curación Menor";
  // The amount doubles with each potion: 50, 100, then 200 HP. The Life items further down quote
  // the same three amounts for the team.
  ITEM_MINOR_HEALING_DESCRIPTION = "¡No necesitas el Altar si puedes recuperar 50 HP con una sola poción!";
  ITEM_HEALING_NAME = "Curación";
  ITEM_HEALING_DESCRIPTION = "¡No necesitas el Altar si puedes recuperar 100 HP con una sola poción!";
  ITEM_MAJOR_HEALING_NAME = "Curación Mayor";
  ITEM_MAJOR_HEALING_DESCRIPTION = "¡No necesitas el Altar si puedes recuperar 200 HP con una sola poción!";
  ITEM_FINE_WEAPON_NAME = "Arma Buena";
  // Attack doubles from +3 to +6 to +12, and the Wrath items repeat these figures for nearby
  // allies.
  ITEM_FINE_WEAPON_DESCRIPTION = "Golpea más fuerte con un arma mejor. Te da +3 de Ataque";
  ITEM_SUPERIOR_WEAPON_NAME = "Arma Superior";
  ITEM_SUPERIOR_WEAPON_DESCRIPTION = "Golpea más fuerte con un arma mejor. Te da +6 de Ataque";
  ITEM_PERFECT_WEAPON_NAME = "Arma Perfecta";
  ITEM_PERFECT_WEAPON_DESCRIPTION = "Golpea más fuerte con un arma mejor. Te da +12 de Ataque";
  ITEM_FINE_BOOTS_NAME = "Botas Buenas";
  // Movement rises by 15 a step: +20, +35, +50. The Speed items quote the same steps.
  ITEM_FINE_BOOTS_DESCRIPTION = "¡Un mejor calzado te lleva antes! Da +20 de Movimiento";
  ITEM_SUPERIOR_BOOTS_NAME = "Botas Superiores";
  ITEM_SUPERIOR_BOOTS_DESCRIPTION = "¡Un mejor calzado te lleva antes! Da +35 de Movimiento";
  ITEM_PERFECT_BOOTS_NAME = "Botas Perfectas";
  ITEM_PERFECT_BOOTS_DESCRIPTION = "¡Un mejor calzado te lleva antes! Da +50 de Movimiento";
  ITEM_MINOR_FOCUS_POTION_NAME = "Poción de Concentración Menor";
  // Recharge rises by 25 a step: +30, +55, +80. A higher figure means skills come back sooner,
  // which is why the sentence promises more frequent use and not a longer effect.
  ITEM_MINOR_FOCUS_POTION_DESCRIPTION = "Usa todas tus habilidades mucho más a menudo con +30 de Recarga";
  ITEM_FOCUS_POTION_NAME = "Poción de concentración";
  ITEM_FOCUS_POTION_DESCRIPTION = "Usa todas tus habilidades mucho más a menudo con +55 de Recarga";
  ITEM_MAJOR_FOCUS_POTION_NAME = "Poción de Concentración Mayor";
  ITEM_MAJOR_FOCUS_POTION_DESCRIPTION = "Usa todas tus habilidades mucho más a menudo con +80 de Recarga";

  // Teleports
  ITEM_TOWNGATE_NAME = "Portal de la Ciudad";
  ITEM_TOWNGATE_DESCRIPTION = "No pierdas el tiempo volviendo a la base. Con un Portal de la Ciudad, está a un paso";
  ITEM_TELEPORT_ENGINE_NAME = "Máquina de Teletransporte";
  ITEM_TELEPORT_ENGINE_DESCRIPTION = "Cualquier punto del campo de batalla está a un paso cuando tienes una Máquina de Teletransporte";

  // Symbols, marks and emblems
  ITEM_SYMBOL_OF_CAUTION_NAME = "Símbolo de la Cautela";
  // From here each family runs Symbol, Mark, Emblem, in rising strength. The sentence has to say
  // who benefits, since the figures alone (+2, +4, +7) match the armors worn by a single hero.
  ITEM_SYMBOL_OF_CAUTION_DESCRIPTION = "¡Impulsa a tu equipo con algo más de resistencia! Da +2 de Armadura a todos los cercanos";
  ITEM_MARK_OF_CAUTION_NAME = "Marca de la Cautela";
  ITEM_MARK_OF_CAUTION_DESCRIPTION = "¡Impulsa a tu equipo con algo más de resistencia! Da +4 de Armadura a todos los cercanos";
  ITEM_EMBLEM_OF_CAUTION_NAME = "Emblema de la Cautela";
  ITEM_EMBLEM_OF_CAUTION_DESCRIPTION = "¡Impulsa a tu equipo con algo más de resistencia! Da +7 de Armadura a todos los cercanos";
  ITEM_SYMBOL_OF_LIFE_NAME = "Símbolo de la Vida";
  ITEM_SYMBOL_OF_LIFE_DESCRIPTION = "¡Mantén a tu equipo en la lucha con 50 HP rápidos!";
  ITEM_MARK_OF_LIFE_NAME = "Marca de la Vida";
  ITEM_MARK_OF_LIFE_DESCRIPTION = "¡Mantén a tu equipo en la lucha con 100 HP rápidos!";
  ITEM_EMBLEM_OF_LIFE_NAME = "Emblema de la Vida";
  ITEM_EMBLEM_OF_LIFE_DESCRIPTION = "¡Mantén a tu equipo en la lucha con 200 HP rápidos!";
  ITEM_SYMBOL_OF_WRATH_NAME = "Símbolo de la Ira";
  // "Aliados cercanos" limits the bonus to allies close by. Keep that limit when rewording, or the
  // text promises it to the whole team.
  ITEM_SYMBOL_OF_WRATH_DESCRIPTION = "Arruina el día a tu enemigo con +3 de Ataque para todos los aliados cercanos";
  ITEM_MARK_OF_WRATH_NAME = "Marca de la Ira";
  ITEM_MARK_OF_WRATH_DESCRIPTION = "Arruina el día a tu enemigo con +6 de Ataque para todos los aliados cercanos";
  ITEM_EMBLEM_OF_WRATH_NAME = "Emblema de la Ira";
  ITEM_EMBLEM_OF_WRATH_DESCRIPTION = "Arruina el día a tu enemigo con +12 de Ataque para todos los aliados cercanos";
  ITEM_SYMBOL_OF_SPEED_NAME = "Símbolo de la Velocidad";
  ITEM_SYMBOL_OF_SPEED_DESCRIPTION = "Lleva contigo a todo el equipo dando +20 de Movimiento a todos los aliados cercanos";
  ITEM_MARK_OF_SPEED_NAME = "Marca de la Velocidad";
  ITEM_MARK_OF_SPEED_DESCRIPTION = "Lleva contigo a todo el equipo dando +35 de Movimiento a todos los aliados cercanos";
  ITEM_EMBLEM_OF_SPEED_NAME = "Emblema de la Velocidad";
  ITEM_EMBLEM_OF_SPEED_DESCRIPTION = "Lleva contigo a todo el equipo dando +50 de Movimiento a todos los aliados cercanos";
  ITEM_SYMBOL_OF_FOCUS_NAME = "Símbolo de la Concentración";
  // The +30, +55 and +80 match the Focus potions, so a rebalanced potion figure is worth checking
  // against these three sentences too.
  ITEM_SYMBOL_OF_FOCUS_DESCRIPTION = "Mantén a tus aliados concentrados en la lucha con +30 de Recarga";
  ITEM_MARK_OF_FOCUS_NAME = "Marca de la Concentración";
  ITEM_MARK_OF_FOCUS_DESCRIPTION = "Mantén a tus aliados concentrados en la lucha con +55 de Recarga";
  ITEM_EMBLEM_OF_FOCUS_NAME = "Emblema de la Concentración";
  ITEM_EMBLEM_OF_FOCUS_DESCRIPTION = "Mantén a tus aliados concentrados en la lucha con +80 de Recarga";

  // Potions, orbs, bombs, repairs, wands and staves
  ITEM_CORROSIVE_POTION_NAME = "Poción Corrosiva";
  // "Daño total" gives the sum of the damage, not the damage of one hit or one second. The
  // stronger potion doubles both figures: 64 and -2 become 128 and -4.
  ITEM_CORROSIVE_POTION_DESCRIPTION = "¡Derrite a tus enemigos con una poción ácida! 64 de daño total y -2 de armadura";
  ITEM_ACID_POTION_NAME = "Poción Ácida";
  ITEM_ACID_POTION_DESCRIPTION = "¡Derrite a tus enemigos con una poción ácida! 128 de daño total y -4 de armadura";
  ITEM_ORB_OF_TREMOR_NAME = "Orbe del Temblor";
  // The sentence lists heroes, soldiers and buildings because the damage is the same 30 for all
  // three. The Earthquake orb doubles it to 60 with the same targets.
  ITEM_ORB_OF_TREMOR_DESCRIPTION = "Derriba al enemigo con 30 de daño a todos los héroes, soldados y edificios enemigos";
  ITEM_ORB_OF_EARTHQUAKE_NAME = "Orbe del Terremoto";
  ITEM_ORB_OF_EARTHQUAKE_DESCRIPTION = "Derriba al enemigo con 60 de daño a todos los héroes, soldados y edificios enemigos";
  ITEM_DWARVEN_BOMB_NAME = "Bomba Enana";
  // Two effects are promised, damage and a push. Between the two bombs the damage figure alone
  // changes, from 50 to 100.
  ITEM_DWARVEN_BOMB_DESCRIPTION = "¡Haz volar a tus rivales con 50 de daño y un empujón!";
  ITEM_GIANT_BOMB_NAME = "Bomba Gigante";
  ITEM_GIANT_BOMB_DESCRIPTION = "¡Haz volar a tus rivales con 100 de daño y un empujón!";
  ITEM_REPAIR_SPELL_NAME = "Hechizo de Reparación";
  ITEM_REPAIR_SPELL_DESCRIPTION = "¡Defiende tu base restaurando 60 HP de tus edificios!";
  ITEM_GREATER_REPAIR_NAME = "Reparación Mayor";
  // This reads the field assigned two statements earlier, so it has to stay below it. Moved above,
  // it would pick up whatever that field held before this call, such as the text of another
  // language.
  ITEM_GREATER_REPAIR_DESCRIPTION = ITEM_REPAIR_SPELL_DESCRIPTION;
  ITEM_EVERFROST_WAND_NAME = "Varita de Escarcha Eterna";
  // The figure is a duration in seconds, 3 here and 5 for the Permafrost wand, and neither
  // sentence mentions damage.
  ITEM_EVERFROST_WAND_DESCRIPTION = "¡Detén a los enemigos en seco durante 3 segundos con esta varita!";
  ITEM_PERMAFROST_WAND_NAME = "Varita de Permafrost";
  ITEM_PERMAFROST_WAND_DESCRIPTION = "¡Detén a los enemigos en seco durante 5 segundos con esta varita!";
  ITEM_VACUUM_STAFF_NAME = "Bastón del Vacío";
  // "Hasta" makes the figure an upper bound, so 40 HP here and 80 HP for the Void staff are the
  // most a target loses, not a fixed amount.
  ITEM_VACUUM_STAFF_DESCRIPTION = "¡Atrapa a los enemigos con este bastón y cáusales hasta 40 HP de daño!";
  ITEM_VOID_STAFF_NAME = "Bastón de la Nada";
  ITEM_VOID_STAFF_DESCRIPTION = "¡Atrapa a los enemigos con este bastón y cáusales hasta 80 HP de daño!";

  // Item limit and the header of the level texts
  ITEM_MAX = "Máx. de 3 objetos por partida";
  STATS_PERMANENT_EQUIPMENT = "Permanente durante la partida";
  // Despite its MENU_ prefix this label is set here and not in LoadMenuTexts, so a run of the menu
  // loader alone leaves it untouched.
  MENU_EQUIPMENT = "Equipo";
}
