#pragma once
// A chat line as the client keeps it: the fields of the wire plus what the
// client adds when the line arrives.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/command/chat/ChatCmd.h"

namespace varo {

struct ChatRecord : ChatCmd::ChatData {
    // The line's key in this run: from one counter that no reset winds back,
    // so a late answer (a translation) never lands on a newer line.
    int64_t identify = 0;
    bool isSys = false;                      // turned into a system text
    bool isTranslate = false;                // content replaced by its translation
    std::string original;                    // the content as it came
    std::vector<std::string> table_content;  // a system line's comma fields
    // sendTime in seconds; a sendTime that is not six digit groups takes the
    // arrival second, so the line stands where it arrived.
    int64_t beginTimestamp = 0;
};

using ChatLinePtr = std::shared_ptr<ChatRecord>;

}  // namespace varo
