#pragma once
// Text boxes of the print windows that select their text from the start when they get
// the focus, so that what is typed replaces it.

class QLineEdit;

namespace miradux {

void SelezionaEntrando(QLineEdit* casella, int caratteri);

}  // namespace miradux
