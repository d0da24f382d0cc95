// The mode buttons and the commands on the whole board.
#include "TForm1.h"

void TForm1::SpeedButton1MouseDown(SpeedButton *, Qt::MouseButton) {}
void TForm1::clearBtnClick() {}
void TForm1::orgBtnClick() {}
void TForm1::userBtnClick() {}
void TForm1::recalcbuttonClick() {}
void TForm1::optionboxClick() {}
void TForm1::helpBtnClick() {}
void TForm1::plinvarkClick() {}
