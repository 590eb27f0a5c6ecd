#pragma once
// One text of the more-information window: a label wrapped at its width
// (370 by default), or, beside a small image, kept on one line. The label
// stands at the cell's lower-left corner; the cell is as large as the label.
#include <memory>
#include <optional>

#include "app/kit/window/InfoSection.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

namespace varo {

class MoreInfoCell : public plat::Node {
    friend plat::NodeMaker;

public:
    static constexpr float kDefaultWidth = 370;
    static constexpr float kDefaultFontSize = 20;

    // Without a record the cell stays empty.
    static std::shared_ptr<MoreInfoCell> create(const std::optional<InfoCell>& param);

    plat::Label* label() const { return label_.get(); }
    plat::Sprite* map() const { return map_.get(); }

private:
    MoreInfoCell() = default;
    void init(const std::optional<InfoCell>& param);
    plat::Label::Ptr label_;
    plat::Sprite::Ptr map_;
};

}  // namespace varo
