/*
 * Builds searches that wait either before or after the solver's press, polling the release and
 * cancel flags. The counters are atomic so that a test can read them while a search runs on
 * another thread.
 */
#include "held_searches.h"

#include <chrono>
#include <thread>

SolveWorker::Search HeldSearches::search(bool searchFirst)
{
    // The search keeps a pointer to this object, which must outlive each call of it.
    return [this, searchFirst](TBoard &fields, TSolveState state) {
        ++held;
        TSolveState found = searchFirst ? solver.press(fields, state) : ssStart;
        wait();
        if (!searchFirst)
            found = solver.press(fields, state);
        --held;
        return found;
    };
}

void HeldSearches::wait()
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The release is tested first, so a cancel that comes after letGo() is not counted.
    while (!released && std::chrono::steady_clock::now() < giveUp) {
        if (solver.cancel.requested()) {
            ++sawCancel;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TSolveAnswer freshAnswer(const TBoard &fields, TSolveState state)
{
    TBoard copy = fields;
    TSolver solver;
    const TSolveState found = solver.press(copy, state);
    return {found, copy};
}

bool operator==(const TSolveAnswer &a, const TSolveAnswer &b)
{
    return a.state == b.state && a.fields == b.fields;
}
