/*
 * Lists what the bag holds of one category in a grid and hands the id of a tapped entry to a
 * callback. The plain list shows a whole category and reloads itself when the bag reports a change
 * in it. The gem list shows one gem type at a time under a row of tabs, and reads the bag again
 * when a tab is picked or refreshConbmineData is called. Two screens wrap these lists with a title
 * and the window's height, and are registered by name at the end with the action for a tap.
 */
#include "app/views/equipment/ObjLists.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/Mgr.h"
#include "app/config/ltable/EquipGemLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Equipment.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/tabs/TabBarFourBtnLayer.h"
#include "app/models/general/BagMgr.h"
#include "app/util/I18n.h"
#include "app/views/equipment/SimpleObjInfoWindow.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/Button.h"

namespace varo {

namespace {
namespace cate = objectCateID;
namespace GemCate = WholeDefine::GemCate;
constexpr float kTabTitleMargin = 8;  // 4 a side: the Russian names read at 12 points and more

// Equipment has a bag call of its own; the other categories share one that takes the category id.
std::vector<GridEntry> bagEntries(int64_t cateid) {
    if (cateid == cate::EQUIPMENT) return mgr<BagMgr>().GetEquipListInfo();
    return mgr<BagMgr>().GetCateInfo(cateid);
}
}  // namespace

// The order here is the order of the tabs: selectTab turns a tab number into an index into this
// table, so moving a row moves both its title and its gems.
const std::vector<equiplists::GemTab>& equiplists::gemTabs() {
    static const std::vector<GemTab> tabs{{GemCate::special, "special_type_gem"},
                                          {GemCate::resBuff, "res_buff_gem"},
                                          {GemCate::attack, "atk_property_gem"},
                                          {GemCate::defend, "def_property_gem"},
                                          {GemCate::speed, "speed_up_gem"}};
    return tabs;
}

// Lowest level first. An entry without a level counts as 0, and the stable sort keeps bag order
// among equals: levels 3, none, 1 come out as none, 1, 3.
std::vector<GridEntry> equiplists::gemsOfType(int64_t type) {
    std::vector<GridEntry> out;
    for (const GridEntry& e : bagEntries(cate::GEM))
        if (EquipGemLT::GetGemType(e.GoodID.ObjectID) == type) out.push_back(e);
    std::stable_sort(out.begin(), out.end(),
                     [](const GridEntry& a, const GridEntry& b) { return a.LV.value_or(0) < b.LV.value_or(0); });
    return out;
}

// Any other category gives an empty key, which the screen turns into an empty title without
// looking up a text.
std::string equiplists::titleKeyOf(int64_t cateid) {
    if (cateid == cate::GEM) return "gems_list";
    if (cateid == cate::MATERIAL) return "materials_list";
    if (cateid == cate::EQUIPMENT) return "equip_list";
    return {};
}

// ---- the bag list ----

std::shared_ptr<ObjListLayer> ObjListLayer::create(Params params) {
    return plat::makeNode<ObjListLayer>(std::move(params));
}

// params_ is filled first because the grid's tap callback and the bag listener both read it later
// through this.
void ObjListLayer::init(Params params) {
    params_ = std::move(params);
    setContentSize({640, params_.remainHeight});
    ForgeListviewLayer::Params grid;
    grid.viewRect = plat::Rect(0, 0, 640, params_.remainHeight);
    grid.data = bagEntries(params_.cateid);
    grid.dataType = params_.cateid;
    grid.callback = [this](plat::Node&, const ObjectIdPair& id) {
        if (params_.callback) params_.callback(id);
    };
    grid_ = ForgeListviewLayer::create(std::move(grid));
    addChild(grid_);
    bag_ = mgr<BagMgr>().addModuleEventListener([this](const BagMgr::GoodsChanged& e) {
        // The end of a batch names no object; other categories are not ours.
        if (e.id.ObjectID == 0 || ItemLibClassify::GetCateIDOID(e.id.ObjectID) != params_.cateid) return;
        // The whole category is read again, so added, removed and changed entries are all covered
        // by one path.
        grid_->refreshData(bagEntries(params_.cateid));
    });
}

// The listener holds a plain this and uses grid_, so it is cancelled before the base class cleans
// up.
void ObjListLayer::onCleanup() {
    bag_.cancel();
    plat::Node::onCleanup();
}

// ---- the gem list ----

std::shared_ptr<ObjTabListLayer> ObjTabListLayer::create(
    int64_t cateid, float height, std::function<void(plat::Node& button, const ObjectIdPair& id)> callback) {
    return plat::makeNode<ObjTabListLayer>(cateid, height, std::move(callback));
}

void ObjTabListLayer::init(int64_t cateid, float height,
                           std::function<void(plat::Node&, const ObjectIdPair&)> callback) {
    cateid_ = cateid;
    height_ = height;
    callback_ = std::move(callback);
    setContentSize({640, height});
    auto bar = TabBarFiveBtnLayer::create();
    tabBar_ = bar.get();
    // Kept because showEntries takes it off the height of the grid, which fills the space below
    // the bar.
    tabBtnHeight_ = bar->getContentSize().height;
    bar->setAnchorPoint({0, 0});
    bar->setPosition({0, height - tabBtnHeight_});
    addChild(bar, 2);
    TabBarBase::Titles titles;
    const auto& tabs = equiplists::gemTabs();
    for (size_t i = 0; i < tabs.size() && i < titles.title.size(); ++i) titles.title[i] = i18nText(tabs[i].title);
    titles.listener =
        plat::weakly(this, [](ObjTabListLayer& self, plat::ui::Widget& button) { self.selectTab(button.getTag()); });
    tabBar_->setTitle(titles);
    // The tabs name the kind alone, which fits at the bar's size; a longer
    // name still shrinks to fit the part of a tab that shows (the tabs
    // overlap, each under the next one's edge), all to one size, so that no
    // kind reads larger.
    std::vector<plat::ui::Button*> titled;
    for (int n : tabBar_->tabNumbers())
        if (plat::ui::Button* b = tabBar_->tab(n); b && b->getTitleLabel()) titled.push_back(b);
    float shown = 0;
    for (size_t i = 0; i < titled.size(); ++i) {
        const float width = titled[i]->getContentSize().width;
        // Distance to the next tab, which covers whatever lies beyond it. The last tab has no
        // neighbour and counts its full width. With tabs 140 wide placed 125 apart, shown ends as
        // 125.
        const float step =
            i + 1 < titled.size() ? std::abs(titled[i + 1]->getPositionX() - titled[i]->getPositionX()) : width;
        shown = i == 0 ? std::min(width, step) : std::min({shown, width, step});
    }
    // 0 means no title measured yet; after that the smallest fitting size wins. With 125 shown,
    // room is 117, so a title 130 wide at size 20 needs 20 * 117 / 130 = 18, and every tab gets
    // 18. Titles that already fit keep their size in this step and are never enlarged.
    float size = 0;
    for (auto* b : titled) {
        const float room = shown - kTabTitleMargin;
        const float width = b->getTitleLabel()->getContentSize().width;
        const float fitting = room > 0 && width > room ? b->getTitleFontSize() * room / width : b->getTitleFontSize();
        size = size == 0 ? fitting : std::min(size, fitting);
    }
    for (auto* b : titled) b->setTitleFontSize(size);
    tabBar_->switchTab(0);
}

// Tabs count from 1: tab 3 reads index 2, the attack gems. A number outside the table leaves the
// current list as it is.
void ObjTabListLayer::selectTab(int tab) {
    const auto& tabs = equiplists::gemTabs();
    if (tab < 1 || tab > static_cast<int>(tabs.size())) return;
    mType_ = tabs[static_cast<size_t>(tab - 1)].type;
    displayData_ = equiplists::gemsOfType(mType_);
    showEntries(true);
}

// The grid is made only once there is something to show. After that an empty type still goes
// through to it, so the gems of the former tab do not stay on screen.
void ObjTabListLayer::showEntries(bool isClickTab) {
    if (displayData_.empty() && !grid_) return;
    if (!grid_) {
        ForgeListviewLayer::Params grid;
        grid.viewRect = plat::Rect(0, 0, 640, height_ - tabBtnHeight_);
        grid.data = displayData_;
        grid.dataType = cateid_;
        grid.callback = [this](plat::Node& button, const ObjectIdPair& id) {
            if (callback_) callback_(button, id);
        };
        grid_ = ForgeListviewLayer::create(std::move(grid));
        addChild(grid_, 1);
    } else {
        grid_->refreshTabViewData(displayData_, std::nullopt, isClickTab);
    }
    grid_->manuallyRefreshListView(isClickTab);
}

// Reads the current type again without changing the tab, and passes objID on to the grid. If no
// grid exists yet, showEntries makes one when the type now has gems, and objID is not used.
void ObjTabListLayer::refreshConbmineData(std::optional<ObjectIdPair> objID) {
    displayData_ = equiplists::gemsOfType(mType_);
    if (!grid_) return showEntries(false);
    grid_->refreshTabViewData(displayData_, objID, false);
    grid_->manuallyRefreshListView(false);
}

// ---- the screens ----

namespace {
// The 10 matches the offset from the bottom at which ObjListController places its list, so the top
// edge stays 101 below the window's top: a window 1136 high gives 1025, ending at 1035.
float listHeight() { return plat::Director::shared().getWinSize().height - 101 - 10; }
// What the openers do with a gem or a material: its information window.
std::function<void(const ObjectIdPair&)> infoOf(const char* titleKey) {
    // Only the pointer is captured, so titleKey must outlive the callback, as a string literal
    // does. The title is translated at the tap, not when the callback is made.
    return [titleKey](const ObjectIdPair& id) { SimpleObjInfoWindow::open(i18nText(titleKey), id.ObjectID); };
}
}  // namespace

std::shared_ptr<ObjListController> ObjListController::create(int64_t cateid,
                                                             std::function<void(const ObjectIdPair&)> callback) {
    std::shared_ptr<ObjListController> screen(new ObjListController());
    screen->setName("ObjListController");
    // Set before translateWidget, which picks the title from it.
    screen->cateid_ = cateid;
    screen->list_ = ObjListLayer::create({cateid, std::move(callback), listHeight()});
    screen->list_->setPosition({0, 10});
    screen->addChild(screen->list_, 1);
    screen->translateWidget();
    return screen;
}

void ObjListController::translateWidget() {
    const std::string key = equiplists::titleKeyOf(cateid_);
    setTitle(key.empty() ? std::string() : i18nText(key));
}

std::shared_ptr<ObjTabListController> ObjTabListController::create(int64_t cateid,
                                                                   std::function<void(const ObjectIdPair&)> callback) {
    std::shared_ptr<ObjTabListController> screen(new ObjTabListController());
    screen->setName("ObjTabListController");
    screen->cateid_ = cateid;
    // This list starts at the bottom edge, so no lower margin is taken off here.
    const float height = plat::Director::shared().getWinSize().height - 101;
    // The layer also reports the tapped button; the screen's callback takes the id alone, and may
    // be empty.
    screen->list_ = ObjTabListLayer::create(cateid, height, [callback](plat::Node&, const ObjectIdPair& id) {
        if (callback) callback(id);
    });
    screen->addChild(screen->list_, 1);
    screen->translateWidget();
    return screen;
}

void ObjTabListController::translateWidget() { setTitle(cateid_ == cate::GEM ? i18nText("gems_list") : std::string()); }

namespace {
// args: {cateid: 1001 equipment | 1002 materials | 1003 gems}; a tapped gem or
// material opens its information window.
const ScreenRegistration VARO_UNIQUE_NAME(listRegistration){
    "ObjListController", ScreenKind::Screen,
    [](const plat::Record& args) {
        const int64_t cateid = plat::field<int64_t>(args, "cateid", cate::GEM);
        // Stays empty for equipment, and the list checks for that, so a tap there opens nothing.
        std::function<void(const ObjectIdPair&)> callback;
        if (cateid == cate::GEM) callback = infoOf("gem");
        if (cateid == cate::MATERIAL) callback = infoOf("material");
        return ObjListController::create(cateid, std::move(callback));
    },
    ScreenOptions().demo(R"({"cateid": 1002})")};
// Takes no arguments into account: opened by name, this screen always lists gems.
const ScreenRegistration VARO_UNIQUE_NAME(tabRegistration){
    "ObjTabListController", ScreenKind::Screen,
    [](const plat::Record&) { return ObjTabListController::create(cate::GEM, infoOf("gem")); }};
}  // namespace

}  // namespace varo
