/*
 * Sets the Portuguese texts for menus, popups, notifications, achievements, networked play and the
 * arena, split over two methods that do not read each other's fields. Some texts are finished
 * sentences, some carry numbered slots such as {0} for a value put in later, and others are pieces
 * to be joined to a number or name. A few pass through ContactInfo, which keeps contact details
 * out of the translations. Slots, edge spaces, line breaks and colour codes are part of the
 * wording and must survive a new translation.
 */
#include "localization/tables/StringsPT.h"

#include "localization/ContactInfo.h"

// Runs straight through with no conditions. The order matters in one place only, near the end,
// where one sharing text is taken from another. Field prefixes do not tell where a text is set:
// MENU_ fields also appear in LoadPopupTexts and in the item and match tables, so search all of
// them before adding one.
void StringsPT::LoadMenuTexts() {
  // Errors and general menu labels.
  ERROR = "Algo deu errado.";
  // The trailing space is needed because the level is appended: "Nível " plus 7 reads "Nível 7".
  MENU_LEVEL = "Nível ";
  // Here the number goes into the slot, so 3 gives "Fase 3". The text above has no slot, so the
  // two need different handling by the code that shows them.
  MENU_STAGE = "Fase {0}";
  MENU_LEVELUP = "Subir nv.";
  MENU_SELECT_CHARACTER = "selecione o personagem";
  MENU_SELECT_ITEM = "selecione o item";
  MENU_SELECT_ITEM_SHORT = "selecionar";
  MENU_SELECT_MAP = "selecione o mapa";
  MENU_UNLOCK = "desbloquear";
  MENU_UNLOCKNOW = "Desbloquear agora!";
  MENU_LOCKED = "bloqueado";
  MENU_COMING_SOON = "em breve";
  MENU_BUY = "comprar";
  MENU_UPGRADE = "melhorar";
  MENU_SELECTED = "selecionado";
  MENU_BUY_NOW = "comprar agora";
  MENU_SUBMISSIONS = "Missões Secundárias";
  // Warns about the restart before the player confirms. The \n puts that warning on a line of its
  // own.
  MENU_CHANGE_LANGUAGE = "Selecione um idioma e pressione OK para mudar.\n(O jogo será reiniciado para mudar o idioma)";

  // Unlock results, main menu and options.
  MENU_HERO_UNLOCKED = "PARABÉNS!\nHERÓI DESBLOQUEADO";
  MENU_SKIN_UNLOCKED = "PARABÉNS!\nAPARÊNCIA DESBLOQUEADA";
  MENU_MORE_GAMES = "MAIS JOGOS";
  MENU_SIGN_IN = "Entrar";
  MENU_SIGN_OUT = "Sair";
  MENU_ACHIEVEMENTS = "Conquistas";
  MENU_LEADERBOARDS = "Classificações";
  MENU_DOWNLOAD_IT = "Baixe Agora!";
  MENU_CAMPAIGN = "Campanha";
  MENU_QUICKMATCH = "Partida Rápida";
  MENU_OPTIONS = "Opções";
  MENU_WEBSITE = "Website";
  // Same word as MENU_SIGN_OUT, but a separate field, because leaving the game and leaving an
  // account could need different words in a later wording.
  MENU_QUIT = "Sair";
  MENU_QUITCONFIRM = "Você deseja sair do Jogo?";
  // Asks about disconnecting, while the question above asks about leaving the game, so the two
  // must not be swapped.
  MENU_QUITPLAY = "Você deseja se desconectar?";
  MENU_ABOUT = "Sobre";
  MENU_BACK = "Voltar";
  MENU_LANGUAGE = "Idioma";
  MENU_SOUND = "Som";
  MENU_MUSIC = "Música";
  MENU_NOTIFICATION = "Notificação";
  MENU_ABOUT_THIS_GAME = "Sobre este Jogo";
  MENU_PLAY_NOW = "Jogar Agora";
  MENU_NEXT_AUTO = "Próximo";
  MENU_FEATURED = "DESTAQUES";
  // Keep the # and @ characters and their order. They are not Portuguese words, and the premium
  // variant below differs by having no @.
  MENU_GET_MORE = "Mais\n# @";
  MENU_GET_MORE_PREMIUM = "Mais\n#";
  MENU_RESUME = "Continuar";
  MENU_MENU = "Menu";

  // Chests.
  MENU_FREE_CRYSTALS = "Cristais Grátis";
  MENU_FREE_CHEST = "Baú Grátis";
  MENU_TAP_TO_OPEN = "Toque para abrir";
  MENU_OPEN = "Abrir";
  MENU_OPEN_EXCLAMATION = "Abrir!";
  MENU_OPEN_NOW = "Abrir Agora!";

  // Networked-play menu.
  MENU_MULTIPLAYER = "Multijogador";
  MENU_MULTIPLAYER_SINGLE_MATCH = "Uma Partida";
  MENU_MULTIPLAYER_LOST_CONNECTION = "A conexão com o servidor foi perdida.";

  // News popups.
  MENU_NEW01 = "[00ff00]NOVO[-]! Agora você só precisa escolher e controlar um herói. Os outros heróis do seu time serão escolhidos ao acaso e controlados pela CPU.";
  // [00FF00] opens a colour and [-] ends it, so only the heading is tinted. Dropping the closing
  // mark would let the colour run on into the list.
  MENU_UPDATE_2_3 = "[00FF00]Atualização de Fim de Ano![-]\n- Novos heróis e aparências.\n- Especial de Natal: heróis de evento por tempo limitado.\n- Recompensas diárias: volte todos os dias para ganhar uma nova recompensa.\n- Ajustes de equilíbrio e correções de erros.";
  MENU_UPDATE_3_TITLE = "Atualização 3.0";
  MENU_UPDATE_3_WELCOME_BACK = "Bem-vindo de volta!";
  // The sentence ends in a colon to lead into the support address, which comes in through the
  // helper. Keep that ending when rewording, and do not type an address into the text.
  MENU_UPDATE_3_ENJOY = ContactInfo::WithSupportEmail("Aproveite a nova versão! Mande suas sugestões por e-mail, lemos cada uma delas:");
  // The version number is typed into three texts, the title, this heading and the reward message,
  // so they have to be edited together.
  MENU_UPDATE_3_NEWS_TITLE = "Novidades da versão 3.0:";
  // Double \n leaves a blank line between the points, which keeps this long text readable as a
  // list.
  MENU_UPDATE_3_NEWS = "- Baús: ganhe heróis, aparências, ouro, cristais e power-ups nos baús.\n\n- Agora as partidas têm tempo limite. Cada herói e torre que você destruir aumenta sua pontuação na partida.\n\n- Cada vitória dá um baú e troféus.\n\n- Os troféus são necessários para desbloquear novas Arenas.";
  MENU_UPDATE_3_BADGE = "Vença conseguindo a maior pontuação de emblemas dentro do tempo limite.";
  MENU_UPDATE_3_CHEST = "Os baús dão cartas de heróis, ouro, cristais e power-ups.";
  MENU_UPDATE_3_HEROES = "Desbloqueie e melhore heróis com cartas e ouro.";
  MENU_UPDATE_3_REWARD_TITLE = "Bem-vindo!";
  MENU_UPDATE_3_REWARD_TEXT = "Obrigado por voltar!\nAqui estão recompensas especiais da Atualização 3.0:";
  MENU_CHRISTIMAS_SPECIAL = "ESPECIAL DE NATAL!";

  // Chest unlocking and cards.
  MENU_SKIP_MINUTES = "Pular {0} minutos";
  // Past-tense partner of the skip label: with 30, the pair reads "Pular 30 minutos" and "Você
  // pulou 30 minutos!". The plural is fixed, so the wording suits values above one.
  MENU_MINUTES_SKIPPED = "Você pulou {0} minutos!";
  MENU_ANOTHER_UNLOCK = "Outro desbloqueio ainda está em andamento";
  MENU_UPGRADE_AVAILABLE = "Melhoria disponível!";
  MENU_VIDEOS_AVAILABLE = "Vídeos disponíveis";
  MENU_CARDS = "cartas";
  MENU_GET_CARDS = "Obter Cartas";
  MENU_NEW_CARDS = "novas cartas";
  MENU_CARD = "carta";
  MENU_FREE_CARDS = "Cartas Grátis";
  MENU_CARD_INFO = "Informações da Carta(i)";
  MENU_ARENAS = "Arenas";
  MENU_POWERUPS = "Power-ups";
  MENU_HOW_TO_WIN = "Como vencer";
  MENU_OR = "Ou";
  MENU_DESTROY_ENEMY_SOURCE = "Destrua a fonte inimiga";
  MENU_HIGHER_SCORE = "Termine o tempo limite com a maior pontuação";
  // The plus sign belongs to the text, so pass the bare count: 5 gives "+5 cartas para
  // desbloquear".
  MENU_CARDS_TO_UNLOCK = "+{0} cartas para desbloquear";
  MENU_CARDS_TO_UPGRADE = "+{0} cartas para melhorar";
  MENU_MATCHES_LEFT = "partidas restantes";
  // The percent sign is already here; a value of 20 gives "20% de desconto!".
  MENU_OFF = "{0}% de desconto!";

  // Chest video, skins, control scheme and campaign.
  MENU_WATCH_VIDEO_TO_UNLOCK_CHEST = "[E28E18]Outro desbloqueio ainda está em andamento.\nEspere ou comece este desbloqueio assistindo a um vídeo.";
  MENU_SKIN_BUFFS = "As aparências dão aumentos permanentes de atributos ao seu herói.";
  // The 30 minutes are written out, unlike the skip labels with their {0} slot, so a different
  // skip length means editing this line.
  MENU_UNLOCKALL_VIDEO = "- Começar o desbloqueio de todos os baús pendentes\n- Pular 30 min em todos os baús";
  MENU_RENT = "Alugar";
  // Feminine to agree with "Aparência", the thing being rented. MENU_SELECTED and MENU_LOCKED use
  // masculine forms, so they are no model for this label.
  MENU_RENTED = "Alugada";
  MENU_RENT_TOOLTIP = "Alugue Aparências por uma partida usando cristais ou assistindo a um vídeo.";
  TRIAL_HERO_NOT_OWNED = "Você ainda não tem este herói";
  // Asks an either-or question whose answers are the two labels that follow, so the names used in
  // the question and on the labels should stay the same.
  MENU_JOYSTICK_POPUP = "O controle por Joystick Virtual já está disponível!\nVocê quer mudar o esquema de controle ou continuar com o controle por toque?";
  MENU_JOYSTICK_POPUP_TOUCH = "Toque";
  MENU_JOYSTICK_POPUP_JOYSTICK = "Joystick Virtual";
  MENU_ENEMIES = "Inimigos";
  MENU_MINUTES_LIMIT = "Limite de {0} minutos";
  MENU_SPECIAL_OFFER = "Oferta Especial Disponível!";
  MENU_NEW_CARDS_AVAILABLE = "Novas cartas disponíveis!";
  // Adds "na loja" to the menu version, so the message still makes sense when read away from the
  // store.
  MENU_NEW_CARDS_AVAILABLE_NOTIFICATION = "Novas cartas disponíveis na loja!";
  MENU_DAY_NUMBER = "Dia {0}";
  MENU_DAYS = "dias";

  // HUD.
  HUD_LV = "Nv.";
  HUD_AUTO = "AUTO";

  // Stage sub-missions.
  STAGES_SUBMISSION_SOURCENODAMAGE = "Fonte Intacta";
  // These are short titles of the goals that the LOADING_SUBMISSION_ texts explain in full. Rename
  // a goal in both sets, or the player sees two names for one mission.
  STAGES_SUBMISSION_INVENCIBILITY = "Invencibilidade";
  STAGES_SUBMISSION_DOMINANCE = "Domínio";
  STAGES_SUBMISSION_KEEPTOWERS = "Não perca torres";
  STAGES_SUBMISSION_ONETOWERNODAMAGE = "Uma Torre Intacta";
  STAGES_SUBMISSION_ALLTOWERSNODAMAGE = "Torres Intactas";
  STAGES_SUBMISSION_KILLHERO1 = "Derrote o Chefe: ";
  // Goes after a count, with the leading space as the divider. The loading version of the same
  // ending adds a full stop.
  STAGES_SUBMISSION_KILLHERO2 = " vezes";
  // One piece is enough here because the count comes last: 10 gives "Matança: 10". The loading
  // version needs a second piece for the words after the number.
  STAGES_SUBMISSION_KILLINGSPREE = "Matança: ";

  // Pause.
  PAUSE_YOUR_MISSION = "sua missão";
  PAUSE_HINT = "dica";
  PAUSE_STATS = "estatísticas";
  PAUSE_TUTORIAL_HINT = "Aprenda a jogar com o Tutorial.";
  PAUSE_CHARACTERS = "personagens";
  PAUSE_CURRENT_LEVEL = "Nível\nAtual";
  PAUSE_NEXT_LEVEL = "Próximo\nNível";
  PAUSE_USE_SKILL_POINT = "USAR PONTO DE HABILIDADE";

  // Post-match.
  POSTMATCH_REWARDS = "Estas são suas recompensas";
  POSTMATCH_REWARD = "Recompensas";
  POSTMATCH_ALL_QUESTS = "Bônus por Todas as Missões Completas";
  POSTMATCH_EXPERIENCE_EARNED = "Experiência Ganha";
  // Has no leading space, unlike PM_MINIONS_KILLED with the same words, so it works as a label by
  // itself and not as the tail of a number.
  POSTMATCH_MINION_KILLS = "Soldados Mortos";
  POSTMATCH_HERO_KILLS = "Heróis Mortos";
  POSTMATCH_DEATHS = "Mortes";
  POSTMATCH_STRUCTURES_DESTROYED = "Construções";
  POSTMATCH_XP_EARNED = "EXP Ganha";
  POSTMATCH_XP = "EXP";
  POSTMATCH_PLAYED_MATCH = "Partida Jogada";
  POSTMATCH_VICTORY = "Vitória!";
  POSTMATCH_DEFEAT = "Derrota!";
  POSTMATCH_VICTORYBONUS = "Bônus de Vitória";
  POSTMATCH_MOST_HERO_KILLS = "Mais Heróis Mortos";
  POSTMATCH_MOST_STRUCTURES_DESTROYED = "Mais Construções";
  POSTMATCH_FEWER_DEATHS = "Menos Mortes";
  POSTMATCH_TOTAL = "TOTAL";
  POSTMATCH_MATCH_DURATION = "Duração da Partida";

  // Notifications.
  NOTIFICATION_FREECHEST_READY = "Seu baú grátis está pronto!";
  // The notification texts are complete sentences without slots, so they can be shown as they
  // stand.
  NOTIFICATION_CHEST_READY = "Seu baú de vitória está pronto!";
  NOTIFICATION_CHEST_REMINDER = "Esqueceu de começar a desbloquear um baú? Aqui vai um lembrete!";
  NOTIFICATION_BADGE_REMINDER = "Abra seu baú de emblemas!";

  // Review prompt.
  ETCETERA_ASK_REVIEW_TITLE = "Gostando de QZ?\nAvalie o jogo!";
  ETECETERA_ASK_REVIEW_MESSAGE = "";
  ETCETERA_ASK_REVIEW_TITLE_ANDROID = "Gostando de Brightmarch?";
  ETECETERA_ASK_REVIEW_MESSAGE_ANDROID = "Se você gosta de jogar Brightmarch, poderia tirar um momento para avaliá-lo? Não vai levar mais de um minuto. Obrigado pelo seu apoio!";

  // Achievements.
  ACHIEVEMENT = "Conquista: ";
  ACHIEVEMENT_BLITZKRIEG = "Blitzkrieg";
  ACHIEVEMENT_TUTORIAL = "Aprendiz";
  // "Vencedor" and "Mestre" each cover the same eight map names, matched by number: BOSSMAP_1 and
  // BOSSMAP_ALL_1 both end in "Contra o Relógio". The names are typed out in each text, so
  // renaming a map means changing both lines.
  ACHIEVEMENT_BOSSMAP_1 = "Vencedor: Contra o Relógio";
  ACHIEVEMENT_BOSSMAP_2 = "Vencedor: Investida";
  ACHIEVEMENT_BOSSMAP_3 = "Vencedor: Revolução";
  ACHIEVEMENT_BOSSMAP_4 = "Vencedor: Caçadora Solitária";
  ACHIEVEMENT_BOSSMAP_5 = "Vencedor: Crepúsculo Vermelho";
  ACHIEVEMENT_BOSSMAP_6 = "Vencedor: Sem Defesa";
  ACHIEVEMENT_BOSSMAP_7 = "Vencedor: Desafio do Imperador";
  ACHIEVEMENT_BOSSMAP_8 = "Vencedor: A Condessa";
  ACHIEVEMENT_BOSSMAP_ALL_1 = "Mestre: Contra o Relógio";
  ACHIEVEMENT_BOSSMAP_ALL_2 = "Mestre: Investida";
  ACHIEVEMENT_BOSSMAP_ALL_3 = "Mestre: Revolução";
  ACHIEVEMENT_BOSSMAP_ALL_4 = "Mestre: Caçadora Solitária";
  ACHIEVEMENT_BOSSMAP_ALL_5 = "Mestre: Crepúsculo Vermelho";
  ACHIEVEMENT_BOSSMAP_ALL_6 = "Mestre: Sem Defesa";
  ACHIEVEMENT_BOSSMAP_ALL_7 = "Mestre: Desafio do Imperador";
  ACHIEVEMENT_BOSSMAP_ALL_8 = "Mestre: A Condessa";
  ACHIEVEMENT_MINIONS_1 = "Legionário";
  ACHIEVEMENT_MINIONS_2 = "Centurião";
  ACHIEVEMENT_MINIONS_3 = "Legado";
  ACHIEVEMENT_MINIONS_4 = "General";
  ACHIEVEMENT_HEROES_1 = "Primeiro Sangue";
  ACHIEVEMENT_HEROES_2 = "Perfeição";
  ACHIEVEMENT_HEROES_3 = "A Morte, O Zadazoreze e Tudo Mais";
  ACHIEVEMENT_HEROES_4 = "Os 300";
  ACHIEVEMENT_TOWERS_1 = "Ludista";
  ACHIEVEMENT_TOWERS_2 = "Demolidor";
  ACHIEVEMENT_TOWERS_3 = "Arruinador";
  ACHIEVEMENT_TOWERS_4 = "Destruidor";
  ACHIEVEMENT_GOLD_1 = "Rico";
  ACHIEVEMENT_GOLD_2 = "Milionário";
  ACHIEVEMENT_INVINCIBILITY = "Não Pode Me Tocar";
  ACHIEVEMENT_DOMINANCE = "A Arte da Guerra";
  ACHIEVEMENT_UNLOCK_SUNBIRD = "A Chama Primordial";
  ACHIEVEMENT_UNLOCK_REDSTORM = "A Rainha Bárbara";
  ACHIEVEMENT_UNLOCK_PILLBUG = "O Mestre Engenheiro";
  ACHIEVEMENT_UNLOCK_GHOSTEMPEROR = "O Grande Líder";
  ACHIEVEMENT_UNLOCK_SHADECOUNTESS = "A Condessa Corrupta";

  // Item packages.
  ITEMPACKAGE_HEALERS_KIT = "Kit do Curandeiro";
  ITEMPACKAGE_ATTACKERS_PACK = "Pacote do Atacante";
  ITEMPACKAGE_LEADER_REGALIA = "Insígnias do Líder";

  // Sharing and sign-in.
  MAIL_SUBJECT = "Conheça Brightmarch no seu celular";
  // The invitation ends in a colon to introduce the website, which is supplied through the helper
  // and not written in the translation.
  MAIL_MESSAGE = ContactInfo::WithWebsite("Estou jogando Brightmarch, um jogo de batalha em rotas grátis para celulares e tablets Android. Lidere seus heróis e destrua a Fonte inimiga! Encontre-o no site do Brightmarch:");
  MAIL_NOT_REGISTERED = "Você não tem nenhuma conta de e-mail configurada.";
  // Must stay below the MAIL_MESSAGE assignment, because it reads that field's current value.
  // Placed above it, this would pick up whatever the field held before, not the Portuguese
  // invitation. Rewording the mail text therefore changes this one as well.
  FACEBOOK_MESSAGE = MAIL_MESSAGE;
  GAMECENTER_ASK_LOGIN = "Entre no serviço de jogos para ver suas conquistas e placares, ou para jogar no multijogador. Você gostaria de entrar agora?";
}

