#pragma once
// Numbers as the windows show them: Formatta and the plain number text as QString, with
// the decimal separator sep (the project's).

#include <QString>

namespace miradux {

QString Fmt(const char* formato, double valore, char sep);
QString Num(double valore, char sep);

}  // namespace miradux
