#include "app/views/player/enemy/GainViewController.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/WholeDefine.h"
#include "app/constant/macros.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/controllers/ccs.h"
#include "app/kit/tables/NewStyleTable.h"
#include "app/kit/window/WindowParts.h"
#include "app/logic/MoreInfoLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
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

// ---- the heroes' gains ----

std::shared_ptr<GainCell> GainCell::create(std::function<void()> callback, std::optional<int64_t> troopID) {
    std::shared_ptr<GainCell> cell(new GainCell());
    cell->init(std::move(callback), troopID);
    return cell;
}

void GainCell::init(std::function<void()> callback, std::optional<int64_t> troopID) {
    setName("GainCell");
    callback_ = std::move(callback);
    troopID_ = troopID;
    if (const CityItem* city = mgr<CityMgr>().GetCurrentCityItem()) {
        namespace P = WholeDefine::City_Position;
        heroes_ = troopID_ ? city->GetHeroListByPositions({P::Commander, P::Aediles, P::Vindicator})
                           : city->GetHeroListByPosition(P::Commander);
    }
    if (auto loaded = ccs::loadLayer(kHeader, &widgets_)) {
        header_ = loaded->root.get();
        addChild(loaded->root, 1);
    }
    if (auto* t = widgets_.get<plat::ui::Text>("lab_title")) t->setString(i18nText("text_moreinfo_army_gain_subtitle"));
    functionCommon::bindButton(widgets_.get<UIButton>("btn_left"), this, &GainCell::next);
    functionCommon::bindButton(widgets_.get<UIButton>("btn_right"), this, &GainCell::previous);
    initData();
}

void GainCell::next() {
    if (heroes_.empty()) return;
    current_ = current_ >= heroes_.size() ? 1 : current_ + 1;
    initData();
    if (callback_) callback_();
}

void GainCell::previous() {
    if (heroes_.empty()) return;
    current_ = current_ <= 1 ? heroes_.size() : current_ - 1;
    initData();
    if (callback_) callback_();
}

void GainCell::initData() {
    const float width = plat::Director::shared().getWinSize().width;
    const float headerHeight = header_ ? header_->getContentSize().height : 0;
    setContentSize({width, headerHeight});
    if (current_ < 1 || current_ > heroes_.size()) return;
    const ObjectIdPair hero = heroes_[current_ - 1];
    if (auto* name = widgets_.get<plat::ui::Text>("lab_name"))
        name->setString(
            functionCommon::convertOmissionText(kNameWidth, mgr<HeroMgr>().GetHeroName(hero).value_or(""), kNameFont)
                .text);
    if (auto* lv = widgets_.get<plat::ui::Text>("lab_lv")) {
        const HeroItem* item = mgr<HeroMgr>().GetHeroItemByID(hero);
        // The level text names the hero too; the name has its own label.
        std::string level = i18nText("prison_lv", {{"name", ""}, {"lv", std::to_string(item ? item->lv_ : 0)}});
        level.erase(0, level.find_first_not_of(' '));
        lv->setString(level);
    }
    if (auto* icon = widgets_.get<plat::ui::ImageView>("img_icon"))
        icon->loadTexture("avatar_" + DescriptionLT::GetIcon(hero.ObjectID).value_or(std::to_string(hero.ObjectID)));
    const MoreInfoPage page =
        troopID_ ? MoreInfoLogic::GetTroopAdditionInfo(*troopID_, hero) : MoreInfoLogic::GetPlayerArmyGainInfo(hero);
    if (table_) removeChild(table_);
    table_ = nullptr;
    rows_.clear();
    if (page.empty()) return;
    const MoreInfoSection& section = page.front();
    const bool arabic = functionCommon::isArabLanguageVersion();
    NewStyleTableParam param;
    param.tableWidth = width;
    param.isDrawLine = true;
    param.rowBgWidth = width;
    param.isArab = arabic;
    TableRow head;
    std::vector<std::string> headText;
    for (const auto& h : section.tbHead) {
        head.emplace_back(h.text);
        headText.push_back(h.text);
    }
    param.tData.push_back(head);
    rows_.push_back(headText);
    for (const auto& row : section.tbData) {
        TableRow r;
        std::vector<std::string> text;
        for (const auto& c : row) {
            r.emplace_back(moreInfoText(c));
            text.push_back(moreInfoText(c));
        }
        param.tData.push_back(r);
        rows_.push_back(text);
    }
    auto table = NewStyleTable::create(param);
    table->setTextlAlign(arabic ? std::vector<int>{0, 2, 2} : std::vector<int>{2, 0, 0});
    table->setListColor({macros::COLOR_WHITE, macros::COLOR_GREEN1, macros::COLOR_SOIL_YELLOW});
    const plat::Size size = table->getContentSize();
    table->setAnchorPoint({0.5f, 0.f});
    table->setIgnoreAnchorPointForPosition(false);
    table->setPosition(width / 2, kTableBottom);
    table_ = table.get();
    addChild(table);
    if (header_) header_->setPosition(0, size.height + kTableBottom);
    setContentSize({width, headerHeight + size.height});
}

// ---- the screen ----

std::shared_ptr<GainViewController> GainViewController::create() {
    std::shared_ptr<GainViewController> screen(new GainViewController());
    screen->init();
    return screen;
}

void GainViewController::init() {
    setName("GainViewController");
    setContentSize(plat::Director::shared().getWinSize());
    if (const CityItem* city = mgr<CityMgr>().GetCurrentCityItem())
        commanders_ = city->GetHeroListByPosition(WholeDefine::City_Position::Commander);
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
    ccs::ListParams params;
    params.viewRect = plat::Rect(0, 0, kWidth, screen.height - kTopHeight);
    list_ = ccs::newListView(params);
    addChild(list_, 1);
}

void GainViewController::translateWidget() { setTitle(i18nText("alliance_statistic_property")); }

void GainViewController::viewDidLoad() { reload(); }

void GainViewController::reload() {
    list_->removeAllItems();
    table_ = nullptr;
    commander_ = nullptr;
    auto spacer = [](float w, float h) {
        auto node = ccs::newLayer();
        node->setContentSize({w, h});
        return node;
    };
    list_->insertCustomItem(spacer(10, 0));
    const MoreInfoPage page = MoreInfoLogic::GetPlayerEconomyGainInfo();
    const MoreInfoSection section = page.empty() ? MoreInfoSection{} : page.front();
    auto header = ccs::newLayer();
    header->setContentSize({kWidth, 50});
    auto subtitle = ccs::newLabel(section.subTitle.value_or(""), 24, plat::Color{255, 214, 102});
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
        auto cell = GainCell::create(plat::weakly(this, [](GainViewController& self) { self.list_->reload(); }));
        commander_ = cell.get();
        list_->insertCustomItem(cell);
    } else {
        list_->insertCustomItem(spacer(kWidth, kNoCommanderSpace));
    }
    list_->reload();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "GainViewController", ScreenKind::Screen, [](const plat::Record&) { return GainViewController::create(); }};
}  // namespace

}  // namespace varo
