"""Base names of the object-text generator, in four languages.

Every entry is (English, Chinese, Arabic, Russian), the column order of the
texts files (texts.txt beside the code), and uses their terms: alliance = Legion / 军团 /
الفيلق / Легион, premium currency = Gold / 金币 / الذهب / Золото, hero =
Officer / 军官 / الضابط / Офицер, city = Base / 基地 / القاعدة / База, cavalry =
Vehicles / 战车 / المركبات / Техника.

Templates are str.format patterns; each language has its own word order.
"""

LANGS = ("en", "zh", "ar", "ru")


def T(en, zh, ar, ru):
    return dict(zip(LANGS, (en, zh, ar, ru)))


FALLBACK = T("Unkown error", "未知错误", "خطأ غير معروف", "Неизвестная ошибка")

# Goods and values of the player (objectCateID 341 to 376 and its neighbours).
GOODS = {
    341: T("Silver", "白银", "الفضة", "Серебро"),
    342: T("Gold", "金币", "الذهب", "Золото"),
    345: T("Power", "战力", "القوة", "Мощь"),
    346: T("Stamina", "体力", "الطاقة", "Выносливость"),
    348: T("Name", "名字", "الاسم", "Имя"),
    349: T("Portrait", "头像", "الصورة الرمزية", "Портрет"),
    350: T("Officer EXP", "军官经验", "خبرة الضابط", "Опыт офицера"),
    351: T("Officer Level", "军官等级", "مستوى الضابط", "Уровень офицера"),
    352: T("Officer State", "军官状态", "حالة الضابط", "Состояние офицера"),
    355: T("VIP Points", "VIP经验", "نقاط VIP", "Очки VIP"),
    356: T("VIP Level", "VIP等级", "مستوى VIP", "Уровень VIP"),
    357: T("Food", "粮食", "الطعام", "Еда"),
    358: T("Wood", "木材", "الخشب", "Древесина"),
    359: T("Stone", "石头", "الحجر", "Камень"),
    360: T("Ore", "矿石", "الخام", "Руда"),
    362: T("Loyalty Points", "忠诚度", "نقاط الولاء", "Очки верности"),
    363: T("Skill Points", "技能点", "نقاط المهارة", "Очки навыков"),
    364: T("Legion Funds", "军团资金", "أموال الفيلق", "Фонд легиона"),
    365: T("Kills", "击杀", "القتلى", "Убийства"),
    366: T("Chips", "筹码", "الرقائق", "Фишки"),
    367: T("Titan EXP", "泰坦经验", "خبرة التيتان", "Опыт титана"),
    368: T("Titan Level", "泰坦等级", "مستوى التيتان", "Уровень титана"),
    371: T("Medal of Honor", "荣誉勋章", "وسام الشرف", "Медаль чести"),
    372: T("Legion Activity", "军团活跃度", "نشاط الفيلق", "Активность легиона"),
    374: T("Lucky Coins", "幸运币", "عملات الحظ", "Счастливые монеты"),
    375: T("Fortress Coins", "要塞币", "عملات الحصن", "Монеты крепости"),
    376: T("Red Pack Coupons", "红包券", "قسائم الظرف الأحمر", "Купоны красных конвертов"),
    500: T("Activity Points", "活跃度", "نقاط النشاط", "Очки активности"),
    505: T("First Purchase", "首次购买", "الشراء الأول", "Первая покупка"),
}

# Goods that the Base keeps in stock (the others are values, not goods).
STOCK_GOODS = {341, 342, 357, 358, 359, 360, 362, 364, 366, 371, 374, 375, 376}

# What a pack of goods does when used, by the goods ({amount}, {goods}); a
# pack of other goods says what it gives.
PACK_USES = {
    355: T("Adds {amount} VIP Points towards your next VIP level", "增加{amount}点VIP经验，助你提升VIP等级",
           "يضيف {amount} من نقاط VIP نحو مستوى VIP التالي", "Добавляет {amount} очков VIP к следующему уровню VIP"),
    350: T("Gives one of your Officers {amount} EXP", "为一名军官增加{amount}经验", "يمنح أحد ضباطك {amount} من الخبرة",
           "Даёт одному из ваших офицеров {amount} опыта"),
    367: T("Gives your Titan {amount} EXP", "为泰坦增加{amount}经验", "يمنح التيتان {amount} من الخبرة", "Даёт титану {amount} опыта"),
}
PACK_STOCK = T("Adds {amount} {goods} to your Base", "为基地增加{goods}{amount}", "يضيف {amount} من {goods} إلى قاعدتك",
               "Добавляет на базу: {goods} ×{amount}")

# VIP privileges (objectCateID RIGHT_* = WholeDefine.Vip_cate).
VIP_RIGHTS = {
    100: T("Daily Quests", "每日任务次数", "المهام اليومية", "Ежедневные задания"),
    101: T("Legion Quests", "军团任务次数", "مهام الفيلق", "Задания легиона"),
    102: T("Auto Daily Quests", "自动每日任务", "مهام يومية تلقائية", "Автозадания дня"),
    103: T("Auto Legion Quests", "自动军团任务", "مهام فيلق تلقائية", "Автозадания легиона"),
    104: T("Free Build Speed-up", "免费建造加速", "تسريع بناء مجاني", "Бесплатное ускорение стройки"),
}

# Property (bonus) ids; the ones PropertyAdditionID leaves unnamed are named
# after their place in the grouped bonus lists.
PROPERTIES = {
    401: T("Training Speed", "训练速度", "سرعة التدريب", "Скорость обучения"),
    402: T("Infantry Attack", "步兵攻击", "هجوم المشاة", "Атака пехоты"),
    403: T("Ranged Attack", "远程攻击", "هجوم بعيد المدى", "Атака дальнего боя"),
    404: T("Vehicle Attack", "战车攻击", "هجوم المركبات", "Атака техники"),
    405: T("Siege Attack", "攻城攻击", "هجوم الحصار", "Атака осадных"),
    406: T("Infantry Defense", "步兵防御", "دفاع المشاة", "Защита пехоты"),
    407: T("Ranged Defense", "远程防御", "دفاع بعيد المدى", "Защита дальнего боя"),
    408: T("Vehicle Defense", "战车防御", "دفاع المركبات", "Защита техники"),
    409: T("Siege Defense", "攻城防御", "دفاع الحصار", "Защита осадных"),
    410: T("Troop and Trap HP", "部队和陷阱生命", "صحة القوات والفخاخ", "Прочность войск и ловушек"),
    411: T("Troop and Trap Defense", "部队和陷阱防御", "دفاع القوات والفخاخ", "Защита войск и ловушек"),
    412: T("Trap Build Speed", "陷阱建造速度", "سرعة بناء الفخاخ", "Скорость постройки ловушек"),
    413: T("Trap Defense", "陷阱防御", "دفاع الفخاخ", "Защита ловушек"),
    414: T("Trap Attack", "陷阱攻击", "هجوم الفخاخ", "Атака ловушек"),
    415: T("Construction Speed", "建造速度", "سرعة البناء", "Скорость строительства"),
    416: T("Stone Production", "石头产量", "إنتاج الحجر", "Добыча камня"),
    417: T("Food Production", "粮食产量", "إنتاج الطعام", "Добыча еды"),
    418: T("Ore Production", "矿石产量", "إنتاج الخام", "Добыча руды"),
    419: T("Wood Production", "木材产量", "إنتاج الخشب", "Добыча древесины"),
    420: T("Troop Load", "部队负重", "حمولة القوات", "Груз войск"),
    421: T("March Speed", "行军速度", "سرعة المسير", "Скорость марша"),
    422: T("Gathering Speed", "采集速度", "سرعة الجمع", "Скорость сбора"),
    423: T("Gold Gathering Speed", "金币采集速度", "سرعة جمع الذهب", "Скорость сбора золота"),
    424: T("Research Speed", "研究速度", "سرعة البحث", "Скорость науки"),
    425: T("Silver Production", "白银产量", "إنتاج الفضة", "Добыча серебра"),
    426: T("March Size", "出征部队上限", "حجم المسير", "Размер марша"),
    427: T("Officer EXP Bonus", "军官经验加成", "مكافأة خبرة الضابط", "Бонус опыта офицера"),
    428: T("Titan Ground Attack", "泰坦对地攻击", "هجوم التيتان الأرضي", "Наземная атака титана"),
    429: T("Titan Air Attack", "泰坦对空攻击", "هجوم التيتان الجوي", "Воздушная атака титана"),
    430: T("Titan HP", "泰坦生命", "صحة التيتان", "Прочность титана"),
    431: T("Upkeep Reduction", "部队消耗降低", "تقليل استهلاك القوات", "Снижение содержания"),
    432: T("Troop Attack", "部队攻击", "هجوم القوات", "Атака войск"),
    433: T("Titan Attack", "泰坦攻击", "هجوم التيتان", "Атака титана"),
    434: T("Infantry HP", "步兵生命", "صحة المشاة", "Прочность пехоты"),
    435: T("Ranged HP", "远程生命", "صحة بعيد المدى", "Прочность дальнего боя"),
    436: T("Vehicle HP", "战车生命", "صحة المركبات", "Прочность техники"),
    437: T("Healing Speed", "治疗速度", "سرعة العلاج", "Скорость лечения"),
    438: T("Hospital Capacity", "医院容量", "سعة المستشفى", "Вместимость госпиталя"),
    441: T("Infantry Training Cost Reduction", "步兵训练消耗降低", "تقليل تكلفة تدريب المشاة", "Снижение стоимости обучения пехоты"),
    442: T("Ranged Training Cost Reduction", "远程训练消耗降低", "تقليل تكلفة تدريب بعيد المدى", "Снижение стоимости обучения дальнего боя"),
    443: T("Vehicle Training Cost Reduction", "战车训练消耗降低", "تقليل تكلفة تدريب المركبات", "Снижение стоимости обучения техники"),
    444: T("Trap Build Cost Reduction", "陷阱建造消耗降低", "تقليل تكلفة بناء الفخاخ", "Снижение стоимости ловушек"),
    445: T("Siege HP", "攻城生命", "صحة الحصار", "Прочность осадных"),
    446: T("Titan Repair Cost Reduction", "泰坦修复消耗降低", "تقليل تكلفة إصلاح التيتان", "Снижение стоимости ремонта титанов"),
    447: T("Titan Defense Boost", "泰坦防御增益", "تعزيز دفاع التيتان", "Усиление защиты титана"),
    448: T("Free Scouting", "免费侦察", "استطلاع مجاني", "Бесплатная разведка"),
    449: T("Healing Cost Reduction", "治疗消耗降低", "تقليل تكلفة العلاج", "Снижение стоимости лечения"),
    450: T("VIP Activation", "VIP激活", "تفعيل VIP", "Активация VIP"),
    451: T("Troop Attack Boost", "部队攻击增益", "تعزيز هجوم القوات", "Усиление атаки войск"),
    452: T("Troop Defense Boost", "部队防御增益", "تعزيز دفاع القوات", "Усиление защиты войск"),
    455: T("Peace Shield", "和平护盾", "درع السلام", "Щит мира"),
    456: T("Anti-Scouting", "反侦察", "منع الاستطلاع", "Защита от разведки"),
    457: T("Troop Insight", "显示更多部队", "كشف المزيد من القوات", "Больше сведений о войсках"),
    458: T("Silver Plunder", "白银掠夺", "نهب الفضة", "Грабёж серебра"),
    459: T("Speed-up Time", "加速时间", "وقت التسريع", "Время ускорения"),
    460: T("Area Shield", "区域护盾", "درع المنطقة", "Зональный щит"),
    461: T("Weaken", "削弱", "إضعاف", "Ослабление"),
    462: T("Forging Speed", "装备锻造速度", "سرعة صنع المعدات", "Скорость ковки"),
    463: T("Rally Attack", "集结攻击", "هجوم الحشد", "Атака сбора"),
    464: T("Trade March Speed", "贸易行军速度", "سرعة مسير التجارة", "Скорость торговых маршей"),
    465: T("Embassy Defense", "大使馆防御", "دفاع السفارة", "Защита посольства"),
    466: T("Extra Build Queue", "额外建造队列", "قائمة بناء إضافية", "Доп. очередь стройки"),
    471: T("Base Effect", "基地特效", "تأثير القاعدة", "Эффект базы"),
    473: T("Titan Defense", "泰坦防御", "دفاع التيتان", "Защита титана"),
    480: T("Release Protection", "解除保护", "إزالة الحماية", "Снятие защиты"),
}

