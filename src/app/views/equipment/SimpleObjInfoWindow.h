#pragma once
// What one object is: its icon, name and description in a window, opened
// from the gem and material lists. It only informs.
#include <cstdint>
#include <memory>
#include <string>

#include "app/kit/window/WindowBase.h"

namespace varo {

class ObjectInfoSimpleView;

class SimpleObjInfoWindow : public WindowBase {
public:
    static constexpr int kZOrder = 99;
    static std::shared_ptr<SimpleObjInfoWindow> create(const std::string& title, int64_t oid);
    // Made and added to the running scene.
    static void open(const std::string& title, int64_t oid);
    ObjectInfoSimpleView* infoView() const { return view_.get(); }

private:
    friend plat::NodeMaker;
    SimpleObjInfoWindow() = default;
    void init(const std::string& title, int64_t oid);

    std::shared_ptr<ObjectInfoSimpleView> view_;
};

}  // namespace varo
