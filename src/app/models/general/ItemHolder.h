#pragma once
// One held object id pair of the item store: how many the player holds and,
// for goods with a validity (the recharge vouchers), the time record of this
// instance with its countdown.
#include <cstdint>
#include <memory>

#include "app/command/ObjectIdPair.h"
#include "app/command/TimeInfo.h"
#include "app/models/Item.h"
#include "app/models/general/TimerItem.h"

namespace varo {

class ItemHolder : public Item {
public:
    explicit ItemHolder(const ObjectIdPair& pair);

    // A new pair each time: changing it does not change the holder.
    ObjectIdPair GetObjectID() const { return {ObjectID_, PrivateID_}; }
    void SetObjectID(const ObjectIdPair& pair) {
        ObjectID_ = pair.ObjectID;
        PrivateID_ = pair.PrivateID;
    }
    void SetItem(const ObjectIdPair& pair, int64_t count) {
        SetObjectID(pair);
        count_ = count;
    }

    int64_t GetCount() const { return count_; }
    void SetCount(int64_t count) { count_ = count; }
    void AddCount(int64_t count) { count_ += count; }
    void SubCount(int64_t count) { count_ -= count; }

    // A record with a value becomes the holder's validity and its countdown
    // starts (or starts again) on it. An empty record leaves the holder
    // without one; a countdown already running goes on.
    void SetTimeInfo(const TimeInfo& record);
    // The validity record, shared with the screens; an empty record when the
    // holder has none. It stays at 0 once the time is up: the server's
    // change removes the holder.
    const std::shared_ptr<TimeInfo>& timeInfo() const { return timeInfo_; }
    const TimerItem* timer() const { return timer_.get(); }

private:
    int64_t count_ = 0;
    std::shared_ptr<TimeInfo> timeInfo_ = std::make_shared<TimeInfo>();
    std::unique_ptr<TimerItem> timer_;
};

}  // namespace varo
