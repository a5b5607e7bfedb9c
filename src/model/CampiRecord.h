#pragma once
// The fields of the project file's records and of the archive file: each record lists its
// values once, by name and rule, and one pass over the list writes them or reads and judges
// them (TraCampi); a value refused in reading is named with its record, line and reason
// (Rifiuto). The lines themselves are TraFile's.

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Regole.h"
#include "model/TraFile.h"

namespace miradux {

// Why a file was refused: the record, the line (from 1), the value's name, the line as it
// stands and what is wrong with it.
struct Rifiuto {
    std::string record;  // "dati della sezione", ...
    int riga = 0;
    std::string campo;   // the value in words with its code name: "altezza dello strato 1 (Tr(1,3))"
    std::string valore;  // as the user reads it (ValoreLeggibile)
    std::string motivo;
    bool fineFile = false;  // the file ended where the value was expected
    bool operator==(const Rifiuto&) const = default;
};

// "dati della sezione, riga 57, larghezza dei nastri laterali (BfRinf(2)) = -0.25: valore
// negativo"; a file that ended early: "dati dei materiali, riga 110, ... (Kcr): il file finisce
// prima del dato" (or the reason given).
std::string TestoRifiuto(const Rifiuto& r);

// The name of a value in its record: its code name with the indexes of a table cell or of a
// position ("Tr(2,3)", "BfRinf(0)"), and the words an engineer knows it by, where "#" stands
// for the first index ("altezza dello strato #"). Composed only when the value is refused.
struct NomeCampo {
    NomeCampo(const char* b, const char* parole = nullptr) : base(b), parole(parole) {}  // NOLINT: plain texts
    NomeCampo(const char* b, int i, const char* parole = nullptr) : base(b), i(i), parole(parole) {}
    NomeCampo(const char* b, int i, int j, const char* parole = nullptr) : base(b), i(i), j(j), parole(parole) {}
    std::string codice() const;  // "Tr(2,3)"
    std::string testo() const;   // "altezza dello strato 2 (Tr(2,3))"; the code alone without words
    const char* base;
    int i = -1;
    int j = -1;
    const char* parole = nullptr;
};

// A number of a record, where it is held, with its names and its rule: records that list
// their numbers in a table pass them to TraCampi::numeri.
struct CampoNumerico {
    double* v;
    const char* codice;
    const char* parole;
    const Regola& regola;
};

// A value of a record and the line it was read from, for a rule that later values judge it by.
struct CampoLetto {
    NomeCampo nome;
    int riga = 0;
};

// A column of a record's table: the words of its cells, where "#" stands for the row, and
// the rule they keep to.
struct ColonnaTabella {
    const char* parole;
    const Regola* regola;
};

// One pass over a record's values, in writing or in reading: each record lists its
// fields once, by name, and the same list serves both directions. In reading, the first
// value that cannot be read, or that the record does not allow, stops the pass: that
// value is not stored, every later call does nothing and returns false, and rifiuto()
// says why. The record is sound when the pass ends with ok().
class TraCampi {
public:
    explicit TraCampi(TraWriter& w) : w_(&w) {}
    // record: the record's name in the messages.
    TraCampi(TraReader& r, std::string record) : r_(&r), record_(std::move(record)) {}

    bool lettura() const { return r_ != nullptr; }
    bool ok() const { return ok_; }
    const std::optional<Rifiuto>& rifiuto() const { return rifiuto_; }

    // A number; in reading it must keep to its rule (Regole.h).
    bool operator()(const NomeCampo& nome, double& v, const Regola& r);
    // Each number of the list in turn.
    void numeri(std::initializer_list<CampoNumerico> campi);
    bool operator()(const NomeCampo& nome, int& v);
    // A count, an index or a list entry that must lie within min..max.
    bool operator()(const NomeCampo& nome, int& v, int min, int max);
    bool operator()(const NomeCampo& nome, bool& v);
    bool testo(const NomeCampo& nome, std::string& v);  // quoted text
    bool riga(const NomeCampo& nome, std::string& v);   // raw line
    // A rule over values already read: in reading, when it does not hold, the value read
    // last is refused with `motivo`. Writing judges nothing.
    bool regola(bool rispettata, const std::string& motivo);
    // The same for a value read earlier, named `nome`, from line `riga`: a value that later
    // ones contradict (an area and the strips it stands for). motivo "" keeps to the rule.
    bool regola(const NomeCampo& nome, int riga, const std::string& motivo);
    // A value that the dialogs derive from `dati` (MotivoDerivato): in reading, refused when it
    // disagrees with `atteso`, what they give; otherwise it takes that value, so that the checks
    // and the report never use the file's rounding of it. The value read last, or one read
    // earlier, named `nome`, from line `riga`. Writing judges and changes nothing.
    bool derivato(double& v, double atteso, const Regola& r, const std::vector<Dato>& dati);
    bool derivato(const NomeCampo& nome, int riga, double& v, double atteso, const Regola& r,
                  const std::vector<Dato>& dati);
    // The line of the value read last (0 in writing).
    int riga() const { return r_ ? r_->RigheLette() : 0; }

private:
    template <class T, class W, class R, class A>
    bool campo(const NomeCampo& nome, T& v, W scrivi, R leggi, A motivo);
    void rifiuta(std::string motivo, bool fineFile);
    TraWriter* w_ = nullptr;
    TraReader* r_ = nullptr;
    std::string record_;
    NomeCampo campo_{""};  // name of the value read last
    bool ok_ = true;
    std::optional<Rifiuto> rifiuto_;
};

}  // namespace miradux
