/*
 * Stores the Persian captions for skill effects and the names and descriptions of heroes and their
 * skills in fields of StringsIRN. The captions and the hero method's texts come straight from
 * literals, but the skill method also reads fields it has set a moment earlier, so the order of
 * its blocks matters. Three heroes get their names beside their skills instead of in the hero
 * method, so both methods must run before the hero texts are complete. Hero and skill names are
 * also written out inside descriptions, so a rename touches several strings.
 */
#include "localization/tables/StringsIRN.h"

// Sets the short captions for skill figures and reads no other field, so it can run before or
// after the other two methods. The captions contain no digits or slots; a value has to be placed
// beside them by the code that shows them.
void StringsIRN::LoadStatNames() {
  SKILL_EFFECT_COOLDOWN = "زمان آماده سازی";
  SKILL_EFFECT_DAMAGE = "صدمه";
  SKILL_EFFECT_RANGE = "محدوده";
  SKILL_EFFECT_STUN = "بی حرکت کردن";
  SKILL_EFFECT_DURATION = "مدت زمان";
  SKILL_EFFECT_MOVEMENT = "حرکت";
  SKILL_EFFECT_ATTACK = "حمله";
  SKILL_EFFECT_ARMOR = "زره";
  SKILL_EFFECT_SKILL_COOLDOWNS = "زمان آماده سازی مهارت";
  SKILL_EFFECT_HP = "جان";
  // The final S means per second in this field and in SKILL_EFFECT_DAMAGES, as both texts show.
  // DAMAGES is therefore a rate, not a plural.
  SKILL_EFFECT_HPS = "جان در هر ثانیه";
  SKILL_EFFECT_DAMAGES = "صدمه در هر ثانیه";
  // The next caption and SKILL_EFFECT_HP_TARGET differ from this one only in who is affected: the
  // hero, the allies or the target.
  SKILL_EFFECT_HPSELF = "جان، خود";
  SKILL_EFFECT_HPALLIES = "جان، یاران";
  SKILL_EFFECT_ATTACK_DRAIN = "کم کردن صدمه";
  SKILL_EFFECT_HP_DRAIN = "کم کردن جان";
  SKILL_EFFECT_HP_TARGET = "جان بر هدف";
  SKILL_EFFECT_MAX_DAMAGE = "حداکثر صدمه";
  SKILL_EFFECT_TOTAL_DAMAGE = "صدمه کلی";
  SKILL_EFFECT_REPAIR = "تعمیر";
  SKILL_EFFECT_INITIAL_DAMAGE = "صدمه اولیه";
  SKILL_EFFECT_TELEPORT_COOLDOWN = "زمان آماده سازی تله پورت";
  // Not interchangeable with SKILL_EFFECT_HP or SKILL_EFFECT_HP_CURRENT: for a hero at 300 of 500
  // HP, this caption belongs to the 500 and the current one to the 300.
  SKILL_EFFECT_MAX_HP = "حداکثر جان";
  SKILL_EFFECT_FIREBALL_DAMAGE = "صدمه توپ آتشین";
  SKILL_EFFECT_FIREBALL_COOLDOWN = "زمان آماده سازی توپ آتشین";
  SKILL_EFFECT_ALTAR_COOLDOWN = "زمان آماده سازی بازگشت\nبه قرارگاه";
  SKILL_EFFECT_PER_SECOND = "در هر ثانیه";
  SKILL_EFFECT_USER = "بازیکن";
  SKILL_EFFECT_HP_CURRENT = "جان فعلی";
  SKILL_EFFECT_CAST_TIME = "زمان فعال کردن";
  SKILL_EFFECT_AREA = "منطقه";
  SKILL_EFFECT_CIRCLE = "دایره";
  SKILL_EFFECT_ENTIRE_ARENA = "تمامی میدان";
  SKILL_EFFECT_TELEPORT_BASE = "قهرمان شما را به پایگاه\nتله پورت میکند";
  // The destination sets this apart from the caption above: any point within range here, the base
  // there.
  SKILL_EFFECT_TELEPORT_RANGE = "قهرمان شما را به هر جایی در محدوده،\nتله پورت میکند";
  SKILL_EFFECT_ALL_ALLIES = "تمامی یاران";
  SKILL_EFFECT_SPECIAL = "ویژه";
  SKILL_EFFECT_AFFECTS_STRUCTURES = "سازه ها را تحت تاثیر قرار میدهد";
  SKILL_EFFECT_PUSH_ENEMY = "دشمنان را کنار میزند";
  SKILL_EFFECT_DRAW_ENEMY = "دشمنان را به سمت خود میکشد";
  SKILL_EFFECT_ALLIED_BUILDINGS_REPAIRED = "ساختمان های یاران تعمیر شد";
  SKILL_EFFECT_REDUCED_TO = "کاهش یافت";
}

