#pragma once
// The data dialogs of the main window, and the one a dialog asks for next ("Rinforzo",
// "Armatura ", "Cemento armato" …): the main window opens it once the asking dialog has
// closed, so that modal dialogs never nest without end.

namespace miradux {

enum class Dialogo {
    Nessuno,
    Geometria,       // "Geometria "
    Armatura,        // "Armatura"
    Rinforzo,        // "Rinforzo" of "Dati"
    Sollecitazioni,  // "Sollecitazioni "
    CementoArmato,   // "Cemento armato" of "Materiali"
    Fibra,           // "Rinforzo" of "Materiali"
    Archivio,        // "Archivio prodotti"
};

}  // namespace miradux
