#pragma once
// Numbers as the windows show them: Formatta and the plain number text as QString.

#include <QString>

namespace miradux {

QString Fmt(const char* formato, double valore);
QString Num(double valore);

}  // namespace miradux
