/*
 * Reads two legal texts from JSON and shows them in two lists that share one place, of which one
 * is visible. TermsProtocolDefine drops entries it cannot use and keeps the rest. A tick box leads
 * through btnCheckClick to show, which swaps the lists and starts the filling of a text not shown
 * before; addOneItem then schedules itself until the items run out. Boxes, ticks, lists, flags and
 * counts sit in parallel arrays, indexed by the text's number less one. The sheet set loaded in
 * init is given back in onCleanup.
 */
#include "app/views/login/TermsProtocolView.h"

#include "app/Mgr.h"
#include "app/constant/macros.h"
#include "app/controllers/NodeActions.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/window/WindowParts.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/views/login/koreanFunction.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/store/Settings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// The match is exact and case-sensitive: "Table" is known, "TABLE" is not. An unknown name gives
// nullopt, which leaves it to the caller to drop the item.
std::optional<TermsItem::Style> styleOf(const std::string& name) {
    if (name == "NORMAL") return TermsItem::Style::NORMAL;
    if (name == "SECOND_TITLE") return TermsItem::Style::SECOND_TITLE;
    if (name == "Table") return TermsItem::Style::Table;
    return std::nullopt;
}

// Reads as much as has the right form: a text without a ContentList keeps its title, and a bad
// entry costs only itself.
TermsText textOfRecord(const plat::Record& r, const char* name) {
    TermsText text;
    if (!r.contains(name) || !r[name].is_object()) {
        plat::logWarnf("TermsProtocolDefine: the text {} is missing", name);
        return text;
    }
    const auto& t = r[name];
    text.BigTitle = plat::textField(t, "BigTitle");
    if (!t.contains("ContentList") || !t["ContentList"].is_array()) return text;
    for (const auto& entry : t["ContentList"]) {
        if (!entry.is_object()) continue;
        // An entry without mType counts as NORMAL, so a plain paragraph needs only its str.
        const auto style = styleOf(plat::textField(entry, "mType", "NORMAL"));
        if (!style) {
            plat::logWarnf("TermsProtocolDefine: an item of {} has the unknown style '{}'; left out", name,
                           plat::textField(entry, "mType"));
            continue;
        }
        TermsItem item;
        item.mType = *style;
        if (*style == TermsItem::Style::Table) {
            // A table without an array of rows is left out without a log line, unlike an item of
            // unknown style.
            if (!entry.contains("tableData") || !entry["tableData"].is_array()) continue;
            for (const auto& row : entry["tableData"]) {
                if (!row.is_array()) continue;
                TableRow cells;
                // Cells that are not strings are written as JSON: 12 becomes "12" and null becomes
                // "null".
                for (const auto& cell : row)
                    cells.emplace_back(cell.is_string() ? cell.get<std::string>() : cell.dump());
                item.tableData.push_back(std::move(cells));
            }
        } else {
            item.str = plat::textField(entry, "str");
        }
        text.ContentList.push_back(std::move(item));
    }
    return text;
}

ResLoadMgr& loader() { return mgr<ResLoadMgr>(); }

}  // namespace

float TermsProtocolDefine::fontSize(TermsItem::Style style) {
    switch (style) {
        case TermsItem::Style::SECOND_TITLE:
            return 24;
        case TermsItem::Style::Table:
            return 20;
        default:
            return 22;
    }
}

// Each text is read on its own, so one that is missing leaves the other intact.
TermsProtocolDefine TermsProtocolDefine::fromRecord(const plat::Record& record) {
    TermsProtocolDefine d;
    if (!record.is_object()) {
        plat::logError("TermsProtocolDefine: the legal texts are not a JSON object");
        return d;
    }
    d.TermsContent = textOfRecord(record, "TermsContent");
    d.PersonalInformation = textOfRecord(record, "PersonalInformation");
    return d;
}

