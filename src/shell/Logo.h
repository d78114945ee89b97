#pragma once

#include <QIcon>
#include <QPixmap>

// The product's picture, drawn by the program rather than shipped as image files: the logo of
// the about box and the icon of every window.
QPixmap Logo(const QSize& maat);
QIcon ProgrammaIcoon();
