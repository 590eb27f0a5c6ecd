/*
 * Builds the pager and header and keeps them in step. Opening adds the pages, reloads the pager at
 * the start page, makes that page's figure and leaves the others to a timer. A settled page goes
 * through selectPage, which records the titan, tells the screen and redraws the header; the
 * manager's refresh event first appends new titans, then redraws. Pages are numbered from 1 while
 * titanList_ counts from 0, so page p belongs to titanList_[p - 1]. The list only grows, which
 * keeps the numbers in pageIndex_ and figured_ valid.
 */
#include "app/views/titan/TitanInfoView.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TaiTanLT.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/kit/bars/LoadingBarCommon.h"
#include "app/kit/moreinfo/BuildingMoreInfo.h"
#include "app/kit/window/NewStyleForm.h"
#include "app/logic/MoreInfoLogic.h"
#include "app/models/titan/TaiTanMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/Director.h"
#include "platform/ui/PageView.h"

namespace varo {

namespace {
// Only a kind of the titan table names an armature file; any other kind, or
// a file that does not load, shows no figure.
std::optional<std::string> figureFile(int64_t kind) {
    // A maximum level of 0 is taken as "not in the table", so such a kind never reaches the file
    // lookup.
    if (TaiTanLT::GetMaxLevel(kind) == 0) {
        plat::logWarnf("TitanInfoView: {} is no titan of the table; its page shows no figure", kind);
        return std::nullopt;
    }
    // Kind 7 loads "7_animation.json" and returns "7_animation": the armature is named like its
    // file without the extension.
    const std::string file = std::to_string(kind) + "_animation.json";
    if (!plat::ArmatureDataManager::shared().addArmatureFileInfo(file)) {
        plat::logWarnf("TitanInfoView: the figure {} does not load; its page shows none", file);
        return std::nullopt;
    }
    return std::to_string(kind) + "_animation";
}
}  // namespace

std::shared_ptr<TitanInfoView> TitanInfoView::create(SelectCallback selectCallback, int index) {
    return plat::makeNode<TitanInfoView>(std::move(selectCallback), index);
}

void TitanInfoView::init(SelectCallback selectCallback, int index) {
    setName("TitanInfoView");
    setContentSize({kWidth, kHeight});
    select_ = std::move(selectCallback);
    // Only the lower bound can be applied here, as the titans are not listed yet; 0 or a negative
    // index becomes 1. The upper bound follows once the pages exist.
    selectIndex_ = std::max(1, index);
    // The same file in every language: the page view is not mirrored.
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) addChild(loaded->root);

    plat::ui::PageView::Params params;
    params.viewRect = plat::Rect{0, 0, kPageWidth, kPageHeight};
    auto pager = plat::ui::PageView::create(params);
    pager->setName("page_view");
    pager->onTouch(plat::weakly(this, [](TitanInfoView& self, plat::ui::PageView&, const plat::ui::PageView::Event& e) {
        if (e.type == plat::ui::PageView::EventType::PageChange) self.selectPage(e.pageIdx);
    }));
    widgets_.require("page_titan").addChild(pager);
    pager_ = pager.get();

    auto bar = LoadingBarCommon::create(std::string("loadingbar_hero_exp.json"));
    bar->setName("exp_bar");
    bar->setAnchorPoint({0.5f, 0.5f});
    bar->setIgnoreAnchorPointForPosition(false);
    bar->setEffetLightPosition(false);
    bar->removeLightEffect();
    bar->addSpecialEffect();
    if (auto* panel = widgets_.get("panel_exp_bar")) {
        bar->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
        panel->addChild(bar);
    }
    expBar_ = bar.get();
    functionCommon::bindButton(widgets_.get<UIPushButton>("btn_exp_add"), this, &TitanInfoView::btnExpCallback);
    functionCommon::bindButton(widgets_.get<UIPushButton>("btn_titan_info"), this, &TitanInfoView::btnInfoCallback);
    for (int slot = 1; slot <= 6; ++slot)
        functionCommon::registerWidgetTouchEventListener(widgets_.get("img_equip_" + std::to_string(slot)),
                                                         [](plat::ui::Widget&) {});
    // Short screens: the titan and its slots shrink to fit.
    const float winHeight = plat::Director::shared().getWinSize().height;
    if (winHeight < 1136) {
        const float scale = std::max(0.7f, winHeight / 1136 + 0.1f);
        for (const char* name : {"panel_equip_left", "panel_equip_right"}) widgets_.require(name).setScale(scale);
    }

