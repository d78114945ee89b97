#pragma once

#include <QFont>

// The font the screens laid out in twips were made for: 8 points with Arial's metrics. The
// platform's default font is wider and would run the captions into the boxes beside them.
QFont SchermLettertype();
