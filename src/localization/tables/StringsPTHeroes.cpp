/*
 * Sets the Brazilian Portuguese stat labels, skill names and effects, and hero names and
 * biographies. Three functions fill separate groups of fields, and none reads a field that another
 * one sets, so they don't depend on the order among themselves. Inside two of them order does
 * matter, because a few fields are filled from fields assigned earlier in the same function. The
 * biographies quote skill names as plain text, so the tie between skills and biographies is kept
 * by hand.
 */
#include "localization/tables/StringsPT.h"

// Short labels with no numbers or slots in them; a value has to come from elsewhere. Lower-case
// entries such as por segundo are fragments, and a few entries are whole sentences for effects
// that need no figure.
void StringsPT::LoadStatNames() {
  SKILL_EFFECT_COOLDOWN = "Recarga";
  SKILL_EFFECT_DAMAGE = "Dano";
  SKILL_EFFECT_RANGE = "Alcance";
  SKILL_EFFECT_STUN = "Atordoar";
  SKILL_EFFECT_DURATION = "Duração";
  SKILL_EFFECT_MOVEMENT = "Movimento";
  SKILL_EFFECT_ATTACK = "Ataque";
  SKILL_EFFECT_ARMOR = "Armadura";
  // Same word as SKILL_EFFECT_COOLDOWN but a separate field, so a rewording has to reach both.
  SKILL_EFFECT_SKILL_COOLDOWNS = "Recarga";
  SKILL_EFFECT_HP = "HP";
  SKILL_EFFECT_HPS = "HP por segundo";
  SKILL_EFFECT_DAMAGES = "Dano por seg.";
  SKILL_EFFECT_HPSELF = "HP, próprio";
  SKILL_EFFECT_HPALLIES = "HP, aliados";
  SKILL_EFFECT_ATTACK_DRAIN = "Dreno de ataque";
  SKILL_EFFECT_HP_DRAIN = "Dreno de HP";
  SKILL_EFFECT_HP_TARGET = "HP por alvo";
  SKILL_EFFECT_MAX_DAMAGE = "Dano máximo";
  SKILL_EFFECT_TOTAL_DAMAGE = "Dano total";
  SKILL_EFFECT_REPAIR = "Reparo";
  SKILL_EFFECT_INITIAL_DAMAGE = "Dano inicial";
  SKILL_EFFECT_TELEPORT_COOLDOWN = "Recarga do Teleporte";
  SKILL_EFFECT_MAX_HP = "Max HP";
  SKILL_EFFECT_FIREBALL_DAMAGE = "Dano da Bola de Fogo";
  SKILL_EFFECT_FIREBALL_COOLDOWN = "Recarga da Bola de Fogo";
  SKILL_EFFECT_ALTAR_COOLDOWN = "Voltar ao Altar\nRecarga";
  SKILL_EFFECT_PER_SECOND = "por segundo";
  SKILL_EFFECT_USER = "usuário";
  SKILL_EFFECT_HP_CURRENT = "HP Atual";
  SKILL_EFFECT_CAST_TIME = "Tempo de Conjuração";
  SKILL_EFFECT_AREA = "Área";
  SKILL_EFFECT_CIRCLE = "Círculo";
  SKILL_EFFECT_ENTIRE_ARENA = "Arena Inteira";
  // This and the next text repeat the descriptions of the town gate and the teleport engine in
  // LoadEquipmentTexts.
  SKILL_EFFECT_TELEPORT_BASE = "Teleporta seu herói para sua base";
  SKILL_EFFECT_TELEPORT_RANGE = "Teleporta seu herói para qualquer lugar ao alcance";
  SKILL_EFFECT_ALL_ALLIES = "todos os aliados";
  SKILL_EFFECT_SPECIAL = "Especial";
  SKILL_EFFECT_AFFECTS_STRUCTURES = "Afeta Construções";
  SKILL_EFFECT_PUSH_ENEMY = "Empurra os inimigos para longe";
  SKILL_EFFECT_DRAW_ENEMY = "Puxa os inimigos";
  SKILL_EFFECT_ALLIED_BUILDINGS_REPAIRED = "Construções Aliadas Reparadas";
  // Reads as a final value, not an amount taken off: with 40 after it, the stat ends at 40.
  SKILL_EFFECT_REDUCED_TO = "Reduzido a";
}

