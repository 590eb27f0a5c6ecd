#pragma once
// The answers of a red-pack grab and the red-pack records: the share got
// (sender, message, diamonds, the luckiest mark), the pack that gave
// nothing (sender and reason), the receivers of one pack, the packs the
// player sent and the packs the player grabbed. Each reads its data once
// when made; the luckiest mark is the server's.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/kit/window/WindowNewStyleBase.h"
#include "app/models/activity/RouletteMgr.h"
#include "app/widgets/WidgetStore.h"

namespace plat::ui {
class Layout;
}

namespace varo {

class RedPackWindow : public WindowNewStyleBase {
public:
    WidgetStore& widgets() { return widgets_; }

protected:
    plat::ui::Layout& makePanel(const char* name, plat::Size size, const std::string& title);
    void onCleanup() override;
    WidgetStore widgets_{"RedPackWindow"};
    bool sheet_ = false;
};

// A share got, or (`reason` set) none.
class RedPackRobWindow : public RedPackWindow {
public:
    struct Param {
        int64_t playerID = 0;
        int64_t iconID = 0;
        std::string playerName;
        int64_t money = 0;
        std::string content;
        bool isLuck = false;
        int64_t redPackID = 0;
        bool nothing = false;  // the empty-pack window: `content` is the reason
    };
    static std::shared_ptr<RedPackRobWindow> create(const Param& param);
    // The message as shown.
    std::string message() const;
    void tapRecord();

private:
    friend plat::NodeMaker;
    void init(const Param& param);
    RedPackRobWindow() = default;
    void build();
    Param param_;
};

// One row of a records list.
struct RedPackRow {
    std::string name, amount;
    bool background = true;
    bool luck = false;
    bool heading = false;
};

// A records window: a name line, a total and a list of rows.
class RedPackListWindow : public RedPackWindow {
public:
    const std::vector<RedPackRow>& rows() const { return rows_; }

protected:
    void buildList(const char* name, const std::string& title, const std::string& nameLine, int64_t total);
    std::vector<RedPackRow> rows_;
    // For the packs sent: a tap on row i (after the headings) opens its receivers.
    std::vector<RouletteMgr::Pack> packs_;
};

// The receivers of a pack: the one given, or the last one grabbed.
class RedPackReceiveDetailedWindow : public RedPackListWindow {
public:
    static std::shared_ptr<RedPackReceiveDetailedWindow> create(bool isGrant, const RouletteMgr::Pack& pack);
    static std::vector<RedPackRow> rowsOf(const RouletteMgr::Pack& pack);

private:
    friend plat::NodeMaker;
    void init(bool isGrant, const RouletteMgr::Pack& given);
    RedPackReceiveDetailedWindow() = default;
};

// The packs the player sent.
class RedPackGrantDetailedWindow : public RedPackListWindow {
public:
    static std::shared_ptr<RedPackGrantDetailedWindow> create();
    void tapPack(size_t index);

private:
    friend plat::NodeMaker;
    void init();
    RedPackGrantDetailedWindow() = default;
};

// The packs the player grabbed.
class RedPackDeteilWindow : public RedPackListWindow {
public:
    static std::shared_ptr<RedPackDeteilWindow> create();

private:
    friend plat::NodeMaker;
    void init();
    RedPackDeteilWindow() = default;
};

}  // namespace varo
