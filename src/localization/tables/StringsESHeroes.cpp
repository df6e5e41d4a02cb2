/*
 * Fills the Spanish stat labels, skill texts and hero texts through three loaders. Descriptions
 * quote skill names and hero names as typed words, not by reading the name fields, so a rename has
 * to be carried through the sentences by hand. The Barbarian and R77 get their hero names and
 * descriptions in the skill loader, while the other heroes get theirs in the hero loader. Two
 * descriptions are copied from fields set earlier in the same function, which makes the order of
 * those lines matter.
 */
#include "localization/tables/StringsES.h"

// These are short labels, many of them a word or two, with no numbers or units filled in. Values
// are left to the code that shows them, so a label has to read well beside a number.
void StringsES::LoadStatNames() {
  SKILL_EFFECT_COOLDOWN = "Recarga";
  SKILL_EFFECT_DAMAGE = "Daño";
  SKILL_EFFECT_RANGE = "Alcance";
  SKILL_EFFECT_STUN = "Aturdir";
  SKILL_EFFECT_DURATION = "Duración";
  SKILL_EFFECT_MOVEMENT = "Movimiento";
  SKILL_EFFECT_ATTACK = "Ataque";
  SKILL_EFFECT_ARMOR = "Armadura";
  // Reads the same as the first cooldown label but is a field of its own. If the two meanings need
  // different wording, either can change without the other.
  SKILL_EFFECT_SKILL_COOLDOWNS = "Recarga";
  SKILL_EFFECT_HP = "HP";
  SKILL_EFFECT_HPS = "HP por segundo";
  // Shortens "segundo" to "seg.", unlike the HP label above, which keeps the label brief. Both
  // describe a rate, not a total.
  SKILL_EFFECT_DAMAGES = "Daño por seg.";
  // The part after the comma says who receives the HP: the caster here, the allies in the next
  // label.
  SKILL_EFFECT_HPSELF = "HP, propio";
  SKILL_EFFECT_HPALLIES = "HP, aliados";
  SKILL_EFFECT_ATTACK_DRAIN = "Drenaje de ataque";
  SKILL_EFFECT_HP_DRAIN = "Drenaje de HP";
  SKILL_EFFECT_HP_TARGET = "HP por objetivo";
  SKILL_EFFECT_MAX_DAMAGE = "Daño máximo";
  SKILL_EFFECT_TOTAL_DAMAGE = "Daño total";
  SKILL_EFFECT_REPAIR = "Reparación";
  SKILL_EFFECT_INITIAL_DAMAGE = "Daño inicial";
  SKILL_EFFECT_TELEPORT_COOLDOWN = "Recarga del Teletransporte";
  SKILL_EFFECT_MAX_HP = "Max HP";
  SKILL_EFFECT_FIREBALL_DAMAGE = "Daño de la Bola de Fuego";
  SKILL_EFFECT_FIREBALL_COOLDOWN = "Recarga de la Bola de Fuego";
  // The line break splits the label in two, so it needs room for two lines where it is drawn.
  SKILL_EFFECT_ALTAR_COOLDOWN = "Volver al Altar\nRecarga";
  // Starts in lower case, like the user and all-allies labels, because it reads as the
  // continuation of a value and not as a heading.
  SKILL_EFFECT_PER_SECOND = "por segundo";
  SKILL_EFFECT_USER = "usuario";
  SKILL_EFFECT_HP_CURRENT = "HP Actual";
  SKILL_EFFECT_CAST_TIME = "Tiempo de Lanzamiento";
  SKILL_EFFECT_AREA = "Área";
  SKILL_EFFECT_CIRCLE = "Círculo";
  SKILL_EFFECT_ENTIRE_ARENA = "Toda la Arena";
  // A whole sentence where the neighbouring labels are names. It describes an effect that has no
  // figure to show, as does the next one.
  SKILL_EFFECT_TELEPORT_BASE = "Teletransporta a tu héroe a tu base";
  SKILL_EFFECT_TELEPORT_RANGE = "Teletransporta a tu héroe a cualquier punto a su alcance";
  SKILL_EFFECT_ALL_ALLIES = "todos los aliados";
  SKILL_EFFECT_SPECIAL = "Especial";
  SKILL_EFFECT_AFFECTS_STRUCTURES = "Afecta a Edificios";
  SKILL_EFFECT_PUSH_ENEMY = "Aleja a los enemigos";
  SKILL_EFFECT_DRAW_ENEMY = "Atrae a los enemigos";
  SKILL_EFFECT_ALLIED_BUILDINGS_REPAIRED = "Edificios Aliados Reparados";
  // Has no trailing space, so a value joined directly would stick to the last word. The separator
  // has to come from the code that adds the value.
  SKILL_EFFECT_REDUCED_TO = "Reducido a";
}

