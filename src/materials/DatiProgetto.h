#pragma once
// What the checks and the report chapters read of one project: the section and the
// materials, the product table, the design actions and the prestressing, the options of
// the checks, the program title of the chapter headers, the interface rows computed, and
// where messages go. The project state (Progetto) is built on it and adds the check
// objects, the report flags, the file and the menu states.

#include <array>
#include <memory>
#include <string>

#include "materials/MATERIALI.h"
#include "materials/ValoriDelaminazione.h"
#include "model/Archivio.h"
#include "model/MessageSink.h"
#include "model/SezCAP.h"

namespace miradux {

struct DatiProgetto {
    DatiProgetto();
    ~DatiProgetto();
    DatiProgetto(const DatiProgetto&) = delete;
    DatiProgetto& operator=(const DatiProgetto&) = delete;

    // Created on first use; released by RilasciaDati (new project, before a load).
    SezCAP& Sezione();
    MATERIALI& Materiali();
    // Read-only views for the report: a fresh object's values while none exists yet.
    const SezCAP& Sezione() const;
    const MATERIALI& Materiali() const;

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

    std::string TipoSistema;  // fibre system type "A" or "B"
    bool SezInterm = false;   // debonding at an intermediate rather than an end section
    // The debonding values of the data as they stand (Progetto::Deriva computes them).
    ValoriDelaminazione Delam;
    int OpzTaglio = 0;        // 1: the shear chapter prints the tension-steel line

    // Interface-stress rows computed: 0 frequent, 1 rare combination.
    bool OkTau(int k) const;
    void setOkTau(int k, bool v);

    std::string NomePrg;  // program title

    miradux::Archivio Archivio;  // product table, rows 1 to Archivio.NProd

    // The strengthening positions that name a product: the bending ones (SezCAP::RinfInf to
    // SezCAP::RinfLat) and the shear strips.
    static constexpr int PosTaglio = 3;
    static constexpr int Posizioni = 4;
    // Positions whose product number, when the project was opened, named a row of the table
    // that is not the project's product: one of the built-in products that stand in for an
    // archive that could not be read (Archivio.Sostituti), or a row whose sizes the strips
    // disagree with (another archive's product, or one edited since). The number names the
    // user's own product, so until he picks a product there again it sizes nothing and the
    // report does not name it.
    std::array<bool, Posizioni> ProdottoSostituto{};
    // Product K of position pos gives its sizes and its name from the table: the table holds
    // it, and it is no stand-in of the position.
    bool ProdottoInArchivio(int pos, int K) const;
    // The name of product K of position pos (a name held as a number with the separator):
    // "" for 0, "prodotto n. K (non in archivio)" for one not in the archive.
    std::string NomeProdotto(int pos, int K) const;

    MessageSink* Messaggi = nullptr;  // where the checks speak; null = silent
    // Decimal separator of the screens, the report and the typed numbers: set once at
    // start-up from the user's settings ("," under Italian settings).
    char Separatore = '.';
    // The sink and the separator, as the checks take them.
    miradux::Avvisi Avvisi() const { return {Messaggi, Separatore}; }

protected:
    // Releases the section and the materials, so that the next use starts from fresh ones,
    // and the debonding values computed on them.
    void RilasciaDati();
    void AzzeraOkTau() { okTau_ = {}; }

private:
    std::unique_ptr<SezCAP> Sezione_;
    std::unique_ptr<MATERIALI> Materiali_;
    std::array<bool, 2> okTau_{};
};

}  // namespace miradux
