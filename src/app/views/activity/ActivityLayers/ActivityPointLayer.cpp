/*
 * Lays out an event's points, countdown, progress bars and task list as one column, then keeps the
 * changing values current. The init method takes one PointSource and builds the header, bars and
 * rows from it, keeping pointers to the labels and bars that change later. From then on tick
 * rewrites the remaining time, and for an Mvip event outside an invasion followMvipPoints rewrites
 * the points and the main bar. The rest stays as it was built, so new tiers or tasks need a new
 * layer.
 */
#include "app/views/activity/ActivityLayers/ActivityPointLayer.h"

#include "app/ModuleMgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/whole/Events.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/bars/LoadingBarBase.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/models/invasion/ZergInvadeMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/activity/ActivityLayers/LayerColumn.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
namespace solo = WholeDefine::soloType;
constexpr plat::Color kGreen{120, 230, 90};
// The bar's holder is 60 points wider, which leaves 30 at each end; progressBar starts its markers
// at that same 30.
constexpr float kBarWidth = 520;
}  // namespace

std::shared_ptr<ActivityPointLayer> ActivityPointLayer::create(const activity::Entry& entry, bool invasion) {
    return plat::makeNode<ActivityPointLayer>(entry, invasion);
}

// Returns a text key, not the text. The time counts to the end while the invasion can be joined or
// is under way, and to the start in the other states. The header reads it once, so a change of
// state does not change the caption.
std::string ActivityPointLayer::invasionCaption() const {
    if (!invasion_) return "activity_ending_time";
    const int64_t state = mgr<ZergInvadeMgr>().getActivityStatus();
    namespace zs = WholeDefine::ZergInvadeState;
    return state == zs::TakePart || state == zs::Progress ? "zerg_invade_end_time" : "zerg_invade_start_time";
}

std::shared_ptr<plat::Node> ActivityPointLayer::header(const activity::PointSource& source) {
    const float width = plat::Director::shared().getWinSize().width;
    auto top = plat::ui::Layout::create();
    top->setName("img_top_bg");
    top->setContentSize({width, 150});
    const bool arabic = functionCommon::isArabLanguageVersion();
    // Positions are given from the side where reading starts: in a window 640 wide, 160 stays 160,
    // or becomes 480 in Arabic.
    auto x = [&](float fromStart) { return arabic ? width - fromStart : fromStart; };
    auto bg = WindowParts::stretched("#img_top_bg.png", {width, 150});
    bg->setPosition(width / 2, 75);
    top->addChild(bg);
    auto icon =
        plat::ui::ImageView::create(DescriptionLT::GetIcon(entry_.titleID).value_or("icon_activity_personal.png"));
    icon->setName("img_icon");
    icon->setContentSize({110, 110});
    icon->setPosition(x(80), 75);
    top->addChild(icon);

    // An alliance event shows its alliance points in the first pair of labels. An invasion shows
    // the player's own points there and uses the second pair for the alliance's.
    const bool alliance = !invasion_ && entry_.actType == solo::Solo_Alliance;
    const std::string firstTitle = alliance ? "activity_point_legion_point" : "activity_point_own_point";
    auto place = [&](const std::string& name, const std::string& text, float atX, float y, plat::Color color) {
        auto label = factory::newLabel(text, 22, color);
        label->setName(name);
        // Anchored at the reading start, so a longer text grows away from its caption in both
        // directions of reading.
        label->setAnchorPoint({arabic ? 1.f : 0.f, 0.5f});
        label->setPosition(x(atX), y);
        top->addChild(label);
        return label.get();
    };
    auto* t1 = place("lab_point_title", i18nText(firstTitle), 160, 100, plat::colors::White);
    // Each label starts where the measured width of the one before it ends. A caption 120 wide
    // puts the value at 290, and a value 60 wide puts the second caption at 420.
    const float v1x = 160 + t1->getContentSize().width + 10;
    auto* v1 = place("lab_point_value", std::to_string(source.points), v1x, 100, kGreen);
    value_ = v1;
    const float t2x = v1x + v1->getContentSize().width + 70;
    auto* t2 = place("lab_point_title_2", i18nText("activity_point_legion_point"), t2x, 100, plat::colors::White);
    auto* v2 = place("lab_point_value_2", std::to_string(source.alliancePoints), t2x + t2->getContentSize().width + 10,
                     100, kGreen);
    // The second pair is shown for an invasion alone. The first value is rewritten only outside
    // one, so when it grows there is no visible neighbour for it to run into.
    t2->setVisible(invasion_);
    v2->setVisible(invasion_);
    auto* tt = place("lab_time_title", i18nText(invasionCaption()), 160, 50, plat::colors::White);
    time_ = place("lab_time_value", functionCommon::getTimeStringBySeconds(double(source.remaining)),
                  160 + tt->getContentSize().width + 10, 50, kGreen);
    return top;
}

