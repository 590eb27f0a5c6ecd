#pragma once
// The section tables of the level-table window drawn into a plain node of a
// given width, so that a screen can put them into its own list next to
// other content: the blocks stack from the node's top down, and the texts
// and images appear in batches as in the window.
#include <memory>

#include "app/kit/window/InfoSectionBlocks.h"
#include "platform/engine/Node.h"

namespace varo {

struct NewStyleTableWithHeadParam {
    float contentWidth = 0;
    InfoSections info;
    plat::Color titleColor = macros::COLOR_GREEN;
};

class NewStyleTableWithHead : public plat::Node {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<NewStyleTableWithHead> create(const NewStyleTableWithHeadParam& param);

    const InfoSectionBlocks& blocks() const { return blocks_; }
    bool isCreating() const { return blocks_.isTimerRunning(); }

protected:
    void onCleanup() override;

private:
    NewStyleTableWithHead() = default;
    void init(const NewStyleTableWithHeadParam& param);

    InfoSectionBlocks blocks_;
};

}  // namespace varo