// Skills of each hero in field order (the Crusader's Sweep before Blinding Light).
void StringsPT::LoadSkillTexts() {
  // Ravager
  SKILL_RAVAGER_VICIOUS_SWING_NAME = "Golpe Cruel";
  SKILL_RAVAGER_VICIOUS_SWING = "Ataca todos os inimigos num Retângulo de 3x4 à frente do Ravager, causando dano intenso.";
  SKILL_RAVAGER_LEAP_NAME = "Salto";
  SKILL_RAVAGER_LEAP = "Salta até a área alvo, causando dano e atordoando todos os inimigos num pequeno círculo onde o Ravager aterrissa.";
  SKILL_RAVAGER_REGENERATION_NAME = "Regeneração";
  SKILL_RAVAGER_REGENERATION = "O Ravager regenera HP a cada segundo durante alguns segundos.";
  SKILL_RAVAGER_POSSESSION_NAME = "Possessão";
  // Names no hero, which lets SKILL_BARBARIAN_SKILL4 take this same text. Adding the Ravager's
  // name would make the Barbarian's skill speak of the wrong hero.
  SKILL_RAVAGER_POSSESSION = "Aumenta muito o Ataque, o Movimento e a Armadura por um curto período.";

  // Crusader
  SKILL_CRUSADER_SWEEP_NAME = "Varredura";
  SKILL_CRUSADER_SWEEP = "Causa dano e atordoa por um instante todos os inimigos num pequeno círculo ao redor do Crusader.";
  SKILL_CRUSADER_BLINDING_LIGHT_NAME = "Luz Ofuscante";
  // Two effects with different growth: damage comes each second, while the attack loss deepens the
  // longer an enemy stays.
  SKILL_CRUSADER_BLINDING_LIGHT = "Causa dano a cada segundo aos inimigos numa grande área ao redor do Crusader e reduz o Ataque deles, tanto mais quanto mais tempo ficarem.";
  SKILL_CRUSADER_LAY_ON_HANDS_NAME = "Imposição de Mãos";
  SKILL_CRUSADER_LAY_ON_HANDS = "Cura o Crusader e todos os aliados num grande círculo ao redor dele.";
  SKILL_CRUSADER_EAGLE_FLIGHT_NAME = "Voo da Águia";
  SKILL_CRUSADER_EAGLE_FLIGHT = "O Crusader voa até o alvo, causando dano pesado e atordoando os inimigos onde aterrissa.";

  // Soultaker
  SKILL_SOULTAKER_CALLED_SHOT_NAME = "Tiro Certeiro";
  SKILL_SOULTAKER_CALLED_SHOT = "Um tiro preciso que causa dano ao alvo e o impede de se mover por um tempo.";
  SKILL_SOULTAKER_HORNET_NEST_NAME = "Ninho de Vespas";
  SKILL_SOULTAKER_HORNET_NEST = "Arremessa um ninho de vespas que causa dano e deixa lento todo inimigo num pequeno círculo.";
  SKILL_SOULTAKER_RENDING_DASH_NAME = "Investida Dilacerante";
  // The feminine article A matches uma caçadora in LoadHeroTexts. Sand Queen, Sunbird, Red Storm
  // and Shade Countess are feminine too, so articles and pronouns must agree in both functions.
  SKILL_SOULTAKER_RENDING_DASH = "A Soultaker avança até o ponto alvo, causando dano a todo inimigo no caminho.";
  SKILL_SOULTAKER_SACRIFICIAL_DAGGER_NAME = "Adaga Sacrificial";
  SKILL_SOULTAKER_SACRIFICIAL_DAGGER = "Drena HP e Ataque do alvo para a Soultaker durante alguns segundos.";

  // Sand Queen
  SKILL_SAND_QUEEN_CLAIM_LIFE_NAME = "Reivindicar Vida";
  SKILL_SAND_QUEEN_CLAIM_LIFE = "Causa dano a todos os inimigos num pequeno círculo ao redor da Sand Queen. Ela também é curada, mais a cada inimigo atingido.";
  SKILL_SAND_QUEEN_CURSE_NAME = "Maldição";
  SKILL_SAND_QUEEN_CURSE = "Amaldiçoa um inimigo, reduzindo sua Armadura e causando dano a cada segundo.";
  SKILL_SAND_QUEEN_SUMMON_NAME = "Convocar";
  SKILL_SAND_QUEEN_SUMMON = "Puxa o inimigo alvo até a Sand Queen, atordoando-o e causando dano pesado.";
  SKILL_SAND_QUEEN_BREATH_OF_THE_SANDS_NAME = "Sopro das Areias";
  SKILL_SAND_QUEEN_BREATH_OF_THE_SANDS = "Uma tempestade de areia prende os inimigos na área alvo e reduz o Ataque e a Recarga deles.";

  // Sunbird
  SKILL_SUNBIRD_ENFLAME_NAME = "Incendiar";
  SKILL_SUNBIRD_ENFLAME = "Uma bola de fogo teleguiada incendeia um inimigo, causando dano a cada segundo.";
  SKILL_SUNBIRD_FIREWALL_NAME = "Muralha de Fogo";
  SKILL_SUNBIRD_FIREWALL = "Cinco disparos de fogo erguem uma muralha de chamas que queima os inimigos presos nela.";
  SKILL_SUNBIRD_FLAME_OF_HOPE_NAME = "Chama da Esperança";
  SKILL_SUNBIRD_FLAME_OF_HOPE = "Uma aura de fogo ao redor da Sunbird aumenta o Movimento e o Ataque dos aliados próximos.";
  SKILL_SUNBIRD_REBIRTH_NAME = "Renascimento";
  SKILL_SUNBIRD_REBIRTH = "A Sunbird se transforma num ovo invencível e eclode numa explosão que a cura e causa dano aos inimigos próximos.";

  // Pill Bug
  SKILL_PILL_BUG_CHAKRAM_NAME = "Chakram";
  SKILL_PILL_BUG_CHAKRAM = "Arremessa um chakram que ricocheteia de inimigo em inimigo, causando dano e atordoando cada um por um instante.";
  SKILL_PILL_BUG_FLASH_BOMB_NAME = "Bomba de Luz";
  SKILL_PILL_BUG_FLASH_BOMB = "Lança uma bomba na área alvo que atordoa todo inimigo pego no clarão.";
  SKILL_PILL_BUG_BURROW_NAME = "Escavar";
  SKILL_PILL_BUG_BURROW = "O Pill Bug se enterra e se move mais rápido debaixo da terra, escondido e invencível, até sair de novo.";
  SKILL_PILL_BUG_DWARVEN_FIREBOMB_NAME = "Bomba Incendiária Anã";
  // The hero himself rolls to the target, so despite the bomb in its title this is a movement
  // skill. The biography agrees, with passa por cima de tudo.
  SKILL_PILL_BUG_DWARVEN_FIREBOMB = "O Pill Bug rola como uma bola em chamas até o ponto alvo, causando dano a todo inimigo no caminho.";

  // Red Storm
  SKILL_RED_STORM_CHARGE_NAME = "Investida";
  SKILL_RED_STORM_CHARGE = "A Red Storm avança contra o alvo, atingindo os inimigos no caminho e golpeando ao chegar.";
  SKILL_RED_STORM_CALADBOLG_NAME = "Caladbolg";
  // Speed and damage fall together as the wave widens: an enemy near the start takes more than one
  // far along the path.
  SKILL_RED_STORM_CALADBOLG = "Uma onda de espada que fica mais lenta e mais larga conforme avança; causa menos dano quanto mais lenta fica.";
  SKILL_RED_STORM_PUSH_THROUGH_NAME = "Abrir Caminho";
  SKILL_RED_STORM_PUSH_THROUGH = "Escudos cercam a Red Storm, deixando-a invencível enquanto duram.";
  SKILL_RED_STORM_SHATTER_BLOW_NAME = "Golpe Devastador";
  // The cost is a share of maximum HP, not current HP: with a maximum of 1000 it takes 150, even
  // when 200 are left.
  SKILL_RED_STORM_SHATTER_BLOW = "Causa dano e atordoa num círculo ao redor da Red Storm. O usuário sofre dano igual a 15% do seu HP Máximo.";

  // Mind-Eater
  SKILL_MIND_EATER_PARASITE_NAME = "Parasita";
  SKILL_MIND_EATER_PARASITE = "Um parasita pula na cabeça do alvo, causando dano e atordoando-o.";
  SKILL_MIND_EATER_BLACK_HOLE_NAME = "Buraco Negro";
  SKILL_MIND_EATER_BLACK_HOLE = "Puxa os inimigos da área alvo em direção ao Mind-Eater, depois causa dano e os atordoa.";
  SKILL_MIND_EATER_HIVE_MIND_NAME = "Mente Coletiva";
  // The bonus holds while allies are nearby and ends when they leave; Devorar Mente below mirrors
  // it as a penalty on enemies.
  SKILL_MIND_EATER_HIVE_MIND = "Os aliados ao redor do Mind-Eater ganham Ataque e Recarga enquanto ficam por perto.";
  SKILL_MIND_EATER_DEVOUR_MIND_NAME = "Devorar Mente";
  SKILL_MIND_EATER_DEVOUR_MIND = "Os inimigos ao redor do Mind-Eater perdem Movimento, Armadura e Ataque enquanto ficam por perto.";

  // Ghost Emperor
  SKILL_EMPEROR_CHI_BLAST_NAME = "Rajada de Chi";
  // The EMPEROR prefix belongs to the hero whose biography fields start with HEROES_GHOST_EMPEROR;
  // search for both when changing him.
  SKILL_EMPEROR_CHI_BLAST = "Uma cabeça de dragão espectral voa à frente do Ghost Emperor, causando dano ao longo do tempo a todo inimigo em sua linha.";
  SKILL_EMPEROR_SPIRITFORM_NAME = "Forma Espiritual";
  SKILL_EMPEROR_SPIRITFORM = "O Ghost Emperor se torna um espírito invencível com Ataque aumentado, mas não pode usar habilidades.";
  SKILL_EMPEROR_INSPIRE_NAME = "Inspirar";
  SKILL_EMPEROR_INSPIRE = "Os aliados perto do Ghost Emperor ganham Armadura e recuperam HP a cada segundo.";
  SKILL_EMPEROR_ETERNAL_ARMY_NAME = "Exército Eterno";
  SKILL_EMPEROR_ETERNAL_ARMY = "Um exército fantasma se ergue e marcha contra os inimigos que se aproximam dele, deixando-os lentos e causando dano.";

  // Shade Countess
  SKILL_DARK_ELF_POISON_BOLT_NAME = "Virote Venenoso";
  // The fields say DARK_ELF, yet the texts name the Shade Countess, who is HEROES_SHADE_COUNTESS
  // in LoadHeroTexts. Renaming the prefix alone wouldn't change what players see.
  SKILL_DARK_ELF_POISON_BOLT = "Um virote envenenado causa dano ao primeiro inimigo que encontra e continua causando dano ao longo do tempo.";
  SKILL_DARK_ELF_HAIL_OF_ARROWS_NAME = "Chuva de Flechas";
  // Five arrows but two hits: an enemy in the area is struck twice, not five times.
  SKILL_DARK_ELF_HAIL_OF_ARROWS = "Cinco grandes flechas caem na área alvo, atingindo duas vezes os inimigos que estão lá.";
  SKILL_DARK_ELF_GHOST_STEP_NAME = "Passo Fantasma";
  SKILL_DARK_ELF_GHOST_STEP = "A Shade Countess desaparece, reaparece no ponto alvo e ganha Ataque por um tempo.";
  SKILL_DARK_ELF_VOID_PORTAL_NAME = "Portal do Vazio";
  SKILL_DARK_ELF_VOID_PORTAL = "Bane o inimigo alvo para o vazio, onde ele sofre dano até voltar.";

  // Electric Demon
  SKILL_ELECTRIC_DEMON_CALL_LIGHTNING_NAME = "Invocar Relâmpago";
  // The delay is part of the skill: the strike hits whoever is in the area two seconds later, so
  // an enemy that leaves in time is missed.
  SKILL_ELECTRIC_DEMON_CALL_LIGHTNING = "Um relâmpago atinge a área alvo dois segundos depois, causando dano a todo inimigo que estiver lá.";
  SKILL_ELECTRIC_DEMON_STATIC_FIELD_NAME = "Campo Estático";
  SKILL_ELECTRIC_DEMON_STATIC_FIELD = "Uma cúpula de energia ao redor do Electric Demon causa dano aos inimigos próximos a cada segundo.";
  SKILL_ELECTRIC_DEMON_DUST_DEVIL_NAME = "Redemoinho de Poeira";
  SKILL_ELECTRIC_DEMON_DUST_DEVIL = "O inimigo alvo é atordoado, arrastado até o Electric Demon e atingido duas vezes.";
  SKILL_ELECTRIC_DEMON_REAP_THE_WHIRLWIND_NAME = "Colher a Tempestade";
  SKILL_ELECTRIC_DEMON_REAP_THE_WHIRLWIND = "Uma tempestade de chuva e raios fortalece o Electric Demon e suas outras habilidades enquanto dura.";

  // Giant
  SKILL_GIANT_SKILL1_NAME = "Espinhos do Chão";
  SKILL_GIANT_SKILL1 = "Espinhos saem do chão e causam dano aos inimigos à frente do Gigante.";
  SKILL_GIANT_SKILL2_NAME = "Rochas Flutuantes";
  SKILL_GIANT_SKILL2 = "Rochas giram ao redor do Gigante, causando dano e atordoando os inimigos próximos.";
  SKILL_GIANT_SKILL3_NAME = "Erupção";
  SKILL_GIANT_SKILL3 = "Uma fenda entra em erupção em direção ao alvo, causando dano a todo inimigo que atinge.";
  SKILL_GIANT_SKILL4_NAME = "Terra Enfurecida";
  SKILL_GIANT_SKILL4 = "O alvo é aprisionado na rocha, puxado até o Gigante e sofre dano pesado.";

  // Barbarian
  HEROES_BARBARIAN_NAME = "Bárbaro";
  HEROES_BARBARIAN_DESCRIPTION = "Capaz de causar dano como nenhum outro e de aguentar castigo suficiente para ir até o fim.";
  SKILL_BARBARIAN_SKILL1_NAME = "Pancada";
  SKILL_BARBARIAN_SKILL1 = "Golpeia o chão, causando dano e atordoando todos os inimigos próximos.";
  SKILL_BARBARIAN_SKILL2_NAME = "Arrancada";
  SKILL_BARBARIAN_SKILL2 = "Avança, causando dano a todos os inimigos no caminho.";
  SKILL_BARBARIAN_SKILL3_NAME = "Vampirismo";
  // Healing is half the damage dealt: a hit for 40 gives back 20 HP, for as long as the effect
  // lasts.
  SKILL_BARBARIAN_SKILL3 = "Durante alguns segundos, cada ataque do Bárbaro o cura em metade do dano causado.";
  SKILL_BARBARIAN_SKILL4_NAME = "Fúria";
  // Takes the Ravager's text, which was assigned near the top of this function. Moving this line
  // above that one would pick up whatever the field held before the Portuguese text went in.
  SKILL_BARBARIAN_SKILL4 = SKILL_RAVAGER_POSSESSION;

  // R77
  HEROES_R77_NAME = "R77";
  // Filled from a field set in the block above, so it must stay below it. Editing the Barbarian's
  // description changes this one too.
  HEROES_R77_DESCRIPTION = HEROES_BARBARIAN_DESCRIPTION;
  SKILL_R77_SKILL1_NAME = "Impacto de Onda";
  SKILL_R77_SKILL1 = "Uma onda de pulso que fica mais lenta e mais larga conforme avança, causando dano e atordoando os inimigos que atinge.";
  SKILL_R77_SKILL2_NAME = "Drones de Combate";
  SKILL_R77_SKILL2 = "Convoca drones de combate que circulam o R77 e lutam ao seu lado por um tempo.";
  SKILL_R77_SKILL3_NAME = "Fortalecer";
  SKILL_R77_SKILL3 = "Os aliados ao redor do R77 ganham Ataque enquanto ficam dentro da aura dele.";
  SKILL_R77_SKILL4_NAME = "Sobrecarga";
  // Names the R77, so it can't share SKILL_RAVAGER_POSSESSION as the Barbarian does, though it
  // raises the same three stats; keep the wording of the two in step.
  SKILL_R77_SKILL4 = "O R77 sobrecarrega seus sistemas, aumentando muito o Ataque, o Movimento e a Armadura por um curto período.";
}

