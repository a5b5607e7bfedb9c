/*
 * Wraps the results of Formatta and TestoNum as QString, converting them from UTF-8.
 */
#include "widgets/Numeri.h"

#include "model/Tools.h"

namespace miradux {

QString Fmt(const char* formato, double valore, char sep) {
    return QString::fromStdString(Formatta(formato, valore, sep));
}

QString Num(double valore, char sep) { return QString::fromStdString(TestoNum(valore, sep)); }

}  // namespace miradux
