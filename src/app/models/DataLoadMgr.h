#pragma once
// The initial-data sequencer: once the store-house data is in it starts the
// six first requests 0.1 s apart and fires its data-ready event once each of
// the six managers has reported its first data.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/Manager.h"
#include "platform/core/Scheduler.h"

namespace varo {

class DataLoadMgr : public Manager {
public:
    // ---- named event (addEventListener) ----
    // The six initial requests have each reported their first data.
    struct GameDataReady {
        static constexpr std::string_view name = "DATALOADMGR_GAME_DATAREADY_EVENT";
    };
    static constexpr double kRequestSpacing = 0.1;

    explicit DataLoadMgr(const plat::Record& properties);

    void Refresh() override;
    bool isDataLoadReady() const { return dataReady_; }

    void ItemCenterCallBack();
    void MgrCallBack(const std::string& moduleName);
    // First requests scheduled and not yet sent.
    bool requestsPending() const { return !firstRequests_.empty(); }

    bool isinit_ = true;
    bool dataReady_ = false;
    std::map<std::string, bool> mstate_;

private:
    struct FirstRequest {
        std::string manager;
        std::function<void()> request;
    };
    static const std::vector<FirstRequest>& moduleFuncs();
    bool ready() const;
    void cancelRequests(const char* why);

    // The six requests of the current session; a new session, a Refresh or
    // the end of the session cancels them.
    plat::Subscriptions firstRequests_;
    size_t requestsLeft_ = 0;
};

}  // namespace varo
