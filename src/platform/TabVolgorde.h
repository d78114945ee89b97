#pragma once

class QWidget;

// Sets the Tab order of a window's controls by their place, as the user reads the window: from
// top to bottom, and left to right along a line. A frame or group box is one place in that
// order and its own controls follow each other in the same way. Labels and hidden controls
// take no part. The options of a frame are one Tab stop, on the chosen option, as in a standard
// dialog; the arrow keys move between them. Call it once every control is placed.
void TabVolgordeNaarPlaats(QWidget* venster);