// Skills of each hero in field order (the Crusader's Sweep before Blinding Light).
void StringsIRN::LoadSkillTexts() {
  // Ravager
  SKILL_RAVAGER_VICIOUS_SWING_NAME = "ضربه وحشیانه";
  // A skill takes two fields: the one ending in _NAME holds the title, and the one without that
  // ending holds the description. Both are plain text, so the compiler would not notice if the two
  // were swapped. The heroes in this method have four such pairs each.
  SKILL_RAVAGER_VICIOUS_SWING = "به تمامی دشمنان در یک مستطیل 3x4 جلوی ویرانگر حمله میکند و صدمه شدیدی میزند.";
  SKILL_RAVAGER_LEAP_NAME = "پرش";
  // The \n marks fix where the lines end. When the wording changes they have to be moved along, or
  // a line may break after a word or two.
  SKILL_RAVAGER_LEAP = "به سمت دشمن میرود، به تمامی دشمنان\nداخل یک دایره کوچک حمله میکند و\nآنها را بیهوش میکند.";
  SKILL_RAVAGER_REGENERATION_NAME = "بهبود";
  SKILL_RAVAGER_REGENERATION = "جان را در مدت زمان 8 ثانیه،به تدریج\nبهبود میدهد.";
  SKILL_RAVAGER_POSSESSION_NAME = "تسخیر";
  // SKILL_BARBARIAN_SKILL4 repeats this sentence as a separate literal, so an edit here does not
  // reach it.
  SKILL_RAVAGER_POSSESSION = "برای مدت کوتاهی حمله، حرکت و زره را بسیار افزایش میدهد.";

  // Crusader
  SKILL_CRUSADER_SWEEP_NAME = "جارو";
  // The hero behind the CRUSADER fields is shown to players as the gladiator, and that word is
  // typed into all four skill descriptions. Renaming him means changing these as well as
  // HEROES_CRUSADER_NAME.
  SKILL_CRUSADER_SWEEP = "به تمامی دشمنان در یک دایره کوچک دور گلادیاتور صدمه میزند و برای مدت کوتاهی آنها را بی حرکت میکند.";
  SKILL_CRUSADER_BLINDING_LIGHT_NAME = "نور کور کننده";
  SKILL_CRUSADER_BLINDING_LIGHT = "هر ثانیه به دشمنان در منطقه بزرگی دور گلادیاتور صدمه میزند و حمله آنها را کم میکند؛ هرچه بیشتر بمانند، بیشتر.";
  SKILL_CRUSADER_LAY_ON_HANDS_NAME = "شفای دست";
  SKILL_CRUSADER_LAY_ON_HANDS = "گلادیاتور و تمامی یاران در یک دایره بزرگ دور او را شفا میدهد.";
  SKILL_CRUSADER_EAGLE_FLIGHT_NAME = "پرواز عقاب";
  SKILL_CRUSADER_EAGLE_FLIGHT = "گلادیاتور به سمت هدف پرواز میکند و در جای فرود به دشمنان صدمه سنگین میزند و آنها را بی حرکت میکند.";

  // Soultaker
  SKILL_SOULTAKER_CALLED_SHOT_NAME = "شلیک دقیق";
  SKILL_SOULTAKER_CALLED_SHOT = "شلیکی دقیق که به هدف صدمه میزند و مدتی جلوی حرکت آن را میگیرد.";
  SKILL_SOULTAKER_HORNET_NEST_NAME = "لانه زنبور";
  SKILL_SOULTAKER_HORNET_NEST = "یک لانه زنبور پرتاب میکند که به تمامی دشمنان در یک دایره کوچک صدمه میزند و آنها را کند میکند.";
  SKILL_SOULTAKER_RENDING_DASH_NAME = "یورش درنده";
  SKILL_SOULTAKER_RENDING_DASH = "روحگیر به سمت نقطه هدف یورش میبرد و به تمامی دشمنان سر راه صدمه میزند.";
  SKILL_SOULTAKER_SACRIFICIAL_DAGGER_NAME = "خنجر قربانی";
  SKILL_SOULTAKER_SACRIFICIAL_DAGGER = "برای چند ثانیه جان و حمله هدف را میگیرد و به روحگیر میدهد.";

  // Sand Queen
  SKILL_SAND_QUEEN_CLAIM_LIFE_NAME = "جان گرفتن";
  SKILL_SAND_QUEEN_CLAIM_LIFE = "به تمامی دشمنان در یک دایره کوچک دور ملکه شنی صدمه میزند. او نیز شفا مییابد؛ برای هر دشمن بیشتر.";
  SKILL_SAND_QUEEN_CURSE_NAME = "طلسم";
  SKILL_SAND_QUEEN_CURSE = "یک دشمن را طلسم میکند، زره او را کم میکند و هر ثانیه به او صدمه میزند.";
  SKILL_SAND_QUEEN_SUMMON_NAME = "احضار";
  SKILL_SAND_QUEEN_SUMMON = "دشمن هدف را به سمت ملکه شنی میکشد، او را بی حرکت میکند و صدمه سنگینی میزند.";
  SKILL_SAND_QUEEN_BREATH_OF_THE_SANDS_NAME = "نفس شن ها";
  SKILL_SAND_QUEEN_BREATH_OF_THE_SANDS = "یک طوفان شن دشمنان را در منطقه هدف نگه میدارد و حمله و زمان آماده سازی مهارت آنها را کم میکند.";

  // Sunbird
  SKILL_SUNBIRD_ENFLAME_NAME = "شعله ور کردن";
  SKILL_SUNBIRD_ENFLAME = "یک توپ آتشین هدایت شونده یک دشمن را آتش میزند و هر ثانیه به او صدمه میزند.";
  SKILL_SUNBIRD_FIREWALL_NAME = "دیوار آتشین";
  SKILL_SUNBIRD_FIREWALL = "پنج شلیک آتش دیواری از شعله میسازند که دشمنان گرفتار در آن را میسوزاند.";
  SKILL_SUNBIRD_FLAME_OF_HOPE_NAME = "شعله امید";
  SKILL_SUNBIRD_FLAME_OF_HOPE = "هاله آتشین دور ققنوس، حرکت و حمله یاران نزدیک را افزایش میدهد.";
  SKILL_SUNBIRD_REBIRTH_NAME = "تولد دوباره";
  SKILL_SUNBIRD_REBIRTH = "ققنوس به تخمی شکست ناپذیر تبدیل میشود و با انفجاری از آن بیرون می آید که او را شفا میدهد و به دشمنان نزدیک صدمه میزند.";

  // Pill Bug
  SKILL_PILL_BUG_CHAKRAM_NAME = "چاکرام";
  // The first target and 2 enemies near it make three hits at most. The 2 is typed in, so it has
  // to follow any change to the skill.
  SKILL_PILL_BUG_CHAKRAM = "بر هدف اولیه و 2 دشمن نزدیک صدمه\nمیزند و برای مدت کوتاهی آنها را بی\nحرکت میکند.";
  SKILL_PILL_BUG_FLASH_BOMB_NAME = "بمب نوری";
  SKILL_PILL_BUG_FLASH_BOMB = "بمبی را به منطقه هدف پرتاب میکند که تمامی دشمنان گرفتار در نور را بی حرکت میکند.";
  SKILL_PILL_BUG_BURROW_NAME = "زیر زمین";
  // Players see this hero as an angry Santa, not a bug, so look for his texts by the PILL_BUG
  // prefix and not by the English meaning of the shown name.
  SKILL_PILL_BUG_BURROW = "بابانوئل عصبانی زیر زمین میرود و پنهان و شکست ناپذیر سریع تر حرکت میکند تا دوباره بیرون بیاید.";
  SKILL_PILL_BUG_DWARVEN_FIREBOMB_NAME = "بمب آتشین کوتوله";
  SKILL_PILL_BUG_DWARVEN_FIREBOMB = "بابانوئل عصبانی مانند توپی آتشین تا نقطه هدف میغلتد و به هر دشمن سر راهش صدمه میزند.";

  // Red Storm
  SKILL_RED_STORM_CHARGE_NAME = "یورش";
  SKILL_RED_STORM_CHARGE = "طوفان قرمز به سمت هدف یورش میبرد، به دشمنان سر راه ضربه میزند و هنگام رسیدن حمله میکند.";
  SKILL_RED_STORM_CALADBOLG_NAME = "کالادبولگ";
  // Speed and damage fall together: the wave slows as it travels, so enemies close to the start
  // are hit hardest.
  SKILL_RED_STORM_CALADBOLG = "موج شمشیری که هنگام حرکت کند و پهن میشود؛ هرچه کندتر شود، صدمه کمتری میزند.";
  SKILL_RED_STORM_PUSH_THROUGH_NAME = "عبور";
  SKILL_RED_STORM_PUSH_THROUGH = "سپرهایی دور طوفان قرمز را میگیرند و تا وقتی هستند، او را شکست ناپذیر میکنند.";
  SKILL_RED_STORM_SHATTER_BLOW_NAME = "ضربه خرد کننده";
  // The 15% is a ceiling taken from Red Storm's own HP, not the enemy's. With 1000 HP his blow can
  // deal up to 150, however much HP the enemy has.
  SKILL_RED_STORM_SHATTER_BLOW = "دایره دور طوفان قرمز، به دشمن صدمه\nمیزند و او را بی حرکت میکند. دشمن\nحداکثربه اندازه 15% از جان طوفان\nقرمز، صدمه میبیند.";

  // Mind-Eater
  SKILL_MIND_EATER_PARASITE_NAME = "انگل";
  SKILL_MIND_EATER_PARASITE = "یک انگل روی سر هدف میپرد، به او صدمه میزند و او را بی حرکت میکند.";
  SKILL_MIND_EATER_BLACK_HOLE_NAME = "سیاه چاله";
  SKILL_MIND_EATER_BLACK_HOLE = "دشمنان منطقه هدف را به سمت مغزخوار میکشد، سپس به آنها صدمه میزند و آنها را بی حرکت میکند.";
  SKILL_MIND_EATER_HIVE_MIND_NAME = "ذهن جمعی";
  // Mirrors SKILL_MIND_EATER_DEVOUR_MIND: this one strengthens allies and that one weakens
  // enemies, and both last only while the others stay near.
  SKILL_MIND_EATER_HIVE_MIND = "یاران نزدیک مغزخوار تا وقتی نزدیک بمانند، حمله و زمان آماده سازی مهارت بیشتری میگیرند.";
  SKILL_MIND_EATER_DEVOUR_MIND_NAME = "ذهن بلعنده";
  SKILL_MIND_EATER_DEVOUR_MIND = "دشمنان نزدیک مغزخوار تا وقتی نزدیک بمانند، حرکت، زره و حمله از دست میدهند.";

  // Ghost Emperor
  SKILL_EMPEROR_CHI_BLAST_NAME = "انفجار چی";
  // The skills use the prefix EMPEROR, while the hero's name and description in LoadHeroTexts use
  // GHOST_EMPEROR. The Shade Countess is split the same way, with DARK_ELF for her skills.
  SKILL_EMPEROR_CHI_BLAST = "امپراطور روح در 2 ثانیه و در یک خط\nحمله میکند";
  SKILL_EMPEROR_SPIRITFORM_NAME = "شکل روح";
  SKILL_EMPEROR_SPIRITFORM = "امپراطور روح به روحی شکست ناپذیر با حمله بیشتر تبدیل میشود، اما نمیتواند از مهارت ها استفاده کند.";
  SKILL_EMPEROR_INSPIRE_NAME = "الهام";
  SKILL_EMPEROR_INSPIRE = "یاران نزدیک امپراطور روح زره میگیرند و هر ثانیه جان بازمیگیرند.";
  SKILL_EMPEROR_ETERNAL_ARMY_NAME = "ارتش جاودان";
  SKILL_EMPEROR_ETERNAL_ARMY = "ارتشی از ارواح برمیخیزد و به سمت دشمنان نزدیک میرود، آنها را کند میکند و به آنها صدمه میزند.";

  // Shade Countess
  SKILL_DARK_ELF_POISON_BOLT_NAME = "تیر سمی";
  SKILL_DARK_ELF_POISON_BOLT = "یک تیر سمی به اولین دشمنی که میبیند صدمه میزند و مدتی به صدمه زدن ادامه میدهد.";
  SKILL_DARK_ELF_HAIL_OF_ARROWS_NAME = "باران تیر";
  SKILL_DARK_ELF_HAIL_OF_ARROWS = "پنج تیر بزرگ روی منطقه هدف میبارد و دو بار به دشمنان آنجا میخورد.";
  SKILL_DARK_ELF_GHOST_STEP_NAME = "گام شبح";
  SKILL_DARK_ELF_GHOST_STEP = "کنتس سیاهی ناپدید میشود، در نقطه هدف ظاهر میشود و مدتی حمله بیشتری میگیرد.";
  SKILL_DARK_ELF_VOID_PORTAL_NAME = "دروازه پوچی";
  SKILL_DARK_ELF_VOID_PORTAL = "دشمن هدف را به پوچی تبعید میکند و تا بازگشتش به او صدمه میزند.";

  // Electric Demon
  SKILL_ELECTRIC_DEMON_CALL_LIGHTNING_NAME = "فراخوان صاعقه";
  SKILL_ELECTRIC_DEMON_CALL_LIGHTNING = "دو ثانیه بعد صاعقه به منطقه هدف میزند و به تمامی دشمنان آنجا صدمه میزند.";
  SKILL_ELECTRIC_DEMON_STATIC_FIELD_NAME = "میدان ایستا";
  SKILL_ELECTRIC_DEMON_STATIC_FIELD = "گنبدی از انرژی دور اسکلت الکتریکی هر ثانیه به دشمنان نزدیک صدمه میزند.";
  SKILL_ELECTRIC_DEMON_DUST_DEVIL_NAME = "گردباد";
  SKILL_ELECTRIC_DEMON_DUST_DEVIL = "دشمن هدف بی حرکت میشود، به سمت اسکلت الکتریکی کشیده میشود و دو بار ضربه میخورد.";
  SKILL_ELECTRIC_DEMON_REAP_THE_WHIRLWIND_NAME = "درو گردباد";
  SKILL_ELECTRIC_DEMON_REAP_THE_WHIRLWIND = "طوفانی از باران و صاعقه اسکلت الکتریکی را قدرتمند میکند و تا وقتی ادامه دارد، مهارت های دیگرش را قوی تر میکند.";

  // Giant
  HEROES_GIANT_NAME = "غول";
  // The Giant's name and description are set in this method, as are those of the Barbarian and
  // R77. LoadHeroTexts does not touch them, so running that method alone would leave these three
  // heroes without texts.
  HEROES_GIANT_DESCRIPTION = "غول سنگی که میتواند میدان جنگ را\nکنترل کند و دشمنان خود را متلاشی\nکند.";
  SKILL_GIANT_SKILL1_NAME = "میخ های زمین";
  SKILL_GIANT_SKILL1 = "میخ هایی از زمین بیرون می آیند و به دشمنان جلوی غول صدمه میزنند.";
  SKILL_GIANT_SKILL2_NAME = "سنگ های شناور";
  SKILL_GIANT_SKILL2 = "سنگ ها دور غول میچرخند، به دشمنان نزدیک صدمه میزنند و آنها را بی حرکت میکنند.";
  SKILL_GIANT_SKILL3_NAME = "فوران";
  SKILL_GIANT_SKILL3 = "شکافی به سمت هدف فوران میکند و به هر دشمنی که میخورد صدمه میزند.";
  SKILL_GIANT_SKILL4_NAME = "خشم زمین";
  SKILL_GIANT_SKILL4 = "هدف در سنگ زندانی میشود، به سمت غول کشیده میشود و صدمه سنگینی میبیند.";

  // Barbarian
  HEROES_BARBARIAN_NAME = "پادشاه بربر";
  HEROES_BARBARIAN_DESCRIPTION = "دارای قابلیت صدمه بی همتا و تحمل\nصدمه کافی است.";
  SKILL_BARBARIAN_SKILL1_NAME = "کوبیدن";
  SKILL_BARBARIAN_SKILL1 = "زمین را میکوبد، به تمامی دشمنان نزدیک صدمه میزند و آنها را بی حرکت میکند.";
  SKILL_BARBARIAN_SKILL2_NAME = "هجوم";
  SKILL_BARBARIAN_SKILL2 = "به جلو هجوم میبرد و به تمامی دشمنان سر راه صدمه میزند.";
  SKILL_BARBARIAN_SKILL3_NAME = "خون آشامی";
  // Half of the damage dealt comes back as HP, so a hit for 80 heals 40. This applies to each
  // attack during the few seconds the skill lasts.
  SKILL_BARBARIAN_SKILL3 = "برای چند ثانیه، هر حمله پادشاه بربر به اندازه نیمی از صدمه ای که زده او را شفا میدهد.";
  SKILL_BARBARIAN_SKILL4_NAME = "دیوانگی";
  SKILL_BARBARIAN_SKILL4 = "برای مدت کوتاهی حمله، حرکت و زره را بسیار افزایش میدهد.";

  // R77
  HEROES_R77_NAME = "R77";
  // Reads the field set in the Barbarian block, so that block has to stay above this one. If R77
  // came first, this line would pick up whatever the field held before the method ran.
  HEROES_R77_DESCRIPTION = HEROES_BARBARIAN_DESCRIPTION;
  SKILL_R77_SKILL1_NAME = "برخورد موج";
  SKILL_R77_SKILL1 = "ضربه سریع است که ایجاد یک موج ضربه خیره کننده.";
  SKILL_R77_SKILL2_NAME = "پهپادهای جنگی";
  SKILL_R77_SKILL2 = "پهپادهای جنگی را احضار میکند که دور R77 میچرخند و مدتی کنار او میجنگند.";
  SKILL_R77_SKILL3_NAME = "قدرت بخشی";
  SKILL_R77_SKILL3 = "یاران دور R77 تا وقتی در هاله او بمانند، حمله بیشتری میگیرند.";
  SKILL_R77_SKILL4_NAME = "اضافه بار";
  SKILL_R77_SKILL4 = "R77 سیستم های خود را بیش از حد بار میکند و برای مدت کوتاهی حمله، حرکت و زره را بسیار افزایش میدهد.";

  // Alice's texts are the other heroes' (her stat arrays follow in ResetArrays).
  SKILL_ALICE_SKILL1_NAME = SKILL_SAND_QUEEN_CURSE_NAME;
  // Alice's eight lines read fields instead of repeating the texts, so a correction to the Sand
  // Queen, Sunbird or Mind-Eater literals reaches her too. That works only while those blocks
  // stand above this one, because each line takes its source as it is at that moment.
  SKILL_ALICE_SKILL1 = SKILL_SAND_QUEEN_CURSE;
  // Slots 1 and 2 take the Sand Queen's second and first skill in that order, so the slot numbers
  // do not follow the order of her block.
  SKILL_ALICE_SKILL2_NAME = SKILL_SAND_QUEEN_CLAIM_LIFE_NAME;
  SKILL_ALICE_SKILL2 = SKILL_SAND_QUEEN_CLAIM_LIFE;
  SKILL_ALICE_SKILL3_NAME = SKILL_SUNBIRD_FIREWALL_NAME;
  SKILL_ALICE_SKILL3 = SKILL_SUNBIRD_FIREWALL;
  SKILL_ALICE_SKILL4_NAME = SKILL_MIND_EATER_DEVOUR_MIND_NAME;
  SKILL_ALICE_SKILL4 = SKILL_MIND_EATER_DEVOUR_MIND;
}

