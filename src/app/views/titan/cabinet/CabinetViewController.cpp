/*
 * Builds the cabinet screen from two stacked tab bars and a help button, and fills the space below
 * with a panel for the chosen tab and category. Taps on the upper bar reach tabTap, which sets
 * isCabinet_ and then switches the lower bar back to its first button. The lower bar's listener
 * leads to categoryTap, which reads isCabinet_ to decide which kind of panel to replace. The panel
 * pointers do not own anything: the node tree keeps the panels alive, so each pointer is replaced
 * together with its child.
 */
#include "app/views/titan/cabinet/CabinetViewController.h"

#include "app/ModuleMgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/images/SizedImage.h"
#include "app/kit/tabs/TabBarThreeBtnLayer.h"
#include "app/kit/tabs/TabBarTwoBtnLayer.h"
#include "app/kit/window/WindowWithListALabel.h"
#include "app/models/city/CityMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/titan/cabinet/CabinetCellLayer.h"
#include "app/views/titan/cabinet/CabinetRules.h"
#include "app/views/titan/cabinet/TaitanScienceLayer.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
constexpr int kCabinetHelpZ = 99;
constexpr float kCabinetHelpSize = 44;
constexpr float kCabinetHelpGap = 4;
}  // namespace

CabinetViewController::CabinetViewController() {
    // The sheet is loaded before loadView builds any widget, and onCleanup gives it back.
    mgr<ResLoadMgr>().loadUITexturePacker(kSheet);
    mgr<CityMgr>().GetCabinetData();
}

std::shared_ptr<CabinetViewController> CabinetViewController::create() {
    std::shared_ptr<CabinetViewController> screen(new CabinetViewController());
    screen->setName("CabinetViewController");
    screen->setContentSize(plat::Director::shared().getWinSize());
    return screen;
}

void CabinetViewController::loadView() {
    // A second call would stack another set of bars over the first, so tabs_ marks the view as
    // built.
    if (tabs_) return;
    const plat::Size win = getContentSize();
    // top moves down as the title bar and the two tab bars take their height; what is left at the
    // end is the panels' height.
    float top = win.height - look::kTitleBarHeight;

    auto tabs = TabBarTwoBtnLayer::create();
    top -= tabs->getContentSize().height;
    tabs->setPosition(0, top);
    TabBarBase::Titles two;
    two.title[0] = i18nText("cabinet_official");
    two.title[1] = i18nText("cabinet_tech");
    two.listener =
        plat::weakly(this, [](CabinetViewController& self, plat::ui::Widget& button) { self.tabTap(button.getTag()); });
    tabs->setTitle(two);
    tabs_ = tabs.get();
    addChild(tabs, 3);

    auto bar = TabBarThreeBtnLayer::create();
    top -= bar->getContentSize().height;
    bar->setPosition(0, top);
    // The help button at the bar's outer end, whole (its question mark kept),
    // with the three tabs narrowed to leave it room of its own.
    const bool arab = functionCommon::isArabLanguageVersion();
    const float room = kCabinetHelpSize + 2 * kCabinetHelpGap;
    // The four gaps are one before each tab and one after the last. On a 668 wide window room is
    // 52, so each tab gets (668 - 52 - 16) / 3 = 200. The tabs then start at 4, 208 and 412, and
    // the help button is centred at 642. In Arabic the room comes first, so they start at 56, 260
    // and 464 and the button sits at 26.
    const float tabWidth = (win.width - room - 4 * kCabinetHelpGap) / 3;
    for (int i = 0; i < 3; ++i)
        if (auto* tab = bar->tab(i)) {
            tab->setContentSize({tabWidth, tab->getContentSize().height});
            const float left = (arab ? room : 0) + kCabinetHelpGap + float(i) * (tabWidth + kCabinetHelpGap);
            tab->setPosition({left + tabWidth / 2, tab->getPosition().y});
        }
    TabBarBase::Titles three;
    for (size_t i = 0; i < 3; ++i) three.title[i] = i18nText(cabinetrules::categoryKeys()[i]);
    // The bar's buttons carry the tags 1 to 3; the categories count from 0.
    three.listener = plat::weakly(
        this, [](CabinetViewController& self, plat::ui::Widget& button) { self.categoryTap(button.getTag() - 1); });
    bar->setTitle(three);
    categories_ = bar.get();
    addChild(bar, 3);

    auto help = factory::newImageView("btn_node.png");
    showIconWithin(*help, "btn_node.png", kCabinetHelpSize);
    help->setName("btn_help");
    help->setTouchEnabled(true);
    const float helpX = arab ? room / 2 : win.width - room / 2;
    help->setPosition({helpX, top + bar->getContentSize().height / 2});
    functionCommon::registerWidgetTouchEventListener(
        help.get(), plat::weakly(this, [](CabinetViewController& self, plat::ui::Widget&) { self.openHelp(); }));
    addChild(help, 4);

    // The size must be set before switchTab, because the first panel is built from it through the
    // bar's listener.
    panelSize_ = {win.width, top};
    categories_->switchTab(0);
}

