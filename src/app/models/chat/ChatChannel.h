#pragma once
// One channel's lines in send-time order, bounded by a line count and by the
// bytes of the lines' texts: the oldest lines go when a line past either
// bound comes. Lines mostly arrive in order, so a new line is placed by a
// walk from the newest end.
#include <cstddef>
#include <deque>

#include "app/models/chat/ChatRecord.h"

namespace varo {

class ChatChannel {
public:
    ChatChannel(size_t cap, size_t byteCap) : cap_(cap), byteCap_(byteCap) {}

    // Places the line after every line of its second or earlier.
    void add(ChatLinePtr line);
    void clear();
    void setCap(size_t cap);

    const std::deque<ChatLinePtr>& lines() const { return lines_; }
    size_t size() const { return lines_.size(); }
    size_t cap() const { return cap_; }
    // The bytes of the lines' texts as they came (what the byte bound
    // counts; a translation, cut to a line's bound too, is not recounted).
    size_t bytes() const { return bytes_; }
    static size_t bytesOf(const ChatRecord& line);

private:
    void dropOldest();

    size_t cap_;
    size_t byteCap_;
    size_t bytes_ = 0;
    std::deque<ChatLinePtr> lines_;
    std::deque<size_t> sizes_;  // each line's bytes when it came
};

}  // namespace varo
