/*
 * Fills the English texts about heroes: short effect labels, the title and sentence of their
 * skills, and the name and description of the heroes themselves. The three methods are straight
 * runs of assignments of fixed literals into StringsEN fields. They take no input, do not branch
 * and read no field back, so they can run in any order among themselves, and a repeated run writes
 * the same values again. Three heroes get their name and description next to their skills, so a
 * full roster needs both LoadSkillTexts and LoadHeroTexts.
 */
#include "localization/tables/StringsEN.h"

// The labels hold no number and no colon, so whatever shows a value beside one has to supply both
// the value and the separator. Stat words such as Attack, Armor and Movement are typed again
// inside the sentences of LoadSkillTexts. Renaming one here leaves those sentences with the old
// word until they are edited too.
void StringsEN::LoadStatNames() {
  SKILL_EFFECT_COOLDOWN = "Cooldown";
  SKILL_EFFECT_DAMAGE = "Damage";
  SKILL_EFFECT_RANGE = "Range";
  SKILL_EFFECT_STUN = "Stun";
  SKILL_EFFECT_DURATION = "Duration";
  SKILL_EFFECT_MOVEMENT = "Movement";
  SKILL_EFFECT_ATTACK = "Attack";
  SKILL_EFFECT_ARMOR = "Armor";
  // Separate from the plain Cooldown label: the skill sentences treat this one as a stat that
  // allies gain and enemies lose.
  SKILL_EFFECT_SKILL_COOLDOWNS = "Skill Cooldowns";
  SKILL_EFFECT_HP = "HP";
  SKILL_EFFECT_HPS = "HP per second";
  // Despite the plural in the field name, this is damage as a rate, the counterpart of
  // SKILL_EFFECT_HPS just above. A skill that deals 20 a second for 5 seconds shows 20 under this
  // label, but 100 under SKILL_EFFECT_TOTAL_DAMAGE.
  SKILL_EFFECT_DAMAGES = "Damage per sec";
  SKILL_EFFECT_HPSELF = "HP, self";
  // Differs from SKILL_EFFECT_HPSELF only in who receives the HP. Swapping the two would leave the
  // number right and name the wrong receiver.
  SKILL_EFFECT_HPALLIES = "HP, allies";
  SKILL_EFFECT_ATTACK_DRAIN = "Attack drain";
  SKILL_EFFECT_HP_DRAIN = "HP drain";
  SKILL_EFFECT_HP_TARGET = "HP per target";
  SKILL_EFFECT_MAX_DAMAGE = "Max damage";
  SKILL_EFFECT_TOTAL_DAMAGE = "Total damage";
  SKILL_EFFECT_REPAIR = "Repair";
  SKILL_EFFECT_INITIAL_DAMAGE = "Initial Damage";
  SKILL_EFFECT_TELEPORT_COOLDOWN = "Teleport Cooldown";
  SKILL_EFFECT_MAX_HP = "Max HP";
  SKILL_EFFECT_FIREBALL_DAMAGE = "Fireball Damage";
  SKILL_EFFECT_FIREBALL_COOLDOWN = "Fireball Cooldown";
  // The line break is part of the label, so it takes two lines wherever breaks are honoured. A
  // slot with room for one line needs a different text.
  SKILL_EFFECT_ALTAR_COOLDOWN = "Return to Altar\nCooldown";
  // Lower case, so it can follow a value as the tail of a phrase: 25 gives "25 per second". There
  // is no leading space in the text, so the space has to come from the code that joins them.
  SKILL_EFFECT_PER_SECOND = "per second";
  SKILL_EFFECT_USER = "user";
  SKILL_EFFECT_HP_CURRENT = "HP Current";
  SKILL_EFFECT_CAST_TIME = "Cast Time";
  SKILL_EFFECT_AREA = "Area";
  SKILL_EFFECT_CIRCLE = "Circle";
  SKILL_EFFECT_ENTIRE_ARENA = "Entire Arena";
  SKILL_EFFECT_TELEPORT_BASE = "Teleports your hero to your base";
  // A full sentence, not a label for a value. It differs from the previous one in the destination:
  // a point within range instead of the base.
  SKILL_EFFECT_TELEPORT_RANGE = "Teleports your hero anywhere in range";
  SKILL_EFFECT_ALL_ALLIES = "all allies";
  SKILL_EFFECT_SPECIAL = "Special";
  SKILL_EFFECT_AFFECTS_STRUCTURES = "Affects Structures";
  SKILL_EFFECT_PUSH_ENEMY = "Pushes enemies away";
  SKILL_EFFECT_DRAW_ENEMY = "Draws enemies in";
  SKILL_EFFECT_ALLIED_BUILDINGS_REPAIRED = "Allied Buildings Repaired";
  // The value that goes with this label is what remains, not what is taken away. A stat of 80 that
  // loses 30 is "Reduced to 50", not "Reduced to 30".
  SKILL_EFFECT_REDUCED_TO = "Reduced to";
}

