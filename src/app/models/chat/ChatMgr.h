#pragma once
// Kingdom, alliance and private chat. At start of play only the manager and
// its resets exist.
#include <cstdint>
#include <optional>
#include <string>
#include "app/Manager.h"
#include "app/component/ModuleEvent.h"

namespace varo {

class ChatMgr : public Manager, public WithModuleEvent {
public:
    // ---- module event (addModuleEventListener) ----
    // The chat changed (`op`: WholeDefine::OperateType, ADD with the new
    // line in `msg`); sent once the chat comes with its feature.
    struct ChatChanged {
        struct Message {
            int64_t chatType = 0;
            int64_t playerID = 0;
            std::string content;
        };
        std::string op;
        std::optional<Message> msg;
    };

    explicit ChatMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {}

    void Refresh() override { clearData(); }
};

}  // namespace varo
