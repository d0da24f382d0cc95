// The program's logo: a small board and the name, 79 × 19 pixels on a clear background.
#pragma once

#include <QPixmap>

// The logo zoomed (79 × 19 times the zoom in device-independent pixels), drawn at the
// screen's pixel density.
QPixmap drawLogo(qreal zoom = 1, qreal screenRatio = 1);
