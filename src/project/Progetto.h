#pragma once
// The state of one open project: its data (section, materials, design actions, options),
// the check objects and their results, the validity flags of the results and report
// chapters, the file, and the menu states that the engine changes. One instance lives
// for the whole run.

#include <array>
#include <memory>
#include <string>

#include "checks/TAGLIO.h"
#include "materials/DatiProgetto.h"

#ifndef MIRADUX_EDIZIONE_BUILD
#define MIRADUX_EDIZIONE_BUILD "D"
#endif

namespace miradux {

class SLE;
class SLUF;

struct Progetto : DatiProgetto {
    Progetto();
    ~Progetto();

    TAGLIO& VerTaglio();  // also holds the shear input: lives until a new project
    // Service-stress results; also released by AzzeraCalcolo.
    SLE& VerSLE();
    // Bending check; created on first use, released with the results by AzzeraCalcolo.
    SLUF& VerSLU();

    bool DatiSalvati = false;  // no input change since the last save, load or new project
    // 1 input data, 2 bending check, 3 shear check, 4 service stresses: the report
    // chapter exists only while its flag is set.
    bool CalcEseguito(int i) const;
    void setCalcEseguito(int i, bool v);
    int OkCalcolo = 0;

    std::string NomeFile;      // project file path, "" for a new project
    std::string TitoloFile;    // file title without the extension
    std::string Intestazione;  // job heading
    std::string VersioneFile;  // version line of the file being read
    int VecchiaRelease = 0;    // 0 when the heading carried the new-release marker, -1 otherwise
    int Opz2 = 0;              // kept in the project file only
    // Twenty pairs of flags kept in the project file only, i = 1 to 20.
    bool FlagA(int i) const;
    void setFlagA(int i, bool v);
    bool FlagB(int i) const;
    void setFlagB(int i, bool v);

    int CombDiag = 0;       // service state drawn: 1 initial, 2 quasi-permanent, 3 frequent, 4 rare
    bool DiagMpos = false;  // failure diagrams of the positive (true) or negative moment
    bool AvvertenzeViste = false;

    std::string Versione;  // program and file version
    std::string Edizione = MIRADUX_EDIZIONE_BUILD;  // "D" or "C"

    // States of the menu entries "Calcolo" and "Stampa" that the main window mirrors.
    bool MCalcAbilitato = false;
    bool MStampaAbilitato = false;
    bool MSollCarAbilitato = false;  // "Sollecitazioni "
    std::string Caption;             // main window caption: title, version, "\", project path

    // Discards every result after an input change; CalcEseguito(1) keeps its value.
    void AzzeraCalcolo();
    // The data changed: recomputes what follows from the section and the materials
    // together, the debonding values Delam, by their one engine function. The dialogs'
    // confirmations, the load and "Calcolo" call it, so that no check, chapter or saved
    // file stands on values of older data.
    void Deriva();
    // Marks the input data present and enables "Calcolo" only while the outline is complete
    // (at least one layer, and every layer with a non-zero top width, bottom width and height)
    // and no side pairs overlap: CalcoloNonDisponibile (Calcolo.h) says why not.
    void ControllaDati();
    // Releases every owned object, so that the next use starts from a fresh one.
    void RilasciaOggetti();

private:
    void RilasciaRisultati();

    std::unique_ptr<TAGLIO> VerTaglio_;
    std::unique_ptr<SLE> VerSLE_;
    std::unique_ptr<SLUF> VerSLU_;

    std::array<bool, 4> calcEseguito_{};
    std::array<bool, 20> flagA_{};
    std::array<bool, 20> flagB_{};
};

}  // namespace miradux
