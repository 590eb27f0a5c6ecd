#pragma once
// The task screens on the screen kit, without a server: the requests are
// recorded instead of sent, and the tests hand the model its replies.
#include <memory>
#include <string>
#include <vector>

#include "app/command/CmdPB.h"
#include "app/command/Svrconn.h"
#include "app/constant/globalcmd.h"
#include "app/kit/ViewsFixture.h"
#include "app/models/task/TaskMgr.h"
#include "app/support/HandedReplies.h"
#include "app/widgets/WidgetStore.h"
#include "platform/net/CommandMessage.h"
#include "platform/ui/Text.h"

namespace taskscreens {

class RecordingSink : public varo::CommandSink {
public:
    void sendcmd(const plat::CommandMessage& m) override { actions.push_back(int(m.Action())); }
    std::vector<int> actions;
};

class TaskScreens : public views_test::ViewsTest {
protected:
    TaskScreens() {
        // A connection that is never opened: the model's reply rows register
        // with it, and the test hands it the replies.
        varo::gModuleMgr().setObject("svrconn", std::make_shared<varo::Svrconn>(plat::Record{{"id", "svrconn"}}));
        varo::CmdPB::setSvrConn(&sink);
        varo::mgr<varo::TaskMgr>();
    }
    ~TaskScreens() override { varo::CmdPB::setSvrConn(nullptr); }

    // Builds a screen as the screen stack does, then shows it.
    template <class S>
    std::shared_ptr<S> open(std::shared_ptr<S> screen) {
        screen->loadView();
        screen->bindWidget();
        screen->translateWidget();
        screen->viewDidLoad();
        return kit.show(screen);
    }
    static void quest(int action, plat::Record body) {
        ASSERT_TRUE(
            testutil::handReply(varo::globalcmd::CMD_QUEST_MODULE, action, "tutorial.QuestCatePB", std::move(body)));
    }
    static std::string textOf(const varo::WidgetStore& widgets, const char* name) {
        auto* t = widgets.get<plat::ui::Text>(name);
        return t ? t->getString() : "<none>";
    }
    static bool shown(const varo::WidgetStore& widgets, const char* name) {
        auto* n = widgets.get(name);
        return n && n->isVisible();
    }
    RecordingSink sink;
};

}  // namespace taskscreens