std::shared_ptr<plat::Node> ActivityPointLayer::progressBar(const std::vector<int64_t>& thresholds, int64_t points,
                                                            const std::string& caption, LoadingBarBase** bar) {
    auto holder = plat::ui::Layout::create();
    holder->setName("activity_progress_rate");
    holder->setContentSize({kBarWidth + 60, 110});
    // The tree's bar: its back and fill at the bar's width.
    auto fill = LoadingBarBase::sized({kBarWidth, 22});
    fill->setLBPercent(activity::progressPercent(thresholds, points));
    fill->setName("loadingbar_point");
    fill->setPosition((kBarWidth + 60) / 2, 45);
    holder->addChild(fill);
    *bar = fill.get();
    // Markers run from the lowest tier to the highest, and the tiers may come in another order. A
    // copy is sorted, which leaves the caller's list as it was.
    std::vector<int64_t> sorted = thresholds;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    const float left = 30;
    // Written as i + 1 < n because n - 1 would wrap round to a huge number for an empty list.
    for (size_t i = 0; i + 1 < n; ++i) {
        // Markers stand at equal distances whatever their values. Four tiers give markers at 160,
        // 290 and 420, and the highest tier has its number at the bar's end, 550, without a
        // marker.
        const float at = left + kBarWidth * float(i + 1) / float(n);
        auto marker = plat::ui::ImageView::create("icon_bar_style1_iron.png");
        marker->setName("img_marker_" + std::to_string(i + 1));
        marker->setContentSize({20, 30});
        marker->setPosition(at, 45);
        holder->addChild(marker);
        auto number = factory::newLabel(std::to_string(sorted[i]), 20, plat::colors::White);
        number->setPosition(at, 75);
        holder->addChild(number);
    }
    // The last element of an empty list must not be read, so the label is left blank then.
    auto max = factory::newLabel(n ? std::to_string(sorted.back()) : "", 20, plat::colors::White);
    max->setName("lab_max_point");
    max->setPosition(left + kBarWidth, 75);
    holder->addChild(max);
    auto desc = factory::newLabel(caption, 18, plat::colors::White);
    desc->setName("lab_desc");
    desc->setPosition((kBarWidth + 60) / 2, 12);
    holder->addChild(desc);
    // The tiers follow the reading direction: the fill's start and the
    // lowest tier at the right in Arabic, the highest at the left.
    if (auto* line = fill->progressbar()) look::fillInReadingDirection(*line);
    // Comes after the markers and labels were added, so that they are in the holder when the row
    // is turned round.
    functionCommon::mirrorRowForArabic(*holder);
    return holder;
}

