// Ending a search early. The window runs a search that does not answer at once on a worker
// thread, and "stop" or closing the window asks it to end through this flag; the level
// loop, the descent, the completion search and the step-by-step search test it at their
// heads, so the search ends within a few steps.
//
// A search that saw the flag returns at once, and its answer, its board and what it left in
// the search memory are of no use (a completion search cut short may even pass for the only
// one): the caller throws them away, calls forgetSearch() and clears the flag before the
// next search. Only the window sets the flag, and only while its
// one search runs; with the flag clear the search runs exactly as it would without it.
#pragma once

#include <atomic>

inline std::atomic<bool> cancelRequest{false};

// Read at the heads of the search's loops; the setter's only promise is "soon", so no
// ordering beyond the flag itself is needed.
inline bool cancelRequested()
{
    return cancelRequest.load(std::memory_order_relaxed);
}