# Properties that switch an effect on rather than add a percentage.
FLAG_PROPERTIES = {448, 450, 455, 456, 457, 460, 461, 466, 471, 480}
# What each of them does while it is on.
FLAG_DESCS = {
    448: T("Scouting costs you nothing while it is on", "生效期间侦察免费", "الاستطلاع مجاني لك طوال سريانه",
           "Разведка бесплатна, пока действует"),
    450: T("Your VIP privileges work while it is on", "生效期间VIP特权生效", "امتيازات VIP تعمل طوال سريانه",
           "Привилегии VIP работают, пока действует"),
    455: T("No one can attack or scout your Base while it is on", "生效期间基地不会被攻击或侦察",
           "لا يمكن لأحد مهاجمة قاعدتك أو استطلاعها طوال سريانه", "Вашу базу нельзя атаковать и разведать, пока действует"),
    456: T("No one can scout your Base while it is on", "生效期间基地不会被侦察", "لا يمكن لأحد استطلاع قاعدتك طوال سريانه",
           "Вашу базу нельзя разведать, пока действует"),
    457: T("Shows more of the troops marching at your Base", "显示更多来袭部队的信息", "يكشف المزيد عن القوات الزاحفة نحو قاعدتك",
           "Показывает больше сведений о войсках, идущих на вашу базу"),
    460: T("A battle skill that shields your troops", "为部队提供护盾的战斗技能", "مهارة قتالية تحمي قواتك بدرع",
           "Боевой навык: щит для ваших войск"),
    461: T("A battle skill that weakens the enemy's troops", "削弱敌方部队的战斗技能", "مهارة قتالية تُضعف قوات العدو",
           "Боевой навык: ослабляет войска врага"),
    466: T("Opens a second construction queue while it is on", "生效期间开启第二条建造队列", "يفتح قائمة بناء ثانية طوال سريانه",
           "Открывает вторую очередь стройки, пока действует"),
    471: T("Dresses your Base on the world map while it is on", "生效期间装扮世界地图上的基地", "يزيّن قاعدتك على خريطة العالم طوال سريانه",
           "Украшает вашу базу на карте мира, пока действует"),
    480: T("Lifts your Peace Shield before its time", "提前解除和平护盾", "يرفع درع السلام قبل انتهاء وقته",
           "Снимает щит мира досрочно"),
}

# What each of them does for an item's time ({time}); the shield release
# also keeps new shields off for that time, as the item screen disables
# them while it runs.
FLAG_TIMED = {
    448: T("Scouting costs you nothing for {time}", "{time}内侦察免费", "الاستطلاع مجاني لك لمدة {time}",
           "Разведка бесплатна в течение {time}"),
    450: T("Your VIP privileges work for {time}", "{time}内VIP特权生效", "امتيازات VIP تعمل لمدة {time}",
           "Привилегии VIP работают в течение {time}"),
    455: T("No one can attack or scout your Base for {time}", "{time}内基地不会被攻击或侦察",
           "لا يمكن لأحد مهاجمة قاعدتك أو استطلاعها لمدة {time}", "Вашу базу нельзя атаковать и разведать в течение {time}"),
    456: T("No one can scout your Base for {time}", "{time}内基地不会被侦察", "لا يمكن لأحد استطلاع قاعدتك لمدة {time}",
           "Вашу базу нельзя разведать в течение {time}"),
    457: T("For {time}, shows more of the troops marching at your Base", "{time}内显示更多来袭部队的信息",
           "يكشف المزيد عن القوات الزاحفة نحو قاعدتك لمدة {time}",
           "В течение {time} показывает больше сведений о войсках, идущих на вашу базу"),
    466: T("Opens a second construction queue for {time}", "{time}内开启第二条建造队列", "يفتح قائمة بناء ثانية لمدة {time}",
           "Открывает вторую очередь стройки на {time}"),
    471: T("Dresses your Base on the world map for {time}", "{time}内装扮世界地图上的基地",
           "يزيّن قاعدتك على خريطة العالم لمدة {time}", "Украшает вашу базу на карте мира на {time}"),
    480: T("Lifts your Peace Shield at once; no new shield can be switched on for {time}",
           "立即解除和平护盾，{time}内无法再开启护盾", "يرفع درع السلام فورًا، ولا يمكن تفعيل درع جديد لمدة {time}",
           "Сразу снимает щит мира; новый щит нельзя включить в течение {time}"),
}

# What opens each discount shop and what it offers, under its key (the
# shop of the same key reads the same).
SHOP_OPEN_DESCS = {
    467: T("Gold goods at a discount, open for a while after you lose a battle against a player",
           "与玩家交战失败后限时开启，以金币购买特惠商品", "سلع مخفّضة بالذهب، تُفتح لفترة بعد أن تخسر معركة أمام لاعب",
           "Товары за золото со скидкой, на время после поражения в бою с игроком"),
    468: T("Gold goods at a discount, open for a while after one of your Officers dies",
           "军官阵亡后限时开启，以金币购买特惠商品", "سلع مخفّضة بالذهب، تُفتح لفترة بعد مقتل أحد ضباطك",
           "Товары за золото со скидкой, на время после гибели вашего офицера"),
    469: T("Gold goods at a discount, open for a while after your troops starve",
           "部队因缺粮死亡后限时开启，以金币购买特惠商品", "سلع مخفّضة بالذهب، تُفتح لفترة بعد أن تموت قواتك جوعًا",
           "Товары за золото со скидкой, на время после гибели ваших войск от голода"),
    7: T("Flash-sale prices until the shop's countdown ends", "限时特价，倒计时结束前有效",
         "أسعار التخفيض الخاطف حتى ينتهي العد التنازلي للمتجر", "Цены распродажи, пока не кончится отсчёт магазина"),
    18: T("The goblin trades his wares for a while", "地精限时出售他的货物", "يبيع العفريت بضاعته لفترة",
          "Гоблин на время продаёт свои товары"),
}

# The Legion posts (AllianceLogic.PositionNum).
ALLIANCE_POSTS = {
    2508: T("No Post", "无职位", "بلا منصب", "Без должности"),
    2509: T("Member", "成员", "عضو", "Участник"),
    2510: T("Elite", "精英", "نخبة", "Элита"),
    2511: T("Vice Leader", "副团长", "نائب القائد", "Заместитель"),
    2512: T("Legion Leader", "军团长", "قائد الفيلق", "Глава легиона"),
}

# The titles of the timed events that the event screens name by object id
# (the design data's titles 150 to 159, 165, the timed packs' 200 to 211 and
# the cross-server invasion 212;
# 163 is the honour badge of SHARED_ICON_OBJECTS).
EVENT_TITLES = {
    150: T("Gathering Contest", "采集大赛", "مسابقة الجمع", "Турнир сбора"),
    151: T("Training Contest", "训练大赛", "مسابقة التدريب", "Турнир обучения"),
    152: T("Building Contest", "建造大赛", "مسابقة البناء", "Турнир строительства"),
    153: T("Research Contest", "研究大赛", "مسابقة البحث", "Турнир исследований"),
    154: T("Monster Hunt", "猎杀怪物", "صيد الوحوش", "Охота на монстров"),
    155: T("Power Contest", "战力大赛", "مسابقة القوة", "Турнир мощи"),
    156: T("Legion Contest", "军团大赛", "مسابقة الفيلق", "Турнир легионов"),
    157: T("Total Recharge", "累计充值", "إجمالي الشحن", "Общее пополнение"),
    158: T("Legion Invasion", "军团入侵", "غزو الفيلق", "Вторжение на легион"),
    159: T("Grow Plan", "成长计划", "خطة النمو", "План роста"),
    165: T("M-VIP", "M-VIP", "M-VIP", "M-VIP"),
    212: T("Cross-server Invasion", "跨服入侵", "غزو عبر الخوادم", "Межсерверное вторжение"),
    # The timed purchase packs' events, which the recharge screen's pager
    # names above each pack's page (each with its own art style).
    200: T("Starter Pack", "新手礼包", "حزمة البداية", "Стартовый набор"),
    201: T("Weekend Pack", "周末礼包", "حزمة نهاية الأسبوع", "Набор выходного дня"),
    202: T("Holiday Pack", "节日礼包", "حزمة العطلة", "Праздничный набор"),
    203: T("Builder's Pack", "建造者礼包", "حزمة البنّاء", "Набор строителя"),
    204: T("Warlord's Pack", "军阀礼包", "حزمة أمير الحرب", "Набор полководца"),
    205: T("Daily Deal", "每日特惠", "عرض اليوم", "Предложение дня"),
    206: T("Weekly Deal", "每周特惠", "عرض الأسبوع", "Предложение недели"),
    207: T("Monthly Deal", "每月特惠", "عرض الشهر", "Предложение месяца"),
    208: T("Flash Sale", "限时抢购", "تخفيض خاطف", "Молниеносная распродажа"),
    209: T("Festival Pack", "庆典礼包", "حزمة المهرجان", "Фестивальный набор"),
    210: T("Legend Pack", "传奇礼包", "حزمة الأسطورة", "Легендарный набор"),
    211: T("Commander's Pack", "指挥官礼包", "حزمة القائد", "Набор командира"),
}

# The newcomer events: the set row's title (179) and the five ladders'
# titles with their explanations (180 login days, 181 power, 182 castle
# level, 183 total recharge, 184 campaign zones): id -> (name, description).
NEWCOMER_TITLES = {
    179: (T("Newcomer Events", "新手活动", "فعاليات المبتدئين", "События новичка"), None),
    180: (T("Login Days", "累计登录", "أيام الدخول", "Дни входа"),
          T("Log in every day to claim the reward of that day.", "每天登录即可领取当天的奖励。",
            "سجّل الدخول كل يوم لتحصل على مكافأة ذلك اليوم.", "Входите каждый день и забирайте награду дня.")),
    181: (T("Power Goals", "战力目标", "أهداف القوة", "Цели мощи"),
          T("Raise your power to claim the rewards of each goal.", "提升战力即可领取每个目标的奖励。",
            "ارفع قوتك لتحصل على مكافآت كل هدف.", "Повышайте мощь и забирайте награды целей.")),
    182: (T("Castle Goals", "城堡目标", "أهداف القلعة", "Цели замка"),
          T("Upgrade your Castle to claim the rewards of each level.", "升级城堡即可领取每个等级的奖励。",
            "طوّر قلعتك لتحصل على مكافآت كل مستوى.", "Улучшайте замок и забирайте награды уровней.")),
    183: (T("Recharge Goals", "充值目标", "أهداف الشحن", "Цели пополнения"),
          T("Recharge during the event to claim the rewards of each amount.", "活动期间充值即可领取每档的奖励。",
            "اشحن خلال الفعالية لتحصل على مكافآت كل مبلغ.", "Пополняйте счёт и забирайте награды сумм.")),
    184: (T("Campaign Goals", "战役目标", "أهداف الحملة", "Цели кампании"),
          T("Pass the campaign zones to claim the rewards of each zone.", "通关战役关卡即可领取每关的奖励。",
            "اجتز مناطق الحملة لتحصل على مكافآت كل منطقة.", "Проходите зоны кампании и забирайте награды.")),
}

# The alliance invasion's waves 30600 to 30624 (wave n is object 30599 + n):
# templates of the name and of the point row's description.
ZERG_WAVE_FIRST = 30600
ZERG_WAVES = 25
ZERG_WAVE = (T("Invasion Wave {n}", "入侵第{n}波", "الغزو: الموجة {n}", "Вторжение: волна {n}"),
             T("Hold off invasion wave {n} for points", "抵御第{n}波入侵获得积分",
               "اصمد أمام موجة الغزو {n} لتحصل على نقاط", "Отразите волну вторжения {n} ради очков"))

# Building types (Build_Cate).
BUILDINGS = {
    20000: T("Castle", "城堡", "القلعة", "Замок"),
    20001: T("Wall", "城墙", "السور", "Стена"),
    20002: T("Barracks", "兵营", "الثكنة", "Казарма"),
    20003: T("Hospital", "医院", "المستشفى", "Госпиталь"),
    20004: T("Embassy", "大使馆", "السفارة", "Посольство"),
    20005: T("Prison", "监狱", "السجن", "Тюрьма"),
    20006: T("Villa", "别墅", "الفيلا", "Вилла"),
    20007: T("Smithy", "铁匠铺", "الحدادة", "Кузница"),
    20008: T("Storehouse", "仓库", "المستودع", "Склад"),
    20009: T("Research Institute", "研究所", "معهد البحث", "Институт"),
    20010: T("Watchtower", "瞭望塔", "برج المراقبة", "Сторожевая башня"),
    20011: T("Officer Cemetery", "军官墓地", "مقبرة الضباط", "Кладбище офицеров"),
    20012: T("Officer EXP Altar", "军官经验祭坛", "مذبح خبرة الضباط", "Алтарь опыта"),
    20013: T("Altar", "祭坛", "المذبح", "Алтарь"),
    20014: T("War Halls", "战争大厅", "قاعة الحرب", "Зал войны"),
    20015: T("Market", "市场", "السوق", "Рынок"),
    20016: T("Vacant Lot", "空地", "أرض فارغة", "Пустырь"),
    20017: T("Armoured Base", "装甲基地", "قاعدة المدرعات", "Бронебаза"),
    20018: T("Airport", "机场", "المطار", "Аэропорт"),
    20019: T("Titan Hangar", "泰坦机库", "حظيرة التيتان", "Ангар титана"),
    20020: T("Turret I", "炮塔一", "البرج الأول", "Турель I"),
    20021: T("Turret II", "炮塔二", "البرج الثاني", "Турель II"),
    21000: T("Farm", "农场", "المزرعة", "Ферма"),
    21001: T("Logging Field", "伐木场", "حقل الأخشاب", "Лесопилка"),
    21002: T("Quarry", "采石场", "المحجر", "Каменоломня"),
    21003: T("Ore Mine", "矿场", "منجم الخام", "Рудник"),
    21004: T("Gold Mine", "金矿", "منجم الذهب", "Золотой рудник"),
    21005: T("Goblin Shop", "地精商店", "متجر العفريت", "Лавка гоблина"),
    21007: T("Bunker", "地堡", "المخبأ", "Бункер"),
}

