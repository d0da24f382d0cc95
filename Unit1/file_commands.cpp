// The open and save commands.
#include "TForm1.h"

void TForm1::openBtnClick() {}
void TForm1::saveBtnClick() {}
