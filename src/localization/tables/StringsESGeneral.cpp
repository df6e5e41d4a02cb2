/*
 * Assigns the Spanish texts for the menus, store, feedback, rewarded videos, tutorial and unlock
 * conditions. Nothing is formatted here: varying values are left to the code that shows the text,
 * through numbered placeholders such as {0} or through a space or percent sign at the edge of a
 * fragment. Those edge characters and the colour tags are part of the data and have to survive a
 * rewording. One field is copied from another, so its source must be assigned first.
 */
#include "localization/tables/StringsES.h"

void StringsES::LoadGeneralTexts() {
  // General, currencies and store requests.
  BACK_TO_MENU = "¿Quieres volver al menú?";
  GOLD = "Oro";
  CRYSTALS = "Cristales";
  FREE_HERO = "Héroes Gratis Hoy";
  FREE_NEXT_HERO = "Gratis Mañana";
  FREE_HERO_WARN = "*Los Héroes gratis NO guardan el progreso entre partidas.";
  // The trailing space is deliberate content: text joined after it would otherwise touch the last
  // letter.
  TRIAL_TRY = "PROBAR ";
  FREE_HERO_UNLOCKWARN = "*Desbloquea este héroe para conservar su progreso.";
  IAP_WAITING = "Espera, por favor...\n Tu solicitud se está procesando.";
  IAP_FAIL = "No hemos podido completar tu solicitud en la tienda.\n Comprueba que tienes conexión a Internet y vuelve a intentarlo más tarde.";
  IAP_SUCCESS = "Tu producto se ha comprado correctamente";
  IAP_PURCHASED = "Comprado";
  IAP_CONVERSIONERROR = "No tienes suficientes cristales para convertirlos en oro.";
  // Starts with the percent sign because the number goes in front, so 20 reads as "20% de
  // descuento".
  IAP_DISCOUNT = "% de descuento";
  IAP_FREE = "GRATIS";

  // Feedback.
  FEEDBACK_TITLE = "Opinión";
  // Keep {0}, which stands for a value filled in later. The two highlights use eight-digit colours
  // and each is closed by [-], so moving words across a tag changes what is highlighted.
  FEEDBACK_DESC = "¡Queremos saber de ti!\n¿Qué haría de [F3BF19FF]{0}[-] un juego de [F3BF19FF]5 Estrellas[-]? ";
  FEEDBACK_SUCCESS = "Seguiremos trabajando duro para mejorar el juego.";
  // Takes two values, {0} for what is being rated and {1} for where. The index identifies the
  // value, so a rewording may reorder them but must not renumber them.
  FEEDBACK_SUCCESS_REVIEW = "[b]Por favor ayúdanos a mantener las actualizaciones, [F3BF19FF]evalúa {0}[-] en [F3BF19FF]{1}![-]";
  FEEDBACK_CONNECTION_FAIL = "No hemos podido enviar tu opinión.\n Comprueba que tienes conexión a Internet y vuelve a intentarlo más tarde.";
  FEEDBACK_SUGESTION = "Escribe tus sugerencias…";
  FEEDBACK_RATE = "Valora el juego:";

  // Rewarded videos and offer wall.
  ADCOLONY_CONFIRMATION = "¿Quieres ver un vídeo para recibir cristales gratis?";
  ADCOLONY_NOTREADY = "Lo sentimos, esta función no está disponible en este momento. Inténtalo más tarde.";
  // Copies the not-ready text, so this line has to stay below that assignment; placed above it,
  // the field would pick up whatever the other one held before loading.
  ADCOLONY_NOTAVAILABLE = ADCOLONY_NOTREADY;
  // A fragment for joining after an amount, hence the leading space and lower case: 5 gives "5
  // cristales recibidos por ver este vídeo."
  ADCOLONY_RECEIVED = " cristales recibidos por ver este vídeo.";
  ADCOLONY_PLAYVIDEO = "ver vídeo";
  TAPJOY_SHOWOFFERWALL = "mostrar acciones";
  // Has the same leading space as the video reward text, for an amount placed in front.
  TAPJOY_RECEIVEDPOINTS = " cristales recibidos por una acción anterior.";
  TAPJOY_NOTRECEIVED = "puede que recibas tus cristales la próxima vez que abras el juego.";

  // Tutorial lessons.
  TUTO_WELCOME = "¡Bienvenido a [#00FF00]Brightmarch[#FFFFFF]!";
  TUTO_LESSON_SOURCE = "En Brightmarch, [#00FF00]controlas a los Héroes[#FFFFFF] que lideran un equipo. Debes [#00FF00]defender tu Fuente[#FFFFFF] - Este gran Edificio - mientras intentas [#00FF00]destruir la del enemigo.";
  TUTO_LESSON_OBJECTIVE = "[#00FF00]Ganas[#FFFFFF] defendiendo tus torres, atacando las del enemigo y, finalmente, [#00FF00]abriéndote paso hasta su Fuente[#FFFFFF].";
  TUTO_LESSON_WALK = "[#00FF00]Haz clic y arrastra[#FFFFFF] para mover a tu Héroe.";
  // Joystick counterpart of the drag instruction above. A change to how movement is taught usually
  // concerns both.
  TUTO_LESSON_WALK_JOYSTICK = "Usa el [#00FF00]Joystick[#FFFFFF] para mover a tu héroe.";
  TUTO_LESSON_WALK_COMPLETED = "¡Eso es!";
  TUTO_LESSON_ATTACK = "[#00FF00]Toca[#FFFFFF] a cualquier enemigo [#00FF00]para atacarlo[#FFFFFF]. Pruébalo ahora contra estos dos.";
  // Unlike the touch version, where the player picks the target, this one describes an automatic
  // choice: the nearest enemy or tower, with low HP also counting. The wording has to follow the
  // targeting rule.
  TUTO_LESSON_ATTACK_JOYSTICK = "Toca el [#00FF00]botón de ataque[#FFFFFF] para atacar al [#00FF00]enemigo o torre más cercano[#FFFFFF] con menos HP.";
  TUTO_LESSON_ATTACK_COMPLETED = "Tu personaje ha [#00FF00]subido de nivel[#FFFFFF].";
  // Repeats the level-up sentence of the previous text and adds the prompt to improve a skill, so
  // the two should be reworded together.
  TUTO_LESSON_SELECTSKILL = "Tu personaje ha [#00FF00]subido de nivel[#FFFFFF]. Mejora tu habilidad ahora.";
  // Speaks of hitting both targets, which ties the text to a scene with two enemies. The later
  // variant for a new skill says just "the enemies" and fits any number.
  TUTO_LESSON_CASTSKILL = "[#00FF00]Haz clic o toca la habilidad y arrastra por el suelo[#FFFFFF] para elegir el objetivo. Intenta alcanzar a los dos.";
  TUTO_LESSON_CASTSKILL_COMPLETED = "¡Buen trabajo! Recuerda que puedes [#00FF00]arrastrar[#FFFFFF], en lugar de hacer clic o tocar, para [#00FF00]elegir con cuidado los objetivos[#FFFFFF] de la mayoría de las habilidades. [#00FF00]Algunas habilidades[#FFFFFF] no necesitan objetivo y [#00FF00]se activan inmediatamente[#FFFFFF].";
  TUTO_LESSON_CASTSKILL_AUX = "¡Vamos a usar una nueva habilidad! [#00FF00]Haz clic o toca la habilidad y arrastra por el suelo[#FFFFFF] para elegir el objetivo. Intenta alcanzar a los enemigos.";
  TUTO_LESSON_COOLDOWN = "Después de [#00FF00]usar una habilidad[#FFFFFF] tienes que [#00FF00]esperar un tiempo de recarga[#FFFFFF] antes de volver a usarla. [#00FF00]Las demás habilidades[#FFFFFF] se pueden [#00FF00]usar con normalidad[#FFFFFF] mientras una se recarga.";
  // Here the colours carry meaning: red, blue and green tags match the colour words beside them.
  // The green on the opening words is plain emphasis, as in the other lessons.
  TUTO_LESSON_SKILL_COLOR = "[#00FF00]Los iconos de las habilidades tienen colores[#FFFFFF]. Las habilidades [#FF0000]Ofensivas[#FFFFFF] son Rojas, las [#1e90FF]Defensivas[#FFFFFF] son Azules y las de [#00FF00]Utilidad o Adaptables[#FFFFFF] son Verdes.";
  // Quotes the Ravager's Leap by its Spanish name, "Salto". Renaming that skill in the hero texts
  // means changing it here too.
  TUTO_LESSON_CASTSKILL_FAILED = "Usa tu [#00FF00]Salto[#FFFFFF] para matar a tus oponentes.";
  // Several highlighted spans here hold their trailing space inside the tags, as in "Pulsa "
  // before the white tag. Trimming them would run the words together on screen.
  TUTO_LESSON_ALTAR = "Tu héroe está [#00FF00]herido[#FFFFFF]. Puedes [#00FF00]volver al Altar[#FFFFFF] donde empezaste para recuperarte. [#00FF00]Pulsa [#FFFFFF]y [#00FF00]Mantén [#FFFFFF]el [#00FF00]Icono de tu Personaje [#FFFFFF]para [#00FF00]Volver al Altar[#FFFFFF].";
  // Says "in this direction" without naming one, so the text relies on something else on screen to
  // point the way.
  TUTO_LESSON_BASE = "Esta zona en la que has estado se llama [#00FF00]tu Base[#FFFFFF]. Ya estás listo para salir de ella. [#00FF00]Muévete[#FFFFFF] en esta dirección";
  TUTO_LESSON_BASE_COMPLETED = "En las partidas de Guerra de Fuentes, [#00FF00]ganas siguiendo las oleadas de soldados para destruir[#FFFFFF] los edificios enemigos, empezando por las [#00FF00]Torres[#FFFFFF] y, finalmente, la [#00FF00]Fuente[#FFFFFF] enemiga. [#00FF00]Nunca controlas a los Soldados[#FFFFFF].";
  // Fixes the player's side as blue in words. The sentence becomes false if the team colour
  // changes.
  TUTO_LESSON_TOWER = "Los [#00FF00]soldados azules[#FFFFFF] son tu equipo. [#00FF00]Síguelos[#FFFFFF] hasta la Torre enemiga.";
  TUTO_LESSON_TOWER_WARN = "Las [#00FF00]Torres[#FFFFFF] pueden [#00FF00]matar[#FFFFFF] a tus héroes [#00FF00]rápidamente[#FFFFFF]. Deja que tus [#00FF00]soldados avancen hacia ella por delante de ti[#FFFFFF].";
  TUTO_LESSON_ALONE = "¡No luches solo contra los enemigos!\nRetírate a tu torre y espera a tu grupo de soldados.";
  TUTO_LESSON_ITEM = "Has recibido un Power-Up. [#00FF00]Activa un[#FFFFFF] Power-Up [#00FF00]haciendo clic o tocando su Icono[#FFFFFF] en las casillas de la parte inferior de la pantalla. Al activar el power-up, se consume.";
  TUTO_LESSON_ITEM_WARN = "Los [#00FF00]Power-Ups[#FFFFFF] normalmente se [#00FF00]consiguen entre partidas[#FFFFFF] y se pueden activar en cualquier momento. [#00FF00]Son poderes que todos tus personajes pueden usar.[#FFFFFF]";
  TUTO_LESSON_CHANGEHERO = "Puedes [#00FF00]cambiar[#FFFFFF] el [#00FF00]héroe[#FFFFFF] que controlas [#00FF00]tocando sus iconos[#FFFFFF].";
  TUTO_LESSON_CHANGEHERO_COMPLETED = "¡Ya estás listo para jugar!\n[#00FF00]Destruye la Fuente enemiga[#FFFFFF] y gana la partida.";
  // Types the hero name and its feminine forms directly, so the lesson only fits while Soultaker
  // is the ranged hero being taught.
  TUTO_LESSON_HERO_RANGED = "Soultaker es una [#00FF00]heroína a distancia[#FFFFFF]. ¡[#FF0000]Evita[#FFFFFF] el combate a [#FF0000]corta distancia[#FFFFFF]!";
  TUTO_COMPLETED = "[#00FF00]¡Enhorabuena, has completado el tutorial![#FFFFFF]";

  // Interface tutorial and synergy rules.
  TUTO_INTERFACE_MAP1 = "Aquí eliges qué [00FF00]partida jugar[-]. Cada partida tiene un [00FF00]objetivo principal[-] - que debes cumplir para ganar.";
  // Uses tags without a hash, closed by [-], where the lessons above use hashed tags and switch
  // back to white. Keep the opening and closing styles paired within a line.
  TUTO_INTERFACE_MAP2 = "Y [00FF00]objetivos secundarios[-] que te dan [00FF00]insignias y recompensas[-].";
  // The team size of three is written as a word, so it does not follow a change in the rules. The
  // same goes for the limit of five power-ups in the item text below.
  TUTO_INTERFACE_HEROES1 = "[#00FF00]Tienes que elegir tres personajes para cada partida[#FFFFFF]. Para cambiar una elección, haz clic o toca el icono del personaje, abajo a la izquierda";
  TUTO_INTERFACE_HEROES2 = "Haz clic o toca el [00FF00]icono de una habilidad[-] para ver sus efectos.";
  TUTO_INTERFACE_HERO_RANGED = "Vamos a probar un Héroe a distancia.";
  TUTO_INTERFACE_ITEM1 = "Puedes [#00FF00]comprar power-ups[#FFFFFF] y llevar hasta cinco distintos a la partida. Los Power-Ups hacen a tus personajes [#00FF00]más poderosos[#FFFFFF] [#00FF00]temporalmente[#FFFFFF]. Los Power-Ups de [#00FF00]Equipo[#FFFFFF] tienen varios niveles y son [#00FF00]permanentes[#FFFFFF].";
  TUTO_INTERFACE_ITEMNEW1 = "Los objetos hacen a tus personajes [00FF00]más poderosos[-] [00FF00]temporalmente[-].";
  TUTO_INTERFACE_SKIN1 = "Consigue un nuevo aspecto para tu héroe con los [00FF00]Aspectos[-]. [FF0000]No[-] cambian las estadísticas ni las habilidades.";
  TUTO_INTERFACE_SKIN2 = "¡Desbloquea tu primer aspecto [00FF00]Gratis[-]!";
  // Ends in a colon because the returned amount is meant to follow it.
  TUTO_REFUND_POWERUPS = "[00FF00]Los Power-ups[-] se han eliminado en esta versión. Volverán pronto.\nRecibe de vuelta lo que habías invertido en ellos:";
  TUTO_LESSON_FIRSTLEVELUP = "¡[#00FF00]Has subido de nivel[#FFFFFF] y puedes desbloquear una nueva habilidad!  [#00FF00]Consulta los detalles de las habilidades[#FFFFFF]  en el menú de pausa.";
  TUTO_INTERFACE_SYNERGY = "Aquí seleccionas tu equipo.\nCada Héroe tiene habilidades únicas y una sinergia que lo hace [FF0000]débil[-] o [00FF00]fuerte[-] frente a otra sinergia.";
  // The four synergies form one closed ring: Fuerza beats Naturaleza, which beats Magia, which
  // beats Sagrado, which beats Fuerza. Each name therefore appears twice and must carry the same
  // colour both times. Opposite pairs, such as Fuerza and Magia, are not mentioned as having an
  // advantage.
  TUTO_INTERFACE_SYNERGY_RULES = "[FF2600]Fuerza[-] vence a [00F900]Naturaleza[-], [00F900]Naturaleza[-] vence a [864EFF]Magia[-], [864EFF]Magia[-] vence a [00FDFF]Sagrado[-] y [00FDFF]Sagrado[-] vence a [FF2600]Fuerza[-].";
  // Ties three circle colours to outcomes for the player's hero: green for advantage, yellow for
  // neutral, red for disadvantage. Each tag matches the colour word it wraps.
  TUTO_LESSON_SYNERGY = "El círculo de color en la barra de vida del enemigo muestra cómo se enfrenta la sinergia de tu héroe a la suya. [00FF00]Verde[-] significa que tu héroe tiene [00FF00]ventaja[-]. [FFFF00]Amarillo[-] significa [FFFF00]neutral[-] y [FF0000]Rojo[-] significa [FF0000]desventaja[-].";

  // Not-enough messages and item switching.
  GOLD_NOTENOUGH = "No tienes suficiente oro.";
  CRYSTALS_NOTENOUGH = "No tienes suficientes cristales.";
  ORBS_NOTENOUGH = "No tienes suficientes Orbes.";
  // Begins with a space so it can follow a complete sentence, such as "No tienes suficiente oro."
  // followed by " ¿Quieres comprar más ahora?"
  BUY_MORE = " ¿Quieres comprar más ahora?";
  CANT_SWITCH_ITEM = "No puedes cambiar un objeto que está en uso. Selecciona otra casilla o espera a que termine su recarga.";

  // Removed items and unlock conditions.
  DEPRECIATE_WARNING = "Se han eliminado varios objetos del juego. Si tenías alguno, se te devolverá su valor.\nCristales recibidos: ";
  // The trailing space leaves room for a map number, so 3 gives "Completa el Mapa 3". The stage
  // text works the same way, while the tutorial text is complete and has none.
  COMPLETE_LEVEL = "Completa el Mapa ";
  COMPLETE_STAGE = "Completa la Fase ";
  COMPLETE_TUTORIAL = "Completa el Tutorial";
}
