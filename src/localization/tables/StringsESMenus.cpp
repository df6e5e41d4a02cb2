/*
 * Fills the Spanish texts for the menus, notifications, achievements, popups, networked play and
 * arena, split over two loaders. Neither loader reads a field that the other sets, so between
 * themselves they can run in either order. Most values are literals, while four sentences pass
 * through ContactInfo helpers so that no contact detail is spelled out in the table. Markers such
 * as {0} are stored as they stand and have to be filled when a text is shown. The field prefix
 * does not tell which loader owns a text, since both of them set MENU_ fields.
 */
#include "localization/tables/StringsES.h"

#include "localization/ContactInfo.h"

// Runs top to bottom without conditions and overwrites each field it names. The one order that
// matters is near the end, where the social message takes its text from the mail message.
void StringsES::LoadMenuTexts() {
  // Errors and general menu labels.
  ERROR = "Algo ha salido mal.";
  MENU_LEVEL = "Nivel ";
  // The number goes in through a marker here, while MENU_LEVEL above ends in a space and expects
  // it to be appended: "Fase 3" against "Nivel 3".
  MENU_STAGE = "Fase {0}";
  MENU_LEVELUP = "Subir nv.";
  MENU_SELECT_CHARACTER = "elige personaje";
  MENU_SELECT_ITEM = "elige objeto";
  MENU_SELECT_ITEM_SHORT = "elegir";
  MENU_SELECT_MAP = "elige mapa";
  MENU_UNLOCK = "desbloquear";
  MENU_UNLOCKNOW = "Unlock now!";
  MENU_LOCKED = "bloqueado";
  MENU_COMING_SOON = "próximamente";
  MENU_BUY = "comprar";
  MENU_UPGRADE = "mejorar";
  MENU_SELECTED = "elegido";
  MENU_BUY_NOW = "comprar ya";
  MENU_SUBMISSIONS = "Misiones Secundarias";
  // The second line warns of the restart before the player confirms, so it belongs with the
  // question. "OK" refers to the button labelled by POPUP_OK.
  MENU_CHANGE_LANGUAGE = "Elige un idioma y pulsa OK para cambiarlo.\n(El juego se reiniciará para cambiar el idioma)";

  // Unlock results, main menu and options.
  MENU_HERO_UNLOCKED = "¡ENHORABUENA!\nHÉROE DESBLOQUEADO";
  MENU_SKIN_UNLOCKED = "¡ENHORABUENA!\nASPECTO DESBLOQUEADO";
  MENU_MORE_GAMES = "MÁS JUEGOS";
  MENU_SIGN_IN = "Iniciar sesión";
  MENU_SIGN_OUT = "Cerrar sesión";
  MENU_ACHIEVEMENTS = "Logros";
  MENU_LEADERBOARDS = "Clasificaciones";
  MENU_DOWNLOAD_IT = "¡Descárgalo Ya!";
  MENU_CAMPAIGN = "Campaña";
  MENU_QUICKMATCH = "Partida Rápida";
  MENU_OPTIONS = "Opciones";
  MENU_WEBSITE = "Sitio web";
  MENU_QUIT = "Salir";
  MENU_QUITCONFIRM = "¿Quieres salir del Juego?";
  MENU_QUITPLAY = "¿Quieres cerrar la sesión?";
  MENU_ABOUT = "Acerca de";
  MENU_BACK = "Volver";
  MENU_LANGUAGE = "Idioma";
  MENU_SOUND = "Sonido";
  MENU_MUSIC = "Música";
  MENU_NOTIFICATION = "Notificación";
  MENU_ABOUT_THIS_GAME = "Acerca de este Juego";
  MENU_PLAY_NOW = "Jugar Ya";
  MENU_NEXT_AUTO = "Siguiente";
  MENU_FEATURED = "DESTACADOS";
  // # and @ are marks inside the text, not Spanish words. Keep them, and the break before them,
  // when rewording; the premium variant below carries # alone.
  MENU_GET_MORE = "Más\n# @";
  MENU_GET_MORE_PREMIUM = "Más\n#";
  MENU_RESUME = "Reanudar";
  MENU_MENU = "Menú";

  // Chests.
  MENU_FREE_CRYSTALS = "Cristales Gratis";
  MENU_FREE_CHEST = "Cofre Gratis";
  MENU_TAP_TO_OPEN = "Toca para abrir";
  MENU_OPEN = "Abrir";
  MENU_OPEN_EXCLAMATION = "¡Abrir!";
  MENU_OPEN_NOW = "¡Abrir Ya!";

  // Networked-play menu.
  MENU_MULTIPLAYER = "Multijugador";
  MENU_MULTIPLAYER_SINGLE_MATCH = "Una Partida";
  MENU_MULTIPLAYER_LOST_CONNECTION = "Se ha perdido la conexión con el servidor.";

  // News popups.
  MENU_NEW01 = "¡[00ff00]NUEVO[-]! Ahora solo tienes que elegir y controlar un héroe. Los demás héroes de tu equipo se elegirán al azar y los controlará la CPU.";
  // The heading and the list are one string, with \n- starting each entry. A new entry needs its
  // own break and dash, and the closing [-] must stay before the first one.
  MENU_UPDATE_2_3 = "[00FF00]¡Actualización de Fiestas![-]\n- Nuevos héroes y aspectos.\n- Especial de Navidad: héroes de evento por tiempo limitado.\n- Recompensas diarias: vuelve cada día para conseguir una nueva recompensa.\n- Cambios de equilibrio y corrección de errores.";
  MENU_UPDATE_3_TITLE = "Actualización 3.0";
  MENU_UPDATE_3_WELCOME_BACK = "¡Bienvenido de nuevo!";
  // The literal ends in a colon and holds no address of its own. The sentence therefore has to
  // stay one that an address can follow.
  MENU_UPDATE_3_ENJOY = ContactInfo::WithSupportEmail("¡Disfruta de la nueva versión! Envíanos tus sugerencias por correo, las leemos todas:");
  MENU_UPDATE_3_NEWS_TITLE = "Novedades de la versión 3.0:";
  // Entries are separated by two line breaks, which leaves an empty line between the long ones.
  // The holiday text above uses a single break for its shorter list.
  MENU_UPDATE_3_NEWS = "- Cofres: consigue héroes, aspectos, oro, cristales y power-ups en los cofres.\n\n- Ahora las partidas tienen un tiempo límite. Cada héroe y torre que destruyas suma puntos a tu puntuación de la partida.\n\n- Cada victoria te da un cofre y trofeos.\n\n- Necesitas trofeos para desbloquear nuevas Arenas.";
  MENU_UPDATE_3_BADGE = "Gana consiguiendo la mayor puntuación de insignias dentro del tiempo límite.";
  MENU_UPDATE_3_CHEST = "Los cofres dan cartas de héroes, oro, cristales y power-ups.";
  MENU_UPDATE_3_HEROES = "Desbloquea y mejora héroes con cartas y oro.";
  MENU_UPDATE_3_REWARD_TITLE = "¡Bienvenido!";
  MENU_UPDATE_3_REWARD_TEXT = "¡Gracias por volver!\nAquí tienes recompensas especiales de la Actualización 3.0:";
  MENU_CHRISTIMAS_SPECIAL = "¡ESPECIAL DE NAVIDAD!";

  // Chest unlocking and cards.
  MENU_SKIP_MINUTES = "Saltar {0} minutos";
  MENU_MINUTES_SKIPPED = "¡Has saltado {0} minutos!";
  MENU_ANOTHER_UNLOCK = "Hay otro desbloqueo en curso";
  MENU_UPGRADE_AVAILABLE = "¡Mejora disponible!";
  MENU_VIDEOS_AVAILABLE = "Vídeos disponibles";
  // The singular is stored separately as MENU_CARD, because the table has no plural rule: 1 goes
  // with "carta" and 2 with "cartas". The lower case lets either word follow a number.
  MENU_CARDS = "cartas";
  MENU_GET_CARDS = "Conseguir Cartas";
  MENU_NEW_CARDS = "cartas nuevas";
  MENU_CARD = "carta";
  MENU_FREE_CARDS = "Cartas Gratis";
  MENU_CARD_INFO = "Información de la Carta(i)";
  MENU_ARENAS = "Arenas";
  MENU_POWERUPS = "Power-ups";
  MENU_HOW_TO_WIN = "Cómo ganar";
  MENU_OR = "O";
  MENU_DESTROY_ENEMY_SOURCE = "Destruye la fuente enemiga";
  MENU_HIGHER_SCORE = "Acaba el tiempo límite con más puntuación";
  // The plus sign is already in the text, so {0} takes a bare number: 5 gives "+5 cartas para
  // desbloquear". A signed number would show two signs.
  MENU_CARDS_TO_UNLOCK = "+{0} cartas para desbloquear";
  MENU_CARDS_TO_UPGRADE = "+{0} cartas para mejorar";
  MENU_MATCHES_LEFT = "partidas restantes";
  // The percent sign and both exclamation marks belong to the text. Passing 20 gives "¡20% de
  // descuento!", so the value must be a whole percentage and not a fraction such as 0.2.
  MENU_OFF = "¡{0}% de descuento!";

  // Chest video, skins, control scheme and campaign.
  MENU_WATCH_VIDEO_TO_UNLOCK_CHEST = "[E28E18]Hay otro desbloqueo en curso.\nEspera o empieza este desbloqueo viendo un vídeo.";
  MENU_SKIN_BUFFS = "Los aspectos aumentan de forma permanente las estadísticas de tu héroe.";
  // The 30 minutes are fixed in the text, unlike MENU_SKIP_MINUTES, which takes its number from
  // outside. A different skip length means editing this line.
  MENU_UNLOCKALL_VIDEO = "- Empezar a desbloquear todos los cofres pendientes\n- Saltar 30 min en todos los cofres";
  MENU_RENT = "Alquilar";
  MENU_RENTED = "Alquilado";
  MENU_RENT_TOOLTIP = "Alquila Aspectos para una partida con cristales o viendo un vídeo.";
  TRIAL_HERO_NOT_OWNED = "Aún no tienes este héroe";
  // The two labels after this question are its answers: "Joystick Virtual" changes the control
  // mode and "Táctil" keeps touch. The question names both modes, so the wording has to match the
  // buttons.
  MENU_JOYSTICK_POPUP = "¡Ya está disponible el control con Joystick Virtual!\n¿Quieres cambiar el modo de control o seguir con el control táctil?";
  MENU_JOYSTICK_POPUP_TOUCH = "Táctil";
  MENU_JOYSTICK_POPUP_JOYSTICK = "Joystick Virtual";
  MENU_ENEMIES = "Enemigos";
  MENU_MINUTES_LIMIT = "Límite de {0} minutos";
  MENU_SPECIAL_OFFER = "¡Oferta Especial Disponible!";
  MENU_NEW_CARDS_AVAILABLE = "¡Hay cartas nuevas disponibles!";
  MENU_NEW_CARDS_AVAILABLE_NOTIFICATION = "¡Hay cartas nuevas disponibles en la tienda!";
  // The marker follows the word, so 7 gives "Día 7". MENU_DAYS is the bare plural for texts where
  // the number comes first.
  MENU_DAY_NUMBER = "Día {0}";
  MENU_DAYS = "días";

  // HUD.
  HUD_LV = "Nv.";
  HUD_AUTO = "AUTO";

  // Stage sub-missions.
  STAGES_SUBMISSION_SOURCENODAMAGE = "Fuente Intacta";
  STAGES_SUBMISSION_INVENCIBILITY = "Invencibilidad";
  STAGES_SUBMISSION_DOMINANCE = "Dominio";
  STAGES_SUBMISSION_KEEPTOWERS = "Sin perder torres";
  STAGES_SUBMISSION_ONETOWERNODAMAGE = "Una Torre Intacta";
  STAGES_SUBMISSION_ALLTOWERSNODAMAGE = "Torres Intactas";
  // The two halves enclose a count: 3 gives "Derrota al Jefe: 3 veces". There is no full stop
  // here, unlike in the loading-screen version.
  STAGES_SUBMISSION_KILLHERO1 = "Derrota al Jefe: ";
  STAGES_SUBMISSION_KILLHERO2 = " veces";
  // A single prefix is enough because the number comes last: 5 gives "Racha de Muertes: 5".
  STAGES_SUBMISSION_KILLINGSPREE = "Racha de Muertes: ";

  // Pause.
  PAUSE_YOUR_MISSION = "tu misión";
  PAUSE_HINT = "pista";
  PAUSE_STATS = "estadísticas";
  PAUSE_TUTORIAL_HINT = "Aprende a jugar con el Tutorial.";
  PAUSE_CHARACTERS = "personajes";
  // The break fixes where the label wraps, and the one for the next level also splits into two
  // lines, so the pair keeps an equal height.
  PAUSE_CURRENT_LEVEL = "Nivel\nActual";
  PAUSE_NEXT_LEVEL = "Siguiente\nNivel";
  PAUSE_USE_SKILL_POINT = "USAR PUNTO DE HABILIDAD";

  // Post-match.
  POSTMATCH_REWARDS = "Estas son tus recompensas";
  POSTMATCH_REWARD = "Recompensas";
  POSTMATCH_ALL_QUESTS = "Bonus por Completar Todas las Misiones";
  POSTMATCH_EXPERIENCE_EARNED = "Experiencia Ganada";
  POSTMATCH_MINION_KILLS = "Soldados Abatidos";
  POSTMATCH_HERO_KILLS = "Héroes Abatidos";
  POSTMATCH_DEATHS = "Muertes";
  POSTMATCH_STRUCTURES_DESTROYED = "Edificios";
  POSTMATCH_XP_EARNED = "EXP Ganada";
  POSTMATCH_XP = "EXP";
  POSTMATCH_PLAYED_MATCH = "Partida Jugada";
  POSTMATCH_VICTORY = "¡Victoria!";
  POSTMATCH_DEFEAT = "¡Derrota!";
  POSTMATCH_VICTORYBONUS = "Bonus de Victoria";
  // The "Más" and "Menos" labels compare players, whereas POSTMATCH_HERO_KILLS and its neighbours
  // head plain totals. Fewer deaths is the better result, hence the opposite word for that one.
  POSTMATCH_MOST_HERO_KILLS = "Más Héroes Abatidos";
  POSTMATCH_MOST_STRUCTURES_DESTROYED = "Más Edificios";
  POSTMATCH_FEWER_DEATHS = "Menos Muertes";
  POSTMATCH_TOTAL = "TOTAL";
  POSTMATCH_MATCH_DURATION = "Duración de la Partida";

  // Notifications.
  NOTIFICATION_FREECHEST_READY = "¡Tu cofre gratis está listo!";
  NOTIFICATION_CHEST_READY = "¡Tu cofre de victoria está listo!";
  NOTIFICATION_CHEST_REMINDER = "¿Has olvidado empezar a desbloquear un cofre? ¡Aquí tienes un recordatorio!";
  NOTIFICATION_BADGE_REMINDER = "¡Abre tu cofre de insignias!";

  // Review prompt.
  ETCETERA_ASK_REVIEW_TITLE = "¿Te gusta QZ?\n¡Valora el juego!";
  ETECETERA_ASK_REVIEW_MESSAGE = "";
  // Android has its own title and message. The title is just the question, and the request for a
  // rating is left to the message.
  ETCETERA_ASK_REVIEW_TITLE_ANDROID = "¿Te gusta Brightmarch?";
  ETECETERA_ASK_REVIEW_MESSAGE_ANDROID = "Si te gusta jugar a Brightmarch, ¿te importaría dedicar un momento a valorarlo? No te llevará más de un minuto. ¡Gracias por tu apoyo!";

  // Achievements.
  ACHIEVEMENT = "Logro: ";
  // The trailing space lets a title follow directly: "Logro: Aprendiz".
  ACHIEVEMENT_BLITZKRIEG = "Blitzkrieg";
  ACHIEVEMENT_TUTORIAL = "Aprendiz";
  // Each of the eight maps has two achievements with the same map title, one under "Vencedor" and
  // one under "Maestro" in the ALL group. Number 4, for example, gives "Vencedor: Cazadora
  // Solitaria" and "Maestro: Cazadora Solitaria". Renaming a map means changing both lines with
  // that number.
  ACHIEVEMENT_BOSSMAP_1 = "Vencedor: Contrarreloj";
  ACHIEVEMENT_BOSSMAP_2 = "Vencedor: Embestida";
  ACHIEVEMENT_BOSSMAP_3 = "Vencedor: Revolución";
  ACHIEVEMENT_BOSSMAP_4 = "Vencedor: Cazadora Solitaria";
  ACHIEVEMENT_BOSSMAP_5 = "Vencedor: Ocaso Rojo";
  ACHIEVEMENT_BOSSMAP_6 = "Vencedor: Sin Defensa";
  ACHIEVEMENT_BOSSMAP_7 = "Vencedor: Desafío del Emperador";
  ACHIEVEMENT_BOSSMAP_8 = "Vencedor: La Condesa";
  ACHIEVEMENT_BOSSMAP_ALL_1 = "Maestro: Contrarreloj";
  ACHIEVEMENT_BOSSMAP_ALL_2 = "Maestro: Embestida";
  ACHIEVEMENT_BOSSMAP_ALL_3 = "Maestro: Revolución";
  ACHIEVEMENT_BOSSMAP_ALL_4 = "Maestro: Cazadora Solitaria";
  ACHIEVEMENT_BOSSMAP_ALL_5 = "Maestro: Ocaso Rojo";
  ACHIEVEMENT_BOSSMAP_ALL_6 = "Maestro: Sin Defensa";
  ACHIEVEMENT_BOSSMAP_ALL_7 = "Maestro: Desafío del Emperador";
  ACHIEVEMENT_BOSSMAP_ALL_8 = "Maestro: La Condesa";
  // The number at the end of the field is the step, and the titles climb with it from legionary to
  // general. Swapping two titles would make a later step sound lower than an earlier one.
  ACHIEVEMENT_MINIONS_1 = "Legionario";
  ACHIEVEMENT_MINIONS_2 = "Centurión";
  ACHIEVEMENT_MINIONS_3 = "Legado";
  ACHIEVEMENT_MINIONS_4 = "General";
  ACHIEVEMENT_HEROES_1 = "Primera Sangre";
  ACHIEVEMENT_HEROES_2 = "Perfección";
  ACHIEVEMENT_HEROES_3 = "La Muerte, El Zadazoreze y Todo lo Demás";
  ACHIEVEMENT_HEROES_4 = "Los 300";
  ACHIEVEMENT_TOWERS_1 = "Ludita";
  ACHIEVEMENT_TOWERS_2 = "Demoledor";
  ACHIEVEMENT_TOWERS_3 = "Arruinador";
  ACHIEVEMENT_TOWERS_4 = "Destructor";
  ACHIEVEMENT_GOLD_1 = "Rico";
  ACHIEVEMENT_GOLD_2 = "Millonario";
  ACHIEVEMENT_INVINCIBILITY = "No Me Puedes Tocar";
  ACHIEVEMENT_DOMINANCE = "El Arte de la Guerra";
  ACHIEVEMENT_UNLOCK_SUNBIRD = "La Llama Primigenia";
  ACHIEVEMENT_UNLOCK_REDSTORM = "La Reina Bárbara";
  ACHIEVEMENT_UNLOCK_PILLBUG = "El Maestro Ingeniero";
  ACHIEVEMENT_UNLOCK_GHOSTEMPEROR = "El Gran Líder";
  ACHIEVEMENT_UNLOCK_SHADECOUNTESS = "La Condesa Corrupta";

  // Item packages.
  ITEMPACKAGE_HEALERS_KIT = "Kit del Sanador";
  ITEMPACKAGE_ATTACKERS_PACK = "Pack del Atacante";
  ITEMPACKAGE_LEADER_REGALIA = "Insignias del Líder";

  // Sharing and sign-in.
  MAIL_SUBJECT = "Prueba Brightmarch en tu móvil";
  // The text closes with a colon so that the site can follow it, and the literal itself contains
  // no link.
  MAIL_MESSAGE = ContactInfo::WithWebsite("Estoy jugando a Brightmarch, un juego gratuito de batallas en carriles para móviles y tabletas Android. ¡Dirige a tus héroes y destruye la Fuente enemiga! Encuéntralo en el sitio web de Brightmarch:");
  MAIL_NOT_REGISTERED = "No tienes ninguna cuenta de correo configurada.";
  // Takes the finished mail text, including what the helper made of it, so this line has to stay
  // below that assignment. Above it, the field would get the value from before this call.
  FACEBOOK_MESSAGE = MAIL_MESSAGE;
  // The text gives the reasons first and ends in a yes-or-no question, so it needs a dialog with
  // two answers.
  GAMECENTER_ASK_LOGIN = "Inicia sesión en el servicio de juegos para ver tus logros y clasificaciones, o para jugar en multijugador. ¿Quieres iniciar sesión ahora?";
}