# What each building type does, shown on its details screen: {lv} is its
# highest level.
BUILDING_DESCS = {
    20000: T("The heart of your Base: its level caps every other building's. Up to Lv.{lv}",
             "基地的核心，其等级决定其他建筑的最高等级。最高{lv}级",
             "قلب قاعدتك: مستواها هو حد مستوى كل مبنى آخر. حتى المستوى {lv}",
             "Сердце базы: её уровень ограничивает уровни других зданий. До ур. {lv}"),
    20001: T("Holds off attackers and builds the Base's defenses. Up to Lv.{lv}",
             "抵御进攻，建造基地的防御工事。最高{lv}级",
             "يصد المهاجمين ويبني دفاعات القاعدة. حتى المستوى {lv}",
             "Сдерживает врага и строит оборону базы. До ур. {lv}"),
    20002: T("Trains infantry. Up to Lv.{lv}", "训练步兵。最高{lv}级",
             "تدرب المشاة. حتى المستوى {lv}", "Обучает пехоту. До ур. {lv}"),
    20003: T("Heals wounded troops. Up to Lv.{lv}", "治疗受伤的士兵。最高{lv}级",
             "يعالج الجنود الجرحى. حتى المستوى {lv}", "Лечит раненые войска. До ур. {lv}"),
    20004: T("Receives reinforcements from Legion members. Up to Lv.{lv}",
             "接收军团成员的援军。最高{lv}级",
             "تستقبل التعزيزات من أعضاء الفيلق. حتى المستوى {lv}",
             "Принимает подкрепления от членов легиона. До ур. {lv}"),
    20005: T("Holds the enemy Officers you capture. Up to Lv.{lv}", "关押俘获的敌方军官。最高{lv}级",
             "يحتجز ضباط العدو الذين تأسرهم. حتى المستوى {lv}",
             "Держит взятых в плен вражеских офицеров. До ур. {lv}"),
    20006: T("Produces Silver. Up to Lv.{lv}", "生产白银。最高{lv}级",
             "تنتج الفضة. حتى المستوى {lv}", "Производит серебро. До ур. {lv}"),
    20007: T("Forges equipment for your Officers. Up to Lv.{lv}", "为军官锻造装备。最高{lv}级",
             "تصنع العتاد لضباطك. حتى المستوى {lv}", "Куёт снаряжение для офицеров. До ур. {lv}"),
    20008: T("Keeps part of your resources safe from plunder. Up to Lv.{lv}",
             "保护部分资源不被掠夺。最高{lv}级",
             "يحمي جزءًا من مواردك من النهب. حتى المستوى {lv}",
             "Защищает часть ресурсов от грабежа. До ур. {lv}"),
    20009: T("Researches technologies. Up to Lv.{lv}", "研究科技。最高{lv}级",
             "يبحث في التقنيات. حتى المستوى {lv}", "Исследует технологии. До ур. {lv}"),
    20010: T("Warns of marches coming to your Base. Up to Lv.{lv}", "预警前来基地的行军。最高{lv}级",
             "ينذر بالمسيرات القادمة إلى قاعدتك. حتى المستوى {lv}",
             "Предупреждает о маршах к вашей базе. До ур. {lv}"),
    20011: T("Keeps your fallen Officers until they are revived. Up to Lv.{lv}",
             "安葬阵亡的军官，直到其复活。最高{lv}级",
             "تحفظ ضباطك الذين سقطوا حتى إحيائهم. حتى المستوى {lv}",
             "Хранит павших офицеров до их воскрешения. До ур. {lv}"),
    20012: T("Gives your Officers EXP. Up to Lv.{lv}", "为军官提供经验。最高{lv}级",
             "يمنح ضباطك الخبرة. حتى المستوى {lv}", "Даёт офицерам опыт. До ур. {lv}"),
    20013: T("Grants blessings that strengthen your Base. Up to Lv.{lv}", "提供强化基地的祝福。最高{lv}级",
             "يمنح بركات تقوي قاعدتك. حتى المستوى {lv}",
             "Дарует благословения, усиливающие базу. До ур. {lv}"),
    20014: T("Gathers Legion members' troops into rallies. Up to Lv.{lv}", "集结军团成员的部队。最高{lv}级",
             "تجمع قوات أعضاء الفيلق في حشود. حتى المستوى {lv}",
             "Собирает войска членов легиона в сборы. До ур. {lv}"),
    20015: T("Trades resources with Legion members. Up to Lv.{lv}", "与军团成员交易资源。最高{lv}级",
             "يبادل الموارد مع أعضاء الفيلق. حتى المستوى {lv}",
             "Обмен ресурсами с членами легиона. До ур. {lv}"),
    20016: T("Free ground for a new building. Up to Lv.{lv}", "可建造新建筑的空地。最高{lv}级",
             "أرض خالية لمبنى جديد. حتى المستوى {lv}", "Свободное место для нового здания. До ур. {lv}"),
    20017: T("Builds Vehicles. Up to Lv.{lv}", "生产战车。最高{lv}级",
             "تصنع المركبات. حتى المستوى {lv}", "Производит технику. До ур. {lv}"),
    20018: T("Builds aircraft. Up to Lv.{lv}", "生产飞机。最高{lv}级",
             "يصنع الطائرات. حتى المستوى {lv}", "Производит самолёты. До ур. {lv}"),
    20019: T("Houses and repairs your Titan. Up to Lv.{lv}", "停放并修理泰坦。最高{lv}级",
             "تؤوي التيتان وتصلحه. حتى المستوى {lv}", "Хранит и чинит титана. До ур. {lv}"),
    20020: T("Fires on enemies that attack your Base. Up to Lv.{lv}", "向进攻基地的敌人开火。最高{lv}级",
             "يطلق النار على أعداء قاعدتك المهاجمين. حتى المستوى {lv}",
             "Стреляет по врагам, напавшим на базу. До ур. {lv}"),
    21000: T("Produces Food. Up to Lv.{lv}", "生产粮食。最高{lv}级",
             "تنتج الطعام. حتى المستوى {lv}", "Производит еду. До ур. {lv}"),
    21001: T("Produces Wood. Up to Lv.{lv}", "生产木材。最高{lv}级",
             "ينتج الخشب. حتى المستوى {lv}", "Производит древесину. До ур. {lv}"),
    21002: T("Produces Stone. Up to Lv.{lv}", "生产石头。最高{lv}级",
             "ينتج الحجر. حتى المستوى {lv}", "Производит камень. До ур. {lv}"),
    21003: T("Produces Ore. Up to Lv.{lv}", "生产矿石。最高{lv}级",
             "ينتج الخام. حتى المستوى {lv}", "Производит руду. До ур. {lv}"),
    21004: T("Produces Gold. Up to Lv.{lv}", "生产金币。最高{lv}级",
             "ينتج الذهب. حتى المستوى {lv}", "Производит золото. До ур. {lv}"),
    21005: T("Trades goods for resources. Up to Lv.{lv}", "用资源兑换物品。最高{lv}级",
             "يبادل السلع بالموارد. حتى المستوى {lv}", "Меняет товары на ресурсы. До ур. {lv}"),
    21007: T("Hides troops and resources from attackers. Up to Lv.{lv}", "隐藏部队和资源，躲避进攻。最高{lv}级",
             "يخفي القوات والموارد عن المهاجمين. حتى المستوى {lv}",
             "Укрывает войска и ресурсы от нападающих. До ур. {lv}"),
}
BUILDING_DESCS[20021] = BUILDING_DESCS[20020]

# Objects that show another object's icon: id -> (name, icon base).
SHARED_ICON_OBJECTS = {
    162: (T("Commemorative Badge", "纪念徽章", "شارة تذكارية", "Памятный знак"), 155),
    163: (T("Honour Badge", "荣誉徽章", "شارة الشرف", "Знак почёта"), 158),
}

# Items the code names directly (SpecialItem).
SPECIAL_ITEMS = {
    102000: T("Skill Reset", "技能重置", "إعادة ضبط المهارات", "Сброс навыков"),
    102001: T("Daily Quest Refresh", "每日任务刷新", "تحديث المهام اليومية", "Обновление заданий дня"),
    102002: T("Legion Quest Refresh", "军团任务刷新", "تحديث مهام الفيلق", "Обновление заданий легиона"),
    102003: T("Random Teleport", "随机迁城", "انتقال عشوائي", "Случайный переезд"),
    102004: T("Advanced Teleport", "高级迁城", "انتقال متقدم", "Точный переезд"),
    102005: T("Player Rename Card", "玩家改名卡", "بطاقة تغيير اسم اللاعب", "Смена имени игрока"),
    102007: T("Base Rename Card", "基地改名卡", "بطاقة تغيير اسم القاعدة", "Смена имени базы"),
    102010: T("Legion Rename Card", "军团改名卡", "بطاقة تغيير اسم الفيلق", "Смена имени легиона"),
    # What a gem's removal spends, by the highest gem level it takes out (2, 4, 7).
    102011: T("Gem Extractor I", "宝石拆卸器I", "مستخرج الجواهر الأول", "Извлекатель камней I"),
    102012: T("Gem Extractor II", "宝石拆卸器II", "مستخرج الجواهر الثاني", "Извлекатель камней II"),
    102013: T("Gem Extractor III", "宝石拆卸器III", "مستخرج الجواهر الثالث", "Извлекатель камней III"),
    102015: T("Officer Revival", "军官复活令", "إحياء الضابط", "Воскрешение офицера"),
    102017: T("Temple Permit", "神殿建造许可", "تصريح المعبد", "Разрешение: храм"),
    102020: T("Rally Slot Key", "集结栏位钥匙", "مفتاح خانة الحشد", "Ключ слота сбора"),
    102021: T("Demolition Order", "拆除令", "أمر الهدم", "Приказ о сносе"),
    # A titan's refit parts (L_TitanReform's Cond), one kind a titan.
    102100: T("Refit Parts I", "改造零件I", "قطع التعديل الأولى", "Запчасти I"),
    102101: T("Refit Parts II", "改造零件II", "قطع التعديل الثانية", "Запчасти II"),
    104100: T("Enhancement Core", "强化核心", "نواة التعزيز", "Ядро усиления"),
    102025: T("March Recall", "行军召回", "استدعاء المسير", "Отзыв марша"),
    102026: T("Officer Rename Card", "军官改名卡", "بطاقة تغيير اسم الضابط", "Смена имени офицера"),
    102027: T("Prisoner Rename Card", "俘虏改名卡", "بطاقة تغيير اسم الأسير", "Смена имени пленника"),
    102042: T("Timed Advanced Teleport", "限时高级迁城", "انتقال متقدم مؤقت", "Временный точный переезд"),
    100006: T("Recharge Voucher I", "充值券一", "قسيمة الشحن الأولى", "Ваучер пополнения I"),
    100007: T("Recharge Voucher II", "充值券二", "قسيمة الشحن الثانية", "Ваучер пополнения II"),
    100008: T("Recharge Voucher III", "充值券三", "قسيمة الشحن الثالثة", "Ваучер пополнения III"),
    100009: T("Recharge Voucher IV", "充值券四", "قسيمة الشحن الرابعة", "Ваучер пополнения IV"),
    100010: T("Legion Horn", "军团喇叭", "بوق الفيلق", "Горн легиона"),
    100011: T("Officer Roster", "军官名册", "سجل الضباط", "Список офицеров"),
    42013: T("Extra Build Queue", "额外建造队列", "قائمة بناء إضافية", "Доп. очередь стройки"),
}

# What the items the code names directly do, one line each; the vouchers'
# line comes from their table (L_Voucher's Ratio).
SPECIAL_DESCS = {
    100011: T("Opens the list of your Officers", "打开你的军官列表", "يفتح قائمة ضباطك", "Открывает список ваших офицеров"),
    102000: T("Resets an Officer's skill points", "重置军官的技能点", "يعيد ضبط نقاط مهارات الضابط",
              "Сбрасывает очки навыков офицера"),
    102001: T("Deals a new set of daily quests", "刷新每日任务", "يجدد المهام اليومية", "Обновляет задания дня"),
    102002: T("Deals a new set of Legion quests", "刷新军团任务", "يجدد مهام الفيلق", "Обновляет задания легиона"),
    102003: T("Moves your Base to a random place", "将基地迁至随机位置", "ينقل قاعدتك إلى مكان عشوائي",
              "Переносит базу в случайное место"),
    102004: T("Moves your Base to a place you choose", "将基地迁至指定位置", "ينقل قاعدتك إلى مكان تختاره",
              "Переносит базу в выбранное место"),
    102042: T("Moves your Base to a place you choose, for a while", "限时将基地迁至指定位置",
              "ينقل قاعدتك إلى مكان تختاره، لفترة محدودة", "Переносит базу в выбранное место, ограничен по времени"),
    102005: T("Changes your name", "修改你的名字", "يغيّر اسمك", "Меняет ваше имя"),
    102007: T("Changes your Base's name", "修改基地的名字", "يغيّر اسم قاعدتك", "Меняет имя базы"),
    102010: T("Changes your Legion's name", "修改军团的名字", "يغيّر اسم فيلقك", "Меняет имя легиона"),
    102026: T("Changes an Officer's name", "修改军官的名字", "يغيّر اسم ضابط", "Меняет имя офицера"),
    102027: T("Changes a prisoner's name", "修改俘虏的名字", "يغيّر اسم أسير", "Меняет имя пленника"),
    102011: T("Removes a gem up to Lv.2", "拆下最高2级的宝石", "ينزع جوهرة حتى المستوى 2", "Снимает камень до ур. 2"),
    102012: T("Removes a gem up to Lv.4", "拆下最高4级的宝石", "ينزع جوهرة حتى المستوى 4", "Снимает камень до ур. 4"),
    102013: T("Removes a gem up to Lv.7", "拆下最高7级的宝石", "ينزع جوهرة حتى المستوى 7", "Снимает камень до ур. 7"),
    102015: T("Brings a fallen Officer back", "复活阵亡的军官", "يعيد ضابطًا سقط", "Возвращает павшего офицера"),
    102017: T("Needed to build the Temple", "建造神殿所需", "مطلوب لبناء المعبد", "Нужно для постройки храма"),
    102020: T("Opens one more slot in a rally", "为集结多开一个栏位", "يفتح خانة إضافية في الحشد", "Открывает ещё один слот сбора"),
    102021: T("Demolishes a building at once", "立即拆除一座建筑", "يهدم مبنى على الفور", "Сразу сносит здание"),
    102025: T("Calls a marching army back home", "召回行军中的部队", "يعيد جيشًا في المسير إلى القاعدة",
              "Возвращает марширующую армию"),
    102100: T("Used to refit a Titan", "用于改造泰坦", "تُستخدم لتعديل التيتان", "Нужны для переделки титана"),
    102101: T("Used to refit a Titan", "用于改造泰坦", "تُستخدم لتعديل التيتان", "Нужны для переделки титана"),
    104100: T("Used to enhance troops", "用于强化部队", "تُستخدم لتعزيز القوات", "Нужно для усиления войск"),
    100010: T("Calls every player to join your Legion", "向所有玩家发布军团招募", "يدعو كل اللاعبين إلى الانضمام إلى فيلقك",
              "Зовёт всех игроков в ваш легион"),
    42013: T("Opens a second build queue", "开启第二条建造队列", "يفتح قائمة بناء ثانية", "Открывает вторую очередь стройки"),
}
VOUCHER_DESC = T("A top-up with it gives {pct}% more Gold", "充值时使用可多得{pct}%金币",
                 "الشحن به يمنح ذهبًا أكثر بنسبة {pct}%", "Пополнение с ним даёт на {pct}% больше золота")