// Also covers networked play, the arena, synergies and store labels. No assignment here depends on
// another field, so lines can be moved freely and the method can run before or after
// LoadMenuTexts.
void StringsPT::LoadPopupTexts() {
  // Popups.
  POPUP_FREE_CRYSTAL = "Grátis @";
  POPUP_OK = "Ok";
  POPUP_CANCEL = "Cancelar";
  POPUP_SEND = "Enviar";
  POPUP_BUY = "Comprar";
  POPUP_DOUBLEREWARD = "Recompensa em Dobro";
  // The line break comes before "Recompensa", so the slot value lands on the second line, next to
  // the word it belongs to.
  POPUP_DOUBLEREWARDS = "Dobre sua\nRecompensa {0}!";
  POPUP_DOUBLEGOLDREWARDS = "Dobre sua\nRecompensa em Ouro {0}!";
  POPUP_DOUBLEREWARDSCONFIRMATION = "Você gostaria de assistir a um vídeo para Dobrar sua Recompensa?";
  POPUP_EXTRAREWARDCONFIRMATION = "Assistir a um vídeo curto para ganhar recompensas extras?";
  // "Um" is masculine, so the inserted name must be too: "Baú Grátis" gives "ganhar um Baú
  // Grátis?", while a feminine noun would break the grammar.
  POPUP_FREECHESTVIDEOCONFIRMATION = "Você gostaria de assistir a um vídeo para ganhar um {0}?";
  POPUP_RECEIVED = "Você recebeu {0}!";
  // Made of an amount and a fixed plural noun: 5 gives "5 partidas no mapa". The result can itself
  // fill the slot in POPUP_RECEIVED, giving "Você recebeu 5 partidas no mapa!".
  POPUP_MAPS_AMOUNT = "{0} partidas no mapa";
  POPUP_CRYSTALS_AMOUNT = "{0} cristais para comprar heróis";
  POPUP_CHEST_SLOTS_FULL_TITLE = "Espaços de baú cheios!";
  POPUP_CHEST_SLOTS_FULL_TEXT = "Você não pode receber novos baús.\nComeçar uma partida mesmo assim?";
  POPUP_CHEST_SLOTS = "Espaço de baú";
  POPUP_CHEST_NEWCHEST = "Novo Baú";
  POPUP_FREEITEMRECEIVED = "Item grátis recebido!";
  POPUP_LEVELUPFASTER = "Suba de Nível Mais Rápido";
  POPUP_ADSFORCARDS = "Assistir a um vídeo curto para ganhar cartas extras?";
  POPUP_ADSFORCARDSDESC = "Assista a um vídeo curto para receber mais cartas de heróis e subir seus heróis de nível mais rápido!";
  POPUP_BOOSTHERO = "Fortaleça seu Herói!";
  POPUP_ADSFORITEMS = "Assistir a um vídeo curto para ganhar power-ups grátis?";
  POPUP_ADSFORITEMSDESC = "Assista a um vídeo curto para receber power-ups grátis para suas próximas partidas!";
  POPUP_DAILYREWARDS = "Recompensas Diárias";
  POPUP_DAILYREWARDSDESC = "Volte todos os dias para ganhar uma nova recompensa!";
  POPUP_CLAIM = "Resgatar";
  POPUP_HELPINDONESIA_TITLE = "Vamos Ajudar a Indonésia!";
  // The text goes to the helper with {0} still in it, standing for the end date of the campaign.
  // Two colour spans are opened and closed separately, one with an eight-digit code. The closing
  // colon leads into the recipient's details.
  POPUP_HELPINDONESIA_DESC = ContactInfo::WithCharity("[F3BF19FF]Um terremoto atingiu a Indonésia.[-]\nAté [00FF00]{0}[-], metade da receita de Brightmarch será doada à campanha de ajuda às vítimas do terremoto, para ajudar as famílias que perderam suas casas. As doações vão para:");
  // This {0} is the date on which receipts are published, not the campaign's end date used in the
  // description above, so each text needs its own value.
  POPUP_HELPINDONESIA_SUB = "Os comprovantes das doações serão publicados no site de Brightmarch em {0}.";

  // In-match store.
  INGAME_STORE = "Loja";

  // Networked-play texts.
  MULTIPLAYER_INVITE = "Convidar";
  MULTIPLAYER_BLUE_TEAM = "Time Azul";
  MULTIPLAYER_RED_TEAM = "Time Vermelho";
  MULTIPLAYER_PLAYER_LIST = "Jogadores";
  MULTIPLAYER_HEROES_LIST = "Heróis";
  MULTIPLAYER_SKIN_LIST = "Aparências";
  MULTIPLAYER_READY = "Pronto";
  MULTIPLAYER_SELECT_SKIN = "Selecionar Aparência";
  MULTIPLAYER_HOLD_FOR_INFO = "Segure o ícone para mais informações.";
  MULTIPLAYER_NEXT_LEVEL = "Próximo Nível";
  MULTIPLAYER_WATCH_VIDEO = "Vídeo das Habilidades";
  // Ends with a colon and space for the running time, so only the tail changes while the search
  // goes on.
  MULTIPLAYER_SEARCH_MATCH = "Procurando uma partida.\nTempo decorrido: ";
  // Ends with the masculine article "O" and a space, so the word joined to it must be masculine,
  // such as "HERÓI". A feminine word like "APARÊNCIA" would need "A" instead.
  MULTIPLAYER_TAP_CHOOSE = "TOQUE AQUI PARA ESCOLHER\nO ";
  MULTIPLAYER_PLAYERNAME_WAITING = "Aguardando...";
  MULTIPLAYER_MSG_CONNECTING = "Conectando...";
  MULTIPLAYER_MSG_CANT_CONNECT = "Não foi possível conectar ao servidor.\nVerifique sua conexão com a internet.";
  MULTIPLAYER_POST_MATCH_NEXT = "Próximo";
  MULTIPLAYER_TIME_REMAINING = "Tempo Restante";
  // The doubled damage and the last minute are only described here; if either rule changes, this
  // sentence must be edited by hand.
  MULTIPLAYER_TIME_BUFF = "Último Minuto!\nTodas as unidades agora causam dano em dobro!";
  MULTIPLAYER_EXTRA_TIME = "Tempo extra!";
  MULTIPLAYER_GAME_STARTING = "Jogo Começando";
  MULTIPLAYER_FREE_MATCHES_AVAILABLE = "Partidas grátis disponíveis: ";
  MULTIPLAYER_HERO_NOT_AVAILABLE = "Herói indisponível.\nSegure o ícone para mais informações.";
  MULTIPLAYER_PAUSED = "aguardando\nmais jogadores";
  MULTIPLAYER_ASK_FOR_UNIQUE_LOGIN = "Você não está conectado ao aplicativo do gamecenter.\nGostaria de usar um nome genérico?";
  MULTIPLAYER_MAX = "MAX";
  MULTIPLAYER_WAITING_FOR_OTHER_PLAYERS = "Aguardando outros jogadores...";
  MULTIPLAYER_SKIN_HERO_NOT_AVAIBLE = "Você não tem o herói desta aparência.\nGostaria de comprar o herói?";
  MULTIPLAYER_ALTAR_TIP = "Volte ao seu Altar para comprar itens";
  MULTIPLAYER_NICKNAME = "Nome de exibição";
  MULTIPLAYER_NICKNAME_INFO = "Máximo de 10 caracteres.";
  // Tells the player the name was already shortened, not refused, and invites an edit. The limit
  // of 10 appears here and in the info text above, so change both with the real limit.
  MULTIPLAYER_NICKNAME_INVALID = "Seu apelido foi reduzido ao limite de 10 caracteres, clique nele para editar.";
  MULTIPLAYER_CONNECT = "Conectar";
  // The sentence has no closing punctuation, because the forum detail is meant to follow it
  // through the helper.
  MULTIPLAYER_BETA_MESSAGE = ContactInfo::WithForum("O multijogador está em beta! Conte o que você achou no nosso fórum de opiniões");

  // Device-clock warning.
  ANDROID_DATE_TIME_WARN_TITLE = "Aviso";
  // The two quoted option names refer to Android settings, so they should match the wording a
  // Portuguese device shows, or players will not find them. The closing question is answered by
  // the SIM and NÃO labels below.
  ANDROID_DATE_TIME_WARN_MESSAGE = "As opções 'Data e Hora Automáticas' e 'Fuso Horário Automático', quando ativadas, podem causar perda de desempenho e travar alguns aplicativos.\n\nVocê gostaria de mudar essas configurações agora?";
  ANDROID_DATE_TIME_WARN_YES = "SIM";
  ANDROID_DATE_TIME_WARN_NO = "NÃO";

  // Equipment, item limit and new heroes.
  HERO_NEW = "Novo!";

  // Chest store and events.
  MENU_MORE_INFO = "mais informações";
  // The whole phrase sits inside one colour span, so new words must go between the code and [-] to
  // be tinted.
  MENU_EVOLVE_YOUR_TEAM = "[F5AF00]Evolua seu time![-]";
  MENU_DISCOUNT = "desconto";
  // Three slots in a fixed order: fewest cards, most cards, number of heroes. With 5, 10 and 3 it
  // reads "Obtenha 5-10 cartas para 3 heróis:". Swapping the first two would turn the range round.
  MENU_GOLDEN_CHEST_CONTENT = "Obtenha {0}-{1} cartas para {2} heróis:";
  MENU_DROP_RATE_INFO = "Chances de obtenção";
  MENU_UPGRADE_HEROES = "Melhore seus heróis!";
  MENU_GO = "Vai!";
  MENU_EVENT = "Evento!";
  MENU_EVENT_MAIN = "Eventos";
  MENU_EVENT_BATTLE = "Batalha!";

  // Arena ladder.
  MENU_ARENA = "Arena";
  MENU_ARENA_PVP = "Arena JxJ";
  MENU_ATTACK = "Atacar";
  MENU_RANK_UPDATE = "Atualização do Ranking";
  MENU_RANKING = "Classificação";
  MENU_MYRANKING = "Minha Classificação";
  MENU_ARENAPVP_BATTLESAVAILABLE = "Batalhas disponíveis";
  MENU_RECHARGE_ARENA_BATTLES = "Recarregar as batalhas da arena?";
  // Ends in a colon with no space after it, so a count joined directly would touch the colon.
  MENU_RECHARGE_AMOUNT = "Compras disponíveis hoje:";
  MENU_CHANGE_TEAM = "Mudar\nTime";
  MENU_RULES = "Regras";
  MENU_TEAM = "Time";
  // {0} is the hour of the daily reward, for example "às 21:00". The minimum of one battle is
  // fixed wording, so a change to that condition needs an edit here. Blank lines separate the two
  // numbered rules.
  PVP_RULES = "1. Quando você derrota um oponente, assume o lugar dele na classificação.\n\n2. Todos os dias às {0}, você recebe uma recompensa de acordo com sua classificação atual. Para ter acesso à recompensa, você precisa lutar pelo menos 1 batalha na Arena nesse dia.";
  PVP_RULES_REWARDS_DESCRITPION = "Mantenha uma boa posição na classificação para receber mais recompensas:";
  PVP_REDRAW = "Sortear\nOponentes";

  // Synergies.
  SYNERGY_EFFECTIVE = "Eficaz";
  SYNERGY_NEUTRAL = "Neutro";
  SYNERGY_INEFFECTIVE = "Ineficaz";
  SYNERGIES = "Sinergias";

  // Store tab and rewarded buffs.
  OFFER_DAILY_HEROES = "Ofertas Diárias de Heróis";
  // Promises that the first bonus is free, so this text has to change if that offer does.
  ADS_TO_BUFF_TUTORIAL = "Deixe seus heróis mais fortes durante a partida usando os vídeos premiados. O primeiro bônus é grátis!";
}
