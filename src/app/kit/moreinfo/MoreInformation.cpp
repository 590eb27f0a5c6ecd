/*
 * Lays out the sections of a window in two passes. The first makes each section's text cells and
 * adds up the height they ask for; the second walks down from the top of one scroll view, placing
 * description, subtitle band, headings and table, and handing each section's lower edge to the
 * next. Two passes are needed because y grows upwards: nothing can be placed from the top before
 * the whole height is known. The current level is settled before either pass, since each table
 * gets the same value.
 */
#include "app/kit/moreinfo/MoreInformation.h"

#include <algorithm>

#include "app/constant/macros.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/window/InfoSectionBlocks.h"
#include "app/kit/window/NewStyleForm.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ScrollView.h"

namespace varo {

namespace {
// The band image's size while no art is installed.
const plat::Size kBandStandIn{428, 40};

// Each call makes a new sprite, because a node can hang under one parent only and a section may
// need two bands.
plat::Sprite::Ptr band() { return plat::Sprite::create(InfoSectionBlocks::kTitleImage, kBandStandIn); }
}  // namespace

std::shared_ptr<MoreInformation> MoreInformation::create(MoreInformationParam param) {
    return plat::makeNode<MoreInformation>(std::move(param));
}

void MoreInformation::init(MoreInformationParam param) {
    param_ = std::move(param);
    initWindow({std::nullopt, param_.wType.value_or("Large"), std::nullopt, false});
    setWindowTitle(param_.title);
    // Comes after initWindow and the storing of param_, as it uses the window's content view and
    // geometry and reads the sections from param_.
    initMoreInformationWidget();
}

void MoreInformation::initMoreInformationWidget() {
    const float width = kViewWidth;
    const float middle = width / 2;
    const bool arabic = functionCommon::isArabLanguageVersion();
    for (const auto& s : param_.info)
        if (s.currLv)
            if (auto lv = s.currLv->asNumber()) currentLevel_ = *lv;

    // Everything is made first, then placed from the top of a scroll node
    // as high as the sections ask.
    struct Made {
        // These pointers keep the cells alive between the passes. Once added, a cell belongs to
        // the scroll's content, and sections_ holds plain pointers to it.
        std::shared_ptr<MoreInfoCell> desc, subTitle;
        std::vector<std::shared_ptr<MoreInfoCell>> head;
        std::vector<float> headRowHeights;
        float rowHeight = kDefaultRowHeight;
        std::vector<TableRow> rows;
        bool noRows = false;
    };
    std::vector<Made> made;
    const float bandHeight = band()->getContentSize().height;
    float contentHeight = kExtraHeight;
    for (const auto& s : param_.info) {
        Made m;
        InfoCell desc;
        desc.text = s.desc.value_or("");
        desc.fontsize = 20;
        desc.width = kDescWidth;
        desc.align = arabic ? 2 : 0;
        m.desc = MoreInfoCell::create(desc);
        InfoCell sub;
        sub.text = s.subTitle.value_or("");
        sub.fontsize = 24;
        sub.color = macros::COLOR_GREEN;
        sub.align = 1;
        sub.width = kSubTitleWidth;
        m.subTitle = MoreInfoCell::create(sub);
        float previous = 0;
        // Each heading is copied, so forcing it to the centre here leaves its own align in param_,
        // which the table's columns take later.
        for (InfoCell h : s.tbHead) {
            h.align = 1;
            h.color = macros::COLOR_GREEN;
            h.fontsize = 24;
            auto cell = MoreInfoCell::create(h);
            const float textHeight = cell->getContentSize().height;
            // A text 28 high makes a row of 28 + 22 = 50. A heading whose label has no height
            // takes the row height of the one before it, or 0 if it is the first.
            const float rowHeight = textHeight > 0 ? textHeight + kHeadPadding : previous;
            previous = rowHeight;
            m.head.push_back(cell);
            m.headRowHeights.push_back(rowHeight);
        }
        m.rowHeight = s.tbHeight.value_or(kDefaultRowHeight);
        m.rows = s.tbData;
        if (m.rows.empty()) {
            m.rows = {{TableCell(i18nText("troop_lab_no_strongvs"))}};
            m.noRows = true;
        }
        const float lastHead = m.head.empty() ? 0 : m.head.back()->getContentSize().height;
        // For example, a description of 24, a band of 40, a last heading of 28 and three rows of
        // 40 add 24 + 40 + 28 + 120 + 5 = 217. With the starting 100 that makes 317 for a single
        // section.
        contentHeight += m.desc->getContentSize().height + bandHeight + lastHead +
                         m.rowHeight * float(s.tbData.size()) + kSectionGap;
        made.push_back(std::move(m));
    }

    auto scroll = plat::ui::ScrollView::create({kViewWidth, kViewHeight});
    scroll->setName("scroll_info");
    scroll->setDirection(plat::ui::ScrollView::Direction::Vertical);
    // Never lower than the view: at 317 the container still gets 590, so short content starts at
    // the upper edge.
    scroll->setInnerContainerSize({kViewWidth, std::max(contentHeight, kViewHeight)});
    scroll_ = scroll.get();
    if (auto* view = contentView()) {
        // Centred on the background, which the content view is not.
        const Geometry& g = geometry();
        scroll->setPosition((g.backgroundSize.width - kViewWidth) / 2 - g.viewOrigin.x, kViewY);
        view->addChild(scroll, kScrollZ);
    }
    plat::Node& content = scroll->getInnerContainer();
    auto add = [&](const plat::Node::Ptr& node) { content.addChild(node, kZ); };

    // The running upper edge; each part placed below lowers it. The loop relies on made and
    // param_.info having the same order and length, which the first pass ensures by pushing one
    // entry per section.
    float top = scroll->getInnerContainerSize().height - kSectionGap;
    for (size_t i = 0; i < made.size(); ++i) {
        Made& m = made[i];
        const InfoSection& s = param_.info[i];
        SectionNodes nodes;
        // An entry that is present but empty counts as given, and its columns then all fall to the
        // -0.5 of Form::shiftOf.
        const std::vector<float>& shift = i < param_.shift.size() ? param_.shift[i] : kSectionShift;

        const float descHeight = m.desc->getContentSize().height;
        m.desc->setAnchorPoint({0.5f, 0});
        m.desc->setPosition(middle, top - descHeight);
        add(m.desc);
        nodes.desc = m.desc.get();
        top -= descHeight;

        const float bandBottom = top - kSectionGap - bandHeight;
        auto subBand = band();
        subBand->setAnchorPoint({0.5f, 0});
        subBand->setPosition(middle - 5, bandBottom);
        add(subBand);
        nodes.subTitleBand = subBand.get();
        m.subTitle->setAnchorPoint({0.5f, 0});
        m.subTitle->setPosition(middle, bandBottom + 4);
        add(m.subTitle);
        nodes.subTitle = m.subTitle.get();

        float lastHeadRow = 0;
        if (!m.head.empty()) {
            const float slot = width / float(m.head.size());
            auto headBand = band();
            headBand->setAnchorPoint({0.5f, 0});
            // The head band goes by the first heading's row height, each heading by its own, and
            // the table below by the last one's, so they line up when these heights are equal.
            headBand->setPosition(middle - 5, bandBottom - m.headRowHeights.front());
            add(headBand);
            nodes.headBand = headBand.get();
            for (size_t j = 0; j < m.head.size(); ++j) {
                auto& cell = m.head[j];
                cell->setAnchorPoint({0.5f, 0.5f});
                // With four headings a slot is 546 / 4 = 136.5: shift -0.5 puts the first at
                // 68.25, the middle of its slot, and -0.7 puts the second at 136.5 x 1.3 = 177.45.
                cell->setPosition(slot * (float(j + 1) + Form::shiftOf(shift, j)),
                                  bandBottom - m.headRowHeights[j] + bandHeight / 2);
                if (auto* image = cell->map()) {
                    image->setScale(kHeadImageScale);
                    // The image is a child of the cell, so a negative x lies left of the text: a
                    // cell 100 wide has it at -50.
                    image->setPosition(-cell->getContentSize().width / 2, cell->getContentSize().height / 2);
                }
                add(cell);
                nodes.head.push_back(cell.get());
            }
            lastHeadRow = m.headRowHeights.back();
        }

        FormParam f;
        f.data = m.rows;
        f.f_width = width;
        f.f_height = kViewHeight;
        f.data_heiht = m.rowHeight;
        // posY is the bottom of the first row, hence one row height is taken off as well: 616 - 50
        // - 40 = 526.
        f.posY = bandBottom - lastHeadRow - m.rowHeight;
        f.curLv = currentLevel_;
        f.line_split = 1;
        f.shift = shift;
        for (const auto& h : s.tbHead) f.alignlist.push_back(h.align.value_or(1));
        if (m.noRows) f.alignlist = {1};
        f.formtitle = s.formtitle;
        auto form = Form::create(f);
        content.addChild(form, kZ);
        nodes.form = form.get();

        // The rows are never empty here, as an empty list was given its one text row, so size() -
        // 1 cannot wrap round. From 526, three rows of 40 end at 446.
        const float lastBottom = f.posY - m.rowHeight * float(m.rows.size() - 1);
        // Rows of 40 add no space, 20 - 20 = 0; rows of 60 move the next section 10 further down.
        top = lastBottom - (m.rowHeight / 2 - 20);
        sections_.push_back(std::move(nodes));
    }
    scroll->jumpToTop();
}

namespace {

// The record passed in is not read: opened by name, the window shows farmMoreInfo(5), and with no
// shifts given the sections take kSectionShift.
const ScreenRegistration VARO_UNIQUE_NAME(registration){"MoreInformation", ScreenKind::Window, [](const plat::Record&) {
                                                            MoreInformationParam p;
                                                            p.title = i18nText("btn_title_moreinfo");
                                                            p.info = farmMoreInfo(5);
                                                            return MoreInformation::create(std::move(p));
                                                        }};

}  // namespace

}  // namespace varo