# The throne war's titles: the king's (the one title of level 1), then the
# honours and the penalties by the bonus their buff gives and its sign.
KING_TITLE = T("King", "国王", "الملك", "Король")
THRONE_TITLES = {
    (451, True): T("Warlord", "战神", "أمير الحرب", "Военачальник"),
    (452, True): T("Marshal", "元帅", "المشير", "Маршал"),
    (417, True): T("Quartermaster", "军需官", "أمين الإمداد", "Интендант"),
    (415, True): T("Architect", "建筑师", "المعماري", "Архитектор"),
    (424, True): T("Sage", "贤者", "الحكيم", "Мудрец"),
    (421, True): T("Herald", "传令官", "المنادي", "Глашатай"),
    (437, True): T("Healer", "医官", "المداوي", "Лекарь"),
    (422, True): T("Prospector", "勘探官", "المنقّب", "Старатель"),
    (451, False): T("Deserter", "逃兵", "الفارّ", "Дезертир"),
    (452, False): T("Weakling", "软骨头", "الواهن", "Хлюпик"),
    (417, False): T("Glutton", "饕客", "النهِم", "Обжора"),
    (415, False): T("Idler", "懒汉", "المتكاسل", "Лентяй"),
    (424, False): T("Dunce", "愚人", "البليد", "Невежда"),
    (421, False): T("Laggard", "迟缓者", "المتباطئ", "Копуша"),
    (437, False): T("Plague Bearer", "瘟疫使者", "حامل الطاعون", "Чумной"),
    (422, False): T("Beggar", "乞丐", "المتسوّل", "Попрошайка"),
}

# The march looks by their look id (L_MarchIcon's id; a look sold for
# several durations has a row for each): the plain ones, then by the bonus.
MARCH_LOOKS = {
    8000: T("Standard March", "标准行军", "المسير المعتاد", "Обычный марш"),
    8001: T("Parade March", "阅兵行军", "مسير الاستعراض", "Парадный марш"),
    8002: T("Banner March", "旗帜行军", "مسير الرايات", "Марш со знамёнами"),
    8003: T("Swift March", "疾风行军", "المسير السريع", "Быстрый марш"),
    8004: T("Supply March", "辎重行军", "مسير الإمداد", "Обозный марш"),
}

# Troop kinds (WholeDefine.TroopType).
TROOP_KINDS = {
    270: T("Infantry", "步兵", "المشاة", "Пехота"),
    271: T("Vehicles", "战车", "المركبات", "Техника"),
    272: T("Ranged", "远程", "بعيد المدى", "Дальний бой"),
    273: T("Siege", "攻城", "الحصار", "Осадные"),
    274: T("Traps", "陷阱", "الفخاخ", "Ловушки"),
    276: T("Titans", "泰坦", "التيتانات", "Титаны"),
}

# The special skills of the troops (the ExProperty keys of L_Troops), by the
# troop kind that has them.
TROOP_SKILLS = {
    3011: (T("Infantry Onslaught", "步兵猛攻", "هجوم المشاة", "Натиск пехоты"), 270),
    3012: (T("Vehicle Armour", "战车装甲", "دروع المركبات", "Броня техники"), 271),
    3013: (T("Ranged Volley", "远程齐射", "وابل بعيد المدى", "Залп дальнего боя"), 272),
    3014: (T("Trap Mastery", "陷阱精通", "إتقان الفخاخ", "Мастерство ловушек"), 274),
}

COLOURS = ("WHITE", "GREEN", "BLUE", "PURPLE", "ORANGE", "RED")
# Colour words: Chinese and English as they stand; Arabic masculine and
# feminine; Russian masculine, feminine, neuter and plural.
COLOUR_WORDS = {
    "WHITE": {"en": "White", "zh": "白色", "ar_m": "أبيض", "ar_f": "بيضاء",
              "ru_m": "Белый", "ru_f": "Белая", "ru_n": "Белое", "ru_p": "Белые"},
    "GREEN": {"en": "Green", "zh": "绿色", "ar_m": "أخضر", "ar_f": "خضراء",
              "ru_m": "Зелёный", "ru_f": "Зелёная", "ru_n": "Зелёное", "ru_p": "Зелёные"},
    "BLUE": {"en": "Blue", "zh": "蓝色", "ar_m": "أزرق", "ar_f": "زرقاء",
             "ru_m": "Синий", "ru_f": "Синяя", "ru_n": "Синее", "ru_p": "Синие"},
    "PURPLE": {"en": "Purple", "zh": "紫色", "ar_m": "أرجواني", "ar_f": "أرجوانية",
               "ru_m": "Фиолетовый", "ru_f": "Фиолетовая", "ru_n": "Фиолетовое", "ru_p": "Фиолетовые"},
    "ORANGE": {"en": "Orange", "zh": "橙色", "ar_m": "برتقالي", "ar_f": "برتقالية",
               "ru_m": "Оранжевый", "ru_f": "Оранжевая", "ru_n": "Оранжевое", "ru_p": "Оранжевые"},
    "RED": {"en": "Red", "zh": "红色", "ar_m": "أحمر", "ar_f": "حمراء",
            "ru_m": "Красный", "ru_f": "Красная", "ru_n": "Красное", "ru_p": "Красные"},
}

# Nouns that take a colour: the words and the Arabic / Russian gender.
def N(en, zh, ar, ar_g, ru, ru_g):
    return {"en": en, "zh": zh, "ar": ar, "ar_g": ar_g, "ru": ru, "ru_g": ru_g}


EQUIPMENT_SLOTS = {   # by (id - 1,000,000) // 100,000 (WholeDefine.EquipmentType)
    0: N("Weapon", "武器", "سلاح", "m", "оружие", "n"),
    1: N("Helmet", "头盔", "خوذة", "f", "шлем", "m"),
    2: N("Armor", "护甲", "درع", "m", "броня", "f"),
    3: N("Boots", "战靴", "حذاء", "m", "сапоги", "p"),
    4: N("Accessory", "饰品", "إكسسوار", "m", "аксессуар", "m"),
}
MATERIAL_NOUN = N("Material", "材料", "مادة", "f", "материал", "m")
CARD_NOUN = N("Tech Card", "科技卡", "بطاقة تقنية", "f", "техкарта", "f")
OFFICER_NOUN = N("Officer", "军官", "ضابط", "m", "офицер", "m")

# Call signs of the officers, taken in turn within each colour band.
OFFICER_CALLSIGNS = [
    T("Falcon", "猎鹰", "الصقر", "Сокол"), T("Wolf", "苍狼", "الذئب", "Волк"),
    T("Hawk", "雄鹰", "الباز", "Ястреб"), T("Bear", "棕熊", "الدب", "Медведь"),
    T("Viper", "毒蛇", "الأفعى", "Гадюка"), T("Lion", "雄狮", "الأسد", "Лев"),
    T("Raven", "渡鸦", "الغراب", "Ворон"), T("Tiger", "猛虎", "النمر", "Тигр"),
    T("Fox", "狐狸", "الثعلب", "Лис"), T("Eagle", "飞鹰", "النسر", "Орёл"),
    T("Shark", "鲨鱼", "القرش", "Акула"), T("Panther", "黑豹", "الفهد", "Пантера"),
    T("Cobra", "眼镜蛇", "الكوبرا", "Кобра"), T("Rhino", "犀牛", "وحيد القرن", "Носорог"),
    T("Lynx", "猞猁", "الوشق", "Рысь"), T("Condor", "秃鹰", "الكندور", "Кондор"),
    T("Jaguar", "美洲豹", "اليغور", "Ягуар"), T("Scorpion", "蝎子", "العقرب", "Скорпион"),
    T("Bison", "野牛", "البيسون", "Бизон"), T("Owl", "猫头鹰", "البومة", "Сова"),
    T("Stallion", "战马", "الجواد", "Жеребец"), T("Dragon", "巨龙", "التنين", "Дракон"),
    T("Kraken", "海妖", "الكراكن", "Кракен"), T("Phoenix", "凤凰", "العنقاء", "Феникс"),
]
# Call signs a colour band advances by (officers expected per band).
OFFICERS_PER_BAND = 4

