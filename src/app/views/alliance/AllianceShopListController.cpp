/*
 * Shows a header with the member's two currencies above a menu that leads to three shop screens.
 * init asks for the fortress shop list and builds the header, and viewDidLoad adds the menu once,
 * fills in the amounts and starts listening for currency changes. The header must come first,
 * because the amounts are written into its labels. A tapped menu row hands its position, counted
 * from 1, to openEntry, which looks the screen up in the same table that the menu was built from.
 */
#include "app/views/alliance/AllianceShopListController.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/images/SizedImage.h"
#include "app/kit/menus/MenuScrollView.h"
#include "app/kit/screen/OpenByName.h"
#include "app/kit/window/WindowParts.h"
#include "app/kit/window/WindowWithALabel.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtLogic.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
// One menu row: the text key of its title, its picture and the screen that it opens.
struct ShopEntry {
    const char* title;
    const char* icon;
    DeclaredScreen screen;
};
// The order here is both the order on screen and the numbering that openEntry uses, so a new row
// needs no other change.
const ShopEntry kShopEntries[] = {
    {"items_shop", "alliance_shop.png", VARO_SCREEN("AllianceShopController")},
    {"items_menu", "icon_product_list.png", VARO_SCREEN("AllianceCatalogueController")},
    {"alliance_fortress_shop", "icon_fortress_shop.png", VARO_SCREEN("AllianceFortressShop")},
};
constexpr float kMoneyIconSize = 32, kHelpSize = 46;

// The money's name and the amount with thousands separators, apart: the
// names end in no separator of their own.
std::string amountLine(int64_t goods, int64_t amount) {
    return i18nText("alliance_shop_amount", {{"name", DescriptionLT::GetName(goods)},
                                             {"count", functionCommon::convertkDecimalStyle(double(amount))}});
}
}  // namespace

std::shared_ptr<AllianceShopListController> AllianceShopListController::create() {
    return plat::makeNode<AllianceShopListController>();
}

void AllianceShopListController::translateWidget() { setTitle(i18nText("alliance_shop")); }

void AllianceShopListController::init() {
    setName("AllianceShopListController");
    setContentSize(plat::Director::shared().getWinSize());
    // The fortress shop then finds its purchase counts.
    mgr<AllianceExtMgr>().ReqFortressShopList();
    const plat::Size screen = getContentSize();
    const float top = screen.height - look::kTitleBarHeight;
    const bool arab = functionCommon::isArabLanguageVersion();
    auto header = plat::Node::create();
    header->setName("panel_title");
    header->setContentSize({screen.width, kHeaderHeight});
    header->setPosition(0, top - kHeaderHeight);
    auto bg = WindowParts::stretched("#common_bk_1.png", {screen.width, kHeaderHeight});
    bg->setPosition(screen.width / 2, kHeaderHeight / 2);
    header->addChild(bg, -1);
    // Mirrored across the width in the Arabic edition.
    auto x = [&](float at) { return arab ? screen.width - at : at; };
    // Adds one line of the header, an icon with an empty label beside it, and returns the label
    // for updateLoyaltyPoints to fill. The header owns both nodes, so the returned pointer lasts
    // as long as they stay in it. In Arabic the label is anchored at its right end, so its text
    // runs away from the mirrored icon: on a width of 640 the icon stands at 600 and the text ends
    // at 574.
    auto money = [&](const char* icon, const char* name, const std::string& file, float y) {
        auto image = plat::ui::ImageView::create();
        image->setName(icon);
        showIconWithin(*image, file, kMoneyIconSize);
        image->setPosition(x(40), y);
        header->addChild(image);
        auto l = factory::newLabel("", 20, plat::Color{255, 255, 255});
        l->setName(name);
        l->setAnchorPoint({arab ? 1.f : 0.f, 0.5f});
        l->setPosition(x(66), y);
        header->addChild(l);
        return l.get();
    };
    // The pictures the alliance shop's own header shows for the two moneys.
    loyalty_ = money("img_icon1", "lab_num1", "icon_alliance_loyalty.png", kHeaderHeight * 0.72f);
    honour_ = money("img_icon2", "lab_num2", DescriptionLT::GetIcon(objectCateID::MEDAL_OF_HONOR).value_or(""),
                    kHeaderHeight * 0.28f);
    auto help = UIPushButton::create("btn_node.png");
    help->setName("btn_help");
    // Drawn at this size, so that it stands inside the header's end.
    help->setButtonSize(kHelpSize, kHelpSize);
    help->setPosition(x(screen.width - 40), kHeaderHeight / 2);
    functionCommon::bindButton(help.get(), this, &AllianceShopListController::btnHelpClick);
    header->addChild(help);
    addChild(header, 2);
    translateWidget();
}

// The menu pointer doubles as the mark that this has run. A second call returns early, so neither
// the menu nor the currency listener is added twice.
void AllianceShopListController::viewDidLoad() {
    SimpleControllerBase::viewDidLoad();
    if (menu_) return;
    MenuScrollParam param;
    const float top = getContentSize().height - look::kTitleBarHeight - kHeaderHeight;
    // The list starts 20 above the lower edge and is `top` - 20 high, so its upper edge meets the
    // lower edge of the header.
    param.viewRect = plat::Rect(0, 20, 640, top - 20);
    std::vector<MenuRecord> records;
    for (int i = 0; i < int(std::size(kShopEntries)); ++i) {
        MenuRecord r;
        r.title = i18nText(kShopEntries[i].title);
        r.icon = kShopEntries[i].icon;
        // Positions count from 1. The value must stay an int, because the callback casts it back
        // with std::any_cast<int>, which throws on another type.
        r.other = i + 1;
        r.callback = plat::weakly(
            this, [](AllianceShopListController& self, const std::any& n) { self.openEntry(std::any_cast<int>(n)); });
        records.push_back(std::move(r));
    }
    param.itemlist = std::move(records);
    auto menu = MenuScrollView::create(param);
    menu_ = menu.get();
    addChild(menu, 1);
    // Fills both lines at once, since the listener below only reports later changes.
    updateLoyaltyPoints();
    own(mgr<AllianceBaseMgr>().addCateIDEventListener<AllianceBaseMgr::CurrencyChanged>(
        objectCateID::LOYAL_POINT, [this] { updateLoyaltyPoints(); }));
}

// Writes both lines from one reading of the held amounts. The listener is tied to the loyalty
// points alone, so the honour line is brought up to date along with them.
void AllianceShopListController::updateLoyaltyPoints() {
    const auto held = AllianceExtLogic::GetAllianceLoyalty();
    loyalty_->setString(amountLine(objectCateID::LOYAL_POINT, held.loyalty));
    // No honour value yet: the line keeps what it showed.
    if (held.honor) honour_->setString(amountLine(objectCateID::MEDAL_OF_HONOR, *held.honor));
}

void AllianceShopListController::btnHelpClick() {
    WindowWithALabel::LabelParam p;
    p.title = i18nText("alliance_help_loyal_title");
    p.content = i18nText("alliance_help_loyal_desc");
    functionCommon::addWidgetToCurWindow(WindowWithALabel::create(p), 99);
}

// Accepts 1 to 3 with the present table and ignores anything else, so 0 or 4 opens nothing.
// Position 1 is the table's element 0.
void AllianceShopListController::openEntry(int position) {
    if (position < 1 || position > int(std::size(kShopEntries))) return;
    playerscreens::openByName(kShopEntries[position - 1].screen);
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "AllianceShopListController", ScreenKind::Screen,
    [](const plat::Record&) { return AllianceShopListController::create(); }, ScreenOptions().demo("{}")};
}  // namespace

}  // namespace varo
