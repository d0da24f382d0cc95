// The program's logo: a small board and the name, 79 × 19 pixels on a clear background.
#pragma once

#include <QPixmap>

QPixmap drawLogo();
