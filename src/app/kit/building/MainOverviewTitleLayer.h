#pragma once
// The title row of the castle's overview lists (and of the prison's buff
// list): a title over two column heads.
#include <memory>
#include <string>

#include "app/widgets/WidgetStore.h"
#include "platform/engine/Node.h"

namespace varo {

class MainOverviewTitleLayer : public plat::Node {
public:
    static constexpr const char* kLayout = "zhu_cheng_zonglan_huadong.json";
    static std::shared_ptr<MainOverviewTitleLayer> create();
    void setTitle(const std::string& text);
    void setCellTitle(const std::string& c1, const std::string& c2);
    // The layout is a full screen wide; a narrower panel spreads its bar and
    // columns over its own width.
    void fitWidth(float width);
    void setImageVisalbe(bool) {}
    const WidgetStore& widgets() const { return widgets_; }

private:
    WidgetStore widgets_{"MainOverviewTitleLayer"};
};

}  // namespace varo
