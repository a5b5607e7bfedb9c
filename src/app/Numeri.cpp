/*
 * Wraps Formatta and TestoNum so that their std::string results come back as QString for widgets.
 */
#include "app/Numeri.h"

#include "model/Tools.h"

namespace miradux {

QString Fmt(const char* formato, double valore) { return QString::fromStdString(Formatta(formato, valore)); }

QString Num(double valore) { return QString::fromStdString(TestoNum(valore)); }

}  // namespace miradux
