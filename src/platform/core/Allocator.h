#pragma once
// The process's heap, set up once at start for the records it keeps: a
// large decoded body is hundreds of thousands of small blocks.
namespace plat {

// Call first thing in main, before any thread starts.
void tuneAllocator();

}  // namespace plat
