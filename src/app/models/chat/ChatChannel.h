#pragma once
// One channel's lines in send-time order, bounded: the oldest line goes when
// a line past the cap comes. Lines mostly arrive in order, so a new line is
// placed by a walk from the newest end.
#include <cstddef>
#include <deque>

#include "app/models/chat/ChatRecord.h"

namespace varo {

class ChatChannel {
public:
    explicit ChatChannel(size_t cap) : cap_(cap) {}

    // Places the line after every line of its second or earlier.
    void add(ChatLinePtr line);
    void clear() { lines_.clear(); }
    void setCap(size_t cap);

    const std::deque<ChatLinePtr>& lines() const { return lines_; }
    size_t size() const { return lines_.size(); }
    size_t cap() const { return cap_; }

private:
    size_t cap_;
    std::deque<ChatLinePtr> lines_;
};

}  // namespace varo
