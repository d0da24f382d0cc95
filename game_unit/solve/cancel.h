// Ending a search early. The window runs a search that does not answer at once on a worker
// thread, and "stop" or closing the window asks it to end through its solver's flag; the
// level loop, the descent, the completion search and the step-by-step search test it at their
// heads, so the search ends within a few steps.
//
// A search that saw the flag returns at once, and its answer, its board and what it left in
// the search memory are of no use (a completion search cut short may even pass for the only
// one): the caller throws them away, calls TSolver::forget() and clears the flag before the
// next search. With the flag clear the search runs exactly as it would without it.
#pragma once

#include <atomic>

class TCancelFlag {
public:
    // From any thread; the setter's only promise is "soon", so no ordering beyond the flag
    // itself is needed.
    void request() { flag.store(true, std::memory_order_relaxed); }
    void clear() { flag.store(false, std::memory_order_relaxed); }
    // Read at the heads of the search's loops.
    bool requested() const { return flag.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> flag{false};
};
