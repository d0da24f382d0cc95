// Each digit on its own: the open fields that take it must see no other that does, and every
// area that must take it needs one. When the fields holding a digit as a candidate cannot
// serve that, no completion exists. Areas with spare digits make this worth asking: there
// the areas' own rules let through boards on which one digit runs out of places only many
// fields later.
#pragma once

#include "board/board.h"

#include <array>

// `candidates` of the undecided open fields by field number 1..81 (0 for the others), and
// by area 1..27 the digits it must take. False when some digit has no such placement. Gives
// up (true) on a digit whose placements take too long to look through.
bool everyDigitPlaceable(const std::array<TOptions, 82> &candidates,
                         const std::array<TOptions, 28> &mustTake);
