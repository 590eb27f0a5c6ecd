/*
 * Fills the page of a locked hero and keeps it current. init loads the layout and sizes the figure
 * panel once; updateView then takes a hero and redraws the texts, piece count, still figure and
 * talents, and may be called again with another hero on the same widgets. Later, bag changes
 * redraw the piece count and purchase answers refresh the unlock button. The helpers and button
 * handlers read the hero from hero_, so it must be set before they run.
 */
#include "app/views/hero/HeroLockView.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ShopLT.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/models/general/BagMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/hero/HeroViewRules.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// Taken off the window's height to give the figure panel's: a window 1136 high leaves 1136 - 282 =
// 854.
constexpr float kStripAndTitle = 282;
// Only windows lower than this hang the figure from the panel's top; at exactly 1136 it is placed
// from the bottom.
constexpr float kTallScreen = 1136;
constexpr float kFigureMargin = 10;

void showLockWidget(const WidgetStore& w, const char* name, bool on) { w.require(name).setVisible(on); }

}  // namespace

// ---- a talent ----

std::shared_ptr<HeroTalentItem> HeroTalentItem::create(int64_t talentID) {
    // The constructor is private and the class befriends no maker, so the item is built with new
    // here.
    std::shared_ptr<HeroTalentItem> item(new HeroTalentItem());
    item->setName("HeroTalentItem");
    item->talentID_ = talentID;
    // If the layout fails to load, the item is still returned, but without a size taken from it or
    // a tap handler.
    if (auto loaded = factory::loadLayer(kLayout, &item->widgets_)) {
        item->setContentSize(loaded->root->getContentSize());
        item->addChild(loaded->root);
        functionCommon::registerWidgetTouchEventListener(
            loaded->root.get(),
            plat::weakly(item.get(), [](HeroTalentItem& self, plat::ui::Widget&) { self.showTip(); }));
    }
    // A talent with no icon in the table keeps the picture the layout came with.
    if (auto* icon = item->widgets_.get<plat::ui::ImageView>("img_talent"))
        if (auto file = DescriptionLT::GetIcon(talentID)) icon->loadTexture(*file);
    return item;
}

// Texts are looked up at the tap from talentID_; a talent without a description opens the window
// with an empty body.
void HeroTalentItem::showTip() {
    SimpleTipWindow::Param p;
    p.title = DescriptionLT::GetName(talentID_);
    p.content = DescriptionLT::GetDes(talentID_).value_or("");
    auto window = SimpleTipWindow::create(std::move(p));
    window->setName("talent_tip");
    functionCommon::addWidgetToCurWindow(window, functionCommon::PopupZ::kWindow);
}

// ---- the page ----

std::shared_ptr<HeroLockView> HeroLockView::create(ObjectIdPair hero) { return plat::makeNode<HeroLockView>(hero); }

void HeroLockView::init(ObjectIdPair hero) {
    setName("HeroLockView");
    const plat::Size win = plat::Director::shared().getWinSize();
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (loaded) {
        setContentSize(loaded->root->getContentSize());
        addChild(loaded->root);
    }
    functionCommon::bindButton(widgets_.get<UIButton>("btn_add"), this, &HeroLockView::btnAddCallback);
    if (auto* b = widgets_.get<UIButton>("btn_upgrade")) {
        b->setButtonLabelString(i18nText("unlock_hero"));
        functionCommon::bindButton(b, this, &HeroLockView::btnUnlockCallback);
    }
    // The top edge must be read before the resize, which changes the height it is reckoned from.
    // In a window 960 high the panel becomes 960 - 282 = 678 high, and its y is then laidTop -
    // 678.
    auto& figurePanel = widgets_.require("panel_hero");
    const float laidTop = figurePanel.getPositionY() + figurePanel.getContentSize().height;
    figurePanel.setContentSize({640, win.height - kStripAndTitle});
    // A lower screen hangs the figure from the panel's top: the panel keeps
    // its laid-out top, under the name and the description, and grows down.
    if (win.height < kTallScreen)
        figurePanel.setPosition(figurePanel.getPositionX(), laidTop - figurePanel.getContentSize().height);
    // The guide is given the panel, not an icon in it: showTalents replaces the icons for each
    // hero while the panel stays.
    mgr<GuideMgr>().SetGuideWidget(WholeDefine::guideID::op_HeroExpAltar, 8, widgets_.get("panel_skill"));
    // For Arabic the name hangs by its right edge at x 620, so a longer name grows to the left.
    if (functionCommon::isArabLanguageVersion())
        if (auto* name = widgets_.get<plat::ui::Text>("lab_name")) {
            name->setAnchorPoint({1, 0.5f});
            name->setPosition(620, name->getPositionY());
            name->setTextHorizontalAlignment(plat::TextHAlignment::Right);
        }
    // showFigure places the figure by the panel's size, so this first fill has to follow the
    // resizing above.
    updateView(hero);
    listening_ += mgr<BagMgr>().addModuleEventListener<BagMgr::GoodsChanged>([this] { updatePiecesCount(); });
    // An unlock holds until the shop answers it.
    listening_ += mgr<ShopMgr>().addModuleEventListener<ShopMgr::PurchaseAnswered>([this] { refreshUnlockButton(); });
}