    // The pages must exist before the reload and before addFigure, which hangs the figure on an
    // item of the pager.
    for (const auto& titan : mgr<TaiTanMgr>().getTaiTanList()) addPage(titan->getTaitanID());
    if (!titanList_.empty()) {
        // A start page past the end falls back to the last one: index 9 with 3 titans opens page
        // 3.
        selectIndex_ = std::min<int>(selectIndex_, int(titanList_.size()));
        pager_->reload(selectIndex_);
        addFigure(selectIndex_);
        fill_ = schedule([this](double) { fillNext(); }, kFillSeconds);
        // Selects the start page directly rather than waiting for a page event. Should the pager
        // report the same page as well, selectPage ignores the repeat.
        selectPage(selectIndex_);
    }
    refreshTitan();
    // New titans are taken before the header is drawn: if the view opened with no titan,
    // takeNewTitans selects the first one, and without that refreshTitan has nothing to show.
    refresh_ = mgr<TaiTanMgr>().addEventListener<TaiTanMgr::TitanViewRefresh>([this] {
        takeNewTitans();
        refreshTitan();
    });
}

// The titan is listed first, so the size is already the page's number: the third titan is
// titanList_[2] and gets "page_3". The page stays empty until addFigure reaches it.
void TitanInfoView::addPage(ObjectIdPair titan) {
    titanList_.push_back(titan);
    auto page = pager_->newItem();
    page->setName("page_" + std::to_string(titanList_.size()));
    page->setContentSize({kPageWidth, kPageHeight});
    pager_->addItem(page);
}

void TitanInfoView::addFigure(int page) {
    if (page < 1 || page > int(titanList_.size())) return;
    if (std::find(figured_.begin(), figured_.end(), page) != figured_.end()) return;
    // Marked before the file is tried, so a page whose figure cannot be loaded is not tried again
    // at a later call.
    figured_.push_back(page);
    auto name = figureFile(titanList_[page - 1].ObjectID);
    if (!name) return;
    auto figure = functionCommon::createArmature(*name, "Animation2");
    figure->setName("figure");
    // Anchored at its bottom centre, so the scale leaves the figure's foot at 60 above the page's
    // lower edge.
    figure->setAnchorPoint({0.5f, 0.f});
    figure->setScale(kFigureScale);
    figure->setPosition(kPageWidth / 2, 60);
    if (auto* item = pager_->getItems()[page - 1].get()) item->addChild(figure);
}

void TitanInfoView::fillNext() {
    // One figure a tick, in list order, the start page skipped.
    while (nextFill_ < titanList_.size()) {
        // The increment turns the index into a page number and also passes over pages already
        // made. With three titans and start page 2, the first tick makes page 1, the second skips
        // 2 and makes 3, and the third finds nothing left and stops the timer.
        const int page = int(++nextFill_);
        if (std::find(figured_.begin(), figured_.end(), page) != figured_.end()) continue;
        addFigure(page);
        return;
    }
    fill_.cancel();
}

