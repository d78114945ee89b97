/*
 * Takes the application font, sets 8 points and tries the listed faces in order.
 */
#include "platform/Lettertype.h"

#include <QApplication>

QFont SchermLettertype()
{
    QFont lettertype = QApplication::font();
    lettertype.setFamilies({"Arial", "Liberation Sans", "Microsoft Sans Serif"});
    lettertype.setPointSize(8);
    return lettertype;
}
