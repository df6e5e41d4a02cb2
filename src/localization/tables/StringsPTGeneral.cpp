/*
 * Sets the Brazilian Portuguese wording for store requests, feedback, rewarded videos, the
 * tutorial and unlock conditions. A single function assigns the fields and none is filled from
 * another, so their order is free. Several strings are fragments: a leading or trailing space, or
 * a leading percent sign, marks the side where a value or second sentence is joined, and trimming
 * it would run words together. Highlights are inline colour tags that have to stay around the
 * words they cover.
 */
#include "localization/tables/StringsPT.h"

void StringsPT::LoadGeneralTexts() {
  // General, currencies and store requests.
  BACK_TO_MENU = "Você deseja voltar ao menu?";
  GOLD = "ouro";
  CRYSTALS = "Cristais";
  FREE_HERO = "Heróis Grátis Hoje";
  FREE_NEXT_HERO = "Grátis Amanhã";
  FREE_HERO_WARN = "*Heróis grátis NÃO salvam o progresso entre as partidas.";
  // The trailing space keeps the label apart from what is joined after it.
  TRIAL_TRY = "TESTAR ";
  FREE_HERO_UNLOCKWARN = "*Desbloqueie este herói para manter o progresso dele.";
  IAP_WAITING = "Por favor, aguarde...\n Sua solicitação está sendo processada.";
  IAP_FAIL = "Não foi possível concluir sua solicitação na loja.\n Verifique se você está conectado à Internet e tente novamente mais tarde.";
  IAP_SUCCESS = "Seu produto foi comprado com sucesso";
  IAP_PURCHASED = "Comprado";
  IAP_CONVERSIONERROR = "Você não tem cristais suficientes para converter em ouro.";
  // Starts with the sign so that a number can go directly in front: 20 gives 20% de desconto.
  IAP_DISCOUNT = "% de desconto";
  IAP_FREE = "GRÁTIS";

  // Feedback.
  FEEDBACK_TITLE = "Opinião";
  // {0} is the game's title. The colour tags here carry eight hex digits, where the tutorial's use
  // six.
  FEEDBACK_DESC = "Queremos ouvir você!\nO que faria de [F3BF19FF]{0}[-] um jogo [F3BF19FF]5 Estrelas[-]? ";
  FEEDBACK_SUCCESS = "Continuaremos trabalhando duro para melhorar o jogo.";
  // {0} is the title again and {1} the store. The word "na" before {1} is feminine, so a masculine
  // store name would need "no" instead.
  FEEDBACK_SUCCESS_REVIEW = "[b]Por favor nos ajude a manter as atualizações, [F3BF19FF]avalie {0}[-] na [F3BF19FF]{1}![-]";
  FEEDBACK_CONNECTION_FAIL = "Não foi possível enviar sua opinião.\n Verifique se você está conectado à Internet e tente novamente mais tarde.";
  FEEDBACK_SUGESTION = "Escreva suas sugestões…";
  FEEDBACK_RATE = "Avalie o jogo:";

  // Rewarded videos and offer wall.
  ADCOLONY_CONFIRMATION = "Você gostaria de assistir a um vídeo para receber cristais grátis?";
  ADCOLONY_NOTREADY = "Desculpe, este recurso não está disponível no momento. Tente novamente mais tarde.";
  // Same sentence as the not-ready case in a separate field; change both to keep them alike.
  ADCOLONY_NOTAVAILABLE = "Desculpe, este recurso não está disponível no momento. Tente novamente mais tarde.";
  // The leading space follows an amount: 10 gives 10 cristais recebidos por assistir a este vídeo.
  // TAPJOY_RECEIVEDPOINTS works the same way.
  ADCOLONY_RECEIVED = " cristais recebidos por assistir a este vídeo.";
  ADCOLONY_PLAYVIDEO = "assistir vídeo";
  TAPJOY_SHOWOFFERWALL = "mostrar ações";
  TAPJOY_RECEIVEDPOINTS = " cristais recebidos por uma ação anterior.";
  TAPJOY_NOTRECEIVED = "você poderá receber seus cristais na próxima vez que abrir o jogo.";

  // Tutorial lessons.
  TUTO_WELCOME = "Bem vindo ao [#00FF00]Brightmarch[#FFFFFF]!";
  TUTO_LESSON_SOURCE = "Em Brightmarch, você [#00FF00]controla os Heróis[#FFFFFF] que lideram um time. Você deve [#00FF00]defender sua Fonte[#FFFFFF] - Esta grande Construção - enquanto tenta [#00FF00]destruir a do inimigo.";
  TUTO_LESSON_OBJECTIVE = "Você [#00FF00]vence[#FFFFFF] defendendo suas torres, atacando as do inimigo e, por fim, [#00FF00]abrindo caminho até a Fonte dele[#FFFFFF].";
  TUTO_LESSON_WALK = "[#00FF00]Clique/toque e arraste[#FFFFFF] para mover seu Herói.";
  TUTO_LESSON_WALK_JOYSTICK = "Use o [#00FF00]Joystick[#FFFFFF] para mover seu herói.";
  TUTO_LESSON_WALK_COMPLETED = "É isso aí!";
  TUTO_LESSON_ATTACK = "[#00FF00]Toque[#FFFFFF] em qualquer inimigo [#00FF00]para atacá-lo[#FFFFFF]. Experimente agora contra estes dois.";
  TUTO_LESSON_ATTACK_JOYSTICK = "Toque no [#00FF00]botão de ataque[#FFFFFF] para atacar o [#00FF00]inimigo ou torre mais próximo[#FFFFFF] com menos HP.";
  TUTO_LESSON_ATTACK_COMPLETED = "Seu personagem [#00FF00]subiu de nível[#FFFFFF].";
  // Repeats the sentence of TUTO_LESSON_ATTACK_COMPLETED and adds the call to upgrade, so a change
  // of wording belongs in both.
  TUTO_LESSON_SELECTSKILL = "Seu personagem [#00FF00]subiu de nível[#FFFFFF]. Melhore sua habilidade agora.";
  TUTO_LESSON_CASTSKILL = "[#00FF00]Clique/toque na habilidade e arraste pelo chão[#FFFFFF] para escolher o alvo. Tente acertar os dois.";
  TUTO_LESSON_CASTSKILL_COMPLETED = "Ótimo trabalho! Lembre-se de que você pode [#00FF00]arrastar[#FFFFFF], em vez de clicar/tocar, para [#00FF00]escolher com cuidado os alvos[#FFFFFF] da maioria das habilidades. [#00FF00]Algumas habilidades[#FFFFFF] não precisam de alvo e [#00FF00]são ativadas imediatamente[#FFFFFF].";
  TUTO_LESSON_CASTSKILL_AUX = "Vamos usar uma nova habilidade! [#00FF00]Clique/toque na habilidade e arraste pelo chão[#FFFFFF] para escolher o alvo. Tente acertar os inimigos.";
  TUTO_LESSON_COOLDOWN = "Depois de [#00FF00]usar uma habilidade[#FFFFFF] você precisa [#00FF00]esperar um tempo de recarga[#FFFFFF] antes de usá-la de novo. [#00FF00]Outras habilidades[#FFFFFF] podem ser [#00FF00]usadas normalmente[#FFFFFF] enquanto uma está em recarga.";
  // The colour words must agree with both the tags and the real skill icons: red for offensive,
  // blue for defensive, green for utility or adaptable.
  TUTO_LESSON_SKILL_COLOR = "[#00FF00]Os ícones das habilidades têm cores[#FFFFFF]. Habilidades [#FF0000]Ofensivas[#FFFFFF] são Vermelhas, [#1e90FF]Defensivas[#FFFFFF] são Azuis, e as de [#00FF00]Utilidade ou Adaptáveis[#FFFFFF] são Verdes.";
  TUTO_LESSON_CASTSKILL_FAILED = "Use seu [#00FF00]Salto[#FFFFFF] para matar seus oponentes.";
  // Some spaces here sit inside the highlight, before the tag that returns to white; removing them
  // would glue the words together.
  TUTO_LESSON_ALTAR = "Seu herói foi [#00FF00]ferido[#FFFFFF]. Você pode [#00FF00]voltar ao Altar[#FFFFFF] onde começou para se recuperar. [#00FF00]Pressione [#FFFFFF]e [#00FF00]Segure [#FFFFFF]o [#00FF00]Ícone do seu Personagem [#FFFFFF]para [#00FF00]Voltar ao Altar[#FFFFFF].";
  TUTO_LESSON_BASE = "Esta área em que você estava se chama [#00FF00]sua Base[#FFFFFF]. Agora você está pronto para sair dela. [#00FF00]Mova-se[#FFFFFF] nesta direção";
  TUTO_LESSON_BASE_COMPLETED = "Nas partidas de Guerra das Fontes, você [#00FF00]vence seguindo as ondas de soldados para destruir[#FFFFFF] as construções inimigas, começando pelas [#00FF00]Torres[#FFFFFF] e, por fim, a [#00FF00]Fonte[#FFFFFF] inimiga. Você [#00FF00]nunca controla os Soldados[#FFFFFF].";
  TUTO_LESSON_TOWER = "Os [#00FF00]soldados azuis[#FFFFFF] são do seu time. [#00FF00]Siga[#FFFFFF]-os até a Torre inimiga.";
  TUTO_LESSON_TOWER_WARN = "As [#00FF00]Torres[#FFFFFF] podem [#00FF00]matar[#FFFFFF] seus heróis [#00FF00]rapidamente[#FFFFFF]. Deixe seus [#00FF00]soldados avançarem na sua frente[#FFFFFF].";
  TUTO_LESSON_ALONE = "Não lute sozinho contra os inimigos!\nRecue até sua torre e espere seu grupo de soldados.";
  TUTO_LESSON_ITEM = "Você recebeu um Power-Up. [#00FF00]Ative um[#FFFFFF] Power-Up [#00FF00]clicando/tocando no Ícone dele[#FFFFFF] nos espaços na parte de baixo da tela. Ativar o power-up vai consumi-lo.";
  TUTO_LESSON_ITEM_WARN = "Os [#00FF00]Power-Ups[#FFFFFF] normalmente são [#00FF00]obtidos entre as partidas[#FFFFFF] e podem ser ativados a qualquer momento. [#00FF00]São poderes que todos os seus personagens podem usar.[#FFFFFF]";
  TUTO_LESSON_CHANGEHERO = "Você pode [#00FF00]trocar[#FFFFFF] o [#00FF00]herói[#FFFFFF] que está controlando [#00FF00]tocando nos ícones deles[#FFFFFF].";
  TUTO_LESSON_CHANGEHERO_COMPLETED = "Agora você está pronto para jogar!\n[#00FF00]Destrua a Fonte inimiga[#FFFFFF] e vença a partida.";
  // The hero's name is typed in, not read from HEROES_SOULTAKER_NAME, so it has to change along
  // with that field and with the hero the lesson uses.
  TUTO_LESSON_HERO_RANGED = "Soultaker é um [#00FF00]herói de longo alcance[#FFFFFF]. [#FF0000]Evite[#FFFFFF] entrar em combate a [#FF0000]curta distância[#FFFFFF]!";
  TUTO_COMPLETED = "[#00FF00]Parabéns, você concluiu o tutorial![#FFFFFF]";

  // Interface tutorial and synergy rules.
  TUTO_INTERFACE_MAP1 = "Aqui você escolhe qual [00FF00]partida jogar[-]. Toda partida tem um [00FF00]objetivo principal[-] - que você cumpre para vencer.";
  TUTO_INTERFACE_MAP2 = "E [00FF00]objetivos secundários[-] que rendem [00FF00]emblemas e recompensas[-].";
  // Team size is written as a word, three, and the power-up text below likewise says up to five
  // kinds; neither follows a setting.
  TUTO_INTERFACE_HEROES1 = "[#00FF00]Você precisa escolher três personagens para cada partida[#FFFFFF]. Para mudar uma escolha, clique/toque no ícone do personagem, no canto inferior esquerdo";
  TUTO_INTERFACE_HEROES2 = "Clique/toque no [00FF00]ícone de uma habilidade[-] para ver seus efeitos.";
  TUTO_INTERFACE_HERO_RANGED = "Vamos experimentar um Herói de longo alcance.";
  TUTO_INTERFACE_ITEM1 = "Você pode [#00FF00]comprar power-ups[#FFFFFF] e levar até cinco diferentes para a partida. Os Power-Ups deixam seus personagens [#00FF00]mais poderosos[#FFFFFF] [#00FF00]temporariamente[#FFFFFF]. Os Power-Ups de [#00FF00]Equipamento[#FFFFFF] têm vários níveis e são [#00FF00]permanentes[#FFFFFF].";
  TUTO_INTERFACE_ITEMNEW1 = "Os itens deixam seus personagens [00FF00]mais poderosos[-] [00FF00]temporariamente[-].";
  TUTO_INTERFACE_SKIN1 = "Dê um novo visual ao seu herói com as [00FF00]Aparências[-]. Elas [FF0000]não[-] mudam atributos nem habilidades.";
  TUTO_INTERFACE_SKIN2 = "Desbloqueie a sua primeira aparência de [00FF00]Graça[-]!";
  TUTO_REFUND_POWERUPS = "[00FF00]Os Power-ups[-] foram removidos nesta versão. Eles voltarão em breve.\nReceba de volta o que você investiu neles:";
  TUTO_LESSON_FIRSTLEVELUP = "[#00FF00]Você subiu de nível[#FFFFFF] e pode desbloquear uma nova habilidade!  [#00FF00]Veja os detalhes das habilidades[#FFFFFF]  no menu de pausa.";
  TUTO_INTERFACE_SYNERGY = "Aqui você seleciona seu time.\nCada Herói tem habilidades únicas e uma sinergia que o deixa [FF0000]fraco[-] ou [00FF00]forte[-] contra outra sinergia.";
  // The rules form a ring of four: strength beats nature, nature beats magic, magic beats holy,
  // holy beats strength. A nature hero is thus strong against magic and weak against strength, and
  // holy falls in neither group. Each synergy keeps one colour in both its mentions.
  TUTO_INTERFACE_SYNERGY_RULES = "[FF2600]Força[-] vence [00F900]Natureza[-], [00F900]Natureza[-] vence [864EFF]Magia[-], [864EFF]Magia[-] vence [00FDFF]Sagrado[-] e [00FDFF]Sagrado[-] vence [FF2600]Força[-].";
  // Adds the middle case to the ring: for that nature hero, a magic enemy shows green, a holy one
  // yellow and a strength one red.
  TUTO_LESSON_SYNERGY = "O círculo colorido na barra de vida do inimigo mostra como a sinergia do seu herói se compara à dele. [00FF00]Verde[-] significa que seu herói tem [00FF00]vantagem[-]. [FFFF00]Amarelo[-] significa [FFFF00]neutro[-] e [FF0000]Vermelho[-] significa [FF0000]desvantagem[-].";

  // Not-enough messages and item switching.
  GOLD_NOTENOUGH = "Você não tem ouro suficiente.";
  CRYSTALS_NOTENOUGH = "Você não tem cristais suficientes.";
  ORBS_NOTENOUGH = "Você não tem Orbes suficientes.";
  // Begins with a space because it continues one of the messages above: gold gives Você não tem
  // ouro suficiente. Você gostaria de comprar mais agora?
  BUY_MORE = " Você gostaria de comprar mais agora?";
  CANT_SWITCH_ITEM = "Você não pode trocar um item que está em uso. Selecione outro espaço ou espere a recarga dele terminar.";

  // Removed items and unlock conditions.
  DEPRECIATE_WARNING = "Vários itens foram removidos do jogo. Se você tinha algum deles, o valor será devolvido.\nCristais recebidos: ";
  // A map number goes after the space: 3 gives Complete o Mapa 3. The stage text works the same
  // way, while the tutorial one is complete without a value.
  COMPLETE_LEVEL = "Complete o Mapa ";
  COMPLETE_STAGE = "Complete a Fase ";
  COMPLETE_TUTORIAL = "Complete o Tutorial";
}
