// Where things stand on the board's surface, shared by its drawing and its mouse input.
#pragma once

#include <array>

// Distance in pixels from one field to the next, grid line included.
constexpr int fieldPitch = 65;

// Where option d's small digit stands, from the inner rectangle's top-left corner.
// The mouse finds an option in the same places.
constexpr std::array<int, 10> optionOffsetX{0, 8, 24, 40, 8, 24, 40, 8, 24, 40};
constexpr std::array<int, 10> optionOffsetY{0, 5, 5, 5, 22, 22, 22, 40, 40, 40};
