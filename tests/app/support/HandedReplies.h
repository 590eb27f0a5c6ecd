#pragma once
// A reply or push handed to the registry's connection ("svrconn") as if it
// had come from the server, for tests whose connection is never opened: the
// body is encoded as its protobuf type and dispatched by command and action.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Record.h"

namespace testutil {

::testing::AssertionResult handReply(int cmd, int action, const std::string& type, const plat::Record& body);

}  // namespace testutil
