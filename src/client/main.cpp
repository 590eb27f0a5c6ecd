// The client program: sets up the runtime and runs the frame loop.
#include <cstdlib>
#include <string>

#include "client/ClientApp.h"

int main(int argc, char** argv) { return varo::client::runClient(argc, argv); }