void CabinetViewController::translateWidget() { setTitle(i18nText("cabinet_window_title")); }

void CabinetViewController::replacePosts(int category) {
    if (posts_) posts_->removeFromParent(true);
    auto panel = CabinetCellLayer::create(category, panelSize_);
    posts_ = panel.get();
    addChild(panel, 1);
}

void CabinetViewController::replaceSlots(int category) {
    if (slots_) slots_->removeFromParent(true);
    // Categories count from 0 and slot panels from 1, so category 2 becomes panel 3 with slots 9
    // to 12.
    auto panel = TaitanScienceLayer::create(category + 1, panelSize_);
    slots_ = panel.get();
    addChild(panel, 1);
}

void CabinetViewController::categoryTap(int category) {
    // Also drops the -1 that a button with tag 0 would give.
    if (category < 0 || category > 2) return;
    if (isCabinet_)
        replacePosts(category);
    else
        replaceSlots(category);
}

// Needs loadView to have run, since categories_ is used without a check. The panel of the tab left
// behind stays attached but hidden until its own tab is opened again and replaces it.
void CabinetViewController::tabTap(int tag) {
    if (tag == 1) {
        isCabinet_ = true;
        if (slots_) slots_->setVisible(false);
        if (posts_) posts_->setVisible(true);
    } else if (tag == 2) {
        if (posts_) posts_->setVisible(false);
        if (slots_) slots_->setVisible(true);
        // isCabinet_ has to change before switchTab below, or categoryTap would build a panel for
        // the tab just left.
        isCabinet_ = false;
    } else {
        return;
    }
    // A tab opens on house with a fresh panel.
    categories_->switchTab(0);
}

void CabinetViewController::openHelp() {
    WindowWithListALabel::ListParam p;
    p.title = i18nText("cabinet_window_title");
    p.content = i18nText(isCabinet_ ? "cabinet_content_info_1" : "cabinet_content_info_2");
    p.wType = "Medium";
    auto window = WindowWithListALabel::create(p);
    LabelProperty align;
    align.hAlign = functionCommon::isArabLanguageVersion() ? plat::TextHAlignment::Right : plat::TextHAlignment::Left;
    window->setLabelProperty(align);
    functionCommon::addWidgetToCurWindow(window, kCabinetHelpZ);
}

void CabinetViewController::onCleanup() {
    SimpleControllerBase::onCleanup();
    mgr<ResLoadMgr>().unloadUITexturePacker(kSheet);
}

namespace {
// The hero altar's ring opens it once the tech cards are in; the demo's
// cabinet data comes 1.4 s into play.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "CabinetViewController", ScreenKind::Screen, [](const plat::Record&) { return CabinetViewController::create(); },
    ScreenOptions().delay(2)};
}  // namespace

}  // namespace varo
