#pragma once
// The simple information of an object: its icon, name and description, from
// the layout "object_info.json".
#include <cstdint>
#include <memory>
#include <optional>

#include "app/kit/award/ObjectIconView.h"
#include "app/widgets/WidgetStore.h"

namespace plat::ui {
class Text;
}

namespace varo {

struct ObjectInfoParam {
    std::optional<int64_t> oid;
    ObjectIconParam icon_param;  // its oid is the view's
};

class ObjectInfoSimpleView : public plat::Node {
public:
    static constexpr const char* kLayout = "object_info.json";
    static constexpr float kDescWidth = 320;

    static std::shared_ptr<ObjectInfoSimpleView> create(const ObjectInfoParam& param);
    // With a record, takes its oid (the icon stays as built); shows the
    // name and the description of the object.
    void refreshView(const std::optional<ObjectInfoParam>& param = std::nullopt);

    ObjectIconView* icon() const { return icon_.get(); }
    plat::ui::Text* nameLabel() const;
    plat::ui::Text* descLabel() const;

private:
    friend plat::NodeMaker;
    ObjectInfoSimpleView() = default;
    void init(const ObjectInfoParam& param);

    WidgetStore widgets_{"ObjectInfoSimpleView"};
    std::optional<int64_t> oid_;
    float textLeft_ = 0;  // where the name and the description start in the layout
    std::shared_ptr<ObjectIconView> icon_;
};

}  // namespace varo
