#pragma once
// The source and build trees of this build, for the tests, benchmarks and
// tools that read the tree's files. They are defined in one small source that
// the configure step writes into the build folder (cmake/Helpers.cmake), so
// that no other compile carries its clone's paths and every other object is
// shared between clones through ccache.
namespace varo::tree {
const char* sourceDir();
const char* binaryDir();
}  // namespace varo::tree

#define VARO_SOURCE_DIR (::varo::tree::sourceDir())
#define VARO_BINARY_DIR (::varo::tree::binaryDir())
