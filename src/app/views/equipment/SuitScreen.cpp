/*
 * Shows an equipment suit on two screens that share the grouping helpers in suitscreen. The first
 * puts the suit's bonus table over a list of its pieces, whose cells a timer adds one by one; its
 * information button opens the second with the same config row. The second is filled at once and
 * sets the bonuses of every suit of that type and level side by side. On the first screen the
 * timer, next_ and cells_ belong together: the buttons are refreshed on re-entry only after the
 * last cell has been added.
 */
#include "app/views/equipment/SuitScreen.h"

#include <algorithm>
#include <map>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/EquipGemLT.h"
#include "app/config/ltable/LookupSupport.h"
#include "app/constant/whole/Guide.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/tables/NewStyleTable.h"
#include "app/kit/text/TitleStrips.h"
#include "app/models/guide/GuideMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/equipment/DesignCell.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"

namespace varo {

namespace {
constexpr float kSuitTop = 105;
constexpr float kSuitHeadMin = 150;
constexpr float kSuitTableWidth = 600;
}  // namespace

namespace suitscreen {

// Groups the suit's bonuses by the number of pieces they need. The map puts the smaller counts
// first and keeps table order inside a count, and only the first row of a group carries the label.
// Two bonuses for 2 pieces and one for 4 give the labels lab_equip_2, an empty one and
// lab_equip_4. A suit without bonuses gives no rows.
std::vector<BonusRow> bonusRows(int64_t suitID) {
    std::map<int64_t, std::vector<std::pair<int64_t, double>>> groups;
    for (const auto& b : EquipGemLT::GetEquipmentSuitProperty(suitID).value_or(std::vector<GeneralLogic::KeyNumRate>{}))
        groups[b.key].emplace_back(static_cast<int64_t>(b.num), b.rate);
    std::vector<BonusRow> rows;
    for (const auto& [pieces, bonuses] : groups) {
        for (size_t i = 0; i < bonuses.size(); ++i)
            rows.push_back({i == 0 ? i18nText("lab_equip_" + std::to_string(pieces)) : std::string(),
                            DescriptionLT::GetName(bonuses[i].first),
                            functionCommon::convertPercent(bonuses[i].second).value_or("0%")});
    }
    return rows;
}

// The quality is the thousands digit of the id: 351000 / 1000 = 351, and 351 % 10 = 1.
int64_t suitQuality(int64_t suitID) { return (suitID / 1000) % 10; }

// Like bonusRows, but over all suits of one type and level, so each line also keeps its suit's id,
// from which the detail screen derives the quality colour. There is one section per piece count,
// smallest first.
std::vector<DetailSection> detailSections(int64_t type, int64_t level) {
    std::map<int64_t, std::vector<DetailLine>> groups;
    for (int64_t suit : EquipGemLT::GetTheSameTypeAndLevelOfSuit(type, level))
        for (const auto& b :
             EquipGemLT::GetEquipmentSuitProperty(suit).value_or(std::vector<GeneralLogic::KeyNumRate>{}))
            groups[b.key].push_back({static_cast<int64_t>(b.num), b.rate, suit});
    std::vector<DetailSection> out;
    // The lines are moved out of the map, which is local and not read again; the loop variable
    // therefore must not be const.
    for (auto& [pieces, lines] : groups) out.push_back({pieces, std::move(lines)});
    return out;
}

}  // namespace suitscreen

std::shared_ptr<EquipmentSuitInfo> EquipmentSuitInfo::create(const config::Row& suit, std::function<void()> callback) {
    return plat::makeNode<EquipmentSuitInfo>(suit, std::move(callback));
}

void EquipmentSuitInfo::init(const config::Row& suit, std::function<void()> callback) {
    setName("EquipmentSuitInfo");
    callback_ = std::move(callback);
    suitID_ = ltable::wholeCell(suit, "SuitID").value_or(0);
    // Cells are made from this list in its order, and a failed lookup leaves it empty, so the
    // screen then shows no pieces.
    pieces_ = EquipGemLT::GetEquipmentSuitEquipID(suitID_).value_or(std::vector<int64_t>{});
    const plat::Size win = plat::Director::shared().getWinSize();
    const bool arab = functionCommon::isArabLanguageVersion();
    NewStyleTableParam t;
    t.tableWidth = kSuitTableWidth;
    t.hideRowBg = true;
    t.isArab = arab;
    for (const auto& row : suitscreen::bonusRows(suitID_)) t.tData.push_back({row.label, row.name, row.value});
    auto head = plat::Node::create();
    head->setName("panel_head");
    float headHeight = kSuitHeadMin;
    std::shared_ptr<NewStyleTable> table;
    if (!t.tData.empty()) {
        table = NewStyleTable::create(t);
        table->setName("table_bonus");
        table->setTextlAlign(arab ? std::vector<int>{2, 2, 0} : std::vector<int>{0, 0, 2});
        // The head grows with the table but not below 150. A table 200 high gives 220, and with
        // the strip of 60 added below 280; the table then sits at 280 - 10 - 200 = 70, which is 10
        // above the strip. A table 100 high gives 150 + 60 = 210.
        headHeight = std::max(headHeight, table->getContentSize().height + 20);
    }
    // A strip under the table for the information button.
    constexpr float kSuitInfoStrip = 60;
    headHeight += kSuitInfoStrip;
    head->setContentSize({640, headHeight});
    head->setPosition(0, win.height - kSuitTop - headHeight);
    if (table) {
        table->setPosition((640 - kSuitTableWidth) / 2, headHeight - 10 - table->getContentSize().height);
        head->addChild(table);
    }
    // Inside its strip and the screen, at the reading end.
    const plat::Size kSuitInfoSize{200, 52};
    auto info = factory::newButton(
        {"button_confirm_normal_1.png", "", "", i18nText("Equipment_suit_info"), "", 18.0f, {}, kSuitInfoSize});
    info->setName("btn_info");
    // 640 - 10 - 100 = 530 is the button's centre, so its right edge keeps 10 from the side; the
    // Arabic version mirrors it to 110.
    const float infoX = 640 - 10 - kSuitInfoSize.width / 2;
    info->setPosition(arab ? 640 - infoX : infoX, kSuitInfoStrip / 2);
    head->addChild(info, 1);
    // The tap comes long after init has returned, so the handler keeps its own row and not the
    // reference passed in.
    const config::Row row = suit;
    functionCommon::registerButtonEvent(info.get(), [row](UIButton&) {
        if (auto stack = gNavigationController()) stack->pushViewController(EquipmentDetailLayer::create(row), false);
    });
    addChild(head, 1);
    factory::ListParams p;
    // The list takes what the head leaves. On a display 960 high with a head of 280 it gets 960 -
    // 105 - 280 - 10 = 565 and, starting at 10, ends at 575 where the head begins. A head too tall
    // for the display gives 0, not a negative height.
    p.size = plat::Size{640, std::max(0.0f, win.height - kSuitTop - headHeight - 10)};
    list_ = factory::newListView(p);
    list_->setName("list_pieces");
    list_->setPosition(0, 10);
    addChild(list_, 1);
    translateWidget();
    // Started last, because each tick pushes into list_. The tick holds a plain this, so onCleanup
    // has to cancel the timer.
    timer_ = schedule([this](double) { addNextCell(); }, suitscreen::kAddInterval);
}

void EquipmentSuitInfo::translateWidget() { setTitle(i18nText("Equipment_info")); }

void EquipmentSuitInfo::addNextCell() {
    // Covers a suit without pieces, where the first tick has nothing to add and only stops the
    // timer.
    if (next_ >= pieces_.size()) {
        timer_.cancel();
        return;
    }
    auto cell = EquipInfoCell::create(pieces_[next_++], [this] { relayout(); });
    // A plain pointer for later refreshes; the list holds the cell itself, so cells must not be
    // taken out of the list while cells_ still names them.
    cells_.push_back(cell.get());
    list_->pushBackCustomItem(cell);
    relayout();
    if (!cells_.empty())
        mgr<GuideMgr>().SetGuideWidget(WholeDefine::guideID::op_MergeEquip, EquipInfoCell::kGuideStep,
                                       cells_.front()->button());
    // Stops on the tick that adds the last piece, not one later: with three pieces the third tick
    // moves next_ from 2 to 3 and cancels. From then on onEnter may refresh the buttons.
    if (next_ >= pieces_.size()) timer_.cancel();
}

void EquipmentSuitInfo::relayout() {
    // A cell that unfolded or folded its materials gives its item its height.
    for (const auto& item : list_->getItems()) {
        // Items without content are passed over, and only those whose height really differs are
        // resized.
        auto* content = item ? item->getContent() : nullptr;
        if (content && content->getContentSize().height != item->height)
            item->setItemSize(item->width, content->getContentSize().height);
    }
    // Placed after the loop so that the items are laid out once, with all heights already settled.
    list_->reload();
}

// While cells are still being added the refresh is skipped; it runs on a later return, when the
// timer has stopped and next_ has reached the end.
void EquipmentSuitInfo::onEnter() {
    SimpleControllerBase::onEnter();
    // Back on top after a craft or a purchase: the buttons follow the bag.
    if (!timer_.active() && next_ >= pieces_.size())
        for (auto* cell : cells_) cell->setButtonState();
}

// The timer goes first so that no tick reaches a screen being taken down. The opener's callback
// comes last, after the base cleanup, and is moved out of the member before it runs. An empty one,
// as the screen registration passes, is skipped.
void EquipmentSuitInfo::onCleanup() {
    timer_.cancel();
    SimpleControllerBase::onCleanup();
    if (auto callback = std::move(callback_)) callback();
}

// ---- the detail screen ----

std::shared_ptr<EquipmentDetailLayer> EquipmentDetailLayer::create(const config::Row& suit) {
    return plat::makeNode<EquipmentDetailLayer>(suit);
}

void EquipmentDetailLayer::translateWidget() { setTitle(i18nText("Equipment_suit_info1")); }

// Fills the list from top to bottom in the order of the pushes: suit title, introduction, pieces,
// then one block per piece count. All of it is built in one go, so the list is reloaded once at
// the end.
void EquipmentDetailLayer::init(const config::Row& suit) {
    setName("EquipmentDetailLayer");
    const bool arab = functionCommon::isArabLanguageVersion();
    const plat::Size win = plat::Director::shared().getWinSize();
    const int64_t suitID = ltable::wholeCell(suit, "SuitID").value_or(0);
    factory::ListParams p;
    p.size = plat::Size{640, win.height - kSuitTop - 10};
    auto list = factory::newListView(p);
    list->setName("list_detail");
    list->setPosition(0, 10);
    addChild(list, 1);
    list->pushBackCustomItem(titlestrips::newCreateTitle(i18nText("lab_suitProperty"), true).strip);
    factory::LabelParams intro;
    intro.text = i18nText("lab_getSuit_info");
    intro.size = 20;
    intro.dimensions = plat::Size{580, 0};
    intro.align = arab ? plat::TextHAlignment::Right : plat::TextHAlignment::Left;
    auto introLabel = factory::newLabel(intro);
    introLabel->setName("lab_getSuit_info");
    auto introBox = plat::Node::create();
    // The height follows the introduction's measured text, with 10 above and below, so the label
    // has to be complete before its box is sized.
    introBox->setContentSize({640, introLabel->getContentSize().height + 20});
    introLabel->setAnchorPoint({0, 0});
    introLabel->setPosition(30, 10);
    introBox->addChild(introLabel);
    list->pushBackCustomItem(introBox);
    // Two pieces a line, the first at the start of the line.
    const auto pieces = EquipGemLT::GetEquipmentSuitEquipID(suitID).value_or(std::vector<int64_t>{});
    // Rounded up, so that an odd last piece gets its own line: 5 pieces give 3 lines and a box 210
    // high, none gives 0.
    pieceLines_ = (pieces.size() + 1) / 2;
    auto box = plat::Node::create();
    box->setName("panel_pieces");
    box->setContentSize({640, 70.0f * static_cast<float>(pieceLines_)});
    for (size_t i = 0; i < pieces.size(); ++i) {
        auto cell = plat::Node::create();
        cell->setName("EquipmentCell");
        const bool first = i % 2 == 0;
        // Even pieces go left and odd ones right, swapped in the Arabic version, where the first
        // piece stands at 330.
        const float x = (first != arab) ? 30 : 330;
        // Lines are counted from the top while y grows upwards: in a box 210 high, pieces 0 and 1
        // sit at 140 and piece 4 at 0.
        cell->setPosition(x, box->getContentSize().height - 70.0f * static_cast<float>(i / 2 + 1));
        // The icon leads the name in the reading direction.
        auto icon = factory::newImageView(DescriptionLT::GetIcon(pieces[i]).value_or(""));
        icon->setScale(0.5f);
        icon->setPosition(arab ? 250 : 30, 35);
        cell->addChild(icon);
        auto name = factory::newLabel(DescriptionLT::GetName(pieces[i]), 20);
        name->setAnchorPoint({arab ? 1.f : 0.f, 0.5f});
        name->setPosition(arab ? 210 : 70, 35);
        const float width = name->getContentSize().width;
        // Long names shrink to 220 to stay in their column: a name 275 wide is scaled by 0.8. Read
        // from the left it then ends at 70 + 220 = 290, just before the next column 300 further
        // on.
        if (width > 220) name->setScale(220 / width);
        cell->addChild(name);
        box->addChild(cell);
    }
    list->pushBackCustomItem(box);
    // Type and level select the suits to compare; a row without them counts as type 0 and level 1.
    const auto sections = suitscreen::detailSections(ltable::wholeCell(suit, "Type").value_or(0),
                                                     ltable::wholeCell(suit, "Lv").value_or(1));
    const plat::Color colours[] = {{76, 216, 14}, {0, 160, 255}, {207, 172, 252}, {255, 165, 0}};
    for (size_t i = 0; i < sections.size(); ++i) {
        // The title key follows the section's place, not its piece count: sections for 2, 4 and 6
        // pieces take quality_1, quality_2 and quality_3.
        list->pushBackCustomItem(titlestrips::newCreateTitle(i18nText("quality_" + std::to_string(i + 1)), true).strip);
        for (const auto& line : sections[i].lines) {
            auto row = plat::Node::create();
            row->setContentSize({640, 36});
            auto left = factory::newLabel(DescriptionLT::GetName(line.property) + " " +
                                              functionCommon::convertPercent1(line.value).value_or("0%"),
                                          20);
            left->setAnchorPoint(arab ? plat::Vec2{1, 0.5f} : plat::Vec2{0, 0.5f});
            left->setPosition(arab ? 610 : 30, 18);
            row->addChild(left);
            const int64_t q = suitscreen::suitQuality(line.suitID);
            // Qualities 1 to 4 pick a colour at index q - 1. The range test keeps any other digit
            // from reading outside the array and gives white.
            auto right = factory::newLabel(i18nText("lab_suit_color_" + std::to_string(q)), 20,
                                           q >= 1 && q <= 4 ? colours[q - 1] : plat::Color{255, 255, 255});
            right->setAnchorPoint(arab ? plat::Vec2{0, 0.5f} : plat::Vec2{1, 0.5f});
            right->setPosition(arab ? 30 : 610, 18);
            row->addChild(right);
            list->pushBackCustomItem(row);
        }
    }
    // Comes after the last push so that all rows are laid out together.
    list->reload();
    translateWidget();
}

namespace {
// args: {SuitID}
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "EquipmentSuitInfo", ScreenKind::Screen,
    [](const plat::Record& args) -> std::shared_ptr<UIViewController> {
        const int64_t id = plat::field<int64_t>(args, "SuitID", 351000);
        // The best suits of types 0 to 2 are searched first, and the whole suit table only when
        // none of them has the id. An id found in neither gives no screen.
        for (int64_t type = 0; type <= 2; ++type)
            for (const auto& row : EquipGemLT::GetEquipmentMaxQualitySuitList(type))
                if (ltable::wholeCell(row, "SuitID") == id) return EquipmentSuitInfo::create(row, {});
        const auto& table = config::loadTable("L_EquipmentSuit");
        if (auto row = table.find("SuitID", id)) return EquipmentSuitInfo::create(*row, {});
        return nullptr;
    },
    ScreenOptions().demo(R"({"SuitID": 351000})")};
// args: {SuitID}
const ScreenRegistration VARO_UNIQUE_NAME(detailRegistration){
    "EquipmentDetailLayer", ScreenKind::Screen,
    [](const plat::Record& args) -> std::shared_ptr<UIViewController> {
        // The detail screen looks straight into the suit table, and an unknown id gives no screen
        // here either.
        const auto& table = config::loadTable("L_EquipmentSuit");
        if (auto row = table.find("SuitID", plat::field<int64_t>(args, "SuitID", 351000)))
            return EquipmentDetailLayer::create(*row);
        return nullptr;
    },
    ScreenOptions().demo(R"({"SuitID": 351000})")};
}  // namespace

}  // namespace varo