// Skills of each hero in field order (the Crusader's Sweep before Blinding Light).
void StringsES::LoadSkillTexts() {
  // Ravager
  SKILL_RAVAGER_VICIOUS_SWING_NAME = "Golpe Brutal";
  // The 3x4 size is typed into the text. It has to be edited whenever the area of the attack
  // changes.
  SKILL_RAVAGER_VICIOUS_SWING = "Ataca a todos los enemigos en un Rectángulo de 3x4 delante del Ravager, causando un daño intenso.";
  SKILL_RAVAGER_LEAP_NAME = "Salto";
  // The stun and damage apply around the landing point, not along the jump, and the wording keeps
  // that distinction.
  SKILL_RAVAGER_LEAP = "Salta a la zona objetivo, dañando y aturdiendo a todos los enemigos en un pequeño círculo donde aterriza el Ravager.";
  SKILL_RAVAGER_REGENERATION_NAME = "Regeneración";
  SKILL_RAVAGER_REGENERATION = "El Ravager regenera HP cada segundo durante unos segundos.";
  SKILL_RAVAGER_POSSESSION_NAME = "Posesión";
  SKILL_RAVAGER_POSSESSION = "Aumenta mucho el Ataque, el Movimiento y la Armadura durante un breve periodo.";

  // Crusader
  SKILL_CRUSADER_SWEEP_NAME = "Barrido";
  SKILL_CRUSADER_SWEEP = "Daña y aturde brevemente a todos los enemigos en un pequeño círculo alrededor del Crusader.";
  SKILL_CRUSADER_BLINDING_LIGHT_NAME = "Luz Cegadora";
  // Describes an effect that builds up: the Attack loss grows the longer an enemy stays in the
  // zone, while damage is dealt each second.
  SKILL_CRUSADER_BLINDING_LIGHT = "Daña cada segundo a los enemigos en una gran zona alrededor del Crusader y reduce su Ataque, más cuanto más tiempo se quedan.";
  SKILL_CRUSADER_LAY_ON_HANDS_NAME = "Imposición de Manos";
  // "Al Crusader" merges the article with the name, and other texts use "del" in the same way.
  // Replacing a hero name means checking these joined forms as well.
  SKILL_CRUSADER_LAY_ON_HANDS = "Cura al Crusader y a todos los aliados en un gran círculo a su alrededor.";
  SKILL_CRUSADER_EAGLE_FLIGHT_NAME = "Vuelo del Águila";
  SKILL_CRUSADER_EAGLE_FLIGHT = "El Crusader vuela hasta el objetivo, causando mucho daño y aturdiendo a los enemigos donde aterriza.";

  // Soultaker
  SKILL_SOULTAKER_CALLED_SHOT_NAME = "Disparo Certero";
  SKILL_SOULTAKER_CALLED_SHOT = "Un disparo preciso que daña al objetivo y le impide moverse durante un rato.";
  SKILL_SOULTAKER_HORNET_NEST_NAME = "Nido de Avispas";
  SKILL_SOULTAKER_HORNET_NEST = "Lanza un nido de avispas que daña y ralentiza a todos los enemigos en un pequeño círculo.";
  SKILL_SOULTAKER_RENDING_DASH_NAME = "Embestida Desgarradora";
  // Soultaker is treated as feminine, with "La" here and matching forms in her hero description.
  // Articles and pronouns have to agree wherever the name appears.
  SKILL_SOULTAKER_RENDING_DASH = "La Soultaker se lanza hasta el punto objetivo, dañando a todos los enemigos en su camino.";
  SKILL_SOULTAKER_SACRIFICIAL_DAGGER_NAME = "Daga de Sacrificio";
  SKILL_SOULTAKER_SACRIFICIAL_DAGGER = "Drena HP y Ataque del objetivo hacia la Soultaker durante unos segundos.";

  // Sand Queen
  SKILL_SAND_QUEEN_CLAIM_LIFE_NAME = "Reclamar Vida";
  // The healing grows with the number of enemies hit, so hitting three restores more than hitting
  // one. No amount is quoted.
  SKILL_SAND_QUEEN_CLAIM_LIFE = "Daña a todos los enemigos en un pequeño círculo alrededor de la Sand Queen. Ella también se cura, más por cada enemigo afectado.";
  SKILL_SAND_QUEEN_CURSE_NAME = "Maldición";
  SKILL_SAND_QUEEN_CURSE = "Maldice a un enemigo, reduciendo su Armadura y dañándolo cada segundo.";
  SKILL_SAND_QUEEN_SUMMON_NAME = "Invocar";
  SKILL_SAND_QUEEN_SUMMON = "Atrae al enemigo objetivo hacia la Sand Queen, aturdiéndolo y causándole mucho daño.";
  SKILL_SAND_QUEEN_BREATH_OF_THE_SANDS_NAME = "Aliento de las Arenas";
  SKILL_SAND_QUEEN_BREATH_OF_THE_SANDS = "Una tormenta de arena atrapa a los enemigos en la zona objetivo y reduce su Ataque y su Recarga.";

  // Sunbird
  SKILL_SUNBIRD_ENFLAME_NAME = "Inflamar";
  SKILL_SUNBIRD_ENFLAME = "Una bola de fuego teledirigida prende fuego a un enemigo, dañándolo cada segundo.";
  SKILL_SUNBIRD_FIREWALL_NAME = "Muro de Fuego";
  // The count of five shots is written out as a word and does not follow the skill's data.
  SKILL_SUNBIRD_FIREWALL = "Cinco disparos de fuego levantan un muro de llamas que quema a los enemigos atrapados en él.";
  SKILL_SUNBIRD_FLAME_OF_HOPE_NAME = "Llama de la Esperanza";
  SKILL_SUNBIRD_FLAME_OF_HOPE = "Un aura de fuego alrededor de la Sunbird aumenta el Movimiento y el Ataque de los aliados cercanos.";
  SKILL_SUNBIRD_REBIRTH_NAME = "Renacer";
  // Two stages in order: an invincible egg first, then the explosion, which both heals her and
  // damages nearby enemies.
  SKILL_SUNBIRD_REBIRTH = "La Sunbird se convierte en un huevo invencible y eclosiona en una explosión que la cura y daña a los enemigos cercanos.";

  // Pill Bug
  SKILL_PILL_BUG_CHAKRAM_NAME = "Chakram";
  SKILL_PILL_BUG_CHAKRAM = "Lanza un chakram que rebota de enemigo en enemigo, dañando y aturdiendo brevemente a cada uno.";
  SKILL_PILL_BUG_FLASH_BOMB_NAME = "Bomba Cegadora";
  SKILL_PILL_BUG_FLASH_BOMB = "Lanza una bomba a la zona objetivo que aturde a todos los enemigos alcanzados por el destello.";
  SKILL_PILL_BUG_BURROW_NAME = "Madriguera";
  // Hidden, faster and invincible all last only until he surfaces, which the closing clause states
  // for the three together.
  SKILL_PILL_BUG_BURROW = "El Pill Bug se entierra y se mueve más rápido bajo tierra, oculto e invencible, hasta que vuelve a salir.";
  SKILL_PILL_BUG_DWARVEN_FIREBOMB_NAME = "Bomba Incendiaria Enana";
  SKILL_PILL_BUG_DWARVEN_FIREBOMB = "El Pill Bug rueda como una bola en llamas hasta el punto objetivo, dañando a todos los enemigos en su camino.";

  // Red Storm
  SKILL_RED_STORM_CHARGE_NAME = "Carga";
  SKILL_RED_STORM_CHARGE = "La Red Storm carga contra el objetivo, golpeando a los enemigos del camino y atacando al llegar.";
  SKILL_RED_STORM_CALADBOLG_NAME = "Caladbolg";
  // Damage falls as the wave slows, so enemies near the start take more than those far along its
  // widening path.
  SKILL_RED_STORM_CALADBOLG = "Una onda de espada que se ralentiza y se ensancha al avanzar; causa menos daño cuanto más lenta va.";
  SKILL_RED_STORM_PUSH_THROUGH_NAME = "Abrirse Paso";
  SKILL_RED_STORM_PUSH_THROUGH = "Unos escudos rodean a la Red Storm y la hacen invencible mientras duran.";
  SKILL_RED_STORM_SHATTER_BLOW_NAME = "Golpe Demoledor";
  // The cost is a share of maximum HP, not of current HP: with a maximum of 2000 the user takes
  // 300, however little is left. The 15% is typed here and must match the skill.
  SKILL_RED_STORM_SHATTER_BLOW = "Daña y aturde en un círculo alrededor de la Red Storm. El usuario sufre un daño igual al 15% de su HP Máximo.";

  // Mind-Eater
  SKILL_MIND_EATER_PARASITE_NAME = "Parásito";
  SKILL_MIND_EATER_PARASITE = "Un parásito salta a la cabeza del objetivo, dañándolo y aturdiéndolo.";
  SKILL_MIND_EATER_BLACK_HOLE_NAME = "Agujero Negro";
  // The order of effects matters to the reader: enemies are pulled in first, then damaged and
  // stunned.
  SKILL_MIND_EATER_BLACK_HOLE = "Atrae a los enemigos de la zona objetivo hacia el Mind-Eater y luego los daña y los aturde.";
  SKILL_MIND_EATER_HIVE_MIND_NAME = "Mente Colmena";
  // The bonus depends on staying close, so allies who walk away lose it. Devour Mind below uses
  // the same condition for its penalties on enemies.
  SKILL_MIND_EATER_HIVE_MIND = "Los aliados alrededor del Mind-Eater ganan Ataque y Recarga mientras se mantienen cerca.";
  SKILL_MIND_EATER_DEVOUR_MIND_NAME = "Devorar Mente";
  SKILL_MIND_EATER_DEVOUR_MIND = "Los enemigos alrededor del Mind-Eater pierden Movimiento, Armadura y Ataque mientras se mantienen cerca.";

  // Ghost Emperor
  SKILL_EMPEROR_CHI_BLAST_NAME = "Ráfaga de Chi";
  // The Ghost Emperor's skill fields are prefixed with EMPEROR alone, while his name and
  // description fields use GHOST_EMPEROR. A search for the longer form misses these.
  SKILL_EMPEROR_CHI_BLAST = "Una cabeza de dragón espectral vuela por delante del Ghost Emperor, dañando con el tiempo a todos los enemigos en su línea.";
  SKILL_EMPEROR_SPIRITFORM_NAME = "Forma Espiritual";
  // States the price along with the benefit: while in this form he attacks harder and cannot be
  // hurt, but his other skills are blocked.
  SKILL_EMPEROR_SPIRITFORM = "El Ghost Emperor se convierte en un espíritu invencible con más Ataque, pero no puede usar habilidades.";
  SKILL_EMPEROR_INSPIRE_NAME = "Inspirar";
  SKILL_EMPEROR_INSPIRE = "Los aliados cerca del Ghost Emperor ganan Armadura y recuperan HP cada segundo.";
  SKILL_EMPEROR_ETERNAL_ARMY_NAME = "Ejército Eterno";
  SKILL_EMPEROR_ETERNAL_ARMY = "Un ejército fantasmal se alza y marcha contra los enemigos que se le acercan, ralentizándolos y dañándolos.";

  // Shade Countess
  SKILL_DARK_ELF_POISON_BOLT_NAME = "Virote Venenoso";
  // The DARK_ELF fields hold the Shade Countess's skills, as the ghost step text shows by naming
  // her. Search for both names when changing this hero.
  SKILL_DARK_ELF_POISON_BOLT = "Un virote envenenado daña al primer enemigo que encuentra y lo sigue dañando con el tiempo.";
  SKILL_DARK_ELF_HAIL_OF_ARROWS_NAME = "Lluvia de Flechas";
  // Carries two separate counts: five arrows fall, and enemies in the zone are struck twice. Both
  // are plain words that need editing if the skill changes.
  SKILL_DARK_ELF_HAIL_OF_ARROWS = "Cinco grandes flechas caen sobre la zona objetivo, golpeando dos veces a los enemigos que hay allí.";
  SKILL_DARK_ELF_GHOST_STEP_NAME = "Paso Fantasmal";
  SKILL_DARK_ELF_GHOST_STEP = "La Shade Countess desaparece, reaparece en el punto objetivo y gana Ataque durante un rato.";
  SKILL_DARK_ELF_VOID_PORTAL_NAME = "Portal del Vacío";
  SKILL_DARK_ELF_VOID_PORTAL = "Destierra al enemigo objetivo al vacío, donde recibe daño hasta que regresa.";

  // Electric Demon
  SKILL_ELECTRIC_DEMON_CALL_LIGHTNING_NAME = "Invocar Rayo";
  // The two-second delay is part of the text because it gives enemies time to leave the zone, and
  // it has to match the real timing.
  SKILL_ELECTRIC_DEMON_CALL_LIGHTNING = "Un rayo cae sobre la zona objetivo dos segundos después, dañando a todos los enemigos que hay allí.";
  SKILL_ELECTRIC_DEMON_STATIC_FIELD_NAME = "Campo Estático";
  SKILL_ELECTRIC_DEMON_STATIC_FIELD = "Una cúpula de energía alrededor del Electric Demon daña cada segundo a los enemigos cercanos.";
  SKILL_ELECTRIC_DEMON_DUST_DEVIL_NAME = "Remolino de Polvo";
  SKILL_ELECTRIC_DEMON_DUST_DEVIL = "El enemigo objetivo queda aturdido, es arrastrado hasta el Electric Demon y recibe dos golpes.";
  SKILL_ELECTRIC_DEMON_REAP_THE_WHIRLWIND_NAME = "Recoger Tempestades";
  // Strengthens the demon and also his other three skills, but only while the storm lasts.
  SKILL_ELECTRIC_DEMON_REAP_THE_WHIRLWIND = "Una tormenta de lluvia y rayos potencia al Electric Demon y refuerza sus otras habilidades mientras dura.";

  // Giant
  SKILL_GIANT_SKILL1_NAME = "Púas de Tierra";
  // The Giant's skills are numbered instead of named in their fields, as are those of the
  // Barbarian and R77. The number is the only link between a name and its description, so move the
  // two together.
  SKILL_GIANT_SKILL1 = "Unas púas salen del suelo y dañan a los enemigos delante del Giant.";
  SKILL_GIANT_SKILL2_NAME = "Rocas Flotantes";
  SKILL_GIANT_SKILL2 = "Unas rocas giran alrededor del Giant, dañando y aturdiendo a los enemigos cercanos.";
  SKILL_GIANT_SKILL3_NAME = "Erupción";
  SKILL_GIANT_SKILL3 = "Una grieta entra en erupción hacia el objetivo, dañando a todos los enemigos que alcanza.";
  SKILL_GIANT_SKILL4_NAME = "Tierra Furiosa";
  SKILL_GIANT_SKILL4 = "El objetivo queda atrapado en la roca, es atraído hasta el Giant y recibe mucho daño.";

  // Barbarian
  HEROES_BARBARIAN_NAME = "Bárbaro";
  // Set here and not in the hero loader, and reused below for R77, so it must stay above that
  // copy. A change to this sentence changes both heroes.
  HEROES_BARBARIAN_DESCRIPTION = "Capaz de causar daño como ningún otro y de aguantar el castigo suficiente para llegar hasta el final.";
  SKILL_BARBARIAN_SKILL1_NAME = "Slam";
  SKILL_BARBARIAN_SKILL1 = "Golpea el suelo, dañando y aturdiendo a todos los enemigos cercanos.";
  SKILL_BARBARIAN_SKILL2_NAME = "Dash";
  SKILL_BARBARIAN_SKILL2 = "Se lanza hacia delante, dañando a todos los enemigos en su camino.";
  SKILL_BARBARIAN_SKILL3_NAME = "Vampirismo";
  // Healing is half of the damage dealt, so an attack for 80 returns 40 HP. The effect lasts a few
  // seconds and covers each attack made in that time.
  SKILL_BARBARIAN_SKILL3 = "Durante unos segundos, cada ataque del Bárbaro lo cura la mitad del daño causado.";
  SKILL_BARBARIAN_SKILL4_NAME = "Furia";
  SKILL_BARBARIAN_SKILL4 = "El Bárbaro entra en furia: su Ataque, su Movimiento y su Armadura aumentan mucho durante un breve periodo.";

  // R77
  HEROES_R77_NAME = "R77";
  // Copies the Barbarian's description at this moment in the load. If this line ran first, it
  // would take the field's earlier content, such as text left by another language.
  HEROES_R77_DESCRIPTION = HEROES_BARBARIAN_DESCRIPTION;
  SKILL_R77_SKILL1_NAME = "Impacto de Onda";
  // Slows and widens like the Red Storm's Caladbolg, but this wave also stuns, and the text
  // promises no loss of damage with distance.
  SKILL_R77_SKILL1 = "Una onda de pulso que se ralentiza y se ensancha al avanzar, dañando y aturdiendo a los enemigos que alcanza.";
  SKILL_R77_SKILL2_NAME = "Drones de Combate";
  SKILL_R77_SKILL2 = "Invoca drones de combate que rodean a R77 y luchan a su lado durante un rato.";
  SKILL_R77_SKILL3_NAME = "Empower";
  SKILL_R77_SKILL3 = "Allies around R77 gain Attack while they stay inside his aura.";
  SKILL_R77_SKILL4_NAME = "Sobrecarga";
  SKILL_R77_SKILL4 = "R77 overloads his systems, greatly increasing Attack, Movement and Armor for a short time.";
}

