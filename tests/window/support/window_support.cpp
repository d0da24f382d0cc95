#include "window_support.h"