// Skills of each hero in field order (the Crusader's Sweep before Blinding Light).
void StringsEN::LoadSkillTexts() {
  // Ravager
  SKILL_RAVAGER_VICIOUS_SWING_NAME = "Vicious Swing";
  // The field with the _NAME suffix holds the title and the one without it holds the sentence, a
  // pairing that the skills below repeat. The 3x4 size is typed into the sentence with no
  // placeholder, so a change to the skill's real area has to be repeated here by hand.
  SKILL_RAVAGER_VICIOUS_SWING = "Attacks all enemies in a 3x4 Rectangle ahead of the Ravager, dealing intense damage.";
  SKILL_RAVAGER_LEAP_NAME = "Leap";
  SKILL_RAVAGER_LEAP = "Leaps to the target area, damaging and stunning all enemies in a small circle where the Ravager lands.";
  SKILL_RAVAGER_REGENERATION_NAME = "Regeneration";
  SKILL_RAVAGER_REGENERATION = "The Ravager regenerates HP every second for a few seconds.";
  SKILL_RAVAGER_POSSESSION_NAME = "Possession";
  // Names the three stats without amounts, so tuning the size of the bonus leaves the text valid,
  // while dropping one of the stats does not. The Barbarian's fourth skill has the same sentence
  // as a literal of its own, and an edit here does not reach it.
  SKILL_RAVAGER_POSSESSION = "Greatly increases Attack, Movement and Armor for a short time.";

  // Crusader
  SKILL_CRUSADER_SWEEP_NAME = "Sweep";
  SKILL_CRUSADER_SWEEP = "Damages and briefly stuns all enemies in a small circle around the Crusader.";
  SKILL_CRUSADER_BLINDING_LIGHT_NAME = "Blinding Light";
  // The last clause describes a penalty that builds up: an enemy that stays four seconds loses
  // more Attack than one that stays two. It would be wrong for a skill with a flat penalty.
  SKILL_CRUSADER_BLINDING_LIGHT = "Damages enemies in a large area around the Crusader every second and lowers their Attack, more the longer they stay.";
  SKILL_CRUSADER_LAY_ON_HANDS_NAME = "Lay On Hands";
  SKILL_CRUSADER_LAY_ON_HANDS = "Heals the Crusader and every ally in a large circle around him.";
  SKILL_CRUSADER_EAGLE_FLIGHT_NAME = "Eagle Flight";
  SKILL_CRUSADER_EAGLE_FLIGHT = "The Crusader flies to the target, dealing heavy damage and stunning enemies where he lands.";

  // Soultaker
  SKILL_SOULTAKER_CALLED_SHOT_NAME = "Called Shot";
  SKILL_SOULTAKER_CALLED_SHOT = "A precise shot that damages the target and keeps it from moving for a while.";
  SKILL_SOULTAKER_HORNET_NEST_NAME = "Hornet Nest";
  SKILL_SOULTAKER_HORNET_NEST = "Throws a hornet nest that damages and slows every enemy in a small circle.";
  SKILL_SOULTAKER_RENDING_DASH_NAME = "Rending Dash";
  SKILL_SOULTAKER_RENDING_DASH = "The Soultaker dashes to the target point, damaging every enemy along the way.";
  SKILL_SOULTAKER_SACRIFICIAL_DAGGER_NAME = "Sacrificial Dagger";
  SKILL_SOULTAKER_SACRIFICIAL_DAGGER = "Drains HP and Attack from the target to the Soultaker for a few seconds.";

  // Sand Queen
  SKILL_SAND_QUEEN_CLAIM_LIFE_NAME = "Claim Life";
  // The healing is described as growing with the number of enemies caught, so three enemies heal
  // more than one. No amount is given, which keeps the text valid when the values are tuned.
  SKILL_SAND_QUEEN_CLAIM_LIFE = "Damages all enemies in a small circle around the Sand Queen. She is also healed, more for each enemy affected.";
  SKILL_SAND_QUEEN_CURSE_NAME = "Curse";
  SKILL_SAND_QUEEN_CURSE = "Curses one enemy, lowering its Armor and damaging it every second.";
  SKILL_SAND_QUEEN_SUMMON_NAME = "Summon";
  SKILL_SAND_QUEEN_SUMMON = "Pulls the target enemy to the Sand Queen, stunning it and dealing heavy damage.";
  SKILL_SAND_QUEEN_BREATH_OF_THE_SANDS_NAME = "Breath Of The Sands";
  // Skill Cooldowns is a stat here, so lowering it is a penalty. Hive Mind lists the same stat as
  // a gain for allies. A translation that renders it as waiting time would turn the meaning of
  // both sentences round.
  SKILL_SAND_QUEEN_BREATH_OF_THE_SANDS = "A sandstorm holds the enemies in the target area and lowers their Attack and Skill Cooldowns.";

  // Sunbird
  SKILL_SUNBIRD_ENFLAME_NAME = "Enflame";
  SKILL_SUNBIRD_ENFLAME = "A homing fireball sets one enemy on fire, damaging it every second.";
  SKILL_SUNBIRD_FIREWALL_NAME = "Firewall";
  // The count of five shots is plain text, so it has to be kept equal to the number the skill
  // really fires.
  SKILL_SUNBIRD_FIREWALL = "Five fire shots raise a wall of flames that burns the enemies caught in it.";
  SKILL_SUNBIRD_FLAME_OF_HOPE_NAME = "Flame Of Hope";
  SKILL_SUNBIRD_FLAME_OF_HOPE = "An aura of fire around the Sunbird increases the Movement and Attack of nearby allies.";
  SKILL_SUNBIRD_REBIRTH_NAME = "Rebirth";
  SKILL_SUNBIRD_REBIRTH = "The Sunbird turns into an invincible egg and hatches in an explosion that heals her and damages nearby enemies.";

  // Pill Bug
  SKILL_PILL_BUG_CHAKRAM_NAME = "Chakram";
  SKILL_PILL_BUG_CHAKRAM = "Throws a chakram that bounces from enemy to enemy, damaging and briefly stunning each one.";
  SKILL_PILL_BUG_FLASH_BOMB_NAME = "Flash Bomb";
  SKILL_PILL_BUG_FLASH_BOMB = "Lobs a bomb onto the target area that stuns every enemy caught in the flash.";
  SKILL_PILL_BUG_BURROW_NAME = "Burrow";
  // Gives no duration: the hidden and invincible state is said to end when he digs out. A fixed
  // time limit would need its own wording.
  SKILL_PILL_BUG_BURROW = "The Pill Bug digs in and moves faster underground, hidden and invincible, until he digs out again.";
  SKILL_PILL_BUG_DWARVEN_FIREBOMB_NAME = "Dwarven Firebomb";
  SKILL_PILL_BUG_DWARVEN_FIREBOMB = "The Pill Bug rolls as a burning ball to the target point, damaging every enemy in his way.";

  // Red Storm
  SKILL_RED_STORM_CHARGE_NAME = "Charge";
  SKILL_RED_STORM_CHARGE = "The Red Storm charges at the target, hitting the enemies on the way and striking on arrival.";
  SKILL_RED_STORM_CALADBOLG_NAME = "Caladbolg";
  // Speed, width and damage are tied together here. The wave loses speed as it goes and its damage
  // falls with the speed, so a distant target is easier to catch but takes less than a near one.
  SKILL_RED_STORM_CALADBOLG = "A sword wave that slows down and widens as it travels; it deals less damage the slower it gets.";
  SKILL_RED_STORM_PUSH_THROUGH_NAME = "Push Through";
  SKILL_RED_STORM_PUSH_THROUGH = "Shields surround the Red Storm, making her invincible while they last.";
  SKILL_RED_STORM_SHATTER_BLOW_NAME = "Shatter Blow";
  // The cost is a share of maximum HP, not of current HP. With a maximum of 2000 it is 300 even
  // when she has 400 left, which leaves her 100. The 15 is typed in, so it must follow the real
  // value by hand.
  SKILL_RED_STORM_SHATTER_BLOW = "Damages and stuns in a circle around the Red Storm. The user suffers damage equal to 15% of her Maximum HP.";

  // Mind-Eater
  SKILL_MIND_EATER_PARASITE_NAME = "Parasite";
  SKILL_MIND_EATER_PARASITE = "A parasite jumps onto the target's head, damaging and stunning it.";
  SKILL_MIND_EATER_BLACK_HOLE_NAME = "Black Hole";
  SKILL_MIND_EATER_BLACK_HOLE = "Pulls the enemies in the target area toward the Mind-Eater, then damages and stuns them.";
  SKILL_MIND_EATER_HIVE_MIND_NAME = "Hive Mind";
  SKILL_MIND_EATER_HIVE_MIND = "Allies around the Mind-Eater gain Attack and Skill Cooldowns while they stay close.";
  SKILL_MIND_EATER_DEVOUR_MIND_NAME = "Devour Mind";
  // The enemy-side mirror of Hive Mind. Both effects are described as lasting while the unit stays
  // close, so neither text names a duration.
  SKILL_MIND_EATER_DEVOUR_MIND = "Enemies around the Mind-Eater lose Movement, Armor and Attack while they stay close.";

  // Ghost Emperor
  SKILL_EMPEROR_CHI_BLAST_NAME = "Chi Blast";
  // These skill fields use the prefix SKILL_EMPEROR, while the hero's own name and description use
  // HEROES_GHOST_EMPEROR. Searching for one prefix does not find the other.
  SKILL_EMPEROR_CHI_BLAST = "A spectral dragon head flies ahead of the Ghost Emperor, damaging every enemy in its line over time.";
  SKILL_EMPEROR_SPIRITFORM_NAME = "Spirit Form";
  SKILL_EMPEROR_SPIRITFORM = "The Ghost Emperor becomes an invincible spirit with increased Attack, but cannot use skills.";
  SKILL_EMPEROR_INSPIRE_NAME = "Inspire";
  SKILL_EMPEROR_INSPIRE = "Allies near the Ghost Emperor gain Armor and recover HP every second.";
  SKILL_EMPEROR_ETERNAL_ARMY_NAME = "Eternal Army";
  SKILL_EMPEROR_ETERNAL_ARMY = "A ghostly army rises and marches on the enemies that come near it, slowing and damaging them.";

  // Shade Countess
  SKILL_DARK_ELF_POISON_BOLT_NAME = "Poison Bolt";
  // The Shade Countess has her skills under SKILL_DARK_ELF and her name and description under
  // HEROES_SHADE_COUNTESS. Only the displayed text links the two sets, so change them together.
  SKILL_DARK_ELF_POISON_BOLT = "A poisoned bolt damages the first enemy it meets, and keeps damaging it over time.";
  SKILL_DARK_ELF_HAIL_OF_ARROWS_NAME = "Hail of Arrows";
  // Five counts the arrows and twice counts the hits on an enemy, so one enemy is struck two
  // times, not five.
  SKILL_DARK_ELF_HAIL_OF_ARROWS = "Five great arrows fall on the target area, hitting the enemies there twice.";
  SKILL_DARK_ELF_GHOST_STEP_NAME = "Ghost Step";
  SKILL_DARK_ELF_GHOST_STEP = "The Shade Countess vanishes, reappears at the target point and gains Attack for a while.";
  SKILL_DARK_ELF_VOID_PORTAL_NAME = "Void Portal";
  SKILL_DARK_ELF_VOID_PORTAL = "Banishes the target enemy into the void, where it takes damage until it returns.";

  // Electric Demon
  SKILL_ELECTRIC_DEMON_CALL_LIGHTNING_NAME = "Call Lightning";
  // The two second delay warns the player that a moving enemy can leave the area before the
  // strike. It is fixed text and has to follow the real delay.
  SKILL_ELECTRIC_DEMON_CALL_LIGHTNING = "Lightning strikes the target area two seconds later, damaging every enemy there.";
  SKILL_ELECTRIC_DEMON_STATIC_FIELD_NAME = "Static Field";
  SKILL_ELECTRIC_DEMON_STATIC_FIELD = "A dome of energy around the Electric Demon damages nearby enemies every second.";
  SKILL_ELECTRIC_DEMON_DUST_DEVIL_NAME = "Dust Devil";
  SKILL_ELECTRIC_DEMON_DUST_DEVIL = "The target enemy is stunned, dragged to the Electric Demon and hit twice.";
  SKILL_ELECTRIC_DEMON_REAP_THE_WHIRLWIND_NAME = "Reap the Whirlwind";
  SKILL_ELECTRIC_DEMON_REAP_THE_WHIRLWIND = "A storm of rain and lightning empowers the Electric Demon and strengthens his other skills while it lasts.";

  // Giant
  HEROES_GIANT_NAME = "Giant";
  // The Giant, the Barbarian and R77 get their name and description in this method, beside their
  // skills, and not in LoadHeroTexts.
  HEROES_GIANT_DESCRIPTION = "Rock Giant which can control the battle field to crush his enemies.";
  SKILL_GIANT_SKILL1_NAME = "Ground Spikes";
  // From the Giant on, the fields carry a slot number instead of a skill name. A title can then
  // change without renaming its field, but the field name no longer shows a mismatch, so keep
  // title and sentence on the same number.
  SKILL_GIANT_SKILL1 = "Spikes rise from the ground and damage the enemies in front of the Giant.";
  SKILL_GIANT_SKILL2_NAME = "Floating Rocks";
  SKILL_GIANT_SKILL2 = "Rocks whirl around the Giant, damaging and stunning nearby enemies.";
  SKILL_GIANT_SKILL3_NAME = "Eruption";
  SKILL_GIANT_SKILL3 = "A fissure erupts toward the target, damaging every enemy it hits.";
  SKILL_GIANT_SKILL4_NAME = "Enrage Land";
  SKILL_GIANT_SKILL4 = "The target is imprisoned in rock, pulled to the Giant and dealt heavy damage.";

  // Barbarian
  HEROES_BARBARIAN_NAME = "Barbarian";
  HEROES_BARBARIAN_DESCRIPTION = "Capable of dishing out damage like no other, and of enduring enough punishment to see it through.";
  SKILL_BARBARIAN_SKILL1_NAME = "Slam";
  SKILL_BARBARIAN_SKILL1 = "Slams the ground, damaging and stunning all nearby enemies.";
  SKILL_BARBARIAN_SKILL2_NAME = "Dash";
  SKILL_BARBARIAN_SKILL2 = "Dashes forward, damaging all enemies in the way.";
  SKILL_BARBARIAN_SKILL3_NAME = "Vampirism";
  // Half is measured on the damage dealt, not on the Barbarian's own HP: an attack that deals 80
  // heals him for 40.
  SKILL_BARBARIAN_SKILL3 = "For a few seconds, every attack of the Barbarian heals him for half of the damage dealt.";
  SKILL_BARBARIAN_SKILL4_NAME = "Berserk";
  SKILL_BARBARIAN_SKILL4 = "Greatly increases Attack, Movement and Armor for a short time.";

  // R77
  HEROES_R77_NAME = "R77";
  // Word for word the Barbarian's description, and the Red Storm's opens with the same sentence.
  // They are three separate literals, so an edit to one leaves the others as they are.
  HEROES_R77_DESCRIPTION = "Capable of dishing out damage like no other, and of enduring enough punishment to see it through.";
  SKILL_R77_SKILL1_NAME = "Wave Impact";
  // Moves like the Red Storm's Caladbolg, slowing and widening, but this text promises a stun and
  // says nothing of damage falling with speed.
  SKILL_R77_SKILL1 = "A pulse wave that slows down and widens as it travels, damaging and stunning the enemies it hits.";
  SKILL_R77_SKILL2_NAME = "Combat Drones";
  SKILL_R77_SKILL2 = "Summons combat drones that circle R77 and fight by his side for a while.";
  SKILL_R77_SKILL3_NAME = "Empower";
  SKILL_R77_SKILL3 = "Allies around R77 gain Attack while they stay inside his aura.";
  SKILL_R77_SKILL4_NAME = "Overload";
  SKILL_R77_SKILL4 = "R77 overloads his systems, greatly increasing Attack, Movement and Armor for a short time.";
}

