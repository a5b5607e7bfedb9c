#pragma once
// The project's data as a data dialog found them when it opened (TestoDati). A dialog whose
// data are as it found them at its close (a change undone included) confirms nothing, and so
// leaves the results, "Stampa" and the saved state as they were.

#include <string>

class QWidget;

namespace miradux {

struct Progetto;

class DatiAperti {
public:
    // dialogo: the dialog whose boxes edit the project.
    DatiAperti(Progetto& P, QWidget* dialogo);

    // The data are as the dialog found them, the value being typed in one of its boxes read
    // first.
    bool invariati() const;

private:
    Progetto& P_;
    QWidget* dialogo_;
    std::string testo_;
};

}  // namespace miradux
