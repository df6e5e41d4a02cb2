/*
 * Writes the stat labels, the skill names and descriptions and the hero profiles into shared
 * static fields. The three loaders depend on each other only through wording: skill texts repeat
 * the stat words, and hero profiles quote skill names as typed text. Only the R77 description
 * reads another field, so that assignment has a fixed place, while the other lines could run in
 * any order. Heroes are split between two loaders, because Giant, Barbarian and R77 get their
 * names and profiles along with their skills; both must run for a full roster.
 */
#include "localization/tables/StringsRU.h"

void StringsRU::LoadStatNames() {
  SKILL_EFFECT_COOLDOWN = "Восстановление";
  SKILL_EFFECT_DAMAGE = "Урон";
  SKILL_EFFECT_RANGE = "Расстояние";
  SKILL_EFFECT_STUN = "Оглушение";
  SKILL_EFFECT_DURATION = "Длительность";
  SKILL_EFFECT_MOVEMENT = "Перемещение";
  SKILL_EFFECT_ATTACK = "Атака";
  SKILL_EFFECT_ARMOR = "Броня";
  SKILL_EFFECT_SKILL_COOLDOWNS = "nВосстановление умения";
  SKILL_EFFECT_HP = "HP";
  SKILL_EFFECT_HPS = "HP в секунду";
  // Despite the similar field name, this is damage per second, while SKILL_EFFECT_DAMAGE is the
  // plain figure. Mixing them up would misstate a skill: 50 per second over 4 seconds is 200 in
  // total, not 50.
  SKILL_EFFECT_DAMAGES = "Урон в секунду";
  SKILL_EFFECT_HPSELF = "HP, себе";
  SKILL_EFFECT_HPALLIES = "HP, союзникам";
  SKILL_EFFECT_ATTACK_DRAIN = "Атака Уменьшение";
  SKILL_EFFECT_HP_DRAIN = "HP Уменьшение";
  SKILL_EFFECT_HP_TARGET = "HP у цели";
  SKILL_EFFECT_MAX_DAMAGE = "Максимальный урон";
  SKILL_EFFECT_TOTAL_DAMAGE = "Общий урон";
  SKILL_EFFECT_REPAIR = "Союзнические здания отремонтированы";
  SKILL_EFFECT_INITIAL_DAMAGE = "Initial Damage";
  SKILL_EFFECT_TELEPORT_COOLDOWN = "Восстановление телепорта";
  SKILL_EFFECT_MAX_HP = "HP";
  SKILL_EFFECT_FIREBALL_DAMAGE = "Урон огненного шара";
  SKILL_EFFECT_FIREBALL_COOLDOWN = "Восстановление огненного шара";
  // The line break is part of the label, which takes two rows: the return to the Altar above, the
  // word for cooldown below. A place with room for a single row would cut it.
  SKILL_EFFECT_ALTAR_COOLDOWN = "Возвращение к Алтарю\nВосстановление";
  // Lower case, because it continues another label: "HP" followed by this gives the same words as
  // SKILL_EFFECT_HPS. SKILL_EFFECT_USER and SKILL_EFFECT_ALL_ALLIES are also continuations, put in
  // the dative to say who receives the effect.
  SKILL_EFFECT_PER_SECOND = "в секунду";
  SKILL_EFFECT_USER = "использующему";
  SKILL_EFFECT_HP_CURRENT = "HP Текущее";
  SKILL_EFFECT_CAST_TIME = "Время вызова";
  SKILL_EFFECT_AREA = "Зона действия";
  SKILL_EFFECT_CIRCLE = "Круг";
  SKILL_EFFECT_ENTIRE_ARENA = "Вся арена";
  // A complete sentence, unlike the short labels above, since the effect has no figure to show
  // beside it.
  SKILL_EFFECT_TELEPORT_BASE = "Телепортирует героя на базу.";
  SKILL_EFFECT_TELEPORT_RANGE = "Телепортирует вас куда угодно";
  SKILL_EFFECT_ALL_ALLIES = "всем союзникам";
  SKILL_EFFECT_SPECIAL = "Специальный";
  SKILL_EFFECT_AFFECTS_STRUCTURES = "Разрушает строения";
  SKILL_EFFECT_PUSH_ENEMY = "Отбрасывает врага";
  SKILL_EFFECT_DRAW_ENEMY = "Притягивает врагов";
  SKILL_EFFECT_ALLIED_BUILDINGS_REPAIRED = "Ремонт союзнических зданий";
  SKILL_EFFECT_REDUCED_TO = "Снижено";
}