# Base names by family, with the one-line description pattern. {k} is the
# ordinal within the family, {lv} a level, {name} a composed part.
FAMILY = {
    "item": T("Item {k}", "道具{k}", "عنصر {k}", "Предмет {k}"),
    "permit": T("{building} Permit", "{building}建造许可", "تصريح {building}", "Разрешение: {building}"),
    "private_item": T("Private Item {k}", "专属道具{k}", "عنصر خاص {k}", "Личный предмет {k}"),
    "pack": T("{amount} {goods}", "{goods}×{amount}", "{goods} ×{amount}", "{goods} ×{amount}"),
    "pack_any": T("Supply Pack {k}", "补给包{k}", "حزمة إمداد {k}", "Набор снабжения {k}"),
    "red_pack_voucher": T("Red Pack Voucher: {amount} Gold", "红包券：{amount}金币", "قسيمة ظرف أحمر: {amount} ذهب",
                          "Купон конверта: {amount} золота"),
    "legion_gift": T("Legion Gift {k}", "军团礼包{k}", "هدية الفيلق {k}", "Подарок легиона {k}"),
    "speedup": T("{time} Speed-up", "{time}加速", "تسريع {time}", "Ускорение {time}"),
    "speedup_any": T("Speed-up {k}", "加速道具{k}", "تسريع {k}", "Ускорение {k}"),
    "march_speedup": T("March Speed-up {k}", "行军加速{k}", "تسريع المسير {k}", "Ускорение марша {k}"),
    "buff": T("{prop} {pct}% ({time})", "{prop}{pct}%（{time}）", "{prop} {pct}% ({time})", "{prop} {pct}% ({time})"),
    "buff_always": T("{prop} {pct}%", "{prop}{pct}%", "{prop} {pct}%", "{prop} {pct}%"),
    "buff_on": T("{prop} ({time})", "{prop}（{time}）", "{prop} ({time})", "{prop} ({time})"),
    "buff_on_always": T("{prop}", "{prop}", "{prop}", "{prop}"),
    "buff_any": T("Boost {k}", "增益道具{k}", "تعزيز {k}", "Усиление {k}"),
    "troop": T("{kind} T{tier}", "{tier}阶{kind}", "{kind} م{tier}", "{kind} T{tier}"),
    "elite_troop": T("Elite {kind} T{tier}", "{tier}阶精英{kind}", "نخبة {kind} م{tier}", "Элита: {kind} T{tier}"),
    "variant": T("{name} Mk.{v}", "{name}{v}型", "{name} طراز {v}", "{name}, мод. {v}"),
    "trap": T("Trap T{tier}", "{tier}阶陷阱", "فخ م{tier}", "Ловушка T{tier}"),
    "titan": T("Titan {k}", "泰坦{k}", "التيتان {k}", "Титан {k}"),
    "tech": T("{cate} {k}", "{cate}{k}", "{cate} {k}", "{cate} {k}"),
    "hero_skill": T("{prop} Skill", "{prop}技能", "مهارة {prop}", "Навык: {prop}"),
    "skill": T("{prop} Tactic", "{prop}战术", "تكتيك {prop}", "Тактика: {prop}"),
    "skill_any": T("Tactic {k}", "战术{k}", "تكتيك {k}", "Тактика {k}"),
    "titan_skill": T("Titan Skill: {prop}", "泰坦技能：{prop}", "مهارة التيتان: {prop}", "Навык титана: {prop}"),
    "legion_tech": T("Legion Research {k}", "军团科技{k}", "بحث الفيلق {k}", "Исследование легиона {k}"),
    "shard": T("{owner} Shard", "{owner}碎片", "شظية {owner}", "Осколок: {owner}"),
    "shard_box": T("Shard Box {k}", "碎片宝箱{k}", "صندوق الشظايا {k}", "Ящик осколков {k}"),
    "shard_any": T("Shard {k}", "碎片{k}", "شظية {k}", "Осколок {k}"),
    # A Russian gem's name is its bonus and level alone: with the family
    # word it did not hold the grid cell's two lines (its picture and its
    # description say it is a gem).
    "gem": T("{prop} Gem Lv.{lv}", "{prop}宝石{lv}级", "جوهرة {prop} مستوى {lv}", "{prop}, ур. {lv}"),
    "gem_any": T("Gem {k}", "宝石{k}", "جوهرة {k}", "Камень {k}"),
    "resource_tile": T("{goods} Field Lv.{lv}", "{lv}级{goods}资源田", "حقل {goods} مستوى {lv}", "Поле: {goods}, ур. {lv}"),
    "monster": T("Rebels Lv.{lv}", "{lv}级叛军", "المتمردون مستوى {lv}", "Мятежники ур. {lv}"),
    "monster_boss": T("Rebel Warlord", "叛军首领", "زعيم المتمردين", "Вожак мятежников"),
    "throne": T("Throne", "王座", "العرش", "Трон"),
    "throne_barracks": T("Throne Barracks {k}", "王座兵营{k}", "ثكنة العرش {k}", "Казарма трона {k}"),
    "throne_guardian": T("Throne Guardian {k}", "王座守卫{k}", "حارس العرش {k}", "Страж трона {k}"),
    "world_object": T("Map Site {k}", "地图据点{k}", "موقع الخريطة {k}", "Точка карты {k}"),
    "suit": T("Equipment Set {k}", "套装{k}", "طقم المعدات {k}", "Комплект {k}"),
    "cabinet": T("Cabinet Seat {k}", "内阁席位{k}", "مقعد الحكومة {k}", "Место кабинета {k}"),
    "zone": T("Campaign {c}-{s}", "战役{c}-{s}", "الحملة {c}-{s}", "Кампания {c}-{s}"),
    "chapter": T("Chapter {k}", "第{k}章", "الفصل {k}", "Глава {k}"),
    "explore_chapter": T("Expedition {k}", "探索{k}", "الاستكشاف {k}", "Разведка {k}"),
    "title": T("Throne Title {k}", "王座头衔{k}", "لقب العرش {k}", "Титул трона {k}"),
    "chest": T("Chest {k}", "宝箱{k}", "صندوق {k}", "Сундук {k}"),
    "graded_chest": T("Grade {g} {chest}", "{g}级{chest}", "{chest} من الدرجة {g}", "{chest}, уровень {g}"),
    "counted": T("{goods} ×{amount}", "{goods}×{amount}", "{goods} ×{amount}", "{goods} ×{amount}"),
    "random_pack_many": T("{goods} (×{k})", "{goods}（×{k}）", "{goods} (×{k})", "{goods} (×{k})"),
    "speedup_pack": T("Speed-up Pack", "加速礼包", "حزمة التسريع", "Набор ускорений"),
    "card_bonus": T("{colour} {prop}", "{colour}{prop}卡", "بطاقة {colour}: {prop}", "{prop} ({colour})"),
    "bundle": T("{goods} Bundle", "{goods}礼包", "حزمة {goods}", "Набор: {goods}"),
    "shop_row_any": T("Offer {k}", "商品{k}", "عرض {k}", "Товар {k}"),
    "base_quest": T("Base Quest {k}", "基地任务{k}", "مهمة القاعدة {k}", "Задание базы {k}"),
    "legion_quest": T("Legion Quest {k}", "军团任务{k}", "مهمة الفيلق {k}", "Задание легиона {k}"),
    "daily_quest": T("Daily Quest {k}", "每日任务{k}", "مهمة يومية {k}", "Задание дня {k}"),
    "online_quest": T("Online Reward {k}", "在线奖励{k}", "مكافأة الاتصال {k}", "Награда онлайн {k}"),
    "achievement": T("Achievement {k}", "成就{k}", "إنجاز {k}", "Достижение {k}"),
    "city": T("Base", "基地", "القاعدة", "База"),
    "city_site": T("Base Site {k}", "基地地块{k}", "موقع القاعدة {k}", "Участок базы {k}"),
    "march_icon": T("March Look {k}", "行军外观{k}", "مظهر المسير {k}", "Облик марша {k}"),
    "object": T("Object {k}", "物品{k}", "غرض {k}", "Объект {k}"),
}

# Research categories (objectCateID of the technology rows).
TECH_CATES = {
    2606: T("Army Research", "军事科技", "البحث العسكري", "Военное исследование"),
    2607: T("Fortification Research", "防御科技", "بحث التحصين", "Исследование укреплений"),
    2608: T("Economy Research", "经济科技", "البحث الاقتصادي", "Экономическое исследование"),
    2609: T("Officer Research", "军官科技", "بحث الضباط", "Исследование офицеров"),
    2624: T("Military Research", "军备科技", "بحث التسليح", "Исследование вооружений"),
    2625: T("Management Research", "管理科技", "البحث الإداري", "Исследование управления"),
}

# Titles of the shops, under their shop index (L_ShopManager.index).
SHOPS = {
    2500: T("Shop", "商店", "المتجر", "Магазин"),
    2501: T("Boost Shop", "增益商店", "متجر التعزيزات", "Магазин усилений"),
    2502: T("Gold Shop", "金币商店", "متجر الذهب", "Магазин золота"),
    2503: T("Legion Catalogue", "军团商品目录", "كتالوج الفيلق", "Каталог легиона"),
    2504: T("Castle Gifts", "城堡等级礼包", "هدايا القلعة", "Подарки замка"),
    2505: T("Legion Shop", "军团商店", "متجر الفيلق", "Магазин легиона"),
    2515: T("Prison Blueprints", "监狱图纸", "مخططات السجن", "Чертежи тюрьмы"),
    2516: T("War Halls Blueprints", "战争大厅图纸", "مخططات قاعة الحرب", "Чертежи зала войны"),
    2517: T("Temple Blueprints", "神殿图纸", "مخططات المعبد", "Чертежи храма"),
    2519: T("Gem Chests", "宝石宝箱", "صناديق الجواهر", "Сундуки камней"),
    2520: T("Material Chests", "材料宝箱", "صناديق المواد", "Сундуки материалов"),
    2521: T("Officer EXP Books", "军官经验书", "كتب خبرة الضباط", "Книги опыта офицеров"),
    2522: T("VIP Points Items", "VIP经验道具", "عناصر نقاط VIP", "Предметы очков VIP"),
    2523: T("VIP Activation Items", "VIP激活道具", "عناصر تفعيل VIP", "Предметы активации VIP"),
    2524: T("Legion Battle Queues", "军团战斗队列", "قوائم معارك الفيلق", "Боевые очереди легиона"),
    2550: T("Goblin Exchange", "地精兑换", "تبادل العفريت", "Обмен у гоблина"),
    2551: T("Sale", "特卖", "التخفيضات", "Распродажа"),
    2552: T("Limited Shop", "限时商店", "المتجر المحدود", "Ограниченный магазин"),
    2553: T("First Purchase Offers", "首充特惠", "عروض الشراء الأول", "Первая покупка"),
    2554: T("Sale after Defeat", "战败特惠", "عرض بعد الهزيمة", "Скидки после поражения"),
    2555: T("Memorial Sale", "军官阵亡特惠", "عرض تأبين الضابط", "Скидки в память офицера"),
    2556: T("Supply Sale", "部队补给特惠", "عرض إمداد القوات", "Скидки на снабжение"),
    2560: T("Officer Exchange", "军官兑换", "تبادل الضباط", "Обмен офицеров"),
    2567: T("March Appearances", "行军外观", "مظاهر المسير", "Облик марша"),
    2568: T("Fortress Shop", "要塞商店", "متجر الحصن", "Магазин крепости"),
    2569: T("Officer Shards", "军官碎片", "شظايا الضباط", "Осколки офицеров"),
    2570: T("Titan EXP Items", "泰坦经验道具", "عناصر خبرة التيتان", "Предметы опыта титана"),
}

# Keys under which the server announces that a discount shop opened
# (L_ShopManager.buffID other than the always-open 3).
SHOP_OPEN_KEYS = {
    467: T("Sale after Defeat", "战败特惠", "عرض بعد الهزيمة", "Скидки после поражения"),
    468: T("Memorial Sale", "军官阵亡特惠", "عرض تأبين الضابط", "Скидки в память офицера"),
    469: T("Supply Sale", "部队补给特惠", "عرض إمداد القوات", "Скидки на снабжение"),
    7: T("Limited Shop Open", "限时商店开启", "فتح المتجر المحدود", "Ограниченный магазин открыт"),
    18: T("Goblin Exchange Open", "地精兑换开启", "فتح تبادل العفريت", "Обмен у гоблина открыт"),
}