// Titans are compared by their id pair and only additions are taken; a page is never removed or
// moved.
void TitanInfoView::takeNewTitans() {
    bool added = false;
    for (const auto& titan : mgr<TaiTanMgr>().getTaiTanList()) {
        if (std::find(titanList_.begin(), titanList_.end(), titan->getTaitanID()) != titanList_.end()) continue;
        addPage(titan->getTaitanID());
        added = true;
    }
    if (!added) return;
    // The reload keeps the page on show; page 1 stands in when nothing was selected yet.
    const int current = pageIndex_.value_or(1);
    pager_->reload(current);
    // A timer still running picks up the new pages itself, since fillNext reads the list's size at
    // each tick. A stopped one is started again and goes on from nextFill_.
    if (!fill_.active()) fill_ = schedule([this](double) { fillNext(); }, kFillSeconds);
    if (!pageIndex_) selectPage(current);
}

void TitanInfoView::selectPage(int page) {
    // Out-of-range pages and the page already on show are dropped, so the screen's callback runs
    // once per change. pageIndex_ is set before that callback, which makes a nested call for the
    // same page end here.
    if (page < 1 || page > int(titanList_.size()) || pageIndex_ == page) return;
    pageIndex_ = page;
    titan_ = titanList_[page - 1];
    if (select_) select_(*titan_);
    refreshTitan();
}

void TitanInfoView::refreshTitan() {
    if (!titan_) return;
    auto titan = mgr<TaiTanMgr>().getTaiTanByID(*titan_);
    // A titan the manager no longer finds leaves the header as it was last drawn.
    if (!titan) return;
    setText(widgets_, "lab_name", DescriptionLT::GetName(titan->getObjectID()));
    setText(widgets_, "lab_lv", i18nText("titan_lv", {{"lv", std::to_string(titan->getLevel())}}));
    const bool top = titan->isFullLevel();
    const auto exp = titan->GetUpgradeExpAndReward().Exp;
    if (top) {
        expBar_->setLBText(i18nText("str_taitan_max_level"));
        expBar_->setLBPercent(100);
    } else if (exp && *exp > 0) {
        expBar_->setLBText(std::to_string(titan->getExp()) + "/" + functionCommon::plainNumberText(*exp));
        // The division is done in double: 150 of 600 gives 25. Experience above the need is capped
        // at 100 on the bar, while the text keeps the real figure.
        expBar_->setLBPercent(std::min(100.0, double(titan->getExp()) / *exp * 100));
    } else {
        // No level row: the titan is listed without figures.
        expBar_->setLBText(std::string());
        expBar_->setLBPercent(0);
    }
    setShown(widgets_, "btn_exp_add", !top);
}

void TitanInfoView::btnExpCallback() {
    if (!titan_) return;
    auto titan = mgr<TaiTanMgr>().getTaiTanByID(*titan_);
    // Checked again at the tap, because the level is read from the current record and not from
    // what the header last drew.
    if (!titan || titan->isFullLevel()) return;
    ScreenRegistry::global().open(VARO_SCREEN("PropGetController"),
                                  {{"managerid", objectCateID::TAITAN_EXP_SHOP_ITEM},
                                   {"title", DescriptionLT::GetName(objectCateID::TAITAN_EXP_SHOP_ITEM)},
                                   {"isCanUse", true},
                                   {"heroid", {{"ObjectID", titan_->ObjectID}, {"PrivateID", titan_->PrivateID}}}});
}

void TitanInfoView::btnInfoCallback() {
    if (!titan_) return;
    auto titan = mgr<TaiTanMgr>().getTaiTanByID(*titan_);
    if (!titan) return;
    // The form is filled once, from the level held at the tap.
    NewStyleFormParam param;
    param.title = DescriptionLT::GetName(titan->getObjectID());
    param.info =
        BuildingMoreInfo::sectionsOf(MoreInfoLogic::GetTiTanInfoByTiTanID(titan->getObjectID(), titan->getLevel()));
    functionCommon::addWidgetToCurWindow(NewStyleForm::create(std::move(param)), functionCommon::PopupZ::kWindow);
}

void TitanInfoView::onCleanup() {
    // The timer and the listener capture the bare view pointer, so both are cancelled before the
    // base class cleans up.
    fill_.cancel();
    refresh_.cancel();
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
