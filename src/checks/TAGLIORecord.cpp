#include "checks/TAGLIORecord.h"

#include "checks/TAGLIO.h"
#include "model/Archivio.h"
#include "model/CampiRecord.h"
#include "model/Regole.h"
#include "model/TraFile.h"

namespace miradux {

namespace {

constexpr int kInsiemi = 4;  // stirrup and bent-bar sets

using Getter = double (TAGLIO::*)(int, int) const;
using Setter = void (TAGLIO::*)(int, int, double);

// The columns of a set: diameter, spacing, legs (bars).
constexpr ColonnaTabella ColonneStaffe[] = {{"diametro della staffatura #", &regola::Diametro},
                                            {"passo della staffatura #", &regola::Lunghezza},
                                            {"numero di bracci della staffatura #", &regola::Pezzi}};
constexpr ColonnaTabella ColonneFerri[] = {{"diametro dei ferri piegati #", &regola::Diametro},
                                           {"passo dei ferri piegati #", &regola::Lunghezza},
                                           {"numero dei ferri piegati #", &regola::Pezzi}};

// Sets 1 to 4, row by row.
void Insiemi(TAGLIO& t, TraCampi& c, bool staffe, Getter get, Setter set) {
    for (int i = 1; i <= kInsiemi; ++i)
        for (int j = 1; j <= 3; ++j) {
            const ColonnaTabella& col = (staffe ? ColonneStaffe : ColonneFerri)[j - 1];
            double v = (t.*get)(i, j);
            if (c({staffe ? "St" : "Fp", i, j, col.parole}, v, *col.regola)) (t.*set)(i, j, v);
        }
}

// In reading, the values must be ones a beam can have: the layout (0 for none) and the
// product (0 for none) within their lists, counts, sizes, spacings and angles within the
// rules' bounds; wraps of a product with plies, and fibres at an angle that some spacing keeps
// apart.
void Record(TAGLIO& t, TraCampi& c, bool bloccoEsteso, bool v21) {
    // Hu, Asl and Ac follow from the section, derived again on opening: the depth within it.
    c.numeri({{&t.Hu, "Hu", "altezza utile per il taglio", regola::LunghezzaDerivata},
            {&t.Bw, "Bw", "larghezza dell'anima", regola::Larghezza},
            {&t.Asl, "Asl", "area dell'armatura longitudinale tesa", regola::AreaDerivata},
            {&t.Acs, "Acs", "area dell'armatura compressa", regola::Area},
            {&t.Kp, "Kp", "coefficiente di scala Kp", regola::NonNegativo},
            {&t.Ac, "Ac", "area del calcestruzzo", regola::AreaDerivata}});
    Insiemi(t, c, true, &TAGLIO::St, &TAGLIO::setSt);
    c({"TipoConf", "configurazione del rinforzo a taglio"}, t.TipoConf, 0, NumConfigurazioni);
    // Derived again on opening from the strips and their spacing, which may make it of any size.
    c({"Arinf", "area del rinforzo a taglio"}, t.Arinf, regola::AreaDerivata);
    c({"KRinf", "prodotto del rinforzo a taglio"}, t.KRinf, 0, Archivio::MaxProdotti);
    const NomeCampo strati{"NStrati", "numero di strati del rinforzo a taglio"};
    c(strati, t.NStrati, 0, static_cast<int>(kPezziMax));
    const int rigaStrati = c.riga();
    c({"NumStrisce", "numero di nastri del rinforzo a taglio"}, t.NumStrisce, 0, static_cast<int>(kPezziMax));
    // Spacings across the fibres: the spacing times sin(beta), a hair below 0 at 180°.
    const NomeCampo passo1{"pasRinf1", "passo dei nastri a taglio ortogonale alle fibre"};
    const NomeCampo passo2{"pasRinf2", "passo dei nastri a taglio per la seconda inclinazione"};
    const NomeCampo passo{"PasRinf", "passo dei nastri a taglio"};
    c(passo, t.PasRinf, regola::Lunghezza);
    const int rigaPasso = c.riga();
    c(passo1, t.pasRinf1, regola::LunghezzaConSegno);
    const int riga1 = c.riga();
    c(passo2, t.pasRinf2, regola::LunghezzaConSegno);
    const int riga2 = c.riga();
    c({"BfRinf", "larghezza dei nastri a taglio"}, t.BfRinf, regola::Lunghezza);
    c({"spRinf", "spessore del rinforzo a taglio"}, t.spRinf, regola::SpessoreRinforzo);
    c({"FogliContinui", "fogli continui"}, t.FogliContinui);
    c.numeri({{&t.teta, "teta", "inclinazione delle bielle compresse", regola::Angolo90},
            {&t.beta, "beta", "inclinazione delle fibre del rinforzo a taglio", regola::Angolo180}});
    const int rigaBeta = c.riga();
    // Fibres so close to the axis that no spacing keeps the strips apart.
    if (c.lettura() && c.ok()) {
        const std::string motivo = MotivoInclinazioneNastri(t.beta, t.BfRinf, t.PasRinf, t.FogliContinui);
        c.regola(motivo.empty(), motivo);
    }
    c.numeri({{&t.beta1, "beta1", "seconda inclinazione delle fibre", regola::Angolo180}});
    // The spacings across the fibres are those that the spacing and the angles give.
    if (c.lettura() && c.ok()) {
        const Dato pas{passo.codice(), t.PasRinf, &regola::Lunghezza, rigaPasso};
        c.derivato(passo1, riga1, t.pasRinf1, TAGLIO::PassoTrasversale(t.PasRinf, t.beta), regola::Lunghezza,
                   {pas, {"beta", t.beta, &regola::Angolo180, rigaBeta}});
        c.derivato(passo2, riga2, t.pasRinf2, TAGLIO::PassoTrasversale(t.PasRinf, t.beta1), regola::Lunghezza,
                   {pas, {"beta1", t.beta1, &regola::Angolo180, c.riga()}});
        // Wraps of a product without plies have no fibre to give them an area, whatever their
        // thickness says.
        c.regola(strati, rigaStrati, MotivoFasceSenzaStrati(t));
    }
    c({"NoStaffe", "staffe assenti o non efficaci"}, t.NoStaffe);
    c({"OkSol", "solaio adiacente alla trave"}, t.OkSol);
    // A slab no thinner than the beam, or beside an outline other than a rectangle, does not
    // count: opening clears it.
    c({"Hsol", "spessore del solaio"}, t.Hsol, regola::Lunghezza);
    if (bloccoEsteso) {
        c({"alfaP", "inclinazione dei ferri piegati"}, t.alfaP, regola::Angolo180);
        Insiemi(t, c, false, &TAGLIO::Fp, &TAGLIO::setFp);
        c({"NoFerriP", "ferri piegati assenti o non efficaci"}, t.NoFerriP);
    }
    if (v21) c({"pasBR", "passo delle barre inghisate"}, t.pasBR, regola::Lunghezza);
}

}  // namespace

std::string MotivoFasceSenzaStrati(const TAGLIO& t) {
    const bool fibra = t.spRinf > 0 && (t.FogliContinui || (t.BfRinf > 0 && t.PasRinf > 0));
    if (t.KRinf == 0 || t.NStrati != 0 || !fibra) return {};
    return t.FogliContinui ? kTestoFogliSenzaStrati : kTestoFasceSenzaStrati;
}

std::optional<ScartoProdotto> ScartoNastriTaglio(const TAGLIO& t, const Archivio& archivio) {
    return ScartoDalProdotto(archivio, t.KRinf, t.spRinf, t.NStrati, t.BfRinf);
}

void SalvaTagl(const TAGLIO& t, TraWriter& out) {
    TAGLIO copia = t;
    TraCampi c(out);
    Record(copia, c, true, true);
}

bool ReadTagl(TAGLIO& t, TraReader& inp, const std::string& VersioneFile, int VecchiaRelease, Rifiuto* perche) {
    const bool v21 = VersioneFile == kVersioneFile;
    TraCampi c(inp, kRecordTaglio);
    Record(t, c, v21 || VecchiaRelease == 0, v21);
    if (perche && c.rifiuto()) *perche = *c.rifiuto();
    return c.ok();
}

}  // namespace miradux
