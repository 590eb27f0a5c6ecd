/*
 * Shows a table of the player's economy gains and, below it, a pager through the heroes in the
 * commander position. init reads the heroes of the current city once, then runs the hooks in
 * order: bindWidget makes the list, and viewDidLoad fills it through reload. reload throws the
 * rows away and builds them again from MoreInfoLogic, so it may run any number of times. GainCell
 * keeps its own copy of the heroes and its page, and tells the screen through a callback when the
 * page turns.
 */
#include "app/views/enemy/GainViewController.h"

#include "app/ModuleMgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/WholeDefine.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/ccs.h"
#include "app/logic/MoreInfoLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/views/NewStyleTable.h"
#include "app/views/WindowView/WindowParts.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"

namespace varo {

namespace {
constexpr float kWidth = 640;
constexpr const char* kArrow = "button_confirm_normal_1.png";

// A cell holds either text, which is passed on unchanged, or a number, which is formatted here;
// std::get throws if it holds neither.
std::string cellText(const MoreInfoCell& cell) {
    if (const auto* text = std::get_if<std::string>(&cell)) return *text;
    return functionCommon::plainNumberText(std::get<double>(cell));
}
}  // namespace

// ---- the commander ----

std::shared_ptr<GainCell> GainCell::create(std::vector<ObjectIdPair> heroes, std::function<void()> callback) {
    // A shared_ptr owns the cell before init runs, because init makes callbacks that refer to it
    // weakly.
    std::shared_ptr<GainCell> cell(new GainCell());
    cell->init(std::move(heroes), std::move(callback));
    return cell;
}

void GainCell::init(std::vector<ObjectIdPair> heroes, std::function<void()> callback) {
    heroes_ = std::move(heroes);
    callback_ = std::move(callback);
    setName("GainCell");
    setContentSize({kWidth, 90});
    auto title = ccs::newLabel(i18nText("position_commander"), 24, plat::Color{255, 214, 102});
    title->setPosition(kWidth / 2, 70);
    addChild(title);
    auto name = ccs::newLabel("", 22, plat::Color{255, 255, 255});
    name->setPosition(kWidth / 2, 30);
    name_ = name.get();
    addChild(name);
    // With one hero or none there is nothing to turn to, so no arrows are made.
    if (heroes_.size() > 1) {
        for (int by : {-1, 1}) {
            auto arrow = WindowParts::button(kArrow, kArrow, kArrow, by < 0 ? std::string("<") : std::string(">"));
            arrow->setPosition(by < 0 ? 80.f : kWidth - 80.f, 30);
            functionCommon::registerButtonEvent(arrow.get(),
                                                plat::weakly(this, [by](GainCell& self, UIButton&) { self.turn(by); }));
            addChild(arrow);
        }
    }
    draw();
}

void GainCell::turn(int by) {
    if (heroes_.size() < 2) return;
    const auto n = static_cast<long long>(heroes_.size());
    // Wraps at both ends. In C++ the remainder of a negative number is negative, hence the added
    // n: from page 0 of 3, a step of -1 gives -1, then 2, the last page. The casts keep the sum
    // signed, as page_ is unsigned.
    page_ = static_cast<size_t>(((static_cast<long long>(page_) + by) % n + n) % n);
    draw();
    if (callback_) callback_();
}

// Guards the empty list, where no page is a valid index; otherwise turn keeps page_ within the
// heroes.
void GainCell::draw() {
    static_cast<plat::Label*>(name_)->setString(heroes_.empty() ? std::string()
                                                                : DescriptionLT::GetName(heroes_[page_].ObjectID));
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
    // Without a current city commanders_ stays empty, and reload leaves blank space instead of the
    // pager.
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

// A repeated call of this hook only rebuilds the rows, since reload empties the list first. It
// needs the list that bindWidget makes.
void GainViewController::viewDidLoad() { reload(); }

void GainViewController::reload() {
    list_->removeAllItems();
    // Both point at rows just removed, so they are cleared until new rows take their place;
    // commander_ stays null when there is no commander.
    table_ = nullptr;
    commander_ = nullptr;
    auto spacer = [](float w, float h) {
        auto node = ccs::newLayer();
        node->setContentSize({w, h});
        return node;
    };
    list_->insertCustomItem(spacer(10, 0));
    const MoreInfoPage page = MoreInfoLogic::GetPlayerEconomyGainInfo();
    // Only the first section of the page is shown. An empty page gives an empty section, so the
    // subtitle is blank and the table has no data rows.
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
    // The heading must be the first row, because setFirstRowColor below colours whichever row
    // comes first.
    param.tData.push_back(head);
    for (const auto& row : section.tbData) {
        TableRow r;
        for (const auto& c : row) r.emplace_back(cellText(c));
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
        auto cell =
            GainCell::create(commanders_, plat::weakly(this, [](GainViewController& self) { self.list_->reload(); }));
        commander_ = cell.get();
        list_->insertCustomItem(cell);
    } else {
        list_->insertCustomItem(spacer(kWidth, kNoCommanderSpace));
    }
    // Called once after the last insert, so the list is laid out with all its rows.
    list_->reload();
}

namespace {
const ScreenRegistration registration{"GainViewController", ScreenKind::Screen,
                                      [](const plat::Record&) { return GainViewController::create(); }};
}  // namespace

}  // namespace varo
