#pragma once
// The task manager in a fresh registry, bound to a real connection to the
// test server with the demo account, on the manual clock, in English.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/StartOfPlayFixture.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace tasks {

class TasksFixture : public startofplay::StartOfPlayFixture, protected testutil::ShownToPlayer {
public:
    static constexpr int64_t kSelf = 5001;

protected:
    void SetUp() override;
    void TearDown() override;
    // Connects to the demo account (its store house and city loaded) and
    // asks for every task list.
    void play();
    // Pushes the message and steps until `done`.
    void pushAndWait(const plat::Record& message, const std::function<bool()>& done);
    // A quest list push (the automatic refresh) of the category.
    static plat::Record questList(int64_t cate, const std::vector<int64_t>& states, int64_t firstID);
    // A progress push of empire records.
    static plat::Record progress(plat::Record records);
    static plat::Record task(int64_t id, int64_t status, int64_t type = 0);
    // The VIP level (goods 356) and the activation buff's seconds (0: none).
    void setVip(int64_t level, int64_t activationSeconds);

    plat::Subscriptions subs;
};

}  // namespace tasks
