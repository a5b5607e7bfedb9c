/*
 * Composes the names and messages of refused values and carries out TraCampi's single pass. Each
 * field call either writes the value through the TraWriter, or reads it through the TraReader,
 * checks it and keeps it only when accepted. The first failure records a Rifiuto and clears ok_.
 * After that, every field, rule and derived call returns false and reads nothing more. A derived
 * value that agrees with its expected value is replaced by it.
 */
#include "model/CampiRecord.h"

namespace miradux {

std::string NomeCampo::codice() const {
    std::string t = base;
    // With base "Tr", i = 2 and j = 3 this gives "Tr(2,3)"; j < 0 gives "Tr(2)", and i < 0 gives
    // the base alone.
    if (i >= 0) t += "(" + std::to_string(i) + (j >= 0 ? "," + std::to_string(j) : std::string()) + ")";
    return t;
}

std::string NomeCampo::testo() const {
    if (!parole) return codice();
    std::string t;
    for (const char* c = parole; *c; ++c) {
        // Only the first index replaces '#'; j appears only in the code name.
        if (*c == '#')
            t += std::to_string(i);
        else
            t += *c;
    }
    return t + " (" + codice() + ")";
}

std::string TestoRifiuto(const Rifiuto& r) {
    std::string t = r.record + ", riga " + std::to_string(r.riga);
    // At the end of the file there is no value to quote. The reason given replaces the default
    // text.
    if (r.fineFile)
        return t + (r.campo.empty() ? "" : ", " + r.campo) + ": " +
               (r.motivo.empty() ? std::string("il file finisce prima del dato") : r.motivo);
    if (!r.campo.empty()) t += ", " + r.campo;
    t += " = " + (r.valore.empty() ? std::string("(riga vuota)") : r.valore);
    if (!r.motivo.empty()) t += ": " + r.motivo;
    return t;
}

void TraCampi::rifiuta(std::string motivo, bool fineFile) {
    ok_ = false;
    Rifiuto r;
    r.record = record_;
    // When the file ended, no line was consumed for the value, so the line named is the one after
    // the last read. Otherwise it is the last line read, and its text is quoted.
    r.riga = r_->RigheLette() + (fineFile ? 1 : 0);
    r.campo = campo_.testo();
    r.valore = fineFile ? std::string() : ValoreLeggibile(r_->UltimaRiga());
    r.motivo = std::move(motivo);
    r.fineFile = fineFile;
    rifiuto_ = std::move(r);
}

template <class T, class W, class R, class A>
bool TraCampi::campo(const NomeCampo& nome, T& v, W scrivi, R leggi, A motivo) {
    if (!ok_) return false;
    // In writing nothing is judged; the value goes out as it stands.
    if (w_) {
        (w_->*scrivi)(v);
        return true;
    }
    campo_ = nome;
    const int prima = r_->RigheLette();
    // Reading into a copy leaves v unchanged when the value is refused.
    T letto = v;
    if (!(r_->*leggi)(letto)) {
        // A read that consumed no line means the file ended. A read that consumed a line it could
        // not parse reports that line as unreadable.
        const bool fine = r_->RigheLette() == prima;
        rifiuta(fine ? std::string() : "valore non leggibile", fine);
        return false;
    }
    if (std::string m = motivo(letto); !m.empty()) {
        rifiuta(std::move(m), false);
        return false;
    }
    v = letto;
    return true;
}

namespace {

constexpr auto kSempre = [](const auto&) { return std::string(); };

}  // namespace

bool TraCampi::operator()(const NomeCampo& nome, double& v, const Regola& r) {
    return campo(nome, v, &TraWriter::Double, &TraReader::Double, [&r](double x) { return MotivoValore(x, r); });
}
void TraCampi::numeri(std::initializer_list<CampoNumerico> campi) {
    for (const CampoNumerico& n : campi) (*this)({n.codice, n.parole}, *n.v, n.regola);
}
bool TraCampi::operator()(const NomeCampo& nome, int& v) {
    return campo(nome, v, &TraWriter::Int, &TraReader::Int, kSempre);
}
bool TraCampi::operator()(const NomeCampo& nome, int& v, int min, int max) {
    return campo(nome, v, &TraWriter::Int, &TraReader::Int, [min, max](int x) {
        return x >= min && x <= max ? std::string()
                                    : "valore fuori dai limiti " + std::to_string(min) + " - " + std::to_string(max);
    });
}
bool TraCampi::operator()(const NomeCampo& nome, bool& v) {
    return campo(nome, v, &TraWriter::Bool, &TraReader::Bool, kSempre);
}
bool TraCampi::testo(const NomeCampo& nome, std::string& v) {
    return campo(nome, v, &TraWriter::Testo, &TraReader::Testo, kSempre);
}
bool TraCampi::riga(const NomeCampo& nome, std::string& v) {
    return campo(nome, v, &TraWriter::Riga, &TraReader::Riga, kSempre);
}

bool TraCampi::regola(bool rispettata, const std::string& motivo) {
    // In writing this returns true without judging; after an earlier refusal it stays false.
    if (!ok_ || !r_) return ok_;
    if (!rispettata) rifiuta(motivo, false);
    return ok_;
}

bool TraCampi::regola(const NomeCampo& nome, int riga, const std::string& motivo) {
    if (!ok_ || !r_ || motivo.empty()) return ok_;
    ok_ = false;
    // The message quotes the text of the earlier value's own line, not the line read last.
    rifiuto_ = Rifiuto{record_, riga, nome.testo(), ValoreLeggibile(r_->TestoRiga(riga)), motivo, false};
    return false;
}

bool TraCampi::derivato(double& v, double atteso, const Regola& r, const std::vector<Dato>& dati) {
    if (!ok_ || !r_) return ok_;
    const std::string motivo = MotivoDerivato(v, atteso, r, dati);
    if (!regola(motivo.empty(), motivo)) return false;
    // Only where it differs: a 0 stays a 0 where the data give -0.
    if (v != atteso) v = atteso;
    return true;
}

bool TraCampi::derivato(const NomeCampo& nome, int riga, double& v, double atteso, const Regola& r,
                        const std::vector<Dato>& dati) {
    if (!ok_ || !r_) return ok_;
    if (!regola(nome, riga, MotivoDerivato(v, atteso, r, dati))) return false;
    if (v != atteso) v = atteso;
    return true;
}

}  // namespace miradux
