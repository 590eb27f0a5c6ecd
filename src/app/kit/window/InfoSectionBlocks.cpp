/*
 * Turns information sections into a flat list of sized, empty blocks and a second list of entries
 * that know how to make the content of those blocks. build measures all texts and fixes block
 * sizes, column widths and positions up front, so the blocks can be arranged before their content
 * exists. createBatch then works through the entries in order, a batch per timer tick, and adds
 * each node to its block. The two lists are tied by block index, and created_ marks how far the
 * work has come. The timer stops itself at the end of the list, so entries from a later build need
 * startTimer again.
 */
#include "app/kit/window/InfoSectionBlocks.h"

#include <algorithm>
#include <numeric>

#include "app/kit/tables/NewStyleTable.h"
#include "app/util/I18n.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/engine/Sprite.h"

namespace varo {

namespace {
// The sizes the images stand in with while no art is installed.
const plat::Size kTitleImageSize{428, 40};
const plat::Size kHeadImageSize{60, 60};

// The '#' is added once: "a.png" becomes "#a.png", and "#a.png" stays as it is.
std::string frameName(const std::string& image) { return image.rfind('#', 0) == 0 ? image : "#" + image; }

plat::Label::Ptr makeLabel(const std::string& text, float size, plat::Color colour, plat::TextHAlignment align,
                           float wrap, plat::Vec2 anchor = {0.5f, 0.5f}) {
    auto label = factory::newLabel(text, size, colour);
    label->setAlignment(align, plat::TextVAlignment::Center);
    // A wrap of 0 or less leaves the text unwrapped at its natural width.
    if (wrap > 0) label->setDimensions(wrap, 0);
    label->setAnchorPoint(anchor);
    return label;
}
}  // namespace

// The three labels every text is measured with, made once.
struct InfoSectionBlocks::Probes {
    // The probes must keep the same font sizes as the labels made later, or the measured heights
    // and widths would not fit the texts shown.
    plat::Label::Ptr head = factory::newLabel("", kHeadFontSize);
    plat::Label::Ptr cell = factory::newLabel("", kCellFontSize);
    plat::Label::Ptr desc = factory::newLabel("", kDescFontSize);
    float headWidth(const std::string& text) {
        head->setLook(text, head->getFont(), {});
        return head->getContentSize().width;
    }
    // A wrap of 0 measures the natural width; a column's width measures the height the text needs
    // when wrapped to it.
    plat::Size cellSize(const std::string& text, float wrap) {
        cell->setLook(text, cell->getFont(), {wrap, 0});
        return cell->getContentSize();
    }
    float descHeight(const std::string& text) {
        desc->setLook(text, desc->getFont(), {kDescWidth, 0});
        return desc->getContentSize().height;
    }
};

// Returns an index rather than a reference, because the next push_back may move the blocks in
// memory.
size_t InfoSectionBlocks::addBlock(BlockKind kind, size_t section, plat::Size size) {
    Block b;
    b.kind = kind;
    b.section = section;
    b.node = plat::Node::create();
    b.node->setContentSize(size);
    blocks_.push_back(std::move(b));
    return blocks_.size() - 1;
}

// `make` runs later from createBatch, when the section data may be gone, so it has to capture by
// value what it needs.
void InfoSectionBlocks::addEntry(size_t block, std::function<plat::Node::Ptr()> make, plat::Vec2 position, int z) {
    entries_.push_back({block, std::move(make), position, z});
}

// Starts from nothing: the old blocks and entries are dropped and created_ returns to 0.
// currentLevel_ is reset here and not per section, so a section without a level of its own takes
// over the one before it.
void InfoSectionBlocks::build(const InfoSections& info, const Options& options) {
    options_ = options;
    blocks_.clear();
    entries_.clear();
    forms_.clear();
    created_ = 0;
    currentLevel_ = 0;
    imageHeadWidth_.reset();
    Probes probes;
    for (size_t i = 0; i < info.size(); ++i) {
        const InfoSection& s = info[i];
        // Every section gets a form, even one without rows, so that forms_ can be indexed by
        // section number.
        forms_.emplace_back();
        if (s.desc) addDescription(s, i, probes);
        if (s.subTitle) addSubTitle(s, i);
        addSection(s, i, probes);
    }
}

// The height is measured at the same width and font size the label is later made with, so the text
// fills its block exactly.
void InfoSectionBlocks::addDescription(const InfoSection& s, size_t section, Probes& probes) {
    const float height = probes.descHeight(*s.desc);
    const size_t block = addBlock(BlockKind::Description, section, {kDescWidth, height});
    const std::string text = *s.desc;
    const auto align = tableAlignment(s.descAlign.value_or(1));
    const plat::Color colour = s.descColor.value_or(macros::COLOR_WHITE);
    addEntry(
        block, [=] { return makeLabel(text, kDescFontSize, colour, align, kDescWidth); }, {kDescWidth / 2, height / 2},
        0);
}

void InfoSectionBlocks::addSubTitle(const InfoSection& s, size_t section) {
    const plat::Size image = plat::Sprite::create(kTitleImage, kTitleImageSize)->getContentSize();
    // The extra 8 stay free beyond the picture: one 40 high makes a block of 48 with the text
    // centred at 20.
    const size_t block = addBlock(BlockKind::SubTitle, section, {image.width, image.height + 8});
    const std::string text = *s.subTitle;
    const plat::Color colour = options_.titleColor;
    // The text is queued before its picture; its z, not the order of making, decides which lies on
    // top.
    addEntry(
        block, [=] { return makeLabel(text, kHeadFontSize, colour, plat::TextHAlignment::Center, 0); },
        {image.width / 2, image.height / 2}, kSubTitleTextZ);
    addEntry(
        block,
        [] {
            auto sprite = plat::Sprite::create(kTitleImage, kTitleImageSize);
            sprite->setAnchorPoint({0.5f, 0});
            return sprite;
        },
        {image.width / 2, 0}, 0);
}

// Works in a fixed order: head widths, then column widths, then the head block, then the rows. The
// columns depend on the heads as well as the cells, and row heights are known only once the
// columns are, since cells wrap to them.
void InfoSectionBlocks::addSection(const InfoSection& s, size_t section, Probes& probes) {
    const float width = options_.contentWidth;
    SectionForm& form = forms_[section];

    // The head: natural widths, and the level column by its text.
    std::vector<float> headWidths;
    const std::string levelText = i18nText("level");
    for (size_t c = 0; c < s.tbHead.size(); ++c) {
        const InfoCell& head = s.tbHead[c];
        if (head.img && !head.text) {
            // The first image head is measured and its width serves for all image heads of this
            // build.
            if (!imageHeadWidth_)
                imageHeadWidth_ = plat::Sprite::create(frameName(*head.img), kHeadImageSize)->getContentSize().width;
            headWidths.push_back(*imageHeadWidth_);
            continue;
        }
        const std::string text = head.text.value_or("");
        headWidths.push_back(probes.headWidth(text));
        // The level column is recognised by comparing translated texts, so a head must carry
        // exactly the text of "level"; the first match wins.
        if (!form.levelColumn && text == levelText) form.levelColumn = c;
    }

    // The rows: the window's level, shading, natural widths.
    if (s.currLv) currentLevel_ = s.currLv->asNumber().value_or(0);
    form.currentLevel = currentLevel_;
    // The first row sets the number of columns. Shorter rows are filled up with empty cells, and
    // extra cells in longer rows are not shown.
    const size_t columns = s.tbData.empty() ? 0 : s.tbData.front().size();
    FormColumns fit;
    fit.widths.assign(columns, {});
    fit.headWidths = headWidths;
    for (const auto& row : s.tbData)
        for (size_t c = 0; c < columns; ++c)
            fit.widths[c].push_back(probes.cellSize(c < row.size() ? row[c].plainText() : "", 0).width);
    // The columns lie on the rows' band, centred in the table: a cell wrapped
    // to the table's own edge ran past its band.
    const float columnsWidth = std::min(width, kBandWidth);
    form.columnWidths = columns > 0 ? compareForm(columnsWidth, fit) : std::vector<float>{};
    // Heads that take more than the table between them narrow with the rest,
    // so that no column stands outside the table (their captions shrink).
    const float sum = std::accumulate(form.columnWidths.begin(), form.columnWidths.end(), 0.0f);
    if (sum > columnsWidth)
        for (float& w : form.columnWidths) w *= columnsWidth / sum;
    std::vector<float> centres = columnCentres(form.columnWidths);
    // Shifts the columns to the band's place: a table 640 wide with a band of 600 moves them by
    // 20.
    for (float& c : centres) c += (width - columnsWidth) / 2;

    if (!s.tbHead.empty()) {
        const plat::Size image = plat::Sprite::create(kTitleImage, kTitleImageSize)->getContentSize();
        const float height = image.height + 8;
        const size_t block = addBlock(BlockKind::Head, section, {width, height});
        const float total = std::accumulate(headWidths.begin(), headWidths.end(), 0.0f);
        float slotLeft = 0;
        for (size_t c = 0; c < s.tbHead.size(); ++c) {
            float x = 0, room = 0;
            if (c < centres.size()) {
                x = centres[c];
                room = form.columnWidths[c];
            } else {
                // No columns: slots in proportion to the head texts.
                const float slot = total > 0 ? headWidths[c] / total * width : 0;
                x = slotLeft + slot / 2;
                slotLeft += slot;
                room = slot;
            }
            const InfoCell head = s.tbHead[c];
            const plat::Color colour = options_.titleColor;
            // A caption wider than its column (heads that fill the table
            // between them) shrinks so that neighbours keep apart.
            const float fit = std::max(0.0f, room - kHeadGap);
            auto make = [head, colour, fit]() -> plat::Node::Ptr {
                if (head.img && !head.text) {
                    auto sprite = plat::Sprite::create(frameName(*head.img), kHeadImageSize);
                    sprite->setScale(0.5f);
                    return sprite;
                }
                auto label = makeLabel(head.text.value_or(""), kHeadFontSize, colour, plat::TextHAlignment::Center, 0);
                const float natural = label->getContentSize().width;
                // A caption 100 wide with 80 to spare is scaled to 0.8; a narrower one keeps its
                // size.
                if (natural > fit && natural > 0) label->setScale(fit / natural);
                return label;
            };
            addEntry(block, make, {mirrored(x), image.height / 2}, kHeadCellZ);
        }
        addEntry(
            block,
            [] {
                auto sprite = plat::Sprite::create(kTitleImage, kTitleImageSize);
                sprite->setAnchorPoint({0.5f, 0});
                return sprite;
            },
            {width / 2, 0}, kHeadImageZ);
    }

    // Rows: sized blocks with their bands and markers first, then the cells.
    const bool numAligned = std::find(s.numAlign.begin(), s.numAlign.end(), true) != s.numAlign.end();
    std::vector<Entry> cells;
    for (size_t r = 0; r < s.tbData.size(); ++r) {
        const TableRow& row = s.tbData[r];
        std::vector<plat::Size> sizes;
        float tallest = 0;
        for (size_t c = 0; c < columns; ++c) {
            sizes.push_back(probes.cellSize(c < row.size() ? row[c].plainText() : "", form.columnWidths[c]));
            tallest = std::max(tallest, sizes.back().height);
        }
        // One left-aligned column is enough to make the first cell alone decide the row height;
        // otherwise the tallest cell does.
        const float height = (numAligned && !sizes.empty() ? sizes.front().height : tallest) + 2 * kRowMargin;
        const size_t block = addBlock(BlockKind::Row, section, {width, height});
        // This reference holds as long as no block is added before the row is finished.
        Block& b = blocks_[block];
        b.shaded = (r % 2 == 1) && !s.hideBlankBg;
        // The marker needs a level column, a positive current level and a row long enough to have
        // that cell. A cell that is not a number yields an empty optional, which equals no level.
        if (form.levelColumn && currentLevel_ > 0 && *form.levelColumn < row.size())
            b.current = row[*form.levelColumn].asNumber() == currentLevel_;
        if (b.shaded)
            addEntry(
                block,
                [height] {
                    return plat::Scale9Sprite::create(kRowBand, {}, {kBandWidth, height});
                },
                {width / 2, height / 2}, 0);
        if (b.current)
            addEntry(
                block,
                [height] {
                    return plat::Scale9Sprite::create(kMarker, {}, {kBandWidth, height});
                },
                {width / 2, height / 2}, kMarkerZ);
        for (size_t c = 0; c < columns; ++c) {
            const std::string text = c < row.size() ? row[c].plainText() : "";
            const plat::Color colour = s.tdColor.value_or(macros::COLOR_WHITE);
            const bool left = c < s.numAlign.size() && s.numAlign[c];
            if (left) {
                // The cell starts where its centred head text starts: a head 60 wide centred at
                // 200 puts the text at 170. A column without a head starts at its centre.
                const float headHalf = c < headWidths.size() ? headWidths[c] / 2 : 0;
                cells.push_back({block,
                                 [=] {
                                     return makeLabel(text, kCellFontSize, colour, plat::TextHAlignment::Left,
                                                      kNumAlignWrap, {0, 0.5f});
                                 },
                                 {mirrored(centres[c]) - headHalf, height / 2},
                                 kCellZ});
                continue;
            }
            const float wrap = s.tdWidth.value_or(form.columnWidths[c]);
            const auto align = tableAlignment(s.tdAlign.value_or(1));
            cells.push_back({block,
                             [=] { return makeLabel(text, kCellFontSize, colour, align, wrap); },
                             {mirrored(centres[c]), height / 2},
                             kCellZ});
        }
    }
    // Appended last, so createBatch makes this section's head, bands and markers before any of its
    // cell texts.
    for (auto& e : cells) entries_.push_back(std::move(e));
}

void InfoSectionBlocks::startTimer(plat::Node& host) {
    // Stopping first keeps a second call from leaving two timers running. The lambda holds a bare
    // `this`, so the timer must not outlast this object.
    stopTimer();
    timer_ = host.schedule([this](double) { createBatch(); }, kBatchInterval);
}

void InfoSectionBlocks::stopTimer() { timer_.cancel(); }

// With a batch of 10 and 25 entries, three calls make 10, 10 and 5 nodes, and the fourth finds
// nothing left and stops the timer.
void InfoSectionBlocks::createBatch() {
    if (created_ >= entries_.size()) {
        stopTimer();
        return;
    }
    const size_t end = std::min(entries_.size(), created_ + kBatch);
    for (; created_ < end; ++created_) {
        Entry& e = entries_[created_];
        auto node = e.make();
        // A skipped entry still counts as created, so it is not tried again.
        if (!node || e.block >= blocks_.size()) continue;
        node->setPosition(e.position);
        blocks_[e.block].node->addChild(node, e.z);
    }
}

}  // namespace varo
