// explain: the GO analysis of one puzzle as one document, every pause of the window's analysis
// drawn as the window draws it, with its message, then how the analysis ended.
#pragma once

#include "options.h"

// Runs explain in a Gui application; the exit status.
int runExplain(const TCliOptions &options);
