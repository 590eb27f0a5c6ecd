#pragma once
// The process's heap, set up once at start for the records it keeps: a
// large decoded body is hundreds of thousands of small blocks.
namespace plat {

// Call first thing in main, before any thread starts.
void tuneAllocator();

// Gives the heap's free pages back to the system: after a flood let go of
// what it brought, the blocks freed stay with the process otherwise (the
// newest blocks, which are kept, hold the top of the heap).
void releaseFreeMemory();

}  // namespace plat
