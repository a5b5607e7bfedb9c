/*
 * Creates the check objects on first use, keeps the 1-based flag tables behind bounds checks, and
 * resets results. RilasciaRisultati frees only the service-stress and bending objects, so
 * AzzeraCalcolo keeps the shear object and its input; RilasciaOggetti frees that too.
 */
#include "project/Progetto.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "checks/Delaminazione.h"
#include "checks/SLE.h"
#include "checks/SLUF.h"
#include "project/Calcolo.h"

namespace miradux {

namespace {

// Position in a table whose first index is `primo`.
template <std::size_t N>
std::size_t posizione(int i, int primo, const char* nome) {
    // An index outside the table throws rather than reading past it: posizione<4>(5, 1, …) throws,
    // and i = 1 maps to 0.
    if (i < primo || i >= primo + static_cast<int>(N))
        throw std::out_of_range(std::string("Progetto::") + nome + ": indice fuori dai limiti");
    return static_cast<std::size_t>(i - primo);
}

}  // namespace

Progetto::Progetto() = default;
Progetto::~Progetto() = default;

TAGLIO& Progetto::VerTaglio() {
    if (!VerTaglio_) {
        VerTaglio_ = std::make_unique<TAGLIO>();
        // The sink is passed only here, when the object is created; an existing shear object keeps
        // the sink it was given.
        VerTaglio_->setSink(Messaggi);
    }
    return *VerTaglio_;
}

SLE& Progetto::VerSLE() {
    if (!VerSLE_) VerSLE_ = std::make_unique<SLE>();
    return *VerSLE_;
}

SLUF& Progetto::VerSLU() {
    if (!VerSLU_) VerSLU_ = std::make_unique<SLUF>();
    return *VerSLU_;
}

bool Progetto::CalcEseguito(int i) const { return calcEseguito_[posizione<4>(i, 1, "CalcEseguito")]; }
void Progetto::setCalcEseguito(int i, bool v) { calcEseguito_[posizione<4>(i, 1, "CalcEseguito")] = v; }
bool Progetto::FlagA(int i) const { return flagA_[posizione<20>(i, 1, "FlagA")]; }
void Progetto::setFlagA(int i, bool v) { flagA_[posizione<20>(i, 1, "FlagA")] = v; }
bool Progetto::FlagB(int i) const { return flagB_[posizione<20>(i, 1, "FlagB")]; }
void Progetto::setFlagB(int i, bool v) { flagB_[posizione<20>(i, 1, "FlagB")] = v; }

// The check objects that hold results (service stresses, bending) are released here.
void Progetto::RilasciaRisultati() {
    VerSLE_.reset();
    VerSLU_.reset();
}

void Progetto::AzzeraCalcolo() {
    RilasciaRisultati();
    OkCalcolo = 0;
    DatiSalvati = false;
    // Starts at 2, so flag 1 (input data present) keeps its value.
    for (int i = 2; i <= 4; ++i) setCalcEseguito(i, false);
    MStampaAbilitato = false;
    AzzeraOkTau();
}

void Progetto::Deriva() { Delam = CalcDelam(Sezione(), Materiali(), SezInterm); }

void Progetto::ControllaDati() {
    setCalcEseguito(1, true);
    // An empty reason means "Calcolo" can be enabled.
    MCalcAbilitato = CalcoloNonDisponibile(*this).empty();
}

void Progetto::RilasciaOggetti() {
    RilasciaRisultati();
    RilasciaDati();
    VerTaglio_.reset();
}

}  // namespace miradux
