#include "app/views/equipment/SuitScreen.h"

#include <algorithm>
#include <map>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/EquipGemLT.h"
#include "app/config/ltable/LookupSupport.h"
#include "app/constant/WholeDefine.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/ccs.h"
#include "app/kit/tables/NewStyleTable.h"
#include "app/models/guide/GuideMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/equipment/DesignCell.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/list/UIListView.h"
#include "platform/engine/Director.h"

namespace varo {

namespace {
constexpr float kSuitTop = 105;
constexpr float kSuitHeadMin = 150;
constexpr float kSuitTableWidth = 600;
}  // namespace

namespace suitscreen {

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

}  // namespace suitscreen

std::shared_ptr<EquipmentSuitInfo> EquipmentSuitInfo::create(const config::Row& suit, std::function<void()> callback) {
    std::shared_ptr<EquipmentSuitInfo> screen(new EquipmentSuitInfo());
    screen->build(suit, std::move(callback));
    return screen;
}

void EquipmentSuitInfo::build(const config::Row& suit, std::function<void()> callback) {
    setName("EquipmentSuitInfo");
    callback_ = std::move(callback);
    suitID_ = ltable::wholeCell(suit, "SuitID").value_or(0);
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
        headHeight = std::max(headHeight, table->getContentSize().height + 20);
    }
    head->setContentSize({640, headHeight});
    head->setPosition(0, win.height - kSuitTop - headHeight);
    if (table) {
        table->setPosition((640 - kSuitTableWidth) / 2, headHeight - 10 - table->getContentSize().height);
        head->addChild(table);
    }
    addChild(head, 1);
    ccs::ListParams p;
    p.size = plat::Size{640, std::max(0.0f, win.height - kSuitTop - headHeight - 10)};
    list_ = ccs::newListView(p);
    list_->setName("list_pieces");
    list_->setPosition(0, 10);
    addChild(list_, 1);
    translateWidget();
    timer_ = schedule([this](double) { addNextCell(); }, suitscreen::kAddInterval);
}

void EquipmentSuitInfo::translateWidget() { setTitle(i18nText("Equipment_info")); }

void EquipmentSuitInfo::addNextCell() {
    if (next_ >= pieces_.size()) {
        timer_.cancel();
        return;
    }
    auto cell = EquipInfoCell::create(pieces_[next_++], [this] { relayout(); });
    cells_.push_back(cell.get());
    list_->pushBackCustomItem(cell);
    relayout();
    if (!cells_.empty())
        mgr<GuideMgr>().SetGuideWidget(WholeDefine::guideID::op_MergeEquip, EquipInfoCell::kGuideStep,
                                       cells_.front()->button());
    if (next_ >= pieces_.size()) timer_.cancel();
}

void EquipmentSuitInfo::relayout() {
    // A cell that unfolded or folded its materials gives its item its height.
    for (const auto& item : list_->getItems()) {
        auto* content = item ? item->getContent() : nullptr;
        if (content && content->getContentSize().height != item->height)
            item->setItemSize(item->width, content->getContentSize().height);
    }
    list_->reload();
}

void EquipmentSuitInfo::onEnter() {
    SimpleControllerBase::onEnter();
    // Back on top after a craft or a purchase: the buttons follow the bag.
    if (!timer_.active() && next_ >= pieces_.size())
        for (auto* cell : cells_) cell->setButtonState();
}

void EquipmentSuitInfo::onCleanup() {
    timer_.cancel();
    SimpleControllerBase::onCleanup();
    if (auto callback = std::move(callback_)) callback();
}

namespace {
// args: {SuitID}
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "EquipmentSuitInfo", ScreenKind::Screen,
    [](const plat::Record& args) -> std::shared_ptr<UIViewController> {
        const int64_t id = plat::field<int64_t>(args, "SuitID", 351000);
        for (int64_t type = 0; type <= 2; ++type)
            for (const auto& row : EquipGemLT::GetEquipmentMaxQualitySuitList(type))
                if (ltable::wholeCell(row, "SuitID") == id) return EquipmentSuitInfo::create(row, {});
        const auto& table = config::loadTable("L_EquipmentSuit");
        if (auto row = table.find("SuitID", id)) return EquipmentSuitInfo::create(*row, {});
        return nullptr;
    },
    ScreenOptions().demo(R"({"SuitID": 351000})")};
}  // namespace

}  // namespace varo
