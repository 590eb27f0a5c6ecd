/*
 * Keeps three things in step: lines_ in time order, sizes_ with each line's byte count at the same
 * index, and bytes_ as their sum, so an insert or removal must touch all three.
 */
#include "app/models/chat/ChatChannel.h"

#include <algorithm>

namespace varo {

size_t ChatChannel::bytesOf(const ChatRecord& line) {
    size_t n = line.content.size() + line.original.size() + line.name.size() + line.allianceName.size() +
               line.receiverName.size() + line.sendTime.size();
    for (const auto& field : line.table_content) n += field.size();
    return n;
}

void ChatChannel::add(ChatLinePtr line) {
    auto at = lines_.end();
    while (at != lines_.begin() && (*std::prev(at))->beginTimestamp > line->beginTimestamp) --at;
    const size_t size = bytesOf(*line);
    // A line older than every line of a full channel would go at once.
    if ((lines_.size() >= cap_ || bytes_ + size > byteCap_) && at == lines_.begin()) return;
    // The index is worked out before lines_ changes, as the insert below makes the iterator
    // invalid.
    sizes_.insert(sizes_.begin() + (at - lines_.begin()), size);
    lines_.insert(at, std::move(line));
    // With cap_ 3 and lines at 10, 20 and 30, a line at 25 lands before 30 and the one at 10 goes.
    bytes_ += size;
    while (lines_.size() > cap_ || (bytes_ > byteCap_ && lines_.size() > 1)) dropOldest();
}

void ChatChannel::dropOldest() {
    bytes_ -= sizes_.front();
    sizes_.pop_front();
    lines_.pop_front();
}

void ChatChannel::clear() {
    lines_.clear();
    sizes_.clear();
    bytes_ = 0;
}

void ChatChannel::setCap(size_t cap) {
    cap_ = std::max<size_t>(cap, 1);
    while (lines_.size() > cap_) dropOldest();
}

}  // namespace varo
