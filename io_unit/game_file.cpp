#include "game_file.h"
