#pragma once
// The server list of the login flow: the default server on top, every
// server below in the list's order, a legend of the server states. A tap on
// a row sends ViewEvents::SelectServer with that server and closes the window;
// a tap outside its panels or on the close button only closes it.
#include <memory>
#include <optional>

#include "app/models/httpnet/ServerRecord.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"

namespace varo {

// One server row: its name, its state icon and background, and the tap.
class ServerCellView : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "xuan_zhe_fu_wu_qi_huadong.json";
    static constexpr float kRowHeight = 90;
    static std::shared_ptr<ServerCellView> create(const ServerRecord& server);
    void refreshView(const ServerRecord& server);
    const ServerRecord& server() const { return server_; }
    // What the row's tap does.
    void tap() const;

private:
    ServerCellView() = default;
    ServerRecord server_;
};

class SelectServerWindow : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "xuan_zhe_fu_wu_qi.json";
    static std::shared_ptr<SelectServerWindow> create();
    void closeWindow();

    ServerCellView* defaultRow() const { return default_.get(); }
    plat::ui::ListView* list() const { return list_.get(); }

private:
    friend plat::NodeMaker;
    SelectServerWindow();
    void init();
    void buildLegend();
    void fill();

    std::shared_ptr<ServerCellView> default_;
    plat::ui::ListView::Ptr list_;
};

}  // namespace varo
