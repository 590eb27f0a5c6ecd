#pragma once
// The removals of enemies that are out. The server answers a removal with a
// code but without the player it is about; answers come in the order of the
// requests, so the first removal out is the one each answer settles.
#include <cstdint>
#include <deque>
#include <optional>

namespace varo {

class EnemyRemovals {
public:
    struct Outcome {
        int64_t playerID = 0;
        bool removed = false;  // false: the server refused, the enemy stays
    };

    // A removal of the player has gone out.
    void sent(int64_t playerID) { out_.push_back(playerID); }
    // The answer with its code settles the oldest removal out; none when no
    // removal was out.
    std::optional<Outcome> answered(int64_t err) {
        if (out_.empty()) return std::nullopt;
        const int64_t playerID = out_.front();
        out_.pop_front();
        return Outcome{playerID, err == 0};
    }
    bool isOut(int64_t playerID) const {
        for (int64_t id : out_)
            if (id == playerID) return true;
        return false;
    }
    bool empty() const { return out_.empty(); }

private:
    std::deque<int64_t> out_;
};

}  // namespace varo