// Covers more than popups: networked play, the clock warning, chest events, arena rules and
// synergies are set here as well. No line reads a field set by another, so the groups can be moved
// freely.
void StringsES::LoadPopupTexts() {
  // Popups.
  POPUP_FREE_CRYSTAL = "Gratis @";
  POPUP_OK = "Ok";
  POPUP_CANCEL = "Cancelar";
  POPUP_SEND = "Send";
  POPUP_BUY = "Comprar";
  POPUP_DOUBLEREWARD = "Recompensa Doble";
  // The break comes before "Recompensa", so {0} lands on the second line. The gold variant has a
  // longer second line, which matters for the width of the panel.
  POPUP_DOUBLEREWARDS = "¡Duplica tu\nRecompensa {0}!";
  POPUP_DOUBLEGOLDREWARDS = "¡Duplica tu\nRecompensa de Oro {0}!";
  POPUP_DOUBLEREWARDSCONFIRMATION = "¿Quieres ver un vídeo para Duplicar tu Recompensa?";
  POPUP_EXTRAREWARDCONFIRMATION = "¿Ver un vídeo corto para conseguir recompensas extra?";
  // The article "un" is fixed, so whatever replaces {0} has to be a masculine singular noun:
  // "Cofre Gratis" gives "conseguir un Cofre Gratis". A feminine noun would need a different
  // sentence.
  POPUP_FREECHESTVIDEOCONFIRMATION = "¿Quieres ver un vídeo para conseguir un {0}?";
  POPUP_RECEIVED = "¡Has recibido {0}!";
  // The noun is always plural, so the sentence suits counts other than 1: 10 gives "10 partidas en
  // el mapa".
  POPUP_MAPS_AMOUNT = "{0} partidas en el mapa";
  POPUP_CRYSTALS_AMOUNT = "{0} cristales para comprar héroes";
  POPUP_CHEST_SLOTS_FULL_TITLE = "¡Casillas de cofre llenas!";
  // The first line states the consequence and the second asks whether to play anyway. The player
  // can still start a match with full slots, so the text must not read as a refusal.
  POPUP_CHEST_SLOTS_FULL_TEXT = "No puedes recibir cofres nuevos.\n¿Empezar una partida de todos modos?";
  POPUP_CHEST_SLOTS = "Casilla de cofre";
  POPUP_CHEST_NEWCHEST = "Cofre Nuevo";
  POPUP_FREEITEMRECEIVED = "¡Objeto gratis recibido!";
  POPUP_LEVELUPFASTER = "Sube de Nivel Más Rápido";
  POPUP_ADSFORCARDS = "¿Ver un vídeo corto para conseguir cartas extra?";
  POPUP_ADSFORCARDSDESC = "¡Mira un vídeo corto para recibir más cartas de héroes y subir de nivel a tus héroes más rápido!";
  POPUP_BOOSTHERO = "¡Potencia a tu Héroe!";
  POPUP_ADSFORITEMS = "¿Ver un vídeo corto para conseguir power-ups gratis?";
  POPUP_ADSFORITEMSDESC = "¡Mira un vídeo corto para recibir power-ups gratis para tus próximas partidas!";
  POPUP_DAILYREWARDS = "Recompensas Diarias";
  POPUP_DAILYREWARDSDESC = "¡Vuelve cada día para conseguir una nueva recompensa!";
  POPUP_CLAIM = "Reclamar";
  POPUP_HELPINDONESIA_TITLE = "¡Ayudemos a Indonesia!";
  // Two kinds of insertion meet here. {0} is the end date, inside its own green tags, and the
  // charity is handled by the helper, which is why the sentence ends in a colon. The marker has to
  // remain in the literal so that the date can be filled in separately.
  POPUP_HELPINDONESIA_DESC = ContactInfo::WithCharity("[F3BF19FF]Un terremoto ha sacudido Indonesia.[-]\nHasta el [00FF00]{0}[-], la mitad de los ingresos de Brightmarch se donará a la campaña de ayuda por el terremoto, para ayudar a las familias que han perdido sus casas. Las donaciones van a:");
  POPUP_HELPINDONESIA_SUB = "Los justificantes de las donaciones se publicarán en el sitio de Brightmarch en {0}.";

  // In-match store.
  INGAME_STORE = "Tienda";

  // Networked-play texts.
  MULTIPLAYER_INVITE = "Invitar";
  MULTIPLAYER_BLUE_TEAM = "Equipo Azul";
  MULTIPLAYER_RED_TEAM = "Equipo Rojo";
  MULTIPLAYER_PLAYER_LIST = "Jugadores";
  MULTIPLAYER_HEROES_LIST = "Héroes";
  MULTIPLAYER_SKIN_LIST = "Aspectos";
  MULTIPLAYER_READY = "Listo";
  MULTIPLAYER_SELECT_SKIN = "Elegir Aspecto";
  MULTIPLAYER_HOLD_FOR_INFO = "Mantén pulsado el icono para más información.";
  MULTIPLAYER_NEXT_LEVEL = "Siguiente Nivel";
  MULTIPLAYER_WATCH_VIDEO = "Vídeo de Habilidades";
  // The elapsed time is appended after the trailing space, so the value can be refreshed while the
  // two fixed lines stay as they are.
  MULTIPLAYER_SEARCH_MATCH = "Buscando partida.\nTiempo transcurrido: ";
  // The text stops after an article, and the next word is supplied from outside. "EL " is
  // masculine and in capitals, so the word should match: "HÉROE" gives "EL HÉROE".
  MULTIPLAYER_TAP_CHOOSE = "TOCA AQUÍ PARA ELEGIR\nEL ";
  MULTIPLAYER_PLAYERNAME_WAITING = "Esperando...";
  MULTIPLAYER_MSG_CONNECTING = "Conectando...";
  MULTIPLAYER_MSG_CANT_CONNECT = "No se puede conectar con el servidor.\nComprueba tu conexión a internet.";
  MULTIPLAYER_POST_MATCH_NEXT = "Siguiente";
  MULTIPLAYER_TIME_REMAINING = "Tiempo Restante";
  // The doubled damage is only announced here. The factor is written out as a word, so a different
  // multiplier needs a new sentence.
  MULTIPLAYER_TIME_BUFF = "¡Último Minuto!\n¡Ahora todas las unidades causan el doble de daño!";
  MULTIPLAYER_EXTRA_TIME = "¡Tiempo extra!";
  MULTIPLAYER_GAME_STARTING = "Empieza la Partida";
  // The count goes after the colon and space: 3 gives "Partidas gratis disponibles: 3".
  MULTIPLAYER_FREE_MATCHES_AVAILABLE = "Partidas gratis disponibles: ";
  MULTIPLAYER_HERO_NOT_AVAILABLE = "Héroe no disponible.\nMantén pulsado el icono para más información.";
  MULTIPLAYER_PAUSED = "esperando a\nmás jugadores";
  MULTIPLAYER_ASK_FOR_UNIQUE_LOGIN = "No has iniciado sesión en la aplicación gamecenter.\n¿Quieres usar un nombre genérico?";
  MULTIPLAYER_MAX = "MAX";
  MULTIPLAYER_WAITING_FOR_OTHER_PLAYERS = "Esperando a otros jugadores...";
  MULTIPLAYER_SKIN_HERO_NOT_AVAIBLE = "No tienes el héroe de este aspecto.\n¿Quieres comprar el héroe?";
  MULTIPLAYER_ALTAR_TIP = "Vuelve a tu Altar para comprar objetos";
  MULTIPLAYER_NICKNAME = "Nombre visible";
  // The limit of 10 characters is written out here and again in the message below, which tells the
  // player that a longer name has been cut. Both figures have to agree with the limit applied to
  // the input.
  MULTIPLAYER_NICKNAME_INFO = "Máximo de 10 caracteres.";
  MULTIPLAYER_NICKNAME_INVALID = "Tu apodo se ha recortado al límite de 10 caracteres, haz clic en él para editarlo.";
  MULTIPLAYER_CONNECT = "Conectar";
  // The sentence ends in the word for the forum, without a colon or full stop, so the ending still
  // has to read well with what the helper makes of it.
  MULTIPLAYER_BETA_MESSAGE = ContactInfo::WithForum("¡El multijugador está en beta! Cuéntanos qué te parece en nuestro foro de opiniones");

  // Device-clock warning.
  ANDROID_DATE_TIME_WARN_TITLE = "Aviso";
  // The single quotes enclose the names of two system settings. They are ordinary characters
  // inside a double-quoted literal and need no escape.
  ANDROID_DATE_TIME_WARN_MESSAGE = "Las opciones 'Fecha y hora automáticas' y 'Zona horaria automática', si están activadas, pueden reducir el rendimiento y bloquear algunas aplicaciones.\n\n¿Quieres cambiar estos ajustes ahora?";
  ANDROID_DATE_TIME_WARN_YES = "SÍ";
  ANDROID_DATE_TIME_WARN_NO = "NO";

  // Equipment, item limit and new heroes.
  HERO_NEW = "¡Nuevo!";

  // Chest store and events.
  MENU_MORE_INFO = "más información";
  MENU_EVOLVE_YOUR_TEAM = "[F5AF00]Evolucionar su equipo![-]";
  MENU_DISCOUNT = "descuento";
  // Three values are needed, in the order minimum, maximum, number of heroes: 2, 5 and 3 give
  // "Obtener 2-5 tarjetas de 3 héroes:". The final colon leads into a list.
  MENU_GOLDEN_CHEST_CONTENT = "Obtener {0}-{1} tarjetas de {2} héroes:";
  MENU_DROP_RATE_INFO = "Probabilidades de obtención";
  MENU_UPGRADE_HEROES = "¡Mejora a tus héroes!";
  MENU_GO = "¡Vamos!";
  MENU_EVENT = "¡Evento!";
  MENU_EVENT_MAIN = "Eventos";
  MENU_EVENT_BATTLE = "¡Batalla!";

  // Arena ladder.
  MENU_ARENA = "Arena";
  MENU_ARENA_PVP = "Arena JcJ";
  MENU_ATTACK = "Atacar";
  MENU_RANK_UPDATE = "Actualización de la Clasificación";
  MENU_RANKING = "Ranking";
  MENU_MYRANKING = "Mi Clasificación";
  MENU_ARENAPVP_BATTLESAVAILABLE = "Batallas disponibles";
  MENU_RECHARGE_ARENA_BATTLES = "¿Recargar las batallas de la arena?";
  MENU_RECHARGE_AMOUNT = "Compras disponibles hoy:";
  MENU_CHANGE_TEAM = "Cambiar\nEquipo";
  MENU_RULES = "Reglas";
  MENU_TEAM = "Equipo";
  // Both rules live in one string, numbers included, with an empty line between them. {0} is the
  // time of the daily payout: 21:00 gives "Cada día a las 21:00". The minimum of 1 battle is fixed
  // text, so it has to be kept in step with the real condition.
  PVP_RULES = "1. Cuando derrotas a un rival, ocupas su puesto en la clasificación.\n\n2. Cada día a las {0}, recibes una recompensa según tu clasificación actual. Para acceder a la recompensa, tienes que luchar al menos 1 batalla en la Arena ese día.";
  PVP_RULES_REWARDS_DESCRITPION = "Mantén un buen puesto en la clasificación para recibir más recompensas:";
  PVP_REDRAW = "Cambiar\nRivales";

  // Synergies.
  SYNERGY_EFFECTIVE = "Eficaz";
  SYNERGY_NEUTRAL = "Neutral";
  SYNERGY_INEFFECTIVE = "Ineficaz";
  SYNERGIES = "Sinergias";

  // Store tab and rewarded buffs.
  OFFER_DAILY_HEROES = "Ofertas Diarias de Héroes";
  // The promise that the first boost is free is part of the text, so it holds only as long as the
  // game gives one without a video.
  ADS_TO_BUFF_TUTORIAL = "Haz más fuertes a tus héroes durante la partida con los vídeos con recompensa. ¡La primera mejora es gratis!";
}
