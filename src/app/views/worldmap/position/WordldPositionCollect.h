#pragma once
// The bookmark window of a map tile: its position, a remark proposed by
// what stands there, and "collect", which saves it on the server and
// closes. The remark goes out trimmed and at most kRemarkMax characters.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/command/MapBlockRow.h"
#include "app/kit/window/WindowNewStyleBase.h"
#include "app/widgets/WidgetStore.h"

namespace plat::ui {
class EditBox;
}

namespace varo {

class WordldPositionCollect : public WindowNewStyleBase {
public:
    friend plat::NodeMaker;
    static constexpr const char* kName = "WordldPositionCollect";
    static constexpr const char* kLayout = "world_position_record.json";
    static constexpr int kZOrder = 100;
    // The server sets the real limit; this one keeps a pasted page off the wire.
    static constexpr size_t kRemarkMax = 64;

    static std::shared_ptr<WordldPositionCollect> create(const BlockRow& row);

    // The proposed remark of a block by its kind.
    static std::string defaultRemark(const BlockRow& row);
    // What is sent of a typed remark: blanks off both ends, then at most
    // kRemarkMax characters (never a cut character).
    static std::string remarkToSend(std::string_view typed);

    plat::ui::EditBox* remarkBox() const { return box_.get(); }
    const WidgetStore& widgets() const { return widgets_; }
    void btnCollect();

private:
    WordldPositionCollect() = default;
    void init(const BlockRow& row);

    WidgetStore widgets_{kName};
    MapPoint point_;
    std::shared_ptr<plat::ui::EditBox> box_;
};

}  // namespace varo