// Uses literals only and sets no field that LoadSkillTexts sets, so the two methods can run in
// either order without overwriting each other.
void StringsIRN::LoadHeroTexts() {
  HEROES_RAVAGER_NAME = "ویرانگر";
  // Names all four Ravager skills in running text, with the same words as their _NAME fields.
  // Nothing links the two places, so a skill renamed in LoadSkillTexts keeps its old name here.
  // The break after the first sentence sets the summary apart from the advice on play.
  HEROES_RAVAGER_DESCRIPTION = "ماشین ویرانی که میتواند صدمه فیزیکی عظیمی بزند.\nویرانگر در نبرد با دشمنان زیاد به ضربه وحشیانه و پرش تکیه میکند که او را سریع به نبرد میرسانند و در منطقه بزرگی صدمه میزنند. با بهبود و قدرت تسخیر، در نابود کردن سازه ها میدرخشد.";
  HEROES_CRUSADER_NAME = "گلادیاتور";
  HEROES_CRUSADER_DESCRIPTION = "جنگجویی مقدس که از یاران خود محافظت میکند و دشمنان را مجازات میکند.\nنور کور کننده و جارو دشمنان اطرافش را ضعیف میکنند، شفای دست تمام تیم را در نبرد نگه میدارد و پرواز عقاب او را روی هر دشمنی فرود می آورد.";
  HEROES_SOULTAKER_NAME = "روحگیر";
  HEROES_SOULTAKER_DESCRIPTION = "شکارچی دوربردی که از دور ضربه میزند.\nشلیک دقیق و لانه زنبور دشمنان را سر جایشان نگه میدارند، یورش درنده او را از خطر نجات میدهد و خنجر قربانی جان شکارش را میگیرد.";
  HEROES_SAND_QUEEN_NAME = "ملکه شنی";
  HEROES_SAND_QUEEN_DESCRIPTION = "جادوگر صحرا که از جان دشمنانش تغذیه میکند.\nبا جان گرفتن خود را شفا میدهد، با طلسم و احضار هدف هایش را ضعیف میکند و نفس شن ها گروه هایی از دشمنان را نگه میدارد.";
  HEROES_MIND_EATER_NAME = "مغزخوار";
  // Has line breaks in the middle of sentences, unlike the other descriptions in this method, so
  // rewording it means placing them again.
  HEROES_MIND_EATER_DESCRIPTION = "یک قهرمان استاد پشتیبانی، دارای قابلیت بازداشتن و صدمه زدن به دشمنان و قدرت بخشی یاران. انگل،\nهنگامی که دشمنان را داخل سیاهچاله میکشد آنها را بی حرکت میکند و به آنها صدمه میزند. مغز کندو،\nیاران را قدرتمند میکند )مخصوصا قهرمانان( و ذهن بلعنده،دشمنان را در محدوده ای بزرگ به شدت ضعیف\nمیکند.";
  HEROES_SUNBIRD_NAME = "ققنوس";
  HEROES_SUNBIRD_DESCRIPTION = "موجودی از شعله نخستین که دشمنانش را از دور میسوزاند. شعله ور کردن و دیوار آتشین میدان نبرد را به آتش میکشند، شعله امید یارانش را به جلو میراند و تولد دوباره او را از خاکستر بازمیگرداند.";
  HEROES_PILL_BUG_NAME = "بابانوئل عصبانی";
  HEROES_PILL_BUG_DESCRIPTION = "مهندسی چیره دست با بمبی برای هر موقعیت. چاکرام و بمب نوری دشمنان را دور نگه میدارند، زیر زمین او را پنهانی به هر جایی میبرد و بمب آتشین کوتوله هرچه سر راهش باشد را له میکند.";
  HEROES_RED_STORM_NAME = "طوفان قرمز";
  HEROES_RED_STORM_DESCRIPTION = "دارای قابلیت صدمه بی همتا و تحمل صدمه کافی برای ماندن تا پایان نبرد. طوفان قرمز به نبرد یورش میبرد، با کالادبولگ صف دشمن را میشکافد و نبرد را با ضربه خرد کننده تمام میکند.";
  HEROES_GHOST_EMPEROR_NAME = "امپراطور روح";
  HEROES_GHOST_EMPEROR_DESCRIPTION = "رهبری بزرگ که پس از مرگ هم میجنگد. انفجار چی صف هایی از دشمنان را میسوزاند، شکل روح او را دست نیافتنی میکند، الهام از یارانش محافظت میکند و ارتش جاودان به فرمان او پیش میرود.";
  HEROES_SHADE_COUNTESS_NAME = "کنتس سیاهی";
  HEROES_SHADE_COUNTESS_DESCRIPTION = "کمانداری فاسد که از سایه ها ضربه میزند. تیر سمی و باران تیر دشمنانش را فرسوده میکنند، گام شبح او را ناپدید میکند و دروازه پوچی دشمنی را از نبرد بیرون میبرد.";
  HEROES_ELECTRIC_DEMON_NAME = "اسکلت الکتریکی";
  // Sums up what SKILL_ELECTRIC_DEMON_REAP_THE_WHIRLWIND says, that the storm strengthens his
  // other skills. If that effect changes, both texts need the edit.
  HEROES_ELECTRIC_DEMON_DESCRIPTION = "دیو طوفان که بر صاعقه فرمان میراند. فراخوان صاعقه و میدان ایستا دشمنانی را که نزدیک میشوند مجازات میکنند، گردباد آنها را به سمت او میکشد و درو گردباد تمامی قدرت هایش را قوی تر میکند.";
  HEROES_ALICE_NAME = "Alice - The Witch";
  HEROES_ALICE_DESCRIPTION = "Alice - The Witch";
}
