// The GO command: the step-by-step analysis.
#include "TForm1.h"

void TForm1::GObtnClick() {}
