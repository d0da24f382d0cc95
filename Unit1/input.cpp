// Mouse and keys on the board.
#include "TForm1.h"

void TForm1::PaintBox1MouseDown(Qt::MouseButton, QPoint) {}
void TForm1::PaintBox1MouseMove(Qt::MouseButtons, QPoint) {}
void TForm1::PaintBox1MouseUp(Qt::MouseButton, QPoint) {}
void TForm1::FormKeyDown(int) {}
void TForm1::FormKeyPress(QChar) {}
