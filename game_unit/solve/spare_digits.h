// The open fields of an area that has more candidate digits than fields (given digits that
// clash leave such areas): they must still take different digits, so they need a digit each
// from their candidates with no digit used twice. A candidate no such choice uses can go,
// and a digit every such choice uses is one the area must take.
#pragma once

#include "board/board.h"

#include <array>

struct TSpareDigits {
    std::array<TOptions, 9> kept; // by position: the candidates some choice uses
    TOptions mustTake;            // the digits every choice uses
};

// `candidates` by position in the area, 0 for a field that is not open. False when the
// fields cannot take different digits at all.
bool matchSpareDigits(const std::array<TOptions, 9> &candidates, TSpareDigits &result);