TermsProtocolDefine TermsProtocolDefine::load() {
    std::string text;
    if (!plat::FileUtils::shared().getContents(kTextsFile, text)) {
        plat::logErrorf("TermsProtocolDefine: {} cannot be read; the terms screen shows no text", kTextsFile);
        return {};
    }
    // The last argument turns exceptions off: malformed input comes back as a discarded value,
    // which has to be tested before the record is used.
    const plat::Record record = plat::Record::parse(text, nullptr, false);
    if (record.is_discarded()) {
        plat::logErrorf("TermsProtocolDefine: {} is not JSON; the terms screen shows no text", kTextsFile);
        return {};
    }
    return fromRecord(record);
}

std::shared_ptr<TermsProtocolView> TermsProtocolView::create(std::function<void()> callback) {
    return create(TermsProtocolDefine::load(), std::move(callback));
}

std::shared_ptr<TermsProtocolView> TermsProtocolView::create(TermsProtocolDefine texts,
                                                             std::function<void()> callback) {
    return plat::makeNode<TermsProtocolView>(std::move(texts), std::move(callback));
}

void TermsProtocolView::init(TermsProtocolDefine texts, std::function<void()> callback) {
    // Stored before initView, which takes the titles from texts_ and starts filling the first
    // list.
    texts_ = std::move(texts);
    callback_ = std::move(callback);
    setName("TermsProtocolView");
    loader().loadUITexturePacker(kSheetSet);
    initView();
}

void TermsProtocolView::initView() {
    const plat::Size win = plat::Director::shared().getWinSize();
    // A screen 1136 high gives a view of 936; the examples below use that height.
    const float height = win.height - kHeightLess;
    setContentSize({kWidth, height});
    setAnchorPoint({0.5f, 0.5f});
    setPosition(win.width / 2, win.height / 2);
    setTouchEnabled(true);
    setSwallowTouches(true);

    // The frame: top, middle and bottom, each stretched in nine slices (the
    // small edge pictures scaled whole to the frame's width smeared their rim).
    constexpr float kEdge = 30;
    // The y passed in is the middle of a part, and the z order of -1 keeps the frame behind the
    // other children.
    auto frame = [this](const char* name, const char* image, float h, float y) {
        auto part = WindowParts::stretched(image, {kWidth, h});
        part->setName(name);
        part->setPosition(kWidth / 2, y);
        addChild(part, -1);
    };
    frame("img_frame_top", "select_server_bg1.png", kEdge, height - kEdge / 2);
    // The three parts meet without overlap. At a height of 936 the bottom covers 0 to 30, the
    // middle is 876 high around 468 and so covers 30 to 906, and the top covers 906 to 936.
    frame("img_frame_middle", "select_server_bg2.png", height - 2 * kEdge, height / 2);
    frame("img_frame_bottom", "select_server_bg3.png", kEdge, kEdge / 2);

    // Stays 0 when the bottom layout cannot be loaded. The lists then start at the view's lower
    // edge, and the box and button pointers stay null, which the later steps check.
    float bottomHeight = 0;
    if (auto layout = factory::loadLayer(kBottomLayout)) {
        WidgetStore widgets{"TermsProtocolView"};
        functionCommon::getAllChildFromWidget(layout->root.get(), widgets);
        bottomHeight = layout->root->getContentSize().height;
        layout->root->setPosition(0, 0);
        addChild(layout->root, 1);
        // One number ties a text's widgets together: btn_check1, label1 and img_tick1 belong to
        // kTerms and go to index 0, those ending in 2 belong to kPersonal and go to index 1.
        for (int i : {kTerms, kPersonal}) {
            auto* box = widgets.get<plat::ui::CheckBox>("btn_check" + std::to_string(i));
            checks_[size_t(i - 1)] = box;
            if (box) {
                // The tag is how btnCheckClick tells which text a box stands for.
                box->setTag(i);
                box->addEventListener(plat::weakly(this, [](TermsProtocolView& self, plat::ui::CheckBox& b,
                                                            plat::ui::CheckBox::EventType) { self.btnCheckClick(b); }));
            }
            widgets.require<plat::ui::Text>("label" + std::to_string(i)).setString(textOf(i).BigTitle);
            ticks_[size_t(i - 1)] = widgets.get("img_tick" + std::to_string(i));
        }
        login_ = widgets.get<UIPushButton>("btn_login");
        if (login_) {
            login_->setButtonLabelString(i18nText("kakao_login"));
            functionCommon::bindButton(login_, this, &TermsProtocolView::btnLoginCheck);
        }
    }
    if (!checks_[0] || !checks_[1] || !login_)
        plat::logErrorf("TermsProtocolView: {} lacks a tick box or the login button", kBottomLayout);

    createTitle();
    // What is left between the bottom part and the title. With a bottom part 200 high, 936 - 200 -
    // 50 - 30 = 656, so the list ends at 856 and leaves 80 for the title and the top edge. The
    // lower limit of 0 covers screens too short for all parts.
    listHeight_ = std::max(0.0f, height - bottomHeight - kTitleHeight - kEdge);
    for (int i : {kTerms, kPersonal}) {
        factory::ListParams params;
        params.size = plat::Size{kWidth, listHeight_};
        auto list = factory::newListView(params);
        list->setName("list_terms_" + std::to_string(i));
        list->setPosition(0, bottomHeight);
        // Both lists lie in the same place and start hidden; show makes one of them visible.
        list->setVisible(false);
        // A plain pointer, valid for as long as the list stays a child of this view.
        lists_[size_t(i - 1)] = list.get();
        addChild(list, 1);
    }

    // An acceptance stored by btnLoginCheck opens the screen with both boxes ticked. This precedes
    // refreshButtonEnabled, which derives the tick pictures and the button from the boxes.
    if (plat::Settings::shared().getBool(koreanFunction::kTermsKey, false))
        for (auto* box : checks_)
            if (box) box->setSelected(true);
    // Needs the title and the lists in place, as it sets the one and fills the other.
    show(kTerms);
    refreshButtonEnabled();
}

