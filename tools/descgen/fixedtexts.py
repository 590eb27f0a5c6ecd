"""Texts that are given by content rather than composed: the level lines of the
further-information windows and the ready-made chat phrases, per language.
Entries are (English, Chinese, Arabic, Russian) like vocab.py."""
from vocab import LANGS, T

# Head of the further-information window (the MoreInfo cell).
MORE_INFO_HEAD = {
    20010: T("The higher the Watchtower, the more it tells about troops marching to your Base.",
             "瞭望塔等级越高，对来袭部队的情报越详细。",
             "كلما ارتفع مستوى برج المراقبة زادت معلوماته عن القوات الزاحفة إلى قاعدتك.",
             "Чем выше сторожевая башня, тем больше она сообщает о войсках, идущих к базе."),
    50000: T("The higher the Scouting research, the more a scouting report shows.",
             "侦察科技等级越高，侦察报告越详细。",
             "كلما ارتفع بحث الاستطلاع زادت تفاصيل تقرير الاستطلاع.",
             "Чем выше исследование разведки, тем подробнее отчёт."),
}

WATCHTOWER = [
    (1, T("Warns you that troops are being sent to your Base",
          "提示有部队正向你的基地进军", "ينبّهك إلى أن قوات تزحف نحو قاعدتك", "Предупреждает, что к базе идут войска")),
    (5, T("Also shows the sender's name, coordinates, Legion and purpose",
          "并显示来袭者名字、坐标、军团和目的", "ويعرض اسم المرسل وإحداثياته وفيلقه وهدفه",
          "Также показывает имя, координаты, легион и цель отправителя")),
    (9, T("Also shows the approximate size of the troops",
          "并显示部队的大致数量", "ويعرض الحجم التقريبي للقوات", "Также показывает примерную численность войск")),
    (13, T("Also shows the troop types and the approximate size of each",
           "并显示兵种及各兵种的大致数量", "ويعرض أنواع القوات والحجم التقريبي لكل نوع",
           "Также показывает типы войск и примерную численность каждого")),
    (17, T("Also shows the exact size of each troop type and the Officer's level",
           "并显示各兵种的准确数量和军官等级", "ويعرض الحجم الدقيق لكل نوع ومستوى الضابط",
           "Также показывает точную численность каждого типа и уровень офицера")),
    (19, T("Also shows all bonuses of the marching troops",
           "并显示行军部队的全部加成", "ويعرض كل مكافآت القوات الزاحفة", "Также показывает все бонусы марширующих войск")),
]
WATCHTOWER_ARABIC_EXTRA = (21, "يرفع دفاع المدفعية بنسبة 15%")

SCOUTING = [
    (1, T("The report shows whether there is artillery and the exact resources other than Legion coins",
          "报告显示是否有炮兵以及除军团币外的准确资源", "يعرض التقرير وجود المدفعية والموارد الدقيقة عدا عملات الفيلق",
          "Отчёт показывает, есть ли артиллерия, и точные ресурсы, кроме монет легиона")),
    (2, T("Also whether there are defending troops and the exact Legion coins",
          "并显示是否有防守部队以及准确的军团币", "وهل توجد قوات مدافعة وعملات الفيلق الدقيقة",
          "Также есть ли защитники и точное число монет легиона")),
    (3, T("Also whether reinforcements stand in the Embassy",
          "并显示大使馆中是否有援军", "وهل توجد تعزيزات في السفارة", "Также есть ли подкрепления в посольстве")),
    (4, T("Also the approximate size of the defending troops and the troop types of the reinforcements",
          "并显示防守部队的大致数量和援军兵种", "والحجم التقريبي للقوات المدافعة وأنواع التعزيزات",
          "Также примерную численность защитников и типы подкреплений")),
    (5, T("Also the Officers and the exact troop types in the Base",
          "并显示军官和基地内的准确兵种", "والضباط وأنواع القوات الدقيقة في القاعدة",
          "Также офицеров и точные типы войск на базе")),
    (6, T("Also the approximate size of the reinforcements",
          "并显示援军的大致数量", "والحجم التقريبي للتعزيزات", "Также примерную численность подкреплений")),
    (7, T("Also the names of the players who sent reinforcements",
          "并显示派出援军的玩家名字", "وأسماء اللاعبين الذين أرسلوا التعزيزات",
          "Также имена игроков, приславших подкрепления")),
    (8, T("Also the exact size and troop types of the reinforcements",
          "并显示援军的准确数量和兵种", "والحجم الدقيق للتعزيزات وأنواعها",
          "Также точную численность и типы подкреплений")),
    (9, T("Also the Officers' levels and the exact size of the troops in the Base",
          "并显示军官等级和基地内部队的准确数量", "ومستويات الضباط والحجم الدقيق للقوات في القاعدة",
          "Также уровни офицеров и точную численность войск на базе")),
    (10, T("Also the exact size of the reinforcements and all bonuses of the Base",
           "并显示援军的准确数量和基地的全部加成", "والحجم الدقيق للتعزيزات وكل مكافآت القاعدة",
           "Также точную численность подкреплений и все бонусы базы")),
]


def more_info_rows(lang):
    rows = [{"Index": 20010, "Lv": lv, "Desc": text[lang]} for lv, text in WATCHTOWER]
    if lang == "ar":
        lv, text = WATCHTOWER_ARABIC_EXTRA
        rows.append({"Index": 20010, "Lv": lv, "Desc": text})
    rows += [{"Index": 50000, "Lv": lv, "Desc": text[lang]} for lv, text in SCOUTING]
    return rows


