/*
 * Fills a scrolling window with level tables in two stages and supplies the farm's table as one
 * source of sections. init() puts up the frame with an empty list and schedules initData(), which
 * measures the sections, hands the empty blocks to the list and starts the batch timer. The blocks
 * object and the list hold the same nodes, so texts created later turn up in rows that are already
 * laid out. onCleanup() ends both the pending start and the batches.
 */
#include "app/kit/window/NewStyleForm.h"

#include <algorithm>

#include "app/config/ltable/BuildLT.h"
#include "app/constant/Build_Cate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Record.h"

namespace varo {

std::shared_ptr<NewStyleForm> NewStyleForm::create(NewStyleFormParam param) {
    return plat::makeNode<NewStyleForm>(std::move(param));
}

void NewStyleForm::init(NewStyleFormParam param) {
    param_ = std::move(param);
    // The frame is built without a title. setWindowTitle() then makes the title widget, or makes
    // none when param_.title holds no value.
    initWindow({std::nullopt, "Full", std::nullopt, false});
    setWindowTitle(param_.title);
    factory::ListParams lp;
    lp.size = plat::Size{kListWidth, kListHeight};
    auto list = factory::newListView(lp);
    list->setName("list_form");
    list_ = list.get();
    if (auto* view = contentView()) {
        // Centred on the window's body, which leaves room for the title.
        plat::Vec2 at{0, 0};
        // The list is a child of the view but is centred on the view's parent, so the point passes
        // through world space. In a 606 by 730 body it is (30, 95).
        if (const plat::Node* body = view->getParent()) {
            const plat::Size b = body->getContentSize();
            at = view->convertToNodeSpace(
                body->convertToWorldSpace({(b.width - kListWidth) / 2, (b.height - kListHeight) / 2}));
        }
        list->setPosition(at);
        view->addChild(list, kListZ);
    }
    // The window shows (and pops in) before anything is measured.
    start_ = scheduleOnce([this] { initData(); }, 0);
}

void NewStyleForm::initData() {
    // initData() can also be called from outside. Dropping the pending start keeps it from
    // building the list a second time.
    start_.cancel();
    if (!list_) return;
    InfoSectionBlocks::Options options;
    options.contentWidth = kContentWidth;
    options.titleColor = param_.titleColor;
    options.arabic = functionCommon::isArabLanguageVersion();
    blocks_.build(param_.info, options);
    // Emptying the list first lets a repeated call start over instead of stacking the new blocks
    // under the old ones.
    list_->removeAllItems();
    for (const auto& b : blocks_.blocks()) list_->pushBackCustomItem(b.node);
    list_->reload();
    startTimer();
}

void NewStyleForm::onCleanup() {
    WindowBase::onCleanup();
    stopTimer();
    start_.cancel();
}

// The farm's more information as its building screen builds it: the output
// per hour and the capacity of every level, the given level marked.
InfoSections farmMoreInfo(double level) {
    const int64_t farm = Build_Cate::Build_Farm;
    InfoSection s;
    s.desc = i18nText("farm_help_desc");
    s.subTitle = i18nText("text_moreinfo_subtitle", {{"name", i18nText("farm_help_title")}});
    s.tbHead = {InfoCell::ofText(i18nText("level")), InfoCell::ofText(i18nText("text_moreinfo_output_hour")),
                InfoCell::ofText(i18nText("text_moreinfo_capacity"))};
    const int64_t top = BuildLT::GetBuildingMaxLevel(farm);
    for (int64_t lv = 1; lv <= top; ++lv) {
        double perHour = 0;
        // A level without a reward shows 0, and one without a production time counts as an hour.
        // The amounts of all reward entries are added up: 50 in 1800 s gives 50 * 3600 / 1800 =
        // 100 per hour.
        if (auto reward = BuildLT::GetProductReward(farm, lv)) {
            const double seconds = BuildLT::GetProductTime(farm, lv).value_or(3600);
            for (const auto& [id, amount] : *reward) perHour += seconds > 0 ? amount * 3600 / seconds : 0;
        }
        s.tbData.push_back({TableCell(lv), TableCell(perHour), TableCell(BuildLT::GetCapacity(farm, lv).value_or(0))});
    }
    s.currLv = TableCell(level);
    return {std::move(s)};
}

namespace {

// args: {level} (the farm's level to mark, 5 when absent).
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "NewStyleForm", ScreenKind::Window, [](const plat::Record& args) {
        // A number, or a text of one.
        const double level =
            plat::field<double>(args, "level", numberOfText(plat::textField(args, "level")).value_or(5));
        NewStyleFormParam p;
        p.title = i18nText("btn_title_moreinfo");
        p.info = farmMoreInfo(level);
        return NewStyleForm::create(std::move(p));
    }};

}  // namespace

}  // namespace varo