void TermsProtocolView::createTitle() {
    const float height = getContentSize().height;
    auto title = plat::ui::Text::create(textOf(kTerms).BigTitle, {}, kTitleFontSize);
    title->setName("lab_terms_title");
    title->setColor(macros::COLOR_WHITE);
    title->setPosition(kWidth / 2, height - kTitleHeight / 2 - 10);
    title_ = title.get();
    addChild(title, 2);
}

const std::string& TermsProtocolView::titleText() const {
    // The returned reference needs a string that outlives the call, even when there is no title.
    static const std::string none;
    return title_ ? title_->getString() : none;
}

size_t TermsProtocolView::itemCount(int text) const { return added_[size_t(text - 1)]; }

// The number has to be kTerms or kPersonal, since it indexes the arrays less one. Showing the same
// text again changes nothing and adds no items.
void TermsProtocolView::show(int text) {
    shown_ = text;
    if (title_) title_->setString(textOf(text).BigTitle);
    for (int i : {kTerms, kPersonal})
        if (auto* list = lists_[size_t(i - 1)]) list->setVisible(i == text);
    if (!filled_[size_t(text - 1)]) {
        // Marks that filling has begun, not that it is complete. It is set before the first item,
        // so switching back and forth while items still arrive starts no second run; a hidden list
        // goes on filling.
        filled_[size_t(text - 1)] = true;
        addContent(text, 0);
    }
}

// Ticking a box shows its text, unticking it shows the other one: ticking 2 shows 2, unticking 2
// shows 1.
void TermsProtocolView::btnCheckClick(plat::ui::CheckBox& box) {
    const int tag = box.getTag();
    // Any other tag would lead to an index outside the two-element arrays.
    if (tag != kTerms && tag != kPersonal) return;
    show(box.isSelected() ? tag : (tag == kTerms ? kPersonal : kTerms));
    const bool any = (checks_[0] && checks_[0]->isSelected()) || (checks_[1] && checks_[1]->isSelected());
    // The stored acceptance is withdrawn only when both boxes are empty; with one still ticked the
    // setting keeps its value.
    if (!any) {
        auto& settings = plat::Settings::shared();
        settings.setBool(koreanFunction::kTermsKey, false);
        settings.flush();
    }
    refreshButtonEnabled();
}