// Descriptions mention skills by their displayed titles, written out as plain text. Renaming a
// skill in LoadSkillTexts therefore means searching these paragraphs for the old title as well.
void StringsEN::LoadHeroTexts() {
  HEROES_RAVAGER_NAME = "Ravager";
  // The first four descriptions break the line after the opening sentence, which sets it off as a
  // tagline. The later ones, from the Mind-Eater on, run as one paragraph, so a layout cannot
  // count on a break being there.
  HEROES_RAVAGER_DESCRIPTION = "A machine of destruction, capable of dealing massive physical damage.\nWhen fighting large numbers of enemies, the Ravager relies on his Vicious Swing and Leap skills, which enable him to get to the battle fast and deal damage in large areas. He shines at destroying structures, with a combination of his ability to Regenerate and his Possession power.";
  HEROES_CRUSADER_NAME = "Crusader";
  HEROES_CRUSADER_DESCRIPTION = "A holy warrior who protects his allies and punishes his enemies.\nHis Blinding Light and Sweep weaken the enemies around him, Lay On Hands keeps the whole team in the fight, and Eagle Flight brings him down on any foe.";
  HEROES_SOULTAKER_NAME = "Soultaker";
  HEROES_SOULTAKER_DESCRIPTION = "A ranged hunter who strikes from afar.\nHer Called Shot and Hornet Nest hold enemies in place, Rending Dash gets her out of trouble, and her Sacrificial Dagger drains the life of her prey.";
  HEROES_SAND_QUEEN_NAME = "Sand Queen";
  HEROES_SAND_QUEEN_DESCRIPTION = "A sorceress of the desert who feeds on the life of her enemies.\nShe heals herself with Claim Life, weakens her targets with Curse and Summon, and her Breath Of The Sands holds whole groups of enemies.";
  HEROES_MIND_EATER_NAME = "Mind-Eater";
  HEROES_MIND_EATER_DESCRIPTION = "A support hero who controls the minds of allies and enemies. His Parasite and Black Hole stun his foes, Hive Mind strengthens his team and Devour Mind cripples every enemy around him.";
  HEROES_SUNBIRD_NAME = "Sunbird";
  HEROES_SUNBIRD_DESCRIPTION = "A creature of the primal flame that burns her enemies from afar. Enflame and Firewall set the battlefield on fire, Flame Of Hope drives her allies forward, and Rebirth brings her back from the ashes.";
  HEROES_PILL_BUG_NAME = "Pill Bug";
  HEROES_PILL_BUG_DESCRIPTION = "A master engineer with a bomb for every occasion. His Chakram and Flash Bomb keep enemies at bay, Burrow takes him anywhere unseen, and his Dwarven Firebomb rolls over everything in its way.";
  HEROES_RED_STORM_NAME = "Red Storm";
  HEROES_RED_STORM_DESCRIPTION = "Capable of dishing out damage like no other, and of enduring enough punishment to see it through. The Red Storm charges into battle, cuts through enemy lines with Caladbolg and ends the fight with her Shatter Blow.";
  HEROES_GHOST_EMPEROR_NAME = "Ghost Emperor";
  HEROES_GHOST_EMPEROR_DESCRIPTION = "A great leader who fights on beyond death. His Chi Blast burns whole lines of enemies, Spirit Form makes him untouchable, Inspire protects his allies and his Eternal Army marches at his command.";
  HEROES_SHADE_COUNTESS_NAME = "Shade Countess";
  HEROES_SHADE_COUNTESS_DESCRIPTION = "A corrupt archer who strikes from the shadows. Poison Bolt and Hail of Arrows wear her enemies down, Ghost Step lets her vanish, and her Void Portal takes a foe out of the battle.";
  HEROES_ELECTRIC_DEMON_NAME = "Electric Demon";
  HEROES_ELECTRIC_DEMON_DESCRIPTION = "A demon of the storm who rules the lightning. Call Lightning and Static Field punish enemies who come close, Dust Devil drags them to him, and Reap the Whirlwind makes all his powers stronger.";
  HEROES_ALICE_NAME = "Alice - The Witch";
  HEROES_ALICE_DESCRIPTION = "Alice - The Witch";
}
