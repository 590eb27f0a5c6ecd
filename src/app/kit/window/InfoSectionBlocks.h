#pragma once
// The measured form of information sections, shared by the level-table
// window and the table-with-head node: every description, sub-title, head
// row and data row becomes an empty block of its final size, and every text
// and image that goes into the blocks waits in a creation list, so that a
// long table opens without stalling a frame. A batch timer then creates 50
// entries every 0.1 s until none is left.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/constant/macros.h"
#include "app/kit/window/InfoSection.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Label.h"

namespace varo {

class InfoSectionBlocks {
public:
    static constexpr float kDescWidth = 380;
    static constexpr float kDescFontSize = 20, kHeadFontSize = 24, kCellFontSize = 20;
    static constexpr float kRowMargin = 4;  // above and below a row's texts
    static constexpr float kBandWidth = 468;
    static constexpr float kNumAlignWrap = 500;
    // The current row's marker lies over the row's band but under its texts,
    // so that the marked row still shows its values.
    static constexpr int kHeadImageZ = 1, kHeadCellZ = 10, kMarkerZ = 10, kCellZ = 11, kSubTitleTextZ = 1;
    // The least room between two head captions; a wider caption shrinks.
    static constexpr float kHeadGap = 12;
    static constexpr const char* kTitleImage = "dialog_bj_new_1.png";
    static constexpr const char* kRowBand = "btm_bottom.png";
    static constexpr const char* kMarker = "#text_bk_blue.png";
    static constexpr size_t kBatch = 50;
    static constexpr double kBatchInterval = 0.1;

    struct Options {
        float contentWidth = 428;
        plat::Color titleColor = macros::COLOR_GREEN;
        bool arabic = false;
    };

    enum class BlockKind { Description, SubTitle, Head, Row };
    struct Block {
        BlockKind kind = BlockKind::Row;
        size_t section = 0;
        plat::Node::Ptr node;  // empty, of its final size
        bool shaded = false, current = false;
    };
    // One text or image still to be made, and where it goes.
    struct Entry {
        size_t block = 0;
        std::function<plat::Node::Ptr()> make;
        plat::Vec2 position;
        int z = 0;
    };
    // What was measured of a section (tests, owners).
    struct SectionForm {
        std::vector<float> columnWidths;
        std::optional<size_t> levelColumn;
        double currentLevel = 0;  // the window's level while this section was laid out
    };

    // Measures every section and makes the blocks; nothing is created yet.
    void build(const InfoSections& info, const Options& options);

    const std::vector<Block>& blocks() const { return blocks_; }
    const std::vector<SectionForm>& sections() const { return forms_; }
    size_t entryCount() const { return entries_.size(); }
    size_t createdCount() const { return created_; }

    // The batch timer, on the node that shows the blocks; a stopped or
    // finished one creates nothing more.
    void startTimer(plat::Node& host);
    void stopTimer();
    bool isTimerRunning() const { return timer_.active(); }
    // One tick: the next 50 entries, or, when none is left, the end.
    void createBatch();

private:
    struct Probes;
    void addDescription(const InfoSection& s, size_t section, Probes& probes);
    void addSubTitle(const InfoSection& s, size_t section);
    void addSection(const InfoSection& s, size_t section, Probes& probes);
    size_t addBlock(BlockKind kind, size_t section, plat::Size size);
    void addEntry(size_t block, std::function<plat::Node::Ptr()> make, plat::Vec2 position, int z);
    float mirrored(float x) const { return options_.arabic ? options_.contentWidth - x : x; }

    Options options_;
    std::vector<Block> blocks_;
    std::vector<Entry> entries_;
    std::vector<SectionForm> forms_;
    size_t created_ = 0;
    double currentLevel_ = 0;
    std::optional<float> imageHeadWidth_;
    plat::Subscription timer_;
};

}  // namespace varo