void TermsProtocolView::refreshButtonEnabled() {
    // The boxes are drawn by the layout's images, the tick following the box.
    for (size_t i = 0; i < checks_.size(); ++i)
        if (ticks_[i] && checks_[i]) ticks_[i]->setVisible(checks_[i]->isSelected());
    if (!login_) return;
    // A missing box counts as not ticked, so the button then stays disabled.
    const bool both = checks_[0] && checks_[1] && checks_[0]->isSelected() && checks_[1]->isSelected();
    login_->setButtonEnabled(both);
}

void TermsProtocolView::addContent(int text, size_t first) { addOneItem(text, first); }

// Adds one item and schedules the next, so that a long text is not laid out in one go. Three items
// appear at about 0, 0.2 and 0.4 s, and itemCount goes from 1 to 3.
void TermsProtocolView::addOneItem(int text, size_t item) {
    const auto& items = textOf(text).ContentList;
    auto* list = lists_[size_t(text - 1)];
    // An empty text ends here at item 0, with its count still 0.
    if (!list || item >= items.size()) return;
    const TermsItem& entry = items[item];
    const float size = TermsProtocolDefine::fontSize(entry.mType);
    // 509 - 40 = 469, shared by tables and paragraphs.
    const float textWidth = kWidth - kTextMargin;
    plat::Node::Ptr row;
    if (entry.mType == TermsItem::Style::Table) {
        NewStyleTableParam p;
        p.tData = entry.tableData;
        p.tableWidth = textWidth;
        p.isDrawLine = true;
        p.hideRowBg = true;
        p.tDataSize = size;
        auto table = NewStyleTable::create(p);
        row = factory::newLayer();
        // The 10 extra are split by the table's y of 5: a table 120 high gets a row of 130, with 5
        // free below and above.
        row->setContentSize({kWidth, table->getContentSize().height + 10});
        table->setPosition((kWidth - table->getContentSize().width) / 2, 5);
        row->addChild(table);
    } else {
        factory::LabelParams params;
        params.text = entry.str;
        params.size = size;
        params.color = macros::COLOR_WHITE;
        params.align = plat::TextHAlignment::Left;
        // The width is fixed and the height left open, so the label grows with its wrapped lines;
        // the row's height is measured from it afterwards.
        params.dimensions = {textWidth, 0};
        auto label = factory::newLabel(params);
        row = factory::newLayer();
        row->setContentSize({kWidth, label->getContentSize().height + 10});
        label->setPosition(kWidth / 2, row->getContentSize().height / 2);
        row->addChild(label);
    }
    // Items count from 0 and are inserted at their number plus one: item 0 goes to position 1.
    list->insertCustomItem(row, int(item) + 1);
    list->reload();
    added_[size_t(text - 1)] = item + 1;
    // The next item follows on the text's tick box, so the delays end with it.
    plat::Node* host = checks_[size_t(text - 1)];
    // The delay needs a node to run on, so without the tick box the filling stops after this item.
    if (!host || item + 1 >= items.size()) return;
    // Only the two numbers are captured; the list and the item are looked up again when the delay
    // ends.
    functionCommon::delayrunAction(*host, kItemDelay, plat::weakly(this, [text, item](TermsProtocolView& self) {
        self.addOneItem(text, item + 1);
    }));
}

void TermsProtocolView::btnLoginCheck() {
    auto& settings = plat::Settings::shared();
    settings.setBool(koreanFunction::kTermsKey, true);
    // Written out before the screen is removed, so the acceptance does not depend on what follows.
    settings.flush();
    // Removal may drop the last other reference while the button's handler is still running in
    // this object.
    auto keep = shared_from_this();
    if (getParent()) removeFromParent(true);
}

void TermsProtocolView::onCleanup() {
    plat::ui::Layout::onCleanup();
    loader().unloadUITexturePacker(kSheetSet);
}

namespace {
// The Kakao edition's terms screen, over the login screen.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "TermsProtocolView", ScreenKind::Window,
    [](const plat::Record&) -> std::shared_ptr<plat::Node> { return TermsProtocolView::create(); },
    ScreenOptions().z(koreanFunction::kTermsZ)};
}  // namespace

}  // namespace varo
