/*
 * Shows one scrolling list, put together from a subtitle, a two-column bonus table and either a
 * commander cell or a gap. Opening reads the current city's commanders once, starts listening for
 * late bonus data and then runs the four load hooks in order. The list has to exist before the
 * first fill, so the hook that makes it comes ahead of the one that fills it. Each fill throws the
 * old rows away and builds new ones from the economy page, so it can be repeated at will.
 */
#include "app/views/player/enemy/GainViewController.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/macros.h"
#include "app/constant/whole/Heroes.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/tables/NewStyleTable.h"
#include "app/kit/window/WindowParts.h"
#include "app/logic/MoreInfoLogic.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
constexpr float kWidth = 640;
}  // namespace

std::shared_ptr<GainViewController> GainViewController::create() { return plat::makeNode<GainViewController>(); }

void GainViewController::init() {
    setName("GainViewController");
    setContentSize(plat::Director::shared().getWinSize());
    // Read once at opening, and later fills reuse the stored ids. Without a current city the
    // vector stays empty, and reload() puts the gap where the commander cell would stand.
    if (const CityItem* city = mgr<CityMgr>().GetCurrentCityItem())
        commanders_ = city->GetHeroListByPosition(WholeDefine::City_Position::Commander);
    // A bonus source's data that comes in after the opening (the monthly
    // VIP, the cabinet: asked for after the city is shown) is counted; the
    // later changes of buffs and posts are not followed.
    own(mgr<BuffMgr>().addModuleEventListener<BuffMgr::SourceDataIn>([this] { reload(); }));
    loadView();
    bindWidget();
    translateWidget();
    viewDidLoad();
}

void GainViewController::loadView() {}

void GainViewController::bindWidget() {
    // Made once: the stack runs the hooks again after the screen's own
    // construction ran them, and a second list would draw every row twice.
    if (list_) return;
    const plat::Size screen = getContentSize();
    factory::ListParams params;
    // The list is as high as the screen less kTopHeight: a screen 1136 high gives a list of 1033.
    params.viewRect = plat::Rect(0, 0, kWidth, screen.height - kTopHeight);
    list_ = factory::newListView(params);
    addChild(list_, 1);
}

void GainViewController::translateWidget() { setTitle(i18nText("alliance_statistic_property")); }

// Running this twice does no harm, because reload() empties the list before it fills it.
void GainViewController::viewDidLoad() { reload(); }

void GainViewController::reload() {
    // table_ and commander_ are plain pointers to items of this list. They are cleared together
    // with the items, so that the accessors do not hand out rows that have been taken away.
    list_->removeAllItems();
    table_ = nullptr;
    commander_ = nullptr;
    auto spacer = [](float w, float h) {
        auto node = factory::newLayer();
        node->setContentSize({w, h});
        return node;
    };
    list_->insertCustomItem(spacer(10, 0));
    const MoreInfoPage page = MoreInfoLogic::GetPlayerEconomyGainInfo();
    // Just the first section of the page is used. An empty page gives an empty section: the
    // subtitle is then blank and the table holds nothing but its head row.
    const MoreInfoSection section = page.empty() ? MoreInfoSection{} : page.front();
    auto header = factory::newLayer();
    header->setContentSize({kWidth, 50});
    auto subtitle = factory::newLabel(section.subTitle.value_or(""), 24, plat::Color{255, 214, 102});
    subtitle->setName("lab_titl");
    subtitle->setPosition(kWidth / 2, 25);
    header->addChild(subtitle);
    list_->insertCustomItem(header);

    const bool arabic = functionCommon::isArabLanguageVersion();
    NewStyleTableParam param;
    param.tableWidth = kWidth;
    param.isDrawLine = true;
    param.isAverage = true;
    param.blankSpace = true;
    param.isArab = arabic;
    TableRow head;
    for (const auto& h : section.tbHead) head.emplace_back(h.text);
    // The head goes in ahead of the data because setFirstRowColor below colours whatever row comes
    // first.
    param.tData.push_back(head);
    for (const auto& row : section.tbData) {
        TableRow r;
        for (const auto& c : row) r.emplace_back(moreInfoText(c));
        param.tData.push_back(r);
    }
    auto table = NewStyleTable::create(param);
    // Names white and right-aligned, values green and left-aligned (the
    // other way round in Arabic).
    table->setTextlAlign(arabic ? std::vector<int>{0, 2} : std::vector<int>{2, 0});
    table->setListColor({plat::Color{255, 255, 255}, plat::Color{0, 230, 0}});
    table->setFirstRowColor(plat::Color{255, 214, 102});
    table_ = table.get();
    list_->insertCustomItem(table);

    if (!commanders_.empty()) {
        // The callback runs the list's own reload(), not this class's: the latter would remove the
        // very cell that is calling. It is bound weakly, so the cell, itself held by the screen's
        // list, does not keep the screen alive.
        auto cell = GainCell::create(plat::weakly(this, [](GainViewController& self) { self.list_->reload(); }));
        commander_ = cell.get();
        list_->insertCustomItem(cell);
    } else {
        list_->insertCustomItem(spacer(kWidth, kNoCommanderSpace));
    }
    // Comes last, once every row is in.
    list_->reload();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "GainViewController", ScreenKind::Screen, [](const plat::Record&) { return GainViewController::create(); }};
}  // namespace

}  // namespace varo