# One-line descriptions by family. {name} is the object's own name.
DESC = {
    "fallback": T("An unknown object", "未知物品", "غرض غير معروف", "Неизвестный объект"),
    "goods": T("{name} of your Base", "基地的{name}", "{name} في قاعدتك", "{name}: ресурс базы"),
    "vip": T("VIP privilege: {name}", "VIP特权：{name}", "امتياز VIP: {name}", "Привилегия VIP: {name}"),
    # A bonus kind: the screens that show one put its figure after it.
    "property": T("Raises {name} by", "使{name}提升", "يرفع {name} بنسبة", "{name}: повышение на"),
    # A bonus with no time of its own lasts while what grants it does.
    "buff_up": T("Raises {prop} by {pct}% while in effect", "生效期间{prop}提高{pct}%",
                 "يرفع {prop} بنسبة {pct}% طوال سريانه", "{prop}: +{pct}%, пока действует"),
    "buff_down": T("Lowers {prop} by {pct}% while in effect", "生效期间{prop}降低{pct}%",
                   "يخفض {prop} بنسبة {pct}% طوال سريانه", "{prop}: −{pct}%, пока действует"),
    "buff_switch": T("Switches on {prop} while in effect", "生效期间开启{prop}", "يفعّل {prop} طوال سريانه",
                     "Включает: {prop}, пока действует"),
    "troop_kind": T("The troop kind {name}", "兵种：{name}", "نوع القوات: {name}", "Род войск: {name}"),
    "troop_skill": T("A special skill of the {kind}", "{kind}部队的特殊技能", "مهارة خاصة لقوات {kind}",
                     "Особый навык войск: {kind}"),
    "flag": T("Effect: {name}", "效果：{name}", "تأثير: {name}", "Эффект: {name}"),
    "post": T("A post in the Legion", "军团中的职位", "منصب في الفيلق", "Должность в легионе"),
    "shop": T("Goods of the {name}", "{name}的商品", "سلع {name}", "Товары: {name}"),
    "shop_open": T("{name}: a discount shop open for a while", "{name}：限时开启的特惠商店", "{name}: متجر خصومات مفتوح لفترة",
                   "{name}: магазин скидок, открыт на время"),
    "building": T("A building of your Base, up to Lv.{lv}", "基地建筑，最高{lv}级", "مبنى في قاعدتك حتى المستوى {lv}", "Здание базы, до ур. {lv}"),
    "badge": T("A keepsake of your Base's deeds", "记录基地功绩的纪念", "تذكار لإنجازات قاعدتك", "Память о делах вашей базы"),
    "special": T("Use it for: {name}", "用途：{name}", "يُستخدم لـ: {name}", "Применение: {name}"),
    "item": T("An item of your store", "仓库中的道具", "عنصر في مخزنك", "Предмет со склада"),
    "permit": T("Needed to build the {building}", "建造{building}所需", "مطلوب لبناء {building}",
                "Нужно для постройки: {building}"),
    "red_pack_voucher": T("Sends a Red Pack of {amount} Gold into the chat", "在聊天中发出{amount}金币的红包",
                          "يرسل ظرفًا أحمر فيه {amount} ذهب إلى الدردشة", "Отправляет в чат красный конверт на {amount} золота"),
    "pack": T("Gives {amount} {goods}", "获得{goods}×{amount}", "يمنح {goods} ×{amount}", "Даёт: {goods} ×{amount}"),
    "speedup": T("Shortens a queue by {time}", "缩短队列时间{time}", "يختصر قائمة الانتظار {time}", "Сокращает очередь на {time}"),
    "buff": T("Raises {prop} by {pct}% for {time}", "{time}内{prop}提高{pct}%", "يرفع {prop} بنسبة {pct}% لمدة {time}",
              "{prop}: +{pct}% на {time}"),
    "buff_less": T("Lowers {prop} by {pct}% for {time}", "{time}内{prop}降低{pct}%", "يخفض {prop} بنسبة {pct}% لمدة {time}",
                   "{prop}: −{pct}% на {time}"),
    "buff_on": T("Switches on {prop} for {time}", "开启{prop}，持续{time}", "يفعّل {prop} لمدة {time}",
                 "Включает: {prop} на {time}"),
    "troop": T("{kind}: attack {atk}, HP {hp}, load {load}", "{kind}：攻击{atk}，生命{hp}，负重{load}",
               "{kind}: الهجوم {atk}، الصحة {hp}، الحمولة {load}", "{kind}: атака {atk}, прочность {hp}, груз {load}"),
    "titan": T("A Titan: HP {hp}, load {load}", "泰坦：生命{hp}，负重{load}", "تيتان: الصحة {hp}، الحمولة {load}", "Титан: прочность {hp}, груз {load}"),
    "tech": T("{cate}, up to Lv.{lv}", "{cate}，最高{lv}级", "{cate} حتى المستوى {lv}", "{cate}, до ур. {lv}"),
    "skill": T("Raises {prop}", "提升{prop}", "يرفع {prop}", "Повышает: {prop}"),
    # A skill by its bonus at its top level; a tactic by its bonus, and one
    # that is used by how long it lasts and how long it then recharges.
    # (One line under the skill window's title.)
    "skill_top": T("{prop} +{pct}% at Lv.{lv}", "{prop}最高提升{pct}%（{lv}级）", "{prop} +{pct}% في المستوى {lv}",
                   "{prop}: до +{pct}% (ур. {lv})"),
    # (Short enough for the two lines of an officer's tactic row.)
    "skill_passive": T("Raises {prop} by {pct}% at all times", "{prop}始终提升{pct}%", "يرفع {prop} بنسبة {pct}% دائمًا",
                       "{prop}: +{pct}%"),
    "skill_active": T("When used, raises {prop} by {pct}% for {time}; recharges in {cd}",
                      "使用后{time}内{prop}提升{pct}%；冷却{cd}", "عند الاستخدام يرفع {prop} بنسبة {pct}% لمدة {time}؛ يُشحن خلال {cd}",
                      "{prop}: +{pct}% на {time} при применении; перезарядка {cd}"),
    "hero": T("{colour} Officer", "{colour}军官", "ضابط {colour}", "Офицер: {colour}"),
    # An officer by the tactics his stars bring, in the order they come.
    "hero_tactics": T("{colour} Officer; tactics: {skills}", "{colour}军官；战术：{skills}", "ضابط {colour}؛ التكتيكات: {skills}",
                      "Офицер: {colour}; тактики: {skills}"),
    "shard": T("Collect shards to unlock and promote Officers and troops", "收集碎片解锁和提升军官与部队",
               "اجمع الشظايا لفتح الضباط والقوات وترقيتهم", "Собирайте осколки, чтобы открывать и улучшать офицеров и войска"),
    "zone": T("A stage of the campaign", "战役关卡", "مرحلة من الحملة", "Этап кампании"),
    # A stage: its chapter and place, the army that holds it, its drops.
    "zone_head": T("{chapter}, stage {s}", "{chapter}第{s}关", "{chapter}، المرحلة {s}", "{chapter}, этап {s}"),
    "zone_enemy": T("Enemy: {enemy}", "敌军：{enemy}", "العدو: {enemy}", "Враг: {enemy}"),
    "zone_drops": T("Drops: {drops}", "掉落：{drops}", "الغنائم: {drops}", "Добыча: {drops}"),
    "zone_troop_lv": T("{troop} Lv.{lv}", "{troop}（{lv}级）", "{troop} مستوى {lv}", "{troop} ур. {lv}"),
    "zone_chance": T("{drop} ({pct}% chance)", "{drop}（{pct}%概率）", "{drop} (احتمال {pct}%)", "{drop} (шанс {pct}%)"),
    # Shards: what they make and how many it takes.
    "officer_shard": T("{n} recruit {officer}; {more} more raise the Officer to {star} stars",
                       "{n}个可招募{officer}，再集{more}个可升至{star}星",
                       "تجنيد {officer}: {n} من الشظايا؛ الترقية حتى {star} نجوم: {more} أخرى",
                       "Наём: {officer} — {n} шт.; ещё {more} шт. — до {star} звёзд"),
    "officer_shard_stars": T("{n} in all raise {officer} to {star} stars", "共{n}个可将{officer}升至{star}星",
                             "ترقية {officer} حتى {star} نجوم: {n} من الشظايا إجمالًا",
                             "{officer}: всего {n} шт. — до {star} звёзд"),
    "troop_shard": T("{n} raise {troop} to Lv.{lv}; {total} in all to Lv.{top}",
                     "{n}个可将{troop}升至{lv}级，共{total}个升至{top}级",
                     "ترقية {troop} إلى المستوى {lv}: {n} من الشظايا؛ حتى المستوى {top}: {total} إجمالًا",
                     "{troop}: {n} шт. — до ур. {lv}, всего {total} шт. — до ур. {top}"),
    "chapter": T("Campaign chapter {k}", "战役第{k}章", "فصل الحملة {k}", "Глава кампании {k}"),
    "explore_chapter": T("An expedition beside the campaign", "战役之外的探索", "استكشاف بجانب الحملة", "Разведка вне кампании"),
    "equipment": T("Officer equipment, Lv.{lv}", "军官装备，{lv}级", "معدات الضابط، مستوى {lv}", "Снаряжение офицера, ур. {lv}"),
    "material": T("Used to forge equipment", "用于锻造装备", "تُستخدم لصنع المعدات", "Нужен для ковки снаряжения"),
    "gem": T("Set into equipment: {prop} {pct}%", "镶嵌于装备：{prop}{pct}%", "تُركّب في المعدات: {prop} {pct}%", "Вставляется в снаряжение: {prop} {pct}%"),
    "card": T("A Titan tech card", "泰坦科技卡", "بطاقة تقنية للتيتان", "Техкарта титана"),
    "resource_tile": T("Gather {goods} here", "可在此采集{goods}", "اجمع {goods} هنا", "Здесь добывают: {goods}"),
    "monster": T("Defeat the rebels for rewards", "击败叛军获得奖励", "اهزم المتمردين لتنال المكافآت", "Победите мятежников ради наград"),
    "throne": T("The seat of the kingdom's ruler", "王国统治者的宝座", "مقر حاكم المملكة", "Престол правителя королевства"),
    "quest": T("Complete it for rewards", "完成后获得奖励", "أكملها لتنال المكافآت", "Выполните ради наград"),
    "shop_row": T("Gives {goods}", "获得{goods}", "يمنح {goods}", "Даёт: {goods}"),
    "guardian": T("Guards the Throne", "守护王座", "يحرس العرش", "Охраняет трон"),
    "title": T("A title granted by the ruler of the Throne", "王座统治者授予的头衔", "لقب يمنحه حاكم العرش", "Титул от правителя трона"),
    "city": T("A Base on the world map", "世界地图上的基地", "قاعدة على خريطة العالم", "База на карте мира"),
    "cabinet": T("{props} {pct}% per star of the Officer in the post", "在职军官每星提供{props}{pct}%",
                 "{props} {pct}% لكل نجمة من نجوم الضابط في المنصب", "{props} {pct}% за каждую звезду офицера на посту"),
    "chest": T("Unlocks in {time} and holds {lo} to {hi} Gold", "{time}后解锁，内含{lo}至{hi}金币",
               "يُفتح بعد {time} وفيه من {lo} إلى {hi} ذهب", "Открывается за {time}, внутри от {lo} до {hi} золота"),
    # What a chest always holds (the drop window's "certain" text) and
    # what it may hold besides ("chance"), from its award groups.
    "chest_gold": T("{lo} to {hi} Gold", "{lo}至{hi}金币", "من {lo} إلى {hi} ذهب", "От {lo} до {hi} золота"),
    "chest_sure": T("{kind} ×{n}", "{kind}×{n}", "{kind} ×{n}", "{kind} ×{n}"),
    "chest_chance": T("{kind} ×{n}: {pct}% chance", "{kind}×{n}：{pct}%概率", "{kind} ×{n}: احتمال {pct}%",
                      "{kind} ×{n}: шанс {pct}%"),
    "random_pack_many": T("Gives {k} of {n} items at random", "随机获得{n}种道具中的{k}个",
                          "يمنح {k} عناصر عشوائية من {n}", "Даёт {k} из {n} предметов наугад"),
    "random_pack": T("Gives one of {n} items at random", "随机获得{n}种道具之一", "يمنح عنصرًا واحدًا عشوائيًا من {n}",
                     "Даёт один из {n} предметов наугад"),
    # A gem or material chest: one draw picks one of n gems of a level or
    # materials of a colour and gives one of it (or k); short enough for
    # the two lines of a shop row.
    "random_gems": T("Gives one of {n} Lv.{lv} gems at random", "随机获得{n}种{lv}级宝石之一",
                     "يمنح جوهرة مستوى {lv} عشوائيًا من {n}", "Даёт наугад 1 из {n} камней ур. {lv}"),
    "random_gems_many": T("Gives {k} of one of {n} Lv.{lv} gems at random", "随机获得{n}种{lv}级宝石之一×{k}",
                          "يمنح {k} من جوهرة مستوى {lv} عشوائيًا من {n}",
                          "Наугад {k} шт. одного из {n} камней ур. {lv}"),
    "random_materials": T("Gives one of {n} {colour} materials at random", "随机获得{n}种{colour}材料之一",
                          "يمنح مادة {colour} عشوائيًا من {n}", "Даёт наугад 1 из {n} {colour} материалов"),
    "random_materials_many": T("Gives {k} of one of {n} {colour} materials at random", "随机获得{n}种{colour}材料之一×{k}",
                               "يمنح {k} من مادة {colour} عشوائيًا من {n}",
                               "Наугад {k} шт. одного из {n} {colour} материалов"),
    "card_bonus": T("A Titan tech card: {prop} {pct}% at Lv.1", "泰坦科技卡：1级时{prop}{pct}%",
                    "بطاقة تقنية للتيتان: {prop} {pct}% في المستوى 1", "Техкарта титана: {prop} {pct}% на ур. 1"),
    "march_icon": T("Changes how your marches look", "改变行军外观", "يغيّر مظهر مسيراتك", "Меняет облик маршей"),
    # A march look by its name, how long a row of it lasts and its bonus.
    "march_look": T("Your marches take the {look} look", "行军外观变为{look}", "تتخذ مسيراتك مظهر {look}",
                    "Ваши марши принимают облик «{look}»"),
    "march_look_for": T("Your marches take the {look} look for {time}", "{time}内行军外观变为{look}",
                        "تتخذ مسيراتك مظهر {look} لمدة {time}", "Ваши марши принимают облик «{look}» на {time}"),
    "march_look_bonus": T("{look}; while it shows: {props}", "{look}；期间{props}", "{look}؛ طوال ظهوره: {props}",
                          "{look}; пока действует: {props}"),
    # A throne title by the bonuses (or the losses) its holder gets.
    "title_bonus": T("Granted by the ruler of the Throne: {props}", "王座统治者授予：{props}", "يمنحه حاكم العرش: {props}",
                     "Титул от правителя трона: {props}"),
    # Rebels by their army (their window lists what they drop).
    "monster_army": T("An army of {n} rebel troops", "{n}名叛军部队", "جيش من {n} من قوات المتمردين", "Армия мятежников: {n} бойцов"),
    # A resource tile by what it holds.
    "resource_tile_total": T("Holds {total} {goods} to gather", "可采集{goods}{total}", "فيه {total} من {goods} للجمع",
                             "Здесь можно добыть {goods}: {total}"),
}

# Units of durations in names.
TIME_UNITS = {
    "d": T("{n}d", "{n}天", "{n} {w}", "{n} д"),
    "h": T("{n}h", "{n}小时", "{n} {w}", "{n} ч"),
    "m": T("{n}m", "{n}分钟", "{n} {w}", "{n} мин"),
    "s": T("{n}s", "{n}秒", "{n} {w}", "{n} с"),
}
# Arabic counts take the plural from 3 to 10 and the singular otherwise.
ARABIC_TIME_WORDS = {
    "d": ("يوم", "أيام"), "h": ("ساعة", "ساعات"), "m": ("دقيقة", "دقائق"), "s": ("ثانية", "ثوانٍ"),
}

# The cabinet's posts, by the first bonus of their row (L_Cabinet.Benefit):
# the Base's house, its military and its defense, four posts each.
CABINET_POSTS = {
    417: T("Steward", "总管", "الوكيل", "Управляющий"),
    415: T("Master Builder", "总建筑师", "كبير البنّائين", "Главный зодчий"),
    424: T("Chief Scholar", "首席学者", "كبير العلماء", "Главный учёный"),
    431: T("Provisioner", "军需总管", "أمين المؤن", "Провиантмейстер"),
    401: T("Drillmaster", "教官", "مدرّب الجنود", "Инструктор"),
    451: T("War Minister", "战争大臣", "وزير الحرب", "Военный министр"),
    421: T("Pathfinder", "向导", "الدليل", "Следопыт"),
    434: T("Armourer", "军械官", "صانع الدروع", "Оружейник"),
    414: T("Trap Master", "陷阱大师", "سيّد الفخاخ", "Мастер ловушек"),
    413: T("Wall Warden", "城防官", "حارس الأسوار", "Страж стен"),
    445: T("Siege Engineer", "攻城工程师", "مهندس الحصار", "Осадный инженер"),
    412: T("Sapper", "工兵", "مهندس الفخاخ", "Сапёр"),
}

# A chest's quality (the last digit of its id) as the treasure-box screen
# names it; its grade is the id's tens.
CHEST_QUALITIES = {
    1: T("Green Chest", "绿色宝箱", "صندوق أخضر", "Зелёный сундук"),
    2: T("Blue Chest", "蓝色宝箱", "صندوق أزرق", "Синий сундук"),
    3: T("Purple Chest", "紫色宝箱", "صندوق بنفسجي", "Фиолетовый сундук"),
    4: T("Orange Chest", "橙色宝箱", "صندوق برتقالي", "Оранжевый сундук"),
}

# Packs that give one thing at random, by the kind of what they give; the
# shops sell them as gem chests and material chests.
RANDOM_PACK_NOUNS = {
    "GEM": N("Gem Chest", "宝石宝箱", "صندوق جواهر", "m", "сундук камней", "m"),
    "MATERIAL": N("Material Chest", "材料宝箱", "صندوق مواد", "m", "сундук материалов", "m"),
}
# A pack whose first content is the Titan item kind gives Titan EXP (the
# Titan EXP shop sells them, and using one adds to a Titan's experience).
TITAN_KIND = 1006
TITAN_EXP = 367

