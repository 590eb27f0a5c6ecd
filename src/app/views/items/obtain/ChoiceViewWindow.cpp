/*
 * Turns what is known of an item's sources into windows the player can act on. rowsFor takes the
 * source rows from the obtain rules and gives each enabled one an action: a screen to open, or a
 * list window of zones or monsters built from place rows. init then makes buttons of those rows,
 * an empty action meaning a disabled button. The item window comes before them: its button leads
 * to the shop screen or to the source window. Each window has a create, which only builds it, and
 * a helper that also adds it to the current window; the screen registrations use create.
 */
#include "app/views/items/obtain/ChoiceViewWindow.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/Quality.h"
#include "app/config/ltable/WorldMapLT.h"
#include "app/constant/macros.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/items/ItemLayers.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/general/BagMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Text.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Find.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {

// Above the 99 used for the other two windows, so a place list opened while one of them still
// stands lies over it.
constexpr int kListZ = 222;
// Wide enough for the longest source name.
constexpr float kButtonWidth = 420;
// Buttons stand a fifth of the view height apart, so 72 needs a view higher than 5 * 72 = 360 to
// keep them from touching.
constexpr float kButtonHeight = 72;
// The go button of a place row, between the text and the row's end.
const plat::Size kGoButton(130, 56);
// A place's picture (a zone's, a monster's) that is missing stands in at this.
const plat::Size kPlaceIconSize{120, 120};

// Without arguments the screen receives an empty object, not a null record.
void openScreen(const ScreenName& name, const plat::Record& args = plat::Record::object()) {
    ScreenRegistry::global().open(name, args);
}

// The icon's pictures within `room` of its row, 5 points in: a picture drawn
// larger than the place the rows were laid out for shrinks, and the whole
// is centred in the room.
void keepIconInRoom(plat::Node& icon, const plat::Node& row, const plat::Rect& room) {
    // Left free on each side: the room of 140 x 130 in a default row offers 130 x 120 to the
    // picture.
    constexpr float kMargin = 5;
    // Measured anew on each call, as a box taken earlier is stale once the scale changes. The icon
    // must already be a child of the row, since its box is brought from world space into the row's
    // space.
    const auto drawn = [&] { return row.worldToNodeTransform().applyToRect(icon.getCascadeBoundingBox()); };
    plat::Rect box = drawn();
    const float width = room.size.width - 2 * kMargin, height = room.size.height - 2 * kMargin;
    // A picture without a drawn size would divide by zero below, and a room no larger than its
    // margins would give a scale of zero or less. Both leave the icon as it was.
    if (box.size.width <= 0 || box.size.height <= 0 || width <= 0 || height <= 0) return;
    // The 1 keeps small pictures at their size. A box of 260 x 150 in 130 x 120 gives min(1, 0.5,
    // 0.8) = 0.5.
    const float k = std::min({1.f, width / box.size.width, height / box.size.height});
    if (k < 1) {
        // Multiplied into the present scale, so that the scale the caller has set is kept as the
        // base.
        icon.setScaleX(icon.getScaleX() * k);
        icon.setScaleY(icon.getScaleY() * k);
        box = drawn();
    }
    // Moves the icon by the distance between the two centres. For a room from 0 to 140 and a box
    // from 20 to 80 that is (140 - 100) / 2 = 20 to the right. It works from the drawn box, so the
    // icon's anchor point does not matter.
    icon.setPosition(icon.getPositionX() + (room.minX() + room.maxX() - box.minX() - box.maxX()) / 2,
                     icon.getPositionY() + (room.minY() + room.maxY() - box.minY() - box.maxY()) / 2);
}

