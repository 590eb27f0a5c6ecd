#pragma once
// Start-up of the client program: options, registry, frame loop.
namespace varo::client {

int runClient(int argc, char** argv);

}  // namespace varo::client
