#pragma once
// The value rules of a project: what the numeric boxes refuse, what the dialogs refuse
// when they are confirmed, what the project and archive files refuse when they are read
// and what a save refuses to write. One function for each rule, called by all of them.

#include <limits>
#include <string>
#include <vector>

#include "model/PiGreco.h"

namespace miradux {

class SezCAP;

// Magnitudes that no beam has in the units the model holds (m, kN, kN/m²): a number above
// the first or non-zero below the second is taken for a wrong or damaged value.
inline constexpr double kModuloMassimo = 1e10;
inline constexpr double kModuloMinimo = 1e-30;

// Sizes beyond any beam, in the units the model holds. They are generous: no real beam
// reaches them, while a value typed or stored in the wrong unit, or damaged, does.
inline constexpr double kLunghezzaMax = 10;          // m: a height, or a spacing or position in the section
inline constexpr double kLarghezzaMax = 50;          // m: a width of the outline (a road-bridge deck is 12 m and more)
inline constexpr double kDiametroMax = 0.1;          // m: a bar or strand of 100 mm
inline constexpr double kSpessoreStratoMax = 0.01;   // m: one fibre ply, the adhesive (10 mm)
// m: the thinnest fibre that is not 0, one ply or a strip's plies together: a thousandth of a
// millimetre, the least that the thickness boxes and the report print (one carbon filament is
// five across). No floor could bound the debonding strain, ∝ 1/√(tf·Er): Er = αfE·Ef has none.
inline constexpr double kSpessoreFibraMin = 1e-6;
inline constexpr double kSpessoreRinforzoMax = 0.1;  // m: every ply of a strip together, ten of the thickest
inline constexpr double kSpessoreClsMax = 0.1;       // m: the effective concrete layer of the interface (100 mm)
inline constexpr double kAreaMax = kLarghezzaMax * kLunghezzaMax;  // m²: the largest section
// Bars or strands of one level and legs or bent bars of one set (a count per metre, or
// averaged over a length, need not be whole); plies of a strengthening (whole, as its lists
// offer them).
inline constexpr double kPezziMax = 1000;

// Material values beyond which no material exists, in the units the materials hold (kN/m²
// for strengths and moduli). Every value the materials dialogs offer, and every class of the
// codes, lies within them; between a dialog's range and these the loader warns.
inline constexpr double kResistenzaMin = 1e3;            // 1 N/mm²: below any concrete or steel
inline constexpr double kResistenzaClsMax = 2e5;         // 200 N/mm²: beyond ultra-high-performance concrete
inline constexpr double kResistenzaAcciaioMax = 2e6;     // 2000 N/mm²: beyond any reinforcing bar
inline constexpr double kResistenzaTrefoliMax = 1e7;     // 10000 N/mm²: the top of the strand dialog's range
inline constexpr double kModuloElasticoMin = 1e6;        // 1000 N/mm²: below any concrete, steel or fibre
inline constexpr double kModuloElasticoMax = 1e9;        // 1,000,000 N/mm²: beyond diamond
inline constexpr double kModuloAdesivoMin = 1e5;         // 100 N/mm²: the shear modulus of the softest adhesive
inline constexpr double kFattoreMin = 0.5;               // a partial or model factor that doubles a strength
inline constexpr double kFattoreMax = 10;                // the top of the strand dialog's factor
inline constexpr double kRapportoMax = 2;                // α, αfE, ηa, ηl, k: twice the value they reduce
inline constexpr double kKcrMax = 10;                    // Kcr: over three times the guideline's 3
inline constexpr double kOmogeneizzazioneMax = 1000;     // a modular ratio: steel over the softest concrete
inline constexpr double kDeformazioneMax = 1000;         // a steel strain: the program's "no limit" is 500
inline constexpr double kDeformazioneRinforzoMax = 0.1;  // a fibre strain of 10 %: no fibre stretches so far
// The bound of a value that follows from others: none but that of its data.
inline constexpr double kSenzaLimite = std::numeric_limits<double>::infinity();

// A unit that messages state numbers in: the value the model holds times `scala`, followed
// by `testo`.
struct Unita {
    double scala = 1;
    const char* testo = "";
};

namespace unita {
inline constexpr Unita Numero{};  // counts, factors and ratios
inline constexpr Unita M{1, " m"};
inline constexpr Unita Cm{100, " cm"};
inline constexpr Unita Mm{1000, " mm"};
inline constexpr Unita M2{1, " m²"};
inline constexpr Unita Cm2{10000, " cm²"};
inline constexpr Unita Gradi{miradux::Gradi(1), "°"};  // angles held in rad
inline constexpr Unita Nmm2{0.001, " N/mm²"};          // stresses held in kN/m²
inline constexpr Unita kN{1, " kN"};
inline constexpr Unita kNm{1, " kNm"};
}  // namespace unita

// What one kind of number admits, in the unit the model holds it. With `zero` and a
// minimum above 0, 0 stands for a value not given and is admitted besides the range.
struct Regola {
    double min = -kModuloMassimo;
    double max = kModuloMassimo;
    bool zero = true;     // false: the value divides or scales something, and 0 is refused
    Unita unita = {};     // of the bounds in the project file's messages
    // A value that the program derives from others: its data may make it as small or as large
    // as they are, so it needs only be a finite number within min and max, of any magnitude.
    bool derivata = false;
};

// The kinds of number of the project, each named once with its bounds.
namespace regola {
inline constexpr Regola Qualsiasi{};
inline constexpr Regola NonNegativo{0};
inline constexpr Regola Positivo{0, kModuloMassimo, false};
inline constexpr Regola Lunghezza{0, kLunghezzaMax, true, unita::M};
inline constexpr Regola Larghezza{0, kLarghezzaMax, true, unita::M};
// A length across the fibres, the spacing times the sine of the fibres' angle, which that sine
// may make a hair below zero.
inline constexpr Regola LunghezzaConSegno{-kLunghezzaMax, kLunghezzaMax, true, unita::M, true};
// The effective depth of the shear check, the section's height less that of a level: within the
// section, whose layers keep to kLunghezzaMax together (MotivoAltezzaTotale).
inline constexpr Regola LunghezzaDerivata{0, kLunghezzaMax, true, unita::M, true};
inline constexpr Regola Diametro{0, kDiametroMax, true, unita::Mm};
// The adhesive.
inline constexpr Regola SpessoreStrato{0, kSpessoreStratoMax, true, unita::Mm};
// One ply of a fibre product, and every ply of a strip together: 0 where there is none.
inline constexpr Regola SpessoreStratoFibra{kSpessoreFibraMin, kSpessoreStratoMax, true, unita::Mm};
inline constexpr Regola SpessoreRinforzo{kSpessoreFibraMin, kSpessoreRinforzoMax, true, unita::Mm};
inline constexpr Regola SpessoreCls{0, kSpessoreClsMax, true, unita::Mm};
inline constexpr Regola Area{0, kAreaMax, true, unita::M2};
// One strip of one ply of a product: as wide as a section and as thick as a ply.
inline constexpr Regola AreaStriscia{0, kLunghezzaMax * kSpessoreStratoMax, true, unita::M2};
inline constexpr Regola Pezzi{0, kPezziMax};
// Angles held in rad and stated in degrees with the program's π of the dialogs: the fibres
// and the bent bars from 0° to 180° to the beam axis, the compressed strut above 0° up to 90°.
inline constexpr Regola Angolo180{0, Radianti(180), true, unita::Gradi};
inline constexpr Regola Angolo90{0, Radianti(90), false, unita::Gradi};

// Materials (kN/m² stated in N/mm²).
inline constexpr Regola ResistenzaCls{kResistenzaMin, kResistenzaClsMax, false, unita::Nmm2};
// The substrate concrete's, which 0 leaves to the concrete of the section.
inline constexpr Regola ResistenzaClsSupporto{kResistenzaMin, kResistenzaClsMax, true, unita::Nmm2};
// Tensile, bond and adhesive strengths, which the program may leave at 0.
inline constexpr Regola TensioneCls{0, kResistenzaClsMax, true, unita::Nmm2};
inline constexpr Regola ResistenzaAcciaio{kResistenzaMin, kResistenzaAcciaioMax, false, unita::Nmm2};
inline constexpr Regola ResistenzaTrefoli{kResistenzaMin, kResistenzaTrefoliMax, false, unita::Nmm2};
inline constexpr Regola TensioneTrefoli{0, kResistenzaTrefoliMax, true, unita::Nmm2};
inline constexpr Regola ModuloElastico{kModuloElasticoMin, kModuloElasticoMax, false, unita::Nmm2};
inline constexpr Regola ModuloAdesivo{kModuloAdesivoMin, kModuloElasticoMax, false, unita::Nmm2};
inline constexpr Regola Fattore{kFattoreMin, kFattoreMax, false};
inline constexpr Regola Rapporto{0, kRapportoMax, false};
// The hardening ratio, 0 in files of the elastic-plastic law.
inline constexpr Regola RapportoIncrudimento{0, kRapportoMax, true};
inline constexpr Regola Kcr{0, kKcrMax, false};
inline constexpr Regola Omogeneizzazione{0, kOmogeneizzazioneMax, false};
inline constexpr Regola OmogeneizzazioneONulla{0, kOmogeneizzazioneMax, true};
inline constexpr Regola Deformazione{0, kDeformazioneMax, false};
inline constexpr Regola DeformazioneRinforzo{0, kDeformazioneRinforzoMax, false};
// Values that follow from others (fck from Rck, Er from αfE and Ef, the debonding strains, the
// areas of bars, strands and strips, …): above 0 (or 0 where their data may be), of any size
// and magnitude that their data give. The project file holds each to its data
// (DerivatoConcorde), or derives it again on opening, so that it keeps to their bounds and to
// no bound of its own: a save never refuses what the program derived from accepted data.
inline constexpr Regola TensioneDerivata{0, kSenzaLimite, false, unita::Nmm2, true};
inline constexpr Regola TensioneDerivataONulla{0, kSenzaLimite, true, unita::Nmm2, true};
inline constexpr Regola DeformazioneDerivata{0, kSenzaLimite, false, unita::Numero, true};
// Strains of debonding, which a project without strips holds at 0.
inline constexpr Regola DeformazioneDerivataONulla{0, kSenzaLimite, true, unita::Numero, true};
inline constexpr Regola AreaDerivata{0, kSenzaLimite, true, unita::M2, true};
}  // namespace regola

// Why v breaks rule r, stating the bounds in unit u (the rule's own by default): "" when it
// keeps to it. A number that is not finite, or of an implausible magnitude, breaks every rule;
// a value derived from others (Regola::derivata) may have any magnitude.
std::string MotivoValore(double v, const Regola& r, const Unita& u);
std::string MotivoValore(double v, const Regola& r = regola::Qualsiasi);
bool ValoreAmmesso(double v, const Regola& r = regola::Qualsiasi);
// A value or bound as messages state it: in unit u (or the rule's), to ten figures.
std::string TestoLimite(double v, const Unita& u, bool unita = true);
std::string TestoLimite(double v, const Regola& r, bool unita = true);

// What a box says when it refuses an entry (title, critical icon): the value as the message
// names it and why, in the words of the file's refusal, and that the stored value is back:
// "Il valore 1100 cm non è ammesso: valore oltre il massimo di 1000 cm.\r...".
inline constexpr const char* kTitoloDatoRifiutato = "Impossibile accettare il dato!";
std::string TestoDatoRifiutato(const std::string& valore, const std::string& motivo);
// The same for model value v of rule r, stated in unit u; "" when r admits v.
std::string RifiutoValore(double v, const Regola& r, const Unita& u);

// A bar or strand level whose centre is `quota` (m above the bottom edge) lies strictly
// inside a section `altezza` high: above the bottom edge and below the top.
bool LivelloNellaSezione(double quota, double altezza);
// Why such a level is refused, naming the height in unit u: "" inside, or in a section
// without height, which has no inside yet.
std::string MotivoLivello(double quota, double altezza, const Unita& u = unita::M);
// Why the layers of a section are refused together: their total height `altezza` (m) goes beyond
// the largest height of a section (kLunghezzaMax), stated in unit u: "sezione alta in totale
// 10.07 m, oltre il massimo di 10 m"; "" within it. Each layer keeps to it alone too.
std::string MotivoAltezzaTotale(double altezza, const Unita& u = unita::M);
// A bar or strand row with no bar or strand and no height: an empty row of the table, which
// older files hold among the levels and which counts for nothing (TogliLivelliVuoti).
bool LivelloVuoto(double pezzi, double quota);

// Where the flat side face of a section ends: at the top edge, at a change of width between
// two layers (the web under the flange of a T), or at a change of slope of the side.
enum class FineFianco { Sommita, Gradino, Piega };

// The flat side face that the side strips are glued to: from the bottom edge up the side of the
// bottom layer and of the layers above it that go on in its plane. Layers without height have
// no side and are passed over. Lengths in m.
struct Fianco {
    double altezza = 0;        // top of the face above the bottom edge; 0 without a layer with height
    double semilarghezza = 0;  // half the width of the section at the foot of the face
    double pendenza = 0;       // change of that half width per m of height
    FineFianco fine = FineFianco::Sommita;
    // Half the width of the section at height y on the face.
    double semilarghezzaA(double y) const { return semilarghezza + pendenza * y; }
};
Fianco FiancoPiano(const SezCAP& S);

// Side-strip pairs whose lower edge is `quota` (m above the bottom edge) and whose strips are
// `larghezza` tall lie on a flat side face `altezza` high, within the shared tolerance.
bool NastriNelFianco(double quota, double larghezza, double altezza);
// Why such a pair of S is refused, naming the height the flat side face reaches in unit u: ""
// on the face, or in a section without height.
std::string MotivoCoppia(const SezCAP& S, double quota, double larghezza, const Unita& u = unita::M);

// A value that the dialogs derive, as the file stores it, agrees with what its data give:
// within the rounding of numbers written to six figures (which also covers the program's
// rounded values of π), and a hair around zero (1e-9 in m or m²).
inline constexpr double kTolleranzaDerivati = 1e-5;
inline constexpr double kZeroDerivati = 1e-9;
// The strip area of the project's own geometry against its width and thickness times its
// strips: the area that a product table gave the strips, typed there to two figures, where own
// geometry was ticked over them.
inline constexpr double kTolleranzaProdotto = 0.05;
bool DerivatoConcorde(double memorizzato, double derivato);
// A value that another follows from, as a refusal names it: its code name ("Rck", "Af(1,2)"),
// its value in the model's unit, the rule that states it and the line of the file it was
// read from.
struct Dato {
    std::string codice;
    double valore;
    const Regola* regola;
    int riga;
};
// Why a stored value disagrees with the value `derivato` that `dati` give: both in the unit of
// rule r, and each datum with its value and line, "valore di 49.8 N/mm², diverso da quello che
// danno i dati: 24.9 N/mm² da Rck = 30 N/mm² (riga 45)"; "" when it agrees.
std::string MotivoDerivato(double memorizzato, double derivato, const Regola& r, const std::vector<Dato>& dati);
// A value of the file that opening replaced by what its data give, in a line of the warning
// that lists them: "area del rinforzo a taglio (Arinf): 0 m² nel file, 0.0075 m² dai dati".
std::string TestoRicalcolato(const std::string& nome, double nelFile, double daiDati, const Regola& r);

// The entries of the dialogs' lists that a project must keep to: strips (or side pairs),
// wrap layouts (0 for none, 1 to 6), strand types (1 to 6, 0 while none was chosen),
// outline kinds (0 to 2); product numbers name a row of a product table (Archivio), 0 none.
inline constexpr int MaxStrisce = 10;
inline constexpr int NumConfigurazioni = 6;
inline constexpr int NumTipiTrefolo = 6;
inline constexpr int MaxForma = 2;
inline constexpr int FormaRettangolare = 0;
inline constexpr int FormaT = 1;
inline constexpr int FormaGenerica = 2;

// The layers that the outline dialog gives an outline of kind `forma`: a rectangle one, a T
// two (flange and web); -1 for the generic outline, which has any number, none included.
int StratiDellaForma(int forma);
// The outline holds the layers its kind has (StratiDellaForma).
bool FormaConcorde(int forma, int strati);
// The slab beside the beam is counted on a rectangle only: the outline's confirmation clears
// its box on any other kind.
bool SolaioSullaForma(int forma);

inline constexpr const char* kTestoLarghezzaRinforzo =
    "Larghezza rinforzo non compatibile con la larghezza della sezione";
inline constexpr const char* kTestoAltezzaNastriLaterali =
    "Larghezza dei nastri laterali non compatibile con l'altezza della sezione";

inline constexpr const char* kTestoSpessoreSolaio = "Spessore del solaio non compatibile con l'altezza della sezione";

// Shear strips `larghezza` wide, at `passo` along the beam axis with their fibres at `beta` to
// it, overlap: their spacing across the fibres, passo · sin(beta), is below their width, within
// the shared tolerance (strips that touch do not overlap). The strengthening dialog and the
// loader judge them alike. Fibres along the axis (sin(beta) below the shared tolerance, as the
// dialog takes them) never overlap. Continuous sheets are not strips: callers leave them out.
bool NastriSovrapposti(double passo, double beta, double larghezza);
// Strips `larghezza` wide with their fibres at `beta` overlap at every spacing up to the largest
// a project holds (kLunghezzaMax): no spacing keeps them apart, and the angle is refused.
bool NastriSenzaPasso(double beta, double larghezza);
// Why the angle `beta` is refused for strips `larghezza` wide placed `passo` apart (not
// continuous sheets), stated in unit u: "" when some spacing keeps them apart, and for strips
// without width or spacing, which are not placed yet.
std::string MotivoInclinazioneNastri(double beta, double larghezza, double passo, bool fogliContinui,
                                     const Unita& u = unita::Gradi);

// A slab `spessore` thick beside a beam whose wraps could cover `altezza` leaves them some
// height: it is thinner than that.
bool SolaioPiuSottile(double spessore, double altezza);
// Why such a slab is refused, naming the height in unit u: "" when it is thinner, or beside a
// beam without height.
std::string MotivoSolaio(double spessore, double altezza, const Unita& u = unita::M);

// Side pairs i < j of S whose strips overlap: their heights differ by less than the strips are
// tall (BfRinf of the side position), within the shared tolerance; pairs that touch do not.
// Strips glued over each other are one thicker strip, which no check describes.
struct CoppiaSovrapposta {
    int i;  // the lower-numbered pair
    int j;
};
// For each pair j that overlaps an earlier one, j with the first such i, in the order of j.
std::vector<CoppiaSovrapposta> CoppieSovrapposte(const SezCAP& S);
// The overlapping pairs in a sentence that names each and its height in cm (the separator sep):
// "Coppie di nastri laterali sovrapposte (nastri alti 10 cm): la coppia 2, a 4.5 cm, e la coppia
// 1, a 5 cm"; "" when none overlap.
std::string TestoCoppieSovrapposte(const SezCAP& S, char sep);

// The first of side pairs 1 to n of S whose strips, `larghezza` tall, leave the flat side face
// (NastriNelFianco, FiancoPiano); 0 when all stay, and for a section without height, which has
// no face yet.
int PrimaCoppiaFuoriFianco(const SezCAP& S, double larghezza, int n);
// Every side pair of S, its strips `larghezza` tall, stays on the side face.
bool CoppieNelFianco(const SezCAP& S, double larghezza);
// Why side pair i, its strips `larghezza` tall, leaves the side face, in a sentence that names
// the pair, where its strips would reach and how high the flat side face goes (cm, the
// separator sep).
std::string TestoCoppiaFuoriFianco(const SezCAP& S, int i, double larghezza, char sep);
// Why strips `larghezza` tall are refused: the MotivoCoppia of the first pair they take off
// the face, in unit u; "" when CoppieNelFianco.
std::string MotivoCoppie(const SezCAP& S, double larghezza, const Unita& u = unita::M);
// Where the flat side face of S ends below the top edge, in words: "il fianco piano arriva a
// 40 cm, dove la sezione cambia larghezza" (cm, the separator sep); "" when it reaches the top.
std::string TestoFiancoPiano(const SezCAP& S, char sep);

// The width of the face that bending position k (bottom or top) lies on: the bottom edge's
// width of the lowest layer for the bottom strips, the top edge's of the top layer for the
// top strips; 0 without layers.
double LarghezzaFaccia(const SezCAP& S, int k);

// n strips `larghezza` wide (m) fit the face of bending position k, within the shared
// tolerance. The side strips, and fewer than one strip, always fit.
bool StrisceNellaFaccia(const SezCAP& S, int k, double larghezza, int n);

// The first bottom or top position whose strips of a product no longer fit their face (an
// outline narrowed after they were chosen), in a sentence that names the face and the sizes;
// "" when all fit. A project may hold such strips, but "Calcolo" refuses to run on them.
std::string StrisceFuoriFaccia(const SezCAP& S, char sep);

// Why "Calcolo" cannot run on the outline: a section without layers, or the first of
// layers 1 to Nt with a zero top width, bottom width or height, in a sentence that names the
// layer and what is zero; "" when every layer is complete. The main window keeps "Calcolo"
// disabled while it is not "" (Progetto::ControllaDati).
std::string ContornoIncompleto(const SezCAP& S);
// The sentence of ContornoIncompleto for the first of layers 1 to Nt without height, in an
// outline that holds any size; "" when every layer has its height, or the outline is empty.
std::string StratoSenzaAltezza(const SezCAP& S);

// A stirrup or bent-bar set that has a diameter and a spacing but no leg (bar): it counts
// for nothing in the check.
bool InsiemeSenzaBracci(double diametro, double passo, double bracci);
// What is wrong with set k of the stirrups (staffe) or of the bent bars that has no legs.
std::string TestoInsiemeSenzaBracci(bool staffe, int k);

}  // namespace miradux
