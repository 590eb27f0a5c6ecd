#pragma once
// The heap a test weighs to find what a run keeps: the bytes the program
// holds through new (the sanitizer's count of live bytes under
// AddressSanitizer). A program that links this file's library has its
// operator new and delete counted.
#include <cstddef>

namespace testserver {
class TestServer;
}

namespace testutil {

// The bytes held now.
size_t heldBytes();
// The bytes held once `server`, which answers on its own thread of this
// process, has answered all it received and the log's writer has written
// its waiting lines: both are heap until then, and more of it on a busy
// machine.
size_t heldBytesOnceAnswered(const testserver::TestServer& server);
// Whether AddressSanitizer is on.
bool underAddressSanitizer();

}  // namespace testutil