// Skills of each hero in field order (the Crusader's Sweep before Blinding Light).
void StringsRU::LoadSkillTexts() {
  // Ravager
  SKILL_RAVAGER_VICIOUS_SWING_NAME = "Злобный Замах";
  // The 3 by 4 area is typed into the text. Sizes, times and counts in these descriptions are not
  // linked to the skill data, so a balance change has to be carried over by hand.
  SKILL_RAVAGER_VICIOUS_SWING = "Атакует всех врагов в прямоугольнике 3х4 перед Ravager, нанося сильный урон. ";
  SKILL_RAVAGER_LEAP_NAME = "Прыжок";
  SKILL_RAVAGER_LEAP = "Прыгает в выбранную область, нанося урон и оглушая всех врагов в небольшом круге там, где приземляется Ravager.";
  // The same Russian word serves as the cooldown label in SKILL_EFFECT_COOLDOWN, but here it means
  // healing. Replacing the word across the table would change both meanings at once.
  SKILL_RAVAGER_REGENERATION_NAME = "Восстановление";
  SKILL_RAVAGER_REGENERATION = "Ravager восстанавливает HP каждую секунду в течение восьми секунд.";
  SKILL_RAVAGER_POSSESSION_NAME = "Одержимость";
  // Атака, Перемещение and Броня are capitalized because they name the stats labeled in
  // LoadStatNames. If a label there changes, the inflected forms in the skill texts have to
  // follow, or players can't match the two.
  SKILL_RAVAGER_POSSESSION = "Значительно увеличивает Атаку, Перемещение и  Броню на короткое время.";

  // Crusader
  SKILL_CRUSADER_SWEEP_NAME = "Круговой Удар";
  SKILL_CRUSADER_SWEEP = "Наносит урон и ненадолго оглушает всех врагов в небольшом круге вокруг Crusader.";
  SKILL_CRUSADER_BLINDING_LIGHT_NAME = "Ослепляющий Свет";
  // Two effects run together: damage each second, and a loss of Attack that grows with the time
  // spent inside. The text has to keep both, since the second is the reason for an enemy to leave
  // the area early.
  SKILL_CRUSADER_BLINDING_LIGHT = "Каждую секунду наносит урон врагам в большой области вокруг Crusader и снижает их Атаку, тем сильнее, чем дольше они там остаются.";
  SKILL_CRUSADER_LAY_ON_HANDS_NAME = "Возложение Рук";
  SKILL_CRUSADER_LAY_ON_HANDS = "Исцеляет Crusader и всех союзников в большом круге вокруг него.";
  SKILL_CRUSADER_EAGLE_FLIGHT_NAME = "Полёт Орла";
  SKILL_CRUSADER_EAGLE_FLIGHT = "Crusader летит к цели, нанося большой урон и оглушая врагов там, где приземляется.";

  // Soultaker
  SKILL_SOULTAKER_CALLED_SHOT_NAME = "Прицельный Выстрел";
  SKILL_SOULTAKER_CALLED_SHOT = "Точный выстрел, который наносит цели урон и на время не даёт ей двигаться.";
  SKILL_SOULTAKER_HORNET_NEST_NAME = "Осиное Гнездо";
  SKILL_SOULTAKER_HORNET_NEST = "Бросает осиное гнездо, которое наносит урон и замедляет всех врагов в небольшом круге.";
  SKILL_SOULTAKER_RENDING_DASH_NAME = "Разящий Рывок";
  SKILL_SOULTAKER_RENDING_DASH = "Soultaker совершает рывок к выбранной точке, нанося урон всем врагам на пути.";
  SKILL_SOULTAKER_SACRIFICIAL_DAGGER_NAME = "Жертвенный Кинжал";
  SKILL_SOULTAKER_SACRIFICIAL_DAGGER = "Несколько секунд перекачивает HP и Атаку  от цели к Soultaker.";

  // Sand Queen
  SKILL_SAND_QUEEN_CLAIM_LIFE_NAME = "Похищение Жизни";
  // Healing depends on the number of enemies hit, so with nobody in the circle the text promises
  // none.
  SKILL_SAND_QUEEN_CLAIM_LIFE = "Наносит урон всем врагам в небольшом круге вокруг Sand Queen. Она также исцеляется, тем больше, чем больше врагов задето.";
  SKILL_SAND_QUEEN_CURSE_NAME = "Проклятие";
  SKILL_SAND_QUEEN_CURSE = "Проклинает одного врага, снижая его Броню и нанося ему урон каждую секунду.";
  SKILL_SAND_QUEEN_SUMMON_NAME = "Призыв";
  SKILL_SAND_QUEEN_SUMMON = "Притягивает выбранного врага к Sand Queen, оглушая его и нанося большой урон.";
  SKILL_SAND_QUEEN_BREATH_OF_THE_SANDS_NAME = "Дыхание Песков";
  SKILL_SAND_QUEEN_BREATH_OF_THE_SANDS = "Песчаная буря удерживает врагов в выбранной области и снижает их Атаку и скорость восстановления умений.";

  // Sunbird
  SKILL_SUNBIRD_ENFLAME_NAME = "Воспламенение";
  SKILL_SUNBIRD_ENFLAME = "Самонаводящийся огненный шар поджигает одного врага и наносит ему урон каждую секунду.";
  SKILL_SUNBIRD_FIREWALL_NAME = "Огненная Стена";
  SKILL_SUNBIRD_FIREWALL = "Пять огненных выстрелов возводят стену пламени, которая сжигает попавших в неё врагов.";
  SKILL_SUNBIRD_FLAME_OF_HOPE_NAME = "Пламя Надежды";
  SKILL_SUNBIRD_FLAME_OF_HOPE = "Огненная аура вокруг Sunbird увеличивает Перемещение и Атаку союзников поблизости.";
  SKILL_SUNBIRD_REBIRTH_NAME = "Возрождение";
  SKILL_SUNBIRD_REBIRTH = "Sunbird превращается в неуязвимое яйцо и вылупляется со взрывом, который  исцеляет её и наносит урон врагам поблизости.";

  // Pill Bug
  SKILL_PILL_BUG_CHAKRAM_NAME = "Чакрам";
  // The count is of further targets: the first enemy plus two bounces makes three enemies hit,
  // each damaged and briefly stunned.
  SKILL_PILL_BUG_CHAKRAM = "Pillbug бросает чакрам, который отскакивает ещё в двух врагов,  нанося урон каждому и ненадолго оглушая его.";
  SKILL_PILL_BUG_FLASH_BOMB_NAME = "Световая Бомба";
  SKILL_PILL_BUG_FLASH_BOMB = "Бросает бомбу в выбранную область, и вспышка оглушает всех попавших в неё врагов.";
  SKILL_PILL_BUG_BURROW_NAME = "Подкоп";
  SKILL_PILL_BUG_BURROW = "Pillbug зарывается в землю и быстрее движется под землёй, невидимый и неуязвимый, пока снова не выберется наружу.";
  SKILL_PILL_BUG_DWARVEN_FIREBOMB_NAME = "Гномья Зажигательная Бомба";
  SKILL_PILL_BUG_DWARVEN_FIREBOMB = "Pillbug катится горящим шаром к выбранной точке и дважды наносит урон каждому врагу на своём пути.";

  // Red Storm
  SKILL_RED_STORM_CHARGE_NAME = "Натиск";
  // The target is hit twice, once by the rush and once by the blow on arrival, while enemies along
  // the way are struck only in passing.
  SKILL_RED_STORM_CHARGE = "Red Storm бросается на цель,  поражая врагов на пути и  нанося удар по прибытии: цель получает урон дважды.";
  SKILL_RED_STORM_CALADBOLG_NAME = "Клинок Caladbolg";
  // Speed and damage fall together, so an enemy close to the caster takes more than one reached
  // late, when the wave is wide and slow.
  SKILL_RED_STORM_CALADBOLG = "Волна меча, которая замедляется и расширяется по мере движения; чем медленнее она становится, тем меньше урона наносит.";
  SKILL_RED_STORM_PUSH_THROUGH_NAME = "Прорыв";
  SKILL_RED_STORM_PUSH_THROUGH = "Red Storm окружают щиты, которые делают её неуязвимой, пока действуют.";
  SKILL_RED_STORM_SHATTER_BLOW_NAME = "Сокрушительный Удар";
  // The cost is a share of maximum HP, not of current HP: with a maximum of 2000 she loses 300,
  // whether she is at full health or nearly dead.
  SKILL_RED_STORM_SHATTER_BLOW = "Наносит урон и оглушает в круге вокруг Red Storm. Она сама получает урон, равный 15% её максимального запаса HP.";

  // Mind-Eater
  SKILL_MIND_EATER_PARASITE_NAME = "Паразит";
  SKILL_MIND_EATER_PARASITE = "Паразит прыгает на голову цели, нанося ей урон и оглушая её.";
  SKILL_MIND_EATER_BLACK_HOLE_NAME = "Чёрная Дыра";
  SKILL_MIND_EATER_BLACK_HOLE = "Притягивает врагов из выбранной области к Mind-Eater, затем наносит им урон и оглушает их.";
  SKILL_MIND_EATER_HIVE_MIND_NAME = "Разум  Улья";
  // The bonus is tied to distance and ends when an ally moves away. SKILL_MIND_EATER_DEVOUR_MIND
  // is its mirror image for enemies and uses the same closing words, so the two are best reworded
  // together.
  SKILL_MIND_EATER_HIVE_MIND = "Союзники рядом с Mind-Eater получают прибавку к Атаке и скорости восстановления умений, пока остаются поблизости.";
  SKILL_MIND_EATER_DEVOUR_MIND_NAME = "Пожирание Разума";
  SKILL_MIND_EATER_DEVOUR_MIND = "Враги рядом с Mind-Eater теряют Перемещение, Броню и Атаку, пока остаются поблизости.";

  // Ghost Emperor
  SKILL_EMPEROR_CHI_BLAST_NAME = "Взрыв Ци";
  // The skill fields of this hero start with SKILL_EMPEROR, but the profile fields with
  // HEROES_GHOST_EMPEROR. A search by one prefix misses the other half.
  SKILL_EMPEROR_CHI_BLAST = "Призрачная голова дракона летит перед Ghost Emperor и в течение двух секунд наносит урон всем врагам на своей линии.";
  SKILL_EMPEROR_SPIRITFORM_NAME = "Облик Духа";
  SKILL_EMPEROR_SPIRITFORM = "Ghost Emperor становится неуязвимым духом с повышенной Атакой, но не может применять умения.";
  SKILL_EMPEROR_INSPIRE_NAME = "Воодушевление";
  SKILL_EMPEROR_INSPIRE = "Союзники рядом с Ghost Emperor получают  Броню и восстанавливают HP каждую секунду.";
  SKILL_EMPEROR_ETERNAL_ARMY_NAME = "Вечная Армия";
  SKILL_EMPEROR_ETERNAL_ARMY = "Призрачная армия поднимается и идёт на приближающихся врагов, замедляя их и нанося им урон.";

  // Shade Countess
  SKILL_DARK_ELF_POISON_BOLT_NAME = "Ядовитая Стрела";
  // SKILL_DARK_ELF fields belong to the hero whose profile is HEROES_SHADE_COUNTESS; that profile
  // quotes these four skill names. A key built from the hero's name would not find them.
  SKILL_DARK_ELF_POISON_BOLT = "Отравленная стрела наносит урон первому встреченному врагу и продолжает ранить его некоторое время.";
  SKILL_DARK_ELF_HAIL_OF_ARROWS_NAME = "Град Стрел";
  SKILL_DARK_ELF_HAIL_OF_ARROWS = "Пять огромных стрел падают на выбранную область и дважды поражают находящихся там врагов.";
  SKILL_DARK_ELF_GHOST_STEP_NAME = "Призрачный Шаг";
  SKILL_DARK_ELF_GHOST_STEP = "Shade Countress исчезает, появляется в выбранной точке и на время получает прибавку к Атаке.";
  SKILL_DARK_ELF_VOID_PORTAL_NAME = "Портал Пустоты";
  SKILL_DARK_ELF_VOID_PORTAL = "Изгоняет выбранного врага в пустоту, где он получает урон, пока не вернётся.";

  // Electric Demon: kept in English.
  SKILL_ELECTRIC_DEMON_CALL_LIGHTNING_NAME = "Call Lightning";
  // The two seconds of delay matter to the player: enemies still in the area when the lightning
  // lands are hit, not those who stood there at the cast.
  SKILL_ELECTRIC_DEMON_CALL_LIGHTNING = "Lightning strikes the target area two seconds later, damaging every enemy there.";
  SKILL_ELECTRIC_DEMON_STATIC_FIELD_NAME = "Static Field";
  SKILL_ELECTRIC_DEMON_STATIC_FIELD = "A dome of energy around the Electric Demon damages nearby enemies every second.";
  SKILL_ELECTRIC_DEMON_DUST_DEVIL_NAME = "Dust Devil";
  SKILL_ELECTRIC_DEMON_DUST_DEVIL = "The target enemy is stunned, dragged to the Electric Demon and hit twice.";
  SKILL_ELECTRIC_DEMON_REAP_THE_WHIRLWIND_NAME = "Reap the Whirlwind";
  SKILL_ELECTRIC_DEMON_REAP_THE_WHIRLWIND = "A storm of rain and lightning empowers the Electric Demon and strengthens his other skills while it lasts.";

  // Giant: kept in English.
  HEROES_GIANT_NAME = "Giant";
  // Name and profile are set here and not in LoadHeroTexts, so this hero depends on the skill
  // loader alone. The same goes for Barbarian and R77.
  HEROES_GIANT_DESCRIPTION = "Rock Giant which can control the battle field to crush his enemies.";
  // Skills of this hero and the next two are keyed by number, not by name, so the number is the
  // only link between a text and its skill. Swapping two texts would describe the wrong skill
  // without any error.
  SKILL_GIANT_SKILL1_NAME = "Ground Spikes";
  SKILL_GIANT_SKILL1 = "Spikes rise from the ground and damage the enemies in front of the Giant.";
  SKILL_GIANT_SKILL2_NAME = "Floating Rocks";
  SKILL_GIANT_SKILL2 = "Rocks whirl around the Giant, damaging and stunning nearby enemies.";
  SKILL_GIANT_SKILL3_NAME = "Eruption";
  SKILL_GIANT_SKILL3 = "A fissure erupts toward the target, damaging every enemy it hits.";
  SKILL_GIANT_SKILL4_NAME = "Enrage Land";
  SKILL_GIANT_SKILL4 = "The target is imprisoned in rock, pulled to the Giant and dealt heavy damage.";

  // Barbarian: English but for its description and the spelling of Berserk and of health.
  HEROES_BARBARIAN_NAME = "Barbarian";
  HEROES_BARBARIAN_DESCRIPTION = "Способен на Dishing урона, как никто другой, и выдерживает достаточно ударов, чтобы довести бой до конца.";
  SKILL_BARBARIAN_SKILL1_NAME = "Slam";
  SKILL_BARBARIAN_SKILL1 = "Slams the ground, damaging and stunning all nearby enemies.";
  SKILL_BARBARIAN_SKILL2_NAME = "Dash";
  SKILL_BARBARIAN_SKILL2 = "Dashes forward, damaging all enemies in the way.";
  SKILL_BARBARIAN_SKILL3_NAME = "Vampirism";
  // Healing follows the damage dealt, not a fixed amount: 200 damage returns 100 HP while the
  // effect lasts.
  SKILL_BARBARIAN_SKILL3 = "Regain half of the damage dealt as heath for a few seconds.";
  SKILL_BARBARIAN_SKILL4_NAME = "Bersek";
  SKILL_BARBARIAN_SKILL4 = "Greatly increases Attack, Movement and Armor for a short time.";

  // R77
  HEROES_R77_NAME = "R77";
  // Takes the Barbarian text assigned a few lines earlier in this function. Moved above that
  // assignment, it would pick up whatever the field held before, such as the text of the previous
  // language. The masculine "Способен" suits both heroes.
  HEROES_R77_DESCRIPTION = HEROES_BARBARIAN_DESCRIPTION;
  SKILL_R77_SKILL1_NAME = "волна Impact";
  SKILL_R77_SKILL1 = "Импульсная волна, которая замедляется и расширяется по мере движения, нанося урон и оглушая врагов на пути.";
  SKILL_R77_SKILL2_NAME = "Боевые Дроны";
  SKILL_R77_SKILL2 = "Призывает боевых дронов, которые кружат вокруг R77 и некоторое время сражаются рядом с ним.";
  SKILL_R77_SKILL3_NAME = "Empower";
  SKILL_R77_SKILL3 = "Союзники рядом с R77 получают прибавку к Атаке, пока остаются в его ауре.";
  SKILL_R77_SKILL4_NAME = "перегрузка";
  SKILL_R77_SKILL4 = "R77 перегружает свои системы, значительно увеличивая Атаку, Перемещение и Броню на короткое время.";
}

