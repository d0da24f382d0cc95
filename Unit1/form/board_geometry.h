// Where things stand on the board's surface: in the board's drawing (drawing/board_geometry.h).
#pragma once

#include "drawing/board_geometry.h"