GREETINGS = {
    "zh": ["大家好！", "早上好！", "晚上好！", "欢迎新指挥官！", "谢谢帮助！", "不客气！", "祝大家好运！",
           "新年快乐！", "春节快乐！", "中秋快乐！", "晚安！"],
    "en": ["Hello everyone!", "Good morning!", "Good evening!", "Welcome, new Commander!", "Thanks for the help!",
           "You're welcome!", "Good luck, all!", "Well played!", "Happy New Year!", "Merry Christmas!",
           "Happy Easter!", "Ramadan Kareem!", "Eid Mubarak!", "Happy holidays!", "See you later!",
           "Nice to meet you!", "Have a great day!", "Good night!"],
    "ar": ["مرحبًا بالجميع!", "صباح الخير!", "مساء الخير!", "أهلًا بالقائد الجديد!", "شكرًا على المساعدة!",
           "عفوًا!", "بالتوفيق للجميع!", "أحسنت!", "سنة جديدة سعيدة!", "رمضان كريم!", "عيد مبارك!",
           "عيد أضحى مبارك!", "كل عام وأنتم بخير!", "جمعة مباركة!", "إلى اللقاء!", "تشرفنا!", "تصبحون على خير!"],
}

SECTIONS = [
    (T("Officers", "军官", "الضباط", "Офицеры"), [
        T("Level up your Officers to raise their bonuses", "提升军官等级以增加加成",
          "ارفع مستوى ضباطك لزيادة مكافآتهم", "Повышайте уровень офицеров ради бонусов"),
        T("Give your Officers posts for extra bonuses", "任命军官职位获得额外加成",
          "عيّن ضباطك في مناصب لمكافآت إضافية", "Назначайте офицеров на должности")]),
    (T("Legion", "军团", "الفيلق", "Легион"), [
        T("Join a Legion to get help and gifts", "加入军团获得帮助和礼物", "انضم إلى فيلق لتنال المساعدة والهدايا",
          "Вступайте в легион ради помощи и подарков"),
        T("Please help my buildings, thanks!", "请帮助我的建筑，谢谢！", "ساعدوا مبانيّ من فضلكم، شكرًا!",
          "Помогите моим стройкам, спасибо!"),
        T("Donate to Legion research", "为军团科技捐献", "تبرّع لأبحاث الفيلق", "Жертвуйте на исследования легиона")]),
    (T("World Map", "世界地图", "خريطة العالم", "Карта мира"), [
        T("Gather resources on the world map", "在世界地图上采集资源", "اجمع الموارد من خريطة العالم",
          "Собирайте ресурсы на карте мира"),
        T("Attack rebels for rewards", "攻击叛军获得奖励", "هاجم المتمردين لتنال المكافآت", "Атакуйте мятежников ради наград")]),
    (T("Troops", "部队", "القوات", "Войска"), [
        T("Train troops in the Barracks", "在兵营训练部队", "درّب القوات في الثكنة", "Обучайте войска в казарме"),
        T("Heal wounded troops in the Hospital", "在医院治疗伤兵", "عالج الجرحى في المستشفى", "Лечите раненых в госпитале")]),
    (T("Research", "科技", "البحث", "Исследования"), [
        T("Research raises your whole Base", "研究科技全面提升基地", "البحث يقوّي قاعدتك كلها", "Исследования усиливают всю базу")]),
    (T("Troop Enhancement", "部队强化", "تعزيز القوات", "Усиление войск"), [
        T("Enhance your troops to raise their attributes", "强化部队提升属性", "عزّز قواتك لرفع خصائصها",
          "Усиливайте войска ради свойств")]),
    (T("Chests", "宝箱", "الصناديق", "Сундуки"), [
        T("Open chests for Officers, materials and gems", "开启宝箱获得军官、材料和宝石",
          "افتح الصناديق لتنال الضباط والمواد والجواهر", "Открывайте сундуки: офицеры, материалы, камни")]),
    (T("Quests", "任务", "المهام", "Задания"), [
        T("Finish quests for rewards", "完成任务领取奖励", "أكمل المهام لتنال المكافآت", "Выполняйте задания ради наград"),
        T("Daily quests refresh every day", "每日任务每天刷新", "تتجدد المهام اليومية كل يوم", "Задания дня обновляются ежедневно")]),
    (T("Equipment", "装备", "المعدات", "Снаряжение"), [
        T("Forge equipment in the Smithy", "在铁匠铺锻造装备", "اصنع المعدات في الحدادة", "Куйте снаряжение в кузнице"),
        T("Set gems into your equipment", "为装备镶嵌宝石", "ركّب الجواهر في معداتك", "Вставляйте камни в снаряжение")]),
    (T("Campaign", "战役", "الحملة", "Кампания"), [
        T("Win campaign stages for stars and rewards", "通关战役获得星级和奖励", "اربح مراحل الحملة لتنال النجوم والمكافآت",
          "Проходите кампанию ради звёзд и наград")]),
    (T("Purchases", "购买", "المشتريات", "Покупки"), [
        T("Buy Gold in the Gold Shop", "在金币商店购买金币", "اشترِ الذهب من متجر الذهب", "Покупайте золото в магазине"),
        T("Recharge to raise your VIP level", "充值提升VIP等级", "اشحن لرفع مستوى VIP", "Пополняйте счёт ради уровня VIP")]),
]
GREETINGS_TITLE = T("Greetings", "问候", "التحيات", "Приветствия")


def help_sections(lang):
    sections = []
    if lang in GREETINGS:
        sections.append({"title": GREETINGS_TITLE[lang], "content": GREETINGS[lang]})
    for title, phrases in SECTIONS:
        sections.append({"title": title[lang], "content": [p[lang] for p in phrases]})
    return sections


assert all(len(GREETINGS[lang]) == n for lang, n in (("zh", 11), ("en", 18), ("ar", 17)))
assert set(LANGS) >= set(GREETINGS)
