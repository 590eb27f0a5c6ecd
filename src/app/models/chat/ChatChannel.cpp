#include "app/models/chat/ChatChannel.h"

#include <algorithm>

namespace varo {

void ChatChannel::add(ChatLinePtr line) {
    auto at = lines_.end();
    while (at != lines_.begin() && (*std::prev(at))->beginTimestamp > line->beginTimestamp) --at;
    // A line older than every line of a full channel would go at once.
    if (lines_.size() >= cap_ && at == lines_.begin()) return;
    lines_.insert(at, std::move(line));
    while (lines_.size() > cap_) lines_.pop_front();
}

void ChatChannel::setCap(size_t cap) {
    cap_ = std::max<size_t>(cap, 1);
    while (lines_.size() > cap_) lines_.pop_front();
}

}  // namespace varo
