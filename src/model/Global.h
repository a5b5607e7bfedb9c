#pragma once
// The state of one open project: the section and materials objects, the design actions,
// the validity flags of the results and report chapters, and the menu states that the
// engine changes. One instance lives for the whole run.

#include <array>
#include <memory>
#include <string>

#include "checks/TAGLIO.h"
#include "materials/MATERIALI.h"
#include "model/Archivio.h"
#include "model/SezCAP.h"

#ifndef MIRADUX_EDIZIONE_BUILD
#define MIRADUX_EDIZIONE_BUILD "D"
#endif

namespace miradux {

class MessageSink;
class SLE;
class SLUF;

struct Progetto {
    Progetto();
    ~Progetto();
    Progetto(const Progetto&) = delete;
    Progetto& operator=(const Progetto&) = delete;

    // Created on first use; released by RilasciaOggetti (new project, before a load).
    SezCAP& Sezione();
    MATERIALI& Materiali();
    // Read-only views for the report: a fresh object's values while none exists yet.
    const SezCAP& Sezione() const;
    const MATERIALI& Materiali() const;
    TAGLIO& VerTaglio();  // also holds the shear input: lives until a new project
    // Service-stress results; also released by AzzeraCalcolo.
    SLE& VerSLE();
    // Bending check; created on first use, released with the results by AzzeraCalcolo.
    SLUF& VerSLU();

    // Design actions: moments in kNm (signed), shears in kN, Xa in m.
    double Msd = 0;   // ultimate design moment
    double Vsd = 0;   // ultimate design shear
    double Mi = 0;    // moment acting when the fibre is applied
    double Mqp = 0;   // quasi-permanent service moment
    double Mfre = 0;  // frequent service moment
    double Mra = 0;   // rare service moment
    double Vfre = 0;  // frequent shear
    double Vra = 0;   // rare shear
    double Xa = 0;    // distance of the section under check from the support

    // Prestressing: strands with their final stress, or a final force and its height.
    bool PrecTrefoli = false;
    double Pfin = 0;    // final prestressing force, kN
    double Mprec = 0;   // its moment about the centroid, kNm
    double SigTrf = 0;  // final strand stress, kN/m²

    bool DatiSalvati = false;  // no input change since the last save, load or new project
    // 1 input data, 2 bending check, 3 shear check, 4 service stresses: the report
    // chapter exists only while its flag is set.
    bool CalcEseguito(int i) const;
    void setCalcEseguito(int i, bool v);
    // Interface-stress rows computed: 0 frequent, 1 rare combination.
    bool OkTau(int k) const;
    void setOkTau(int k, bool v);
    int OkCalcolo = 0;

    std::string NomeFile;      // project file path, "" for a new project
    std::string TitoloFile;    // file title without the extension
    std::string Intestazione;  // job heading
    std::string VersioneFile;  // version line of the file being read
    int VecchiaRelease = 0;    // 0 when the heading carried the new-release marker, -1 otherwise
    std::string TipoSistema;   // fibre system type "A" or "B"
    bool SezInterm = false;    // debonding at an intermediate rather than an end section
    int OpzTaglio = 0;         // 1: the shear chapter prints the tension-steel line
    int Opz2 = 0;              // kept in the project file only
    // Twenty pairs of flags kept in the project file only, i = 1 to 20.
    bool FlagA(int i) const;
    void setFlagA(int i, bool v);
    bool FlagB(int i) const;
    void setFlagB(int i, bool v);

    int CombDiag = 0;       // service state drawn: 1 initial, 2 quasi-permanent, 3 frequent, 4 rare
    bool DiagMpos = false;  // failure diagrams of the positive (true) or negative moment
    bool AvvertenzeViste = false;

    std::string NomePrg;   // program title
    std::string Versione;  // program and file version
    std::string Edizione = MIRADUX_EDIZIONE_BUILD;  // "D" or "C"

    // States of the menu entries "Calcolo" and "Stampa" that the main window mirrors.
    bool MCalcAbilitato = false;
    bool MStampaAbilitato = false;
    bool MSollCarAbilitato = false;  // "Sollecitazioni "
    std::string Caption;             // main window caption: title, version, "\", project path

    miradux::Archivio Archivio;  // product table, rows 1 to Archivio.NProd

    MessageSink* Messaggi = nullptr;  // handed to the objects created here; null = silent

    // Discards every result after an input change; CalcEseguito(1) keeps its value.
    void AzzeraCalcolo();
    // Marks the input data present and enables "Calcolo" only while every layer has a
    // non-zero top width, bottom width and height (and there is at least one layer).
    void ControllaDati();
    // Releases every owned object, so that the next use starts from a fresh one.
    void RilasciaOggetti();

private:
    void RilasciaRisultati();

    std::unique_ptr<SezCAP> Sezione_;
    std::unique_ptr<MATERIALI> Materiali_;
    std::unique_ptr<TAGLIO> VerTaglio_;
    std::unique_ptr<SLE> VerSLE_;
    std::unique_ptr<SLUF> VerSLU_;

    std::array<bool, 4> calcEseguito_{};
    std::array<bool, 2> okTau_{};
    std::array<bool, 20> flagA_{};
    std::array<bool, 20> flagB_{};
};

// Strain at depth Y (m below the top edge) of the linear strain diagram that is EcSup at
// the top edge and 0 at depth Xn; with Xn = 0 the diagram that is 0 at the top edge and
// EcInf at the bottom edge, Htot (m) below it. Compression positive.
double DefY(double Y, double Xn, double EcSup, double EcInf, double Htot);

// Report words for counts of strips and plies, with their blanks: " nastro "/" nastri ",
// " strato "/" strati ".
std::string Nastri(int N);
std::string Strati(int N);

}  // namespace miradux
