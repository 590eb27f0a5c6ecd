#pragma once
// A hook that several may bind in turn: the latest binding answers, and an
// earlier one comes back when the later one ends.
#include <cstdint>

#include "platform/core/ListenerList.h"

namespace varo {

template <class T>
class LatestBinding {
public:
    plat::Subscription bind(T value) { return list_.add(++handle_, std::move(value)); }
    // The latest live binding, or null.
    const T* latest() {
        const T* found = nullptr;
        list_.dispatch([&](auto& entry) {
            found = &entry.fn;
            return true;
        });
        return found;
    }

private:
    plat::ListenerList<T> list_;
    uint64_t handle_ = 0;
};

}  // namespace varo