# Between the items of a list in a text.
LIST_SEPARATOR = T(", ", "、", "، ", ", ")
# The drop lines of a chest: each line a kind of its contents.
DROP_SEPARATOR = T("; ", "；", "؛ ", "; ")
# Between the sentences of one description.
SENTENCE_SEPARATOR = T(". ", "。", ". ", ". ")

# The kinds of a chest's award groups (L_ChestAwardInfo.AwardType).
CHEST_AWARD_KINDS = {
    1: T("Troop Shard", "部队碎片", "شظية قوات", "Осколок войск"),
    2: T("Speed-up", "加速道具", "تسريع", "Ускорение"),
    3: T("Gem", "宝石", "جوهرة", "Камень"),
    4: T("Forging Material", "锻造材料", "مادة صنع", "Материал ковки"),
}

LEGION_RESEARCH = T("Legion Research", "军团科技", "بحث الفيلق", "Исследование легиона")
# "Набор", not "комплект": a set row has room for 25 letters beside its button.
SUIT_NOUN = N("Set", "套装", "طقم", "m", "набор", "m")

# Short titles of the empire quests, over their goal: the level a building or
# a research is to reach, what to train, build or gather.
QUEST_TITLES = {
    "level": T("{obj} Lv.{n}", "{obj}{n}级", "{obj}: المستوى {n}", "{obj}: ур. {n}"),
    "train": T("Train {obj}", "训练{obj}", "تدريب {obj}", "Обучение: {obj}"),
    "build_trap": T("Build {obj}", "建造{obj}", "بناء {obj}", "Постройка: {obj}"),
    "gather": T("Gathering: {obj}", "采集{obj}", "جمع {obj}", "Сбор: {obj}"),
}

# The goal kind 2 with this first field: defeat rebels of a level (the
# third field) a number of times (the fourth); the task leads to the world map.
REBEL_GOAL = 105

# Names of task goals (TargetString kind and arguments); {obj} is the named
# object, {n} the target count or level, {lv} a building level. An English
# count of objects follows the name, which is singular ("Farm ×3").
GOALS = {
    "upgrade": T("Upgrade {obj} to Lv.{n}", "将{obj}升至{n}级", "طوّر {obj} إلى المستوى {n}", "{obj}: улучшить до ур. {n}"),
    # A research's name holds the word research already.
    "research": T("Raise {obj} to Lv.{n}", "将{obj}研究至{n}级", "ارفع {obj} إلى المستوى {n}", "{obj}: изучить до ур. {n}"),
    "unlock": T("Unlock {obj}", "解锁{obj}", "افتح {obj}", "{obj}: открыть"),
    "collect": T("Collect {n} {obj}", "收集{n}{obj}", "اجمع {n} من {obj}", "Накопить: {obj} ×{n}"),
    "gather": T("Gather {n} {obj}", "采集{n}{obj}", "اجمع {n} من {obj}", "Собрать: {obj} ×{n}"),
    "gather_any": T("Gather {n} resources", "采集{n}资源", "اجمع {n} من الموارد", "Собрать ресурсы ×{n}"),
    "plunder": T("Plunder {n} {obj}", "掠夺{n}{obj}", "انهب {n} من {obj}", "Награбить: {obj} ×{n}"),
    "plunder_any": T("Plunder {n} resources", "掠夺{n}资源", "انهب {n} من الموارد", "Награбить ресурсы ×{n}"),
    "heal": T("Heal {n} troops", "治疗{n}个伤兵", "عالج {n} من القوات", "Вылечить войска ×{n}"),
    "train": T("Train {n} {obj}", "训练{n}个{obj}", "درّب {n} من {obj}", "Обучить: {obj} ×{n}"),
    "train_any": T("Train {n} troops", "训练{n}个部队", "درّب {n} من القوات", "Обучить войска ×{n}"),
    "build_trap": T("Build {obj} ×{n}", "建造{n}个{obj}", "ابنِ {n} من {obj}", "Построить: {obj} ×{n}"),
    "build_trap_any": T("Build {n} traps", "建造{n}个陷阱", "ابنِ {n} من الفخاخ", "Построить ловушки ×{n}"),
    "kill_army": T("Defeat {n} enemy troops", "消灭{n}个敌军", "اهزم {n} من قوات العدو", "Уничтожить врагов ×{n}"),
    "kill_rebels_lv": T("Defeat Rebels Lv.{lv} ×{n}", "击败{lv}级叛军{n}次", "اهزم المتمردين مستوى {lv} ×{n}",
                        "Победить мятежников ур. {lv} ×{n}"),
    "kill_monster": T("Defeat rebels {n} times", "击败叛军{n}次", "اهزم المتمردين {n} مرة", "Победить мятежников ×{n}"),
    "own_buildings": T("Own Lv.{lv} {obj} ×{n}", "拥有{n}座{lv}级{obj}", "امتلك {n} من {obj} بالمستوى {lv}",
                       "{obj} ур. {lv}: иметь {n}"),
    "clear_zone": T("Clear {obj}", "通关{obj}", "أكمل {obj}", "{obj}: пройти"),
}

# --- names from what an object is -----------------------------------------------
# The families below used to be a family word and a number; their names now
# say what each object gives, asks or is.

# Forging materials by their white id (L_ReplaceMaterial.White); every colour
# of a material is the same stuff, so the colour word goes before it.
MATERIALS = {
    70000: N("Iron Ore", "铁矿石", "خام حديد", "m", "железная руда", "f"),
    70001: N("Copper Wire", "铜线", "سلك نحاسي", "m", "медный провод", "m"),
    70002: N("Steel Plate", "钢板", "لوح فولاذ", "m", "пластина", "f"),
    70003: N("Tanned Leather", "熟皮", "جلد مدبوغ", "m", "дублёная кожа", "f"),
    70004: N("Canvas", "帆布", "قماش", "m", "холст", "m"),
    70005: N("Gear Wheel", "齿轮", "ترس", "m", "шестерня", "f"),
    70006: N("Circuit Board", "电路板", "لوحة دوائر", "f", "плата", "f"),
    70007: N("Quartz Crystal", "石英晶体", "بلورة كوارتز", "f", "кварц", "m"),
    70008: N("Titanium Bar", "钛锭", "سبيكة تيتانيوم", "f", "титановый слиток", "m"),
    70009: N("Rubber Sheet", "橡胶片", "رقاقة مطاط", "f", "резиновый лист", "m"),
    70010: N("Carbon Fibre", "碳纤维", "ألياف كربون", "f", "углеволокно", "n"),
    70011: N("Glass Lens", "玻璃镜片", "عدسة زجاجية", "f", "линза", "f"),
    70012: N("Steel Spring", "钢制弹簧", "نابض فولاذي", "m", "пружина", "f"),
    70013: N("Hex Bolt", "六角螺栓", "مسمار سداسي", "m", "болт", "m"),
    70014: N("Power Cell", "能量电池", "خلية طاقة", "f", "элемент питания", "m"),
    70015: N("Servo Motor", "伺服电机", "محرك مؤازر", "m", "сервомотор", "m"),
    70016: N("Kevlar Weave", "凯夫拉织物", "نسيج كيفلار", "m", "кевлар", "m"),
    70017: N("Ceramic Tile", "陶瓷片", "بلاطة خزفية", "f", "керамика", "f"),
    70018: N("Alloy Rod", "合金棒", "قضيب سبائكي", "m", "сплав", "m"),
    70019: N("Fuel Canister", "燃料罐", "علبة وقود", "f", "канистра", "f"),
    70020: N("Optic Cable", "光缆", "كابل بصري", "m", "оптоволокно", "n"),
    70021: N("Magnet Core", "磁芯", "قلب مغناطيسي", "m", "магнит", "m"),
    70022: N("Silicon Chip", "硅芯片", "رقاقة سيليكون", "f", "микросхема", "f"),
    70023: N("Graphite Block", "石墨块", "كتلة غرافيت", "f", "графит", "m"),
    70024: N("Epoxy Resin", "环氧树脂", "راتنج", "m", "смола", "f"),
    70025: N("Tungsten Rod", "钨棒", "قضيب تنغستن", "m", "вольфрам", "m"),
    70026: N("Plasma Coil", "等离子线圈", "ملف بلازما", "m", "катушка", "f"),
    70027: N("Nano Mesh", "纳米网", "شبكة نانوية", "f", "наносетка", "f"),
}

