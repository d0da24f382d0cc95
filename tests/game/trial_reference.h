// A plain, literal version of the trial search, written apart from the program's own to
// check it (and to compare speed with it). It reads the board and changes nothing.
#pragma once

#include "board/board.h"

#include <array>
#include <cstdint>

namespace reference {

struct TrialResult {
    bool found = false;
    std::uint8_t setSize = 0, field = 0, digit = 0, zeroField = 0;
    // The options as the reported trial left them, by field number 1..81 (element 0 unused).
    std::array<TOptions, 82> grid{};
};

TrialResult searchZeroOptionField();

// One walk of naked and hidden sets of size n over nine option sets (positions 0..8).
bool eliminate(std::array<TOptions, 9> &area, unsigned n);

} // namespace reference
