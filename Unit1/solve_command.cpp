// The solve command.
#include "TForm1.h"

void TForm1::solveBtnClick() {}