void StringsRU::LoadHeroTexts() {
  // Hero names stay in Latin letters and are not inflected, so gender shows only in the Russian
  // words around them. Soultaker, Sand Queen, Sunbird, Red Storm and Shade Countess take feminine
  // forms, and an edited sentence has to keep them.
  HEROES_RAVAGER_NAME = "Ravager";
  // Quotes all four Ravager skills as typed text, two of them inflected: Восстановлению and
  // Одержимости. The name fields could not simply be inserted here, and a search for the exact
  // name Одержимость does not find this line.
  HEROES_RAVAGER_DESCRIPTION = "Машина разрушения, способная наносить огромный физический урон.\n Сражаясь с толпой врагов, Ravager полагается на Злобный Замах и Прыжок, которые позволяют ему быстро ворваться в бой и наносить урон по большой площади. Он превосходно разрушает строения благодаря Восстановлению и силе Одержимости.";
  HEROES_CRUSADER_NAME = "Crusader";
  HEROES_CRUSADER_DESCRIPTION = "Святой воин, который защищает  союзников и карает врагов.\nОслепляющий Свет и Круговой Удар  ослабляют врагов вокруг него, Возложение Рук держит в бою  всю команду, а Полёт Орла обрушивает его на любого противника.";
  HEROES_SOULTAKER_NAME = "Soultaker";
  HEROES_SOULTAKER_DESCRIPTION = "Охотница дальнего боя, которая бьёт издалека.\nПрицельный Выстрел и Осиное Гнездо удерживают врагов на месте, Разящий Рывок выручает её из беды, а Жертвенный Кинжал высасывает жизнь из добычи.";
  HEROES_SAND_QUEEN_NAME = "Sand Queen";
  // Three of the skill names stand in the instrumental case, for example Похищением Жизни for
  // Похищение Жизни. After renaming a skill, check this profile by eye.
  HEROES_SAND_QUEEN_DESCRIPTION = "Волшебница пустыни, питающаяся жизнью своих врагов.\n  Она исцеляет себя Похищением Жизни, ослабляет цели Проклятием и Призывом, а Дыхание Песков удерживает целые группы врагов.";
  HEROES_MIND_EATER_NAME = "Mind-Eater";
  HEROES_MIND_EATER_DESCRIPTION = "Герой поддержки, управляющий разумом  союзников и врагов.\n Паразит и Чёрная Дыра оглушают противников, Разум Улья усиливает  команду, а Пожирание Разума ослабляет всех врагов вокруг него.";
  HEROES_SUNBIRD_NAME = "Sunbird";
  HEROES_SUNBIRD_DESCRIPTION = "Создание первородного пламени, сжигающее врагов издалека.\n Воспламенение и Огненная Стена поджигают поле боя, Пламя Надежды ведёт  союзников вперёд, а Возрождение возвращает её из пепла.";
  HEROES_PILL_BUG_NAME = "Pill Bug";
  HEROES_PILL_BUG_DESCRIPTION = "Pillbug - мастер-инженер, у которого есть бомба на любой случай. \n Чакрам и Световая Бомба держат врагов на расстоянии, Подкоп незаметно уносит его куда угодно, а Гномья  Зажигательная Бомба сметает всё на своём пути.";
  HEROES_RED_STORM_NAME = "Red Storm";
  // Opens much like the Barbarian profile but needs its own text, because the hero is feminine:
  // "Способна" here, "Способен" there.
  HEROES_RED_STORM_DESCRIPTION = "Способна наносить урон как никто другой и выдерживать  достаточно ударов, чтобы выстоять до конца.\n Red Storm врывается в бой, прорубает вражеские ряды клинком Caladbolg и  завершает схватку Сокрушительным Ударом.";
  HEROES_GHOST_EMPEROR_NAME = "Ghost Emperor";
  HEROES_GHOST_EMPEROR_DESCRIPTION = "Великий полководец, который сражается и после смерти. \n Взрыв Ци сжигает целые линии врагов, Облик Духа делает его неуязвимым, Воодушевление защищает союзников, а Вечная Армия идёт в бой по его приказу.";
  HEROES_SHADE_COUNTESS_NAME = "Shade Countess";
  HEROES_SHADE_COUNTESS_DESCRIPTION = "Порочная лучница, которая  бьёт из тени.\n Ядовитая Стрела и Град Стрел изматывают  врагов, Призрачный Шаг позволяет ей исчезнуть, а Портал Пустоты  выводит противника из боя.";
  HEROES_ELECTRIC_DEMON_NAME = "Electric Demon";
  // Paraphrases the skills and does not quote their names: "calls down lightning" stands for Call
  // Lightning. The profile is in English because the skills of this hero are, and translating one
  // calls for translating the other.
  HEROES_ELECTRIC_DEMON_DESCRIPTION = "The Electric Demon is the master of all tricksters, and his powers baffle foes and friends alike.\n He rules the weather itself: he calls down lightning, raises swirling dust devils or covers wide areas in an electric storm that weakens his enemies and makes him stronger.";
  HEROES_ALICE_NAME = "Alice - The Witch";
  HEROES_ALICE_DESCRIPTION = "Alice - The Witch";
}
