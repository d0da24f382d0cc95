/*
 * Defines the two shared hover variables and resets them together.
 */
#include "form/hover.h"

std::uint8_t hoverField = 0;
std::uint8_t hoverOption = 0;

void clearHover()
{
    hoverField = hoverOption = 0;
}
