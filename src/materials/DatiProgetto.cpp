/*
 * Creates the section and the materials on the first non-const access, while const access hands
 * back static fresh objects so that reading never creates one. It also names the products of the
 * strengthening positions from the archive and guards the two interface-stress flags against bad
 * indices.
 */
#include "materials/DatiProgetto.h"

#include <stdexcept>

namespace miradux {

DatiProgetto::DatiProgetto() = default;
DatiProgetto::~DatiProgetto() = default;

SezCAP& DatiProgetto::Sezione() {
    if (!Sezione_) Sezione_ = std::make_unique<SezCAP>();
    return *Sezione_;
}

MATERIALI& DatiProgetto::Materiali() {
    if (!Materiali_) Materiali_ = std::make_unique<MATERIALI>();
    return *Materiali_;
}

const SezCAP& DatiProgetto::Sezione() const {
    // Shared by every const caller before the first non-const Sezione() call, and never changed.
    static const SezCAP nuova;
    return Sezione_ ? *Sezione_ : nuova;
}

const MATERIALI& DatiProgetto::Materiali() const {
    static const MATERIALI nuovi;
    return Materiali_ ? *Materiali_ : nuovi;
}

namespace {

std::size_t combinazione(int k) {
    // Only the frequent (0) and rare (1) rows exist; k = 2, for example, throws instead of reading
    // past the array.
    if (k < 0 || k > 1) throw std::out_of_range("Progetto::OkTau: indice fuori dai limiti");
    return static_cast<std::size_t>(k);
}

}  // namespace

bool DatiProgetto::ProdottoInArchivio(int pos, int K) const {
    const bool sostituto = pos >= 0 && pos < Posizioni && ProdottoSostituto[static_cast<std::size_t>(pos)];
    return Archivio.HaProdotto(K) && !sostituto;
}

std::string DatiProgetto::NomeProdotto(int pos, int K) const {
    if (K < 1) return {};
    if (!ProdottoInArchivio(pos, K)) return "prodotto n. " + std::to_string(K) + " (non in archivio)";
    return Archivio.Testo(K, 1, Separatore);
}

bool DatiProgetto::OkTau(int k) const { return okTau_[combinazione(k)]; }
void DatiProgetto::setOkTau(int k, bool v) { okTau_[combinazione(k)] = v; }

void DatiProgetto::RilasciaDati() {
    Sezione_.reset();
    Materiali_.reset();
    Delam = {};  // the values of the data released
}

}  // namespace miradux