// A zone's picture as the campaign list shows it.
std::shared_ptr<plat::Node> zoneIcon(int64_t zoneID) {
    // The sprite gets its scale and offset inside a plain node, because the list window sets the
    // scale and position of what it receives and would overwrite them.
    auto node = factory::newNode();
    const std::string image = DescriptionLT::GetIconOrUnknown(zoneID);
    auto sprite = plat::Sprite::create("#" + image, kPlaceIconSize);
    if (image.find("bing") != std::string::npos) {
        sprite->setScale(0.4f);
    } else {
        sprite->setPosition(0, 30);
        sprite->setScale(image.find("20000") != std::string::npos ? 0.6f : 0.7f);
    }
    node->addChild(sprite);
    // Half of the default row height of 130. The list window keeps this height when it places the
    // icon, then centres the drawn picture in the row.
    node->setPosition(0, 65);
    return node;
}

}  // namespace

// ---- the places ----

std::vector<PlaceRow> campaignPlaces(int64_t itemID, const std::map<int64_t, std::vector<int64_t>>& zones) {
    // One row for each zone: chapters in ascending id, since the map is ordered, and zones in the
    // order of their list. A chapter without zones adds nothing.
    std::vector<PlaceRow> rows;
    for (const auto& [chapter, list] : zones) {
        for (int64_t zone : list) {
            PlaceRow row;
            row.desc = DescriptionLT::GetName(chapter) + "\n" + DescriptionLT::GetName(zone);
            // Made only when a list window builds its row, so a single place that is opened
            // directly never creates a picture.
            row.iconCreate = [zone] { return zoneIcon(zone); };
            // Captured by value, because the facts that hold the map are gone by the time a button
            // is tapped. The chapter's whole list goes along, with the tapped zone as the goal.
            row.callback = [chapter, list, zone, itemID] {
                plat::Record args = plat::Record::object();
                args["chapterID"] = chapter;
                args["zoneIdList"] = list;
                args["goalZoneId"] = zone;
                args["itemID"] = itemID;
                openScreen(VARO_SCREEN("BarrierController"), args);
            };
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::vector<PlaceRow> monsterPlaces(const std::vector<int64_t>& monsters) {
    std::vector<PlaceRow> rows;
    for (int64_t block : monsters) {
        PlaceRow row;
        // The tables name each level of a monster ("Rebels Lv.3"): the level
        // is added, as one text with its name, only where the name lacks it.
        const int64_t level = WorldMapLT::GetMLV(block).value_or(0);
        const std::string name = DescriptionLT::GetName(block);
        row.desc = functionCommon::carriesNumber(name, level)
                       ? name
                       : i18nText("name_level", {{"name", name}, {"level", std::to_string(level)}});
        row.iconCreate = [block] {
            auto sprite = plat::Sprite::create("#" + DescriptionLT::GetIconOrUnknown(block), kPlaceIconSize);
            sprite->setAnchorPoint(itemicon::imageCenterAnchorPoint(block));
            // Handed out without an outer node, so the list window's scale becomes the sprite's
            // own; what lasts from here is the anchor point and the height.
            sprite->setPosition(0, 65);
            return std::static_pointer_cast<plat::Node>(sprite);
        };
        // The world map at the player's own city.
        row.callback = [] {
            // Nothing of the block is used, so each monster row leads to the same point. The city
            // is read at the tap, not when the row is made.
            if (auto stack = gNavigationController()) stack->gotoWorldMapPos(mgr<WorldMapMgr>().GetCurrentCityPoint());
        };
        rows.push_back(std::move(row));
    }
    return rows;
}

// ---- the choice window ----

std::vector<ChoiceViewWindow::Row> ChoiceViewWindow::rowsFor(int64_t itemID) {
    // A snapshot: the rows, their place lists and their enabled state stay as they are now,
    // however long the window stands. Only the turntable is asked again at the tap.
    const auto facts = obtain::factsFor(itemID);
    std::vector<Row> rows;
    for (const auto& source : obtain::buttonRows(facts)) {
        // The callback starts empty and stays so for a disabled source, which init reads as a
        // disabled button.
        Row row{i18nText(source.label), {}};
        if (source.enabled) {
            // There is no default branch: each of the seven sources has its case, and a compiler
            // can warn when a new source is added without one.
            switch (source.source) {
                case obtain::Source::Goblin:
                    row.callback = [] {
                        openScreen(VARO_SCREEN("ExchangeShopController"), plat::Record{{"managerID", 2550}});
                    };
                    break;
                case obtain::Source::Campaign: {
                    auto places = campaignPlaces(itemID, facts.zones);
                    // A single zone needs no choice, so its own action is taken over. Otherwise
                    // there are two or more, since the source is enabled only with at least one
                    // zone.
                    if (places.size() == 1) {
                        row.callback = places.front().callback;
                    } else {
                        row.callback = [places] {
                            ChoiceWithInfoAndButtonView::createView({i18nText("goods_obtain"), 170, places});
                        };
                    }
                    break;
                }
                case obtain::Source::Roulette:
                    row.callback = [] { openScreen(VARO_SCREEN("RouletteController")); };
                    break;
                case obtain::Source::CircleRoulette:
                    // Opened only while the turntable still runs at the tap.
                    row.callback = [itemID] {
                        if (obtain::factsFor(itemID).turntableRemain > 0)
                            openScreen(VARO_SCREEN("ActivityCircelRouletteController"));
                    };
                    break;
                case obtain::Source::SlotMachine:
                    row.callback = [] { openScreen(VARO_SCREEN("SlotMachineController")); };
                    break;
                case obtain::Source::Monster: {
                    // Unlike zones, monsters open the list even when there is just one.
                    auto places = monsterPlaces(facts.monsters);
                    row.callback = [places] {
                        ChoiceWithInfoAndButtonView::createView(
                            {i18nText("goods_obtain"), ChoiceWithInfoAndButtonView::kDefaultRowHeight, places});
                    };
                    break;
                }
                case obtain::Source::Shop:
                    row.callback = [] {
                        openScreen(VARO_SCREEN("ShopBagviewController"),
                                   plat::Record{{"shopType", 1}, {"itemType", 9}});
                    };
                    break;
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::shared_ptr<ChoiceViewWindow> ChoiceViewWindow::getItemsByItemID(int64_t itemID) {
    auto window = create(rowsFor(itemID));
    functionCommon::addWidgetToCurWindow(window, 99);
    return window;
}

std::shared_ptr<ChoiceViewWindow> ChoiceViewWindow::create(std::vector<Row> rows) {
    return plat::makeNode<ChoiceViewWindow>(std::move(rows));
}

void ChoiceViewWindow::init(std::vector<Row> rows) {
    // Comes before getViewSize and addToWindow, which work on the window it sets up.
    initWindow({i18nText("goods_obtain"), std::string("Medium"), std::nullopt, false});
    setName("ChoiceViewWindow");
    rows_ = std::move(rows);
    const auto view = getViewSize();
    // Four buttons and five equal steps: a view 500 high puts the centres at 400, 300, 200 and
    // 100.
    const float step = view.height / 5;
    // The bound of 4 protects kButtonNames, which has four entries. create accepts more rows;
    // those past the fourth get no button, though rows() still returns them.
    for (size_t i = 0; i < rows_.size() && i < 4; ++i) {
        factory::ButtonParams look;
        look.normal = look.pressed = look::kConfirmNormal;
        look.disabled = look::kConfirmDisabled;
        look.text = rows_[i].name;
        look.options.scale9 = true;
        auto button = factory::newButton(look);
        button->setButtonSize(kButtonWidth, kButtonHeight);
        button->setName(kButtonNames[i]);
        button->setPosition(view.cx, view.height - step * float(i + 1));
        button->setButtonEnabled(bool(rows_[i].callback));
        // Plain pointers: the window holds the buttons once they are added, so these are valid
        // only as long as the window is.
        buttons_.push_back(button.get());
        addToWindow(button, 1);
        if (rows_[i].callback) {
            // Copied, so the handler has an action of its own and does not reach into rows_.
            auto action = rows_[i].callback;
            functionCommon::registerButtonEvent(
                button.get(),
                plat::weakly(this, [action](ChoiceViewWindow& self, UIButton&) { self.callThenClose(action); }));
        }
    }
}

// Null past the buttons made, which are fewer than four when create was given fewer rows.
UIPushButton* ChoiceViewWindow::buttonAt(size_t index) const {
    return index < buttons_.size() ? buttons_[index] : nullptr;
}

// ---- the list window ----

std::shared_ptr<ChoiceWithInfoAndButtonView> ChoiceWithInfoAndButtonView::createView(Param param) {
    auto window = create(std::move(param));
    functionCommon::addWidgetToCurWindow(window, kListZ);
    return window;
}

std::shared_ptr<ChoiceWithInfoAndButtonView> ChoiceWithInfoAndButtonView::create(Param param) {
    // initWindow of the base runs before init, so that init adds its content to a window already
    // prepared.
    return plat::makeNode<ChoiceWithInfoAndButtonView>(
        plat::beforeInit([](ChoiceWithInfoAndButtonView& window) { window.initWindow(); }), std::move(param));
}

size_t ChoiceWithInfoAndButtonView::rowCount() const { return param_.selectList.size(); }

// Indexed like selectList, as init adds one button for each place; null past the end.
UIPushButton* ChoiceWithInfoAndButtonView::goButton(size_t row) const {
    return row < goButtons_.size() ? goButtons_[row] : nullptr;
}

void ChoiceWithInfoAndButtonView::init(Param param) {
    param_ = std::move(param);
    setName("ChoiceWithInfoAndButtonView");
    const plat::Size screen = plat::Director::shared().getWinSize();
    setContentSize(screen);
    auto body = factory::newLayer();
    body->setContentSize({kWidth, kHeight});
    // Centred on the screen: a width of 640 leaves (640 - 560) / 2 = 40 on each side.
    body->setPosition((screen.width - kWidth) / 2, (screen.height - kHeight) / 2);
    addChild(body, 1);
    // The panel takes its taps, so that only a tap beside it closes.
    auto bg = WindowParts::stretched("#common_bk_1.png", {kWidth, kHeight});
    bg->setName("img_bg");
    bg->setTouchEnabled(true);
    bg->setPosition(kWidth / 2, kHeight / 2);
    body->addChild(bg);
    auto title = factory::newLabel(param_.title, 28, macros::COLOR_WHITE);
    title->setName("lab_title");
    title->setPosition(kWidth / 2, kHeight - 35);
    body->addChild(title, 1);
    auto close = WindowParts::button("btn_gold_close1.png", "btn_gold_close1.png", "btn_gold_close1.png");
    close->setName("btn_close");
    close->setPosition(kWidth - 35, kHeight - 35);
    body->addChild(close, 2);
    functionCommon::bindButton(close.get(), this, &ChoiceWithInfoAndButtonView::closeWindow);
    // This makes 520 x 520. Placed 20 from the bottom, the list ends at 540 and leaves the upper
    // 80 points to the title and the close button.
    const plat::Size panel{kWidth - 40, kHeight - 100};
    list_ = plat::ui::ListView::create(panel);
    list_->setName("panel_content");
    list_->setPosition(20, 20);
    body->addChild(list_, 1);
    // Arabic mirrors each row: icon and text begin at the right edge and the go button sits at the
    // left.
    const bool arabic = functionCommon::isArabLanguageVersion();
    for (size_t i = 0; i < param_.selectList.size(); ++i) {
        const auto& place = param_.selectList[i];
        auto row = factory::newLayer();
        row->setContentSize({panel.width, param_.rowHeight});
        if ((i + 1) % 2 == 0) {
            auto grey = WindowParts::stretched("#btm_bottom.png", {panel.width, param_.rowHeight});
            grey->setPosition(panel.width / 2, param_.rowHeight / 2);
            row->addChild(grey);
        }
        // A place may have no maker, and a maker may return null; either way the row shows just
        // its text and button.
        if (place.iconCreate) {
            if (auto icon = place.iconCreate()) {
                // Sets the scale of the outer node. The sprite inside a zone's icon keeps its own,
                // so 0.7 there is drawn at 0.56.
                icon->setScale(0.8f);
                icon->setPosition(arabic ? panel.width - 70 : 70, icon->getPositionY());
                row->addChild(icon, 1);
                // Must follow addChild, because the measuring needs the icon in the row. The room
                // is the 140 points at the row's start, 10 short of where the text begins.
                keepIconInRoom(*icon, *row, {arabic ? panel.width - 140 : 0, 0, 140, param_.rowHeight});
            }
        }
        auto text = factory::newLabel(place.desc, 25, macros::COLOR_WHITE);
        // A long place wraps before the go button at the row's other end.
        text->setDimensions(panel.width - kPlaceTextRoom, 0);
        if (arabic) text->setAlignment(plat::TextHAlignment::Right);
        text->setAnchorPoint({arabic ? 1.f : 0.f, 1});
        text->setPosition(arabic ? panel.width - 150 : 150, param_.rowHeight - 15);
        row->addChild(text, 1);
        auto go = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled,
                                      i18nText("btn_title_goto"));
        // Its place lies between the text's room and the row's end.
        go->setButtonSize(kGoButton.width, kGoButton.height);
        // Leaves 118 points to the label, 6 free at each end.
        go->fitButtonLabels(kGoButton.width - 12);
        go->setPosition(arabic ? 90 : panel.width - 90, param_.rowHeight / 2);
        row->addChild(go, 1);
        goButtons_.push_back(go.get());
        auto action = place.callback;
        functionCommon::registerButtonEvent(go.get(),
                                            plat::weakly(this, [action](ChoiceWithInfoAndButtonView& self, UIButton&) {
                                                // The action runs first, while this window still
                                                // stands; a place without an action just closes the
                                                // list.
                                                if (action) action();
                                                self.closeWindow();
                                            }));
        list_->pushBackCustomItem(row);
    }
    // Once after the last row, not for each row added.
    list_->doLayout();
}

// ---- the item window ----

std::shared_ptr<ObtainItemWindow> ObtainItemWindow::popWiondwView(Param param) {
    auto window = create(param);
    functionCommon::addWidgetToCurWindow(window, 99);
    return window;
}

std::shared_ptr<ObtainItemWindow> ObtainItemWindow::create(Param param) {
    return plat::makeNode<ObtainItemWindow>(param);
}

plat::Node* ObtainItemWindow::widget(const std::string& name) const {
    auto* view = contentView();
    return plat::ui::expectWidget(view ? view->getChildByName(name) : nullptr, "ObtainItemWindow", name);
}

void ObtainItemWindow::init(Param param) {
    // Kept for onUse, which runs at a tap after init has returned.
    param_ = param;
    const int64_t id = param.itemID;
    initWindow({DescriptionLT::GetName(id), std::string("Medium"), std::nullopt, false});
    setName("ObtainItemWindow");
    const auto view = getViewSize();
    auto frame = factory::newImageView("#" + functionCommon::getQualityFrame1(id));
    frame->setName("img_bg");
    frame->setPosition(90, view.height - 90);
    addToWindow(frame, 1);
    // Same centre as the frame but one layer higher, so the picture lies on it.
    auto icon = factory::newObjectImage("#" + DescriptionLT::GetIconOrUnknown(id), {90, 90});
    icon->setName("img_icon");
    icon->setPosition(90, view.height - 90);
    addToWindow(icon, 2);
    // The name fits a box of 219 x 59, the font shrinking to 16 at least.
    float size = 24;
    auto name = factory::newLabel({DescriptionLT::GetName(id), size, {}, macros::COLOR_WHITE, {}, {}, {219, 0}, {}});
    // Tries 24, 22, 20, 18 and 16 in turn; at 16 the loop ends whatever the height.
    while (name->getContentSize().height > 59 && size > 16) {
        size -= 2;
        name->setSystemFontSize(size);
    }
    name->setName("lab_desc");
    name->setAnchorPoint({0, 1});
    name->setPosition(170, view.height - 40);
    addToWindow(name, 1);
    // An item without a description gets an empty label, not a missing one, so lab_detail exists
    // for each item.
    auto detail = factory::newLabel(
        {DescriptionLT::GetDes(id).value_or(""), 20, {}, macros::COLOR_WHITE, {}, {}, {view.width - 60, 0}, {}});
    detail->setName("lab_detail");
    detail->setAnchorPoint({0.5f, 1});
    detail->setPosition(view.cx, view.height - 160);
    addToWindow(detail, 1);
    // Read once: nothing in this window listens to the bag, so the count is that of the moment it
    // was built.
    auto own = factory::newLabel(i18nText("items_lab_own", {{"num", int64_t(mgr<BagMgr>().GetCountByOID(id))}}), 20);
    own->setName("lab_own");
    own->setAnchorPoint({0, 1});
    own->setPosition(170, view.height - 110);
    addToWindow(own, 1);
    auto use = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled,
                                   i18nText(param.buy ? "items_lab_buy" : "btn_title_getresource"));
    use->setName("btn_use");
    use->setPosition(view.cx, 60);
    btn_use_ = use.get();
    addToWindow(use, 1);
    functionCommon::registerButtonEvent(use.get(),
                                        [use = plat::weakly(this, &ObtainItemWindow::onUse)](UIButton&) { use(); });
}

void ObtainItemWindow::onUse() {
    // Copied first, because closing may release this window and param_ must not be read after
    // that.
    const auto param = param_;
    closeWindow();
    if (param.buy)
        openScreen(VARO_SCREEN("ShopBagviewController"), plat::Record{{"shopType", 1}, {"itemType", 9}});
    else
        ChoiceViewWindow::getItemsByItemID(param.itemID);
}

namespace {

// args: {itemID}: the sources of that item.
const ScreenRegistration VARO_UNIQUE_NAME(choiceRegistration){
    "ChoiceViewWindow", ScreenKind::Window,
    [](const plat::Record& args) {
        // create and not getItemsByItemID, which would add the window by itself; the z comes from
        // the options here. A missing itemID reads as 0.
        return ChoiceViewWindow::create(ChoiceViewWindow::rowsFor(plat::field<int64_t>(args, "itemID", 0)));
    },
    ScreenOptions().demo(R"({"itemID": 55006})").z(99)};

// args: {itemID}: the monsters that drop it.
const ScreenRegistration VARO_UNIQUE_NAME(placesRegistration){
    "ChoiceWithInfoAndButtonView", ScreenKind::Window,
    [](const plat::Record& args) {
        const int64_t item = plat::field<int64_t>(args, "itemID", 0);
        std::vector<int64_t> monsters;
        // Leaves out the same block as factsFor, so this list agrees with the one reached from the
        // source window.
        for (int64_t block : WorldMapLT::GetDropMonsterId(item))
            if (block != obtain::kNeverCountedMonster) monsters.push_back(block);
        // Built even when no monster drops the item; the list is then empty.
        return ChoiceWithInfoAndButtonView::create(
            {i18nText("goods_obtain"), ChoiceWithInfoAndButtonView::kDefaultRowHeight, monsterPlaces(monsters)});
    },
    ScreenOptions().demo(R"({"itemID": 55006})").z(kListZ)};

// args: {itemID, buy}.
const ScreenRegistration VARO_UNIQUE_NAME(itemRegistration){
    "ObtainItemWindow", ScreenKind::Window,
    [](const plat::Record& args) {
        // A missing buy reads as false, which makes the button lead to the sources.
        return ObtainItemWindow::create(
            {plat::field<int64_t>(args, "itemID", 0), plat::field<bool>(args, "buy", false)});
    },
    ScreenOptions().demo(R"({"itemID": 55006})").z(99)};

}  // namespace

}  // namespace varo