# Equipment, sets and the quests named by what they give.
NAMED = {
    "equipment": T("{item}: {prop}, Lv.{lv}", "{item}·{prop}（{lv}级）", "{item}: {prop}، مستوى {lv}",
                   "{item}: {prop}, ур. {lv}"),
    "suit": T("{item}: {prop}, Lv.{lv}", "{item}·{prop}（{lv}级）", "{item}: {prop}، مستوى {lv}",
              "{item}: {prop}, ур. {lv}"),
    "legion_quest": T("{colour} Legion Quest: {goods}", "{colour}军团任务：{goods}", "مهمة فيلق {colour}: {goods}",
                      "{colour} задание легиона: {goods}"),
    "daily_quest": T("{colour} Daily Quest: {goods}", "{colour}每日任务：{goods}", "مهمة يومية {colour}: {goods}",
                     "{colour} задание дня: {goods}"),
    "online_quest": T("Online {time}: {goods}", "在线{time}：{goods}", "اتصال {time}: {goods}",
                      "Онлайн {time}: {goods}"),
    "timed": T("{name}, {time}", "{name}，{time}", "{name}، {time}", "{name}, {time}"),
    "tech": T("{prop}", "{prop}", "{prop}", "{prop}"),
    "tech_of": T("{cate}: {prop}", "{cate}：{prop}", "{cate}: {prop}", "{cate}: {prop}"),
    "tech_more": T("Advanced {prop}", "高级{prop}", "{prop} المتقدم", "Продвинутое исследование: {prop}"),
    "legion_tech": T("Legion {prop}", "军团{prop}", "{prop} للفيلق", "Легион: {prop}"),
    "shard_box": T("{kind} T{tier} Shard Box", "{tier}阶{kind}碎片宝箱", "صندوق شظايا {kind} م{tier}",
                   "Ящик осколков: {kind} T{tier}"),
    "shard_box_more": T("{kind} T{tier} Shard Box ×{n}", "{tier}阶{kind}碎片宝箱×{n}", "صندوق شظايا {kind} م{tier} ×{n}",
                        "Ящик осколков: {kind} T{tier} ×{n}"),
    "throne_barracks": T("{side} Throne Barracks", "{side}侧王座兵营", "ثكنة العرش {side}", "Казарма трона: {side}"),
    "throne_guardian": T("{side} Throne Guardian", "{side}侧王座守卫", "حارس العرش من الجهة {side}", "Страж трона: {side}"),
    "explore_chapter": T("Expedition Chapter {k}", "探索第{k}章", "الاستكشاف: الفصل {k}", "Разведка, глава {k}"),
}
NAMED_DESC = {
    "equipment": T("Officer equipment from Lv.{lv}: {props}", "军官装备，{lv}级起：{props}",
                   "معدات الضابط من المستوى {lv}: {props}", "Снаряжение офицера с ур. {lv}: {props}"),
    "suit": T("Set bonus from {n} pieces: {prop} {pct}%", "穿戴{n}件起套装加成：{prop}{pct}%",
              "مكافأة الطقم بدءًا من القطعة {n}: {prop} {pct}%", "Бонус комплекта с {n} предм.: {prop} {pct}%"),
    # A material by its quality and what it forges: the designs that ask for
    # it, their slots and the first of them.
    "material": T("{quality} quality: forges {n} {slots}, the first {first}",
                  "{quality}品质：可锻造{n}种{slots}，首件为{first}",
                  "الجودة: {quality}. يُصنع بها {n} من {slots}، أولها {first}",
                  "Качество: {quality}. Для ковки {n} предм. ({slots}), первый — {first}"),
    "material_unused": T("{quality} quality; no design asks for it: four make one {upper}",
                         "{quality}品质，暂无图纸需要：四个合成一个{upper}",
                         "الجودة: {quality}. لا يطلبها أي تصميم: أربع منها تصنع {upper}",
                         "Качество: {quality}. Не нужен ни одному чертежу: из четырёх — {upper}"),
    "material_unused_top": T("{quality} quality, the best of {stuff}; no design asks for it",
                             "{quality}品质，{stuff}的最高品质，暂无图纸需要",
                             "الجودة: {quality}، أعلى جودة من {stuff}. لا يطلبها أي تصميم",
                             "Качество: {quality}, лучшее у материала «{stuff}». Не нужен ни одному чертежу"),
    "timed_quest": T("Takes {time} and gives {goods}", "耗时{time}，获得{goods}", "تستغرق {time} وتمنح {goods}",
                     "Длится {time}, даёт: {goods}"),
    "online_quest": T("Stay online {time} to claim {goods}", "在线{time}即可领取{goods}", "ابقَ متصلًا {time} لتنال {goods}",
                      "Будьте онлайн {time}, чтобы получить: {goods}"),
    "tech": T("{cate}: {prop} {pct}% at Lv.{lv}", "{cate}：{lv}级时{prop}{pct}%", "{cate}: {prop} {pct}% في المستوى {lv}",
              "{cate}: {prop} {pct}% на ур. {lv}"),
    "legion_tech": T("Legion Research, up to Lv.{lv}: {buff}", "军团科技，最高{lv}级：{buff}",
                     "بحث الفيلق حتى المستوى {lv}: {buff}", "Исследование легиона, до ур. {lv}: {buff}"),
    "shard_box": T("Gives 1 shard of one {kind} T{tier} at random", "随机获得{n}个{tier}阶{kind}碎片",
                   "يمنح {n} من شظايا {kind} م{tier} عشوائيًا", "Даёт осколки наугад ({kind} T{tier}): {n}"),
    "shard_box_more": T("Gives {n} shards of one {kind} T{tier} at random", "随机获得{n}个{tier}阶{kind}碎片",
                        "يمنح {n} من شظايا {kind} م{tier} عشوائيًا", "Даёт осколки наугад ({kind} T{tier}): {n}"),
    "throne_barracks": T("A barracks of the Throne on its {side} side, held by the guards", "王座{side}侧的兵营，由守军驻守",
                         "ثكنة للعرش في جهته {side} يحرسها الجنود", "Казарма трона, сторона: {side}; её держит стража"),
    "throne_guardian": T("Guards the Throne from the {side}", "从{side}侧守护王座", "يحرس العرش من جهة {side}",
                         "Охраняет трон, сторона: {side}"),
}
# The Throne's sides, from the map position against the Throne's own.
SIDES = {
    (0, 1): T("North", "北", "الشمالية", "север"), (0, -1): T("South", "南", "الجنوبية", "юг"),
    (1, 0): T("East", "东", "الشرقية", "восток"), (-1, 0): T("West", "西", "الغربية", "запад"),
    (1, 1): T("North-East", "东北", "الشمالية الشرقية", "северо-восток"),
    (-1, -1): T("South-West", "西南", "الجنوبية الغربية", "юго-запад"),
    (-1, 1): T("North-West", "西北", "الشمالية الغربية", "северо-запад"),
    (1, -1): T("South-East", "东南", "الجنوبية الشرقية", "юго-восток"),
}
# Titans by their rank of power at level 1.
TITANS = [
    T("Vanguard Titan", "先锋泰坦", "تيتان الطليعة", "Титан-авангард"),
    T("Colossus Titan", "巨像泰坦", "تيتان العملاق", "Титан-колосс"),
    T("Warlord Titan", "统帅泰坦", "تيتان القائد", "Титан-полководец"),
]
# The slots' words in the plural, for the material descriptions.
SLOT_PLURALS = {
    0: T("weapons", "武器", "الأسلحة", "оружие"), 1: T("helmets", "头盔", "الخوذ", "шлемы"),
    2: T("armour", "护甲", "الدروع", "броня"), 3: T("boots", "战靴", "الأحذية", "сапоги"),
    4: T("accessories", "饰品", "الإكسسوارات", "аксессуары"),
}
# Quest goals that say what to do (kinds without a TaskClass member, and the
# counted things of FINISH_COUNT), from where the quest's button leads.
MORE_GOALS = {
    "any_rebels": T("Defeat Rebels ×{n}", "击败叛军{n}次", "اهزم المتمردين ×{n}", "Победить мятежников ×{n}"),
    14: T("Upgrade buildings ×{n}", "升级建筑{n}次", "طوّر المباني ×{n}", "Улучшить здания ×{n}"),
    15: T("Finish research ×{n}", "完成研究{n}次", "أكمل الأبحاث ×{n}", "Завершить исследования ×{n}"),
    40: T("Reinforce Legion members with {n} troops", "增援军团成员{n}个部队", "عزّز أعضاء الفيلق بـ {n} من القوات",
          "Подкрепить союзников войсками ×{n}"),
    41: T("Send {n} resources through the Market", "通过市场运送{n}资源", "أرسل {n} من الموارد عبر السوق",
          "Отправить ресурсы через рынок ×{n}"),
    42: T("Help Legion members ×{n}", "帮助军团成员{n}次", "ساعد أعضاء الفيلق ×{n}", "Помочь союзникам ×{n}"),
    43: T("Join the Legion's fortress war ×{n}", "参与军团要塞战{n}次", "شارك في حرب حصن الفيلق ×{n}",
          "Участвовать в битве за крепость ×{n}"),
    46: T("Use resource items ×{n}", "使用资源道具{n}次", "استخدم عناصر الموارد ×{n}", "Использовать ресурсы из сумки ×{n}"),
    (44, 2604): T("Use boost items ×{n}", "使用增益道具{n}次", "استخدم عناصر التعزيز ×{n}", "Использовать усиления ×{n}"),
    (44, 2605): T("Use speed-ups ×{n}", "使用加速道具{n}次", "استخدم عناصر التسريع ×{n}", "Использовать ускорения ×{n}"),
    (2, 101): T("Finish Legion Quests ×{n}", "完成军团任务{n}次", "أكمل مهام الفيلق ×{n}", "Выполнить задания легиона ×{n}"),
    (2, 102): T("Finish Daily Quests ×{n}", "完成每日任务{n}次", "أكمل المهام اليومية ×{n}", "Выполнить задания дня ×{n}"),
    (2, 104): T("Help Legion builds ×{n}", "帮助军团建造{n}次", "ساعد بناء الفيلق ×{n}", "Помочь стройке союзников ×{n}"),
}
# A limit challenge's task by what it asks: where its goal is done and how
# much of it, by the goal's kind (the first field of its target). {building}
# is the building that trains the troop.
CHALLENGE_DESCS = {
    "own_buildings": T("Build or upgrade in your Base: {obj} ×{n} at Lv.{lv} or higher",
                       "在基地建造或升级{obj}：{n}座达到{lv}级或以上",
                       "ابنِ وطوّر في قاعدتك: {obj} ×{n} بالمستوى {lv} أو أعلى",
                       "Стройте и улучшайте «{obj}» на Базе: {n} шт. ур. {lv} и выше"),
    "train": T("Train {obj} at the {building} of your Base: {n} in all", "在基地的{building}训练{obj}，共{n}个",
               "درّب {obj} في {building} بقاعدتك: {n} في المجموع", "Обучайте «{obj}» в здании «{building}»: всего {n}"),
    "gather": T("Send marches to gather {obj} on the world map: {n} in all", "派部队在世界地图上采集{obj}，共{n}",
                "أرسل المسيرات لجمع {obj} على خريطة العالم: {n} في المجموع",
                "Отправляйте отряды на карту мира за ресурсом «{obj}»: всего {n}"),
    "plunder": T("Attack other Bases on the world map and carry off {obj}: {n} in all",
                 "在世界地图上攻打其他基地，掠夺{obj}，共{n}",
                 "هاجم القواعد الأخرى على خريطة العالم وانهب {obj}: {n} في المجموع",
                 "Нападайте на чужие Базы на карте мира, грабьте ресурс «{obj}»: всего {n}"),
    "research": T("Research {obj} at the Research Institute up to Lv.{n}", "在研究所将{obj}研究至{n}级",
                  "طوّر {obj} في معهد البحث حتى المستوى {n}", "Изучите «{obj}» в Институте до ур. {n}"),
    "unlock": T("Research {obj} at the Research Institute to unlock it", "在研究所研究{obj}以解锁",
                "أكمل {obj} في معهد البحث لتفتحه", "Изучите «{obj}» в Институте, чтобы открыть"),
    "rebels": T("Find Lv.{lv} rebels on the world map and defeat them (wins needed: {n})",
                "在世界地图上寻找{lv}级叛军并击败，需{n}次",
                "ابحث عن متمردين من المستوى {lv} على خريطة العالم واهزمهم (الانتصارات المطلوبة: {n})",
                "Найдите мятежников ур. {lv} на карте мира и победите их (нужно побед: {n})"),
    "build_trap": T("Build {obj} at the Wall of your Base: {n} in all", "在基地的城墙建造{obj}，共{n}个",
                    "ابنِ {obj} عند سور قاعدتك: {n} في المجموع", "Стройте «{obj}» у Стены Базы: всего {n}"),
    "clear_zone": T("Win the battle of {obj}; the task leads to its chapter", "打赢{obj}的战斗，任务会带你前往其章节",
                    "انتصر في معركة {obj}؛ تقودك المهمة إلى فصلها", "Выиграйте бой «{obj}»: задание ведёт к его главе"),
}
# The buildings that train each troop kind (the tasks lead there), by the
# troops' Cate; traps are built at the Wall.
TRAINED_AT = {270: 20002, 271: 20017, 272: 20018, 274: 20001}

# The Legion sciences without an activation buff, by what they raise or build.
LEGION_SCIENCES = {
    59000: T("Legion Member Limit", "军团人数上限", "حد أعضاء الفيلق", "Лимит участников легиона"),
    59001: T("Legion Help Time", "军团帮助时间", "وقت مساعدة الفيلق", "Время помощи легиона"),
    59010: T("Legion Turret", "军团炮塔", "برج مدفعية الفيلق", "Турель легиона"),
    59011: T("Legion Chamber", "军团议事厅", "قاعة الفيلق", "Палата легиона"),
}
# What the sciences with no bonus of their own do (the science screen
# shows the member places and the help time per level).
LEGION_SCIENCE_DESCS = {
    59000: T("Each level gives the Legion 2 more member places, up to Lv.{lv}", "每级军团成员上限+2，最高{lv}级",
             "كل مستوى يضيف مكانين للأعضاء في الفيلق، حتى المستوى {lv}", "Каждый уровень: +2 места в легионе, до ур. {lv}"),
    59001: T("Each level adds 6 to the help time reduction, up to Lv.{lv}", "每级帮助减少时间+6，最高{lv}级",
             "كل مستوى يضيف 6 إلى تقليل وقت المساعدة، حتى المستوى {lv}", "Каждый уровень: сокращение помощи +6, до ур. {lv}"),
    59010: T("Lets the Legion build turrets by its fortress, up to Lv.{lv}", "军团可在要塞旁建造炮塔，最高{lv}级",
             "يتيح للفيلق بناء أبراج المدفعية قرب حصنه، حتى المستوى {lv}", "Легион может строить турели у своей крепости, до ур. {lv}"),
    59011: T("The Legion's Chamber on the world map, up to Lv.{lv}", "世界地图上的军团议事厅，最高{lv}级",
             "قاعة الفيلق على خريطة العالم، حتى المستوى {lv}", "Палата легиона на карте мира, до ур. {lv}"),
}
UNITS = T("Troop", "部队", "القوات", "войска")

# Equipment and sets: the rank of the officer a piece is made for (by its
# wear level, 1, 5, 10, ... 55), the kind of officer (HeroCate: combat,
# economy, defence) and, for accessories, which of the two it is (their
# pictures: a ring, then an amulet).
EQUIPMENT_RANKS = [
    T("Recruit", "新兵", "مجند", "новобранца"), T("Private", "列兵", "جندي", "рядового"),
    T("Corporal", "下士", "عريف", "капрала"), T("Sergeant", "中士", "رقيب", "сержанта"),
    T("Lieutenant", "中尉", "ملازم", "лейтенанта"), T("Captain", "上尉", "نقيب", "капитана"),
    T("Major", "少校", "رائد", "майора"), T("Colonel", "上校", "عقيد", "полковника"),
    T("Brigadier", "准将", "عميد", "бригадира"), T("General", "将军", "لواء", "генерала"),
    T("Marshal", "元帅", "مشير", "маршала"), T("Warlord", "统帅", "قائد أعلى", "полководца"),
]
EQUIPMENT_KINDS = {
    0: T("Assault", "突击", "الهجوم", "штурм"),
    1: T("Supply", "后勤", "الإمداد", "тыл"),
    2: T("Guard", "守卫", "الحراسة", "охрана"),
}
ACCESSORIES = (N("Ring", "戒指", "خاتم", "m", "кольцо", "n"), N("Amulet", "护符", "تميمة", "f", "амулет", "m"))
RANKED = T("{rank}'s {colour} {kind} {slot}", "{colour}{rank}{kind}{slot}", "{item} ({kind}، {rank})",
           "{item} {rank} ({kind})")
# A piece or a set leaves its colour to its frame: the piece cells and the
# set rows are narrow, and the colour words of Russian and Arabic would not
# fit beside rank and kind.
RANKED_PIECE = T("{rank}'s {kind} {slot}", "{rank}{kind}{slot}", "{slot} ({kind}، {rank})", "{slot} {rank} ({kind})")

# The research that opens a troop or a trap instead of adding a bonus
# (L_UnlockTechID), by the troop it opens. The research tree puts them in
# threes after each bonus, one per troop kind (infantry, ranged, vehicles),
# a tier higher each time, and the limit challenge pairs them with training
# the tier-2 troops; the Wall & Traps research opens the eight traps in turn,
# the senior research the elite troops.
UNLOCKS = {
    50005: 81000, 50008: 81001, 50006: 81002, 50007: 81004, 50010: 81005,
    50017: 82000, 50014: 82001, 50015: 82002, 50018: 82003, 50016: 82004, 50019: 82005,
    50024: 83000, 50022: 83002, 50023: 83004, 50036: 89000,
    51001: 86000, 51002: 86001, 51004: 86500, 51005: 86501, 51006: 87000, 51007: 87001, 51008: 87500, 51009: 87501,
}
UNLOCK_NAMES = {
    "troop": T("{troop} Training", "{troop}训练", "تدريب {troop}", "Обучение: {troop}"),
    "trap": T("{troop} Construction", "{troop}建造", "بناء {troop}", "Постройка: {troop}"),
}
UNLOCK_DESCS = {
    "troop": T("{cate}: opens the training of {troop}", "{cate}：开放{troop}的训练", "{cate}: يفتح تدريب {troop}",
               "{cate}: открывает обучение — {troop}"),
    "trap": T("{cate}: opens building {troop}", "{cate}：开放{troop}的建造", "{cate}: يفتح بناء {troop}",
              "{cate}: открывает постройку — {troop}"),
}