// hero_ is stored first because the calls at the end take no hero and read it from there.
void HeroLockView::updateView(ObjectIdPair hero) {
    hero_ = hero;
    const int64_t id = hero.ObjectID;
    setText(widgets_, "lab_name", DescriptionLT::GetName(id));
    setText(widgets_, "lab_des", DescriptionLT::GetDes(id).value_or(""));
    // A hero with an unlock level is not gained by pieces: the level stands in brackets after the
    // caption, and the add button, count and bar are hidden.
    const auto byLevel = heroview::unlockLevel(id);
    if (byLevel)
        setText(widgets_, "lab_pieces",
                i18nText("hero_piece_count") + "(" +
                    i18nText("hero_unlock_by_level", {{"level", std::to_string(*byLevel)}}) + ")");
    else
        setText(widgets_, "lab_pieces", i18nText("hero_piece_count"));
    // Set on every call, not only to hide: the previous hero on this page may have been of the
    // other kind.
    for (const char* name : {"btn_add", "lab_pieces_count", "bar_pieces", "img_pieces_bg"})
        showLockWidget(widgets_, name, !byLevel);
    // Without an icon in the table the name is made from the id: 10001 gives avatar_10001.png.
    widgets_.require<plat::ui::ImageView>("img_head")
        .loadTexture("avatar_" + DescriptionLT::GetIcon(id).value_or(std::to_string(id) + ".png"));
    updatePiecesCount();
    showFigure();
    showTalents();
}

// Takes the previous still out before adding the new one, or the figures of successive heroes
// would pile up in the panel.
void HeroLockView::showFigure() {
    auto* panel = widgets_.get("panel_hero");
    if (!panel) return;
    if (still_) panel->removeChild(still_);
    auto figure = figure_.make(hero_.ObjectID, false);
    const plat::Size size = panel->getContentSize();
    if (plat::Director::shared().getWinSize().height < kTallScreen) {
        // Lower screens hang the figure from the panel's top.
        figure->setAnchorPoint({0.5f, 1.f});
        figure->setPosition(size.width / 2, size.height - kFigureMargin);
    } else {
        figure->setPosition(size.width / 2, kFigureMargin);
    }
    // The panel owns the figure; still_ is a bare pointer that only tells which child to remove
    // next time.
    still_ = figure.get();
    panel->addChild(figure);
}

// Rebuilds the whole row. The old icons go before the hero is looked up, so a hero without a
// record leaves the panel empty.
void HeroLockView::showTalents() {
    auto* panel = widgets_.get("panel_skill");
    if (!panel) return;
    panel->removeAllChildren();
    const HeroItem* hero = mgr<HeroMgr>().GetHeroItemByID(hero_);
    if (!hero) return;
    const auto talents = hero->getTalentList();
    const plat::Size size = panel->getContentSize();
    // One centre for each talent, in the same order, as the loop uses one index for both.
    const auto xs = heroview::rowCentres(talents.size(), kTalentSpacing, size.width);
    for (size_t i = 0; i < talents.size(); ++i) {
        auto item = HeroTalentItem::create(talents[i]->talentID_);
        item->setScale(0.5f);
        item->setAnchorPoint({0.5f, 0.5f});
        // Makes the position below mean the icon's centre, which is what rowCentres works out.
        item->setIgnoreAnchorPointForPosition(false);
        item->setPosition(xs[i], size.height / 2 + 5);
        panel->addChild(item);
    }
}

// Gathered from the panel's children at the call; the pointers are bare and hold only until
// showTalents next clears the panel.
std::vector<HeroTalentItem*> HeroLockView::talents() const {
    std::vector<HeroTalentItem*> out;
    if (auto* panel = widgets_.get("panel_skill"))
        for (const auto& child : panel->getChildren())
            if (auto* t = dynamic_cast<HeroTalentItem*>(child.get())) out.push_back(t);
    return out;
}

void HeroLockView::updatePiecesCount() {
    const HeroItem* hero = mgr<HeroMgr>().GetHeroItemByID(hero_);
    if (!hero) return;
    const heroview::Pieces p = heroview::piecesOf(*hero);
    setText(widgets_, "lab_pieces_count", heroview::countText(p));
    widgets_.require<plat::ui::LoadingBar>("bar_pieces").setPercent(static_cast<float>(heroview::percentOf(p)));
    // The unlock button and the pieces caption take turns: a hero tied to a level keeps the
    // caption even with enough pieces.
    const bool unlock = p.enough() && !heroview::unlockLevel(hero_.ObjectID);
    showLockWidget(widgets_, "lab_pieces", !unlock);
    showLockWidget(widgets_, "btn_upgrade", unlock);
    refreshUnlockButton();
}

// Any purchase still out holds the button, whichever screen made it, since the count is not asked
// per hero.
void HeroLockView::refreshUnlockButton() {
    widgets_.require<UIButton>("btn_upgrade").setButtonEnabled(mgr<ShopMgr>().purchasesOut() == 0);
}

void HeroLockView::btnAddCallback() {
    navigator().pushViewController(VARO_SCREEN("HeroFlagMentShop"), {{"heroID", hero_.ObjectID}}, false);
}

// Tests the open purchases again rather than relying on the button's state; a hero without a row
// in the exchange shop buys nothing.
void HeroLockView::btnUnlockCallback() {
    const auto row = ShopLT::GetShopIDByHeroID(hero_.ObjectID);
    if (!row || mgr<ShopMgr>().purchasesOut() > 0) return;
    mgr<ShopMgr>().BuyInShop(objectCateID::SHOP_HEROEXCHANGE, *row, 1);
    // Reads the count again at once, so a purchase now out holds the button without waiting for an
    // event.
    refreshUnlockButton();
}

// The listeners capture this bare, so they are dropped here, before the base class cleans up.
void HeroLockView::onCleanup() {
    listening_.clear();
    figure_.release();
    plat::Node::onCleanup();
}

}  // namespace varo