void ActivityPointLayer::init(const activity::Entry& entry, bool invasion) {
    entry_ = entry;
    invasion_ = invasion;
    setName("ActivityPointLayer");
    if (invasion) mgr<ZergInvadeMgr>().RequestZergInvadeData();
    const auto source = activity::pointSourceOf(entry, invasion);
    // Kept for followMvipPoints, which measures new points against the tiers the markers were
    // drawn for.
    for (const auto& t : source.tiers) thresholds_.push_back(t.activation);
    activity::LayerColumn column(plat::Director::shared().getWinSize().width);
    column.add(header(source), 150, "activity_point");
    const char* intro = invasion ? nullptr
                        : (entry.actType == solo::Mvip || entry.actType == solo::Solo_Player)
                            ? "activity_point_personal_desc"
                            : "activity_point_alliance_desc";
    // An invasion has no introduction; a single space takes its row.
    column.addText(intro ? i18nText(intro) : " ");
    // Without tiers no bar is built, and mainBar_ and personalBar_ stay null; followMvipPoints
    // checks for that.
    if (!source.tiers.empty()) {
        std::vector<int64_t> personal, main;
        for (const auto& t : source.tiers) {
            personal.push_back(t.activation);
            // Tiers carry two limits: an invasion's main bar sets the alliance's points against
            // the alliance limits, and its extra bar sets the player's points against the personal
            // ones. Other events have the main bar alone, with the personal limits.
            main.push_back(invasion ? t.activationAlliance : t.activation);
        }
        if (invasion)
            column.add(progressBar(personal, source.points, i18nText("personal_activity_point_num"), &personalBar_),
                       110);
        column.add(progressBar(main, invasion ? source.alliancePoints : source.points,
                               invasion ? i18nText("alliance_activity_point_num") : "", &mainBar_),
                   110, "main_bar");
    }
    column.addText(i18nText("activity_point_get_point_title"));
    column.addText(i18nText("activity_point_get_point_desc"));
    column.addBlank(30);
    const auto align =
        functionCommon::isArabLanguageVersion() ? plat::TextHAlignment::Right : plat::TextHAlignment::Left;
    // Tasks without a text are left out before the rows are made, so the row numbers and the
    // striping have no gaps.
    std::vector<std::string> tasks;
    for (int64_t task : source.tasks)
        if (auto text = activity::taskText(task)) tasks.push_back(*text);
    for (size_t i = 0; i < tasks.size(); ++i) {
        auto text = WindowParts::label(tasks[i], 20, plat::colors::White, align, {580, 0});
        // The text wraps at 580 points, so its height is known only once the label exists; 26 more
        // leaves 13 above and below.
        const float h = text->getContentSize().height + 26;
        auto row = plat::ui::Layout::create();
        row->setName("task_row_" + std::to_string(i + 1));
        row->setContentSize({column.width(), h});
        // The second, fourth and further even rows get the grey strip, added before the text so
        // that it lies behind it.
        if (i % 2 == 1) {
            auto strip = WindowParts::stretched("spr9_gray_1.png", {column.width(), h});
            strip->setName("img_gray");
            strip->setPosition(column.width() / 2, h / 2);
            row->addChild(strip);
        }
        text->setPosition(column.width() / 2, h / 2);
        row->addChild(text);
        column.add(row, h);
    }
    column.finish(*this);
    // The first tick comes after a second; until then the header shows the time it was built with.
    timer_ = schedule([this](double) { tick(); }, 1.0);
    if (!invasion && entry.actType == solo::Mvip)
        own(mgr<ChestsMgr>().addEventListener<ChestsMgr::MVipDataOpen>([this] { followMvipPoints(); }));
}

void ActivityPointLayer::followMvipPoints() {
    // The points and the bars follow; the tiers and markers stay as built.
    const auto source = activity::pointSourceOf(entry_, false);
    if (value_) value_->setString(std::to_string(source.points));
    if (mainBar_) mainBar_->setLBPercent(activity::progressPercent(thresholds_, source.points));
}

// The remaining time is asked for anew on each tick instead of being counted down here, so late
// ticks do not add up to an error.
void ActivityPointLayer::tick() {
    if (time_)
        time_->setString(functionCommon::getTimeStringBySeconds(double(activity::remainingOf(entry_, invasion_))));
}

void ActivityPointLayer::onCleanup() {
    // The callback holds a plain pointer to the layer, so the timer must not outlive it.
    timer_.cancel();
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
