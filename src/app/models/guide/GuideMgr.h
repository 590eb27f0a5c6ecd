#pragma once
// The tutorial's step states as the server keeps them.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "app/Manager.h"
#include "app/command/guide/GuideCmd.h"
#include "app/component/ModuleEvent.h"

namespace plat {
class Node;
}

namespace varo {

class GuideMgr : public Manager, public WithModuleEvent {
public:
    // ---- module events (addModuleEventListener) ----
    // A screen: the player did what the guide's step waits for.
    struct GuideFinished {
        int64_t guideID = 0;
    };
    // CityMgr: a building that a guide waits for was created.
    struct BuildFinished {
        int64_t guideID = 0;
    };

    explicit GuideMgr(const plat::Record& properties);

    // Asks for the tutorial step states.
    void RequestGuideData();
    // Starts the guide that an event of play calls for (a finished empire
    // task). The tutorial's guides are not built yet: it is logged.
    void StartTriggerGuide(int64_t guideID, bool force = false);
    void ResetData(int64_t step, bool state) { steps_[step] = state; }
    // Empties the tutorial steps.
    void clearData() override {
        steps_.clear();
        curGuideID_ = 0;
    }
    void Refresh() override { clearData(); }

    // Guide id -> finished.
    const std::map<int64_t, bool>& steps() const { return steps_; }

    // The guide running now, 0 for none (set by the tutorial when it starts
    // one); windows that would stand in its way close themselves meanwhile.
    void setCurGuideID(int64_t id) { curGuideID_ = id; }
    int64_t curGuideID() const { return curGuideID_; }
    bool InGuide() const { return curGuideID_ != 0; }
    // The widget a step of a guide points at, and the action a tap on it
    // runs while the step is lit; a later record of the step replaces it.
    struct GuideWidget {
        std::weak_ptr<plat::Node> widget;
        std::function<void(plat::Node&)> action;
    };
    // With hide, nothing is recorded.
    void SetGuideWidget(int64_t guideId, int64_t step, plat::Node* widget, std::function<void(plat::Node&)> action = {},
                        bool hide = false);
    // Null when the step has no record.
    const GuideWidget* guideWidget(int64_t guideId, int64_t step) const;

private:
    void GuideDataRsp(const GuideCmd::GuideList& reply);

    std::map<int64_t, bool> steps_;
    int64_t curGuideID_ = 0;
    std::map<std::pair<int64_t, int64_t>, GuideWidget> guideWidgets_;
};

}  // namespace varo