void StringsES::LoadHeroTexts() {
  HEROES_RAVAGER_NAME = "Ravager";
  // Quotes all four of the Ravager's skills by the exact names set in the skill loader. The line
  // break after the first sentence separates the summary from the tactics.
  HEROES_RAVAGER_DESCRIPTION = "Una máquina de destrucción, capaz de causar un daño físico enorme.\nCuando se enfrenta a muchos enemigos, el Ravager confía en sus habilidades Golpe Brutal y Salto, que le permiten llegar rápido a la batalla y causar daño en grandes zonas. Destaca destruyendo edificios, combinando su capacidad de Regeneración con su poder de Posesión.";
  HEROES_CRUSADER_NAME = "Crusader";
  // Mentions the four skills in a different order from their fields, grouping the two that weaken
  // enemies. The text follows the role, so the field order is no guide when editing it.
  HEROES_CRUSADER_DESCRIPTION = "Un guerrero sagrado que protege a sus aliados y castiga a sus enemigos.\nSu Luz Cegadora y su Barrido debilitan a los enemigos a su alrededor, la Imposición de Manos mantiene a todo el equipo en la lucha y el Vuelo del Águila lo lleva hasta cualquier enemigo.";
  HEROES_SOULTAKER_NAME = "Soultaker";
  HEROES_SOULTAKER_DESCRIPTION = "Una cazadora a distancia que ataca desde lejos.\nSu Disparo Certero y su Nido de Avispas inmovilizan a los enemigos, la Embestida Desgarradora la saca de apuros y su Daga de Sacrificio drena la vida de sus presas.";
  HEROES_SAND_QUEEN_NAME = "Sand Queen";
  HEROES_SAND_QUEEN_DESCRIPTION = "Una hechicera del desierto que se alimenta de la vida de sus enemigos.\nSe cura con Reclamar Vida, debilita a sus objetivos con Maldición e Invocar, y su Aliento de las Arenas atrapa a grupos enteros de enemigos.";
  HEROES_MIND_EATER_NAME = "Mind-Eater";
  // From this hero on, the summary and the tactics share one paragraph, without the line break
  // used in the four descriptions above.
  HEROES_MIND_EATER_DESCRIPTION = "Un héroe de apoyo que controla la mente de aliados y enemigos. Su Parásito y su Agujero Negro aturden a sus rivales, la Mente Colmena fortalece a su equipo y Devorar Mente debilita a todos los enemigos a su alrededor.";
  HEROES_SUNBIRD_NAME = "Sunbird";
  HEROES_SUNBIRD_DESCRIPTION = "Una criatura de la llama primigenia que quema a sus enemigos desde lejos. Inflamar y Muro de Fuego incendian el campo de batalla, la Llama de la Esperanza impulsa a sus aliados y Renacer la devuelve de las cenizas.";
  HEROES_PILL_BUG_NAME = "Pill Bug";
  HEROES_PILL_BUG_DESCRIPTION = "Un maestro ingeniero con una bomba para cada ocasión. Su Chakram y su Bomba Cegadora mantienen a raya a los enemigos, la Madriguera lo lleva a cualquier parte sin ser visto y su Bomba Incendiaria Enana arrolla todo lo que encuentra.";
  HEROES_RED_STORM_NAME = "Red Storm";
  // Opens with the same sentence as the Barbarian's description, but typed again and not copied.
  // Editing one therefore leaves the other as it was.
  HEROES_RED_STORM_DESCRIPTION = "Capaz de causar daño como ningún otro y de aguantar el castigo suficiente para llegar hasta el final. La Red Storm carga en la batalla, atraviesa las líneas enemigas con Caladbolg y termina la lucha con su Golpe Demoledor.";
  HEROES_GHOST_EMPEROR_NAME = "Ghost Emperor";
  // "Lo hace intocable" restates the invincibility of the Spirit Form, so the two texts should be
  // kept in agreement.
  HEROES_GHOST_EMPEROR_DESCRIPTION = "Un gran líder que sigue luchando más allá de la muerte. Su Ráfaga de Chi quema filas enteras de enemigos, la Forma Espiritual lo hace intocable, Inspirar protege a sus aliados y su Ejército Eterno marcha a sus órdenes.";
  HEROES_SHADE_COUNTESS_NAME = "Shade Countess";
  HEROES_SHADE_COUNTESS_DESCRIPTION = "Una arquera corrupta que ataca desde las sombras. Virote Venenoso y Lluvia de Flechas desgastan a sus enemigos, el Paso Fantasmal la hace desaparecer y su Portal del Vacío saca a un enemigo de la batalla.";
  HEROES_ELECTRIC_DEMON_NAME = "Electric Demon";
  // The last clause relies on the storm skill boosting his other skills. If that effect changes,
  // this sentence has to change with the skill text.
  HEROES_ELECTRIC_DEMON_DESCRIPTION = "Un demonio de la tormenta que domina los rayos. Invocar Rayo y Campo Estático castigan a los enemigos que se acercan, el Remolino de Polvo los arrastra hasta él y Recoger Tempestades hace más fuertes todos sus poderes.";
  HEROES_GIANT_NAME = "Giant";
  // Names no skills, so renaming the Giant's skills leaves this sentence untouched.
  HEROES_GIANT_DESCRIPTION = "Gigante de Roca que puede controlar el campo de batalla para aplastar a sus enemigos.";
  HEROES_ALICE_NAME = "Alice - The Witch";
  // Reads the field set on the line above, so the name has to be assigned first. Later changes to
  // the name in this function would need to come before this line to show up in both.
  HEROES_ALICE_DESCRIPTION = HEROES_ALICE_NAME;
}