// Skill titles inside these biographies are typed in. Renaming one in LoadSkillTexts leaves the
// old name here: changing Salto, for instance, also means editing the Ravager's text.
void StringsPT::LoadHeroTexts() {
  HEROES_RAVAGER_NAME = "Ravager";
  HEROES_RAVAGER_DESCRIPTION = "Uma máquina de destruição, capaz de causar dano físico massivo.\nAo enfrentar muitos inimigos, o Ravager conta com suas habilidades Golpe Cruel e Salto, que permitem chegar rápido à batalha e causar dano em grandes áreas. Ele se destaca na destruição de construções, combinando sua capacidade de Regeneração com seu poder de Possessão.";
  HEROES_CRUSADER_NAME = "Crusader";
  HEROES_CRUSADER_DESCRIPTION = "Um guerreiro sagrado que protege seus aliados e pune seus inimigos.\nSua Luz Ofuscante e sua Varredura enfraquecem os inimigos ao redor, a Imposição de Mãos mantém todo o time na luta, e o Voo da Águia o leva até qualquer adversário.";
  HEROES_SOULTAKER_NAME = "Soultaker";
  HEROES_SOULTAKER_DESCRIPTION = "Uma caçadora de longo alcance que ataca de longe.\nSeu Tiro Certeiro e seu Ninho de Vespas prendem os inimigos no lugar, a Investida Dilacerante a tira de apuros, e sua Adaga Sacrificial drena a vida de suas presas.";
  HEROES_SAND_QUEEN_NAME = "Sand Queen";
  HEROES_SAND_QUEEN_DESCRIPTION = "Uma feiticeira do deserto que se alimenta da vida de seus inimigos.\nEla se cura com Reivindicar Vida, enfraquece seus alvos com Maldição e Convocar, e seu Sopro das Areias prende grupos inteiros de inimigos.";
  HEROES_MIND_EATER_NAME = "Mind-Eater";
  // From here on the biographies run on as one paragraph; the four above break the line after
  // their first sentence.
  HEROES_MIND_EATER_DESCRIPTION = "Um herói de suporte que controla a mente de aliados e inimigos. Seu Parasita e seu Buraco Negro atordoam os adversários, a Mente Coletiva fortalece seu time e Devorar Mente enfraquece todo inimigo ao seu redor.";
  HEROES_SUNBIRD_NAME = "Sunbird";
  HEROES_SUNBIRD_DESCRIPTION = "Uma criatura da chama primordial que queima seus inimigos de longe. Incendiar e Muralha de Fogo põem fogo no campo de batalha, a Chama da Esperança leva seus aliados adiante, e o Renascimento a traz de volta das cinzas.";
  HEROES_PILL_BUG_NAME = "Pill Bug";
  HEROES_PILL_BUG_DESCRIPTION = "Um mestre engenheiro com uma bomba para cada ocasião. Seu Chakram e sua Bomba de Luz mantêm os inimigos afastados, Escavar o leva a qualquer lugar sem ser visto, e sua Bomba Incendiária Anã passa por cima de tudo no caminho.";
  HEROES_RED_STORM_NAME = "Red Storm";
  // Opens with the same sentence as HEROES_BARBARIAN_DESCRIPTION, but as separate text. It quotes
  // two of her four skills by title, Caladbolg and Golpe Devastador.
  HEROES_RED_STORM_DESCRIPTION = "Capaz de causar dano como nenhum outro e de aguentar castigo suficiente para ir até o fim. A Red Storm avança para a batalha, corta as linhas inimigas com Caladbolg e encerra a luta com seu Golpe Devastador.";
  HEROES_GHOST_EMPEROR_NAME = "Ghost Emperor";
  HEROES_GHOST_EMPEROR_DESCRIPTION = "Um grande líder que continua lutando além da morte. Sua Rajada de Chi queima fileiras inteiras de inimigos, a Forma Espiritual o torna intocável, Inspirar protege seus aliados e seu Exército Eterno marcha sob seu comando.";
  HEROES_SHADE_COUNTESS_NAME = "Shade Countess";
  HEROES_SHADE_COUNTESS_DESCRIPTION = "Uma arqueira corrupta que ataca das sombras. Virote Venenoso e Chuva de Flechas desgastam seus inimigos, o Passo Fantasma a faz sumir, e seu Portal do Vazio tira um adversário da batalha.";
  HEROES_ELECTRIC_DEMON_NAME = "Electric Demon";
  HEROES_ELECTRIC_DEMON_DESCRIPTION = "Um demônio da tempestade que domina os relâmpagos. Invocar Relâmpago e Campo Estático punem os inimigos que se aproximam, o Redemoinho de Poeira os arrasta até ele, e Colher a Tempestade deixa todos os seus poderes mais fortes.";
  // The name is translated, and the Giant's skill texts spell out Gigante too, so they change
  // together.
  HEROES_GIANT_NAME = "Gigante";
  HEROES_GIANT_DESCRIPTION = "Gigante de Pedra que pode controlar o campo de batalha para esmagar seus inimigos.";
  HEROES_ALICE_NAME = "Alice - The Witch";
  // Reads the name set on the line above, so the two have to stay in this order.
  HEROES_ALICE_DESCRIPTION = HEROES_ALICE_NAME;
}
