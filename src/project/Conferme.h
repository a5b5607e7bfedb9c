#pragma once
// What confirming the outline, reinforcement, strengthening and design-action dialogs does
// to the project: the bar and strand levels, the side pairs and the strips without product
// cleaned up, the geometric properties and the values derived from the data, the shear
// object's section values, the prestress moment, the spacing checks of the shear sets and
// strips and the discarding of the results. Warnings and questions go to the sink.

#include <array>
#include <string>

namespace miradux {

struct Progetto;
class MessageSink;
class TAGLIO;

inline constexpr const char* TitoloPulizia = "ATTENZIONE!";
inline constexpr const char* TestoPuliziaGeometria = "Le armature non comprese nella sezione saranno eliminate";
inline constexpr const char* TestoPuliziaArmatura =
    "le armature non interne alla sezione saranno eliminate o di area nulla";
inline constexpr const char* TitoloTrefoli = "Attenzione";
inline constexpr const char* DomandaTrefoli = "Non è stata definita la tensione nei trefoli. Vuoi rivedere i dati?";
inline constexpr const char* TitoloPassi = "Attenzione!";
inline constexpr const char* PassoStaffeD =
    "Passo delle staffe > 0.8 d : l'armatura a taglio sarà considerara non efficace";
inline constexpr const char* PassoStaffe33 =
    "Passo delle staffe >  33cm : l'armatura a taglio sarà considerara non efficace";
inline constexpr const char* PassoFerriPiegati =
    "Passo dei ferri piegati >  1.2 d: il programma non terrà conto del loro contributo nel calcolo del "
    "taglio resistente";

inline constexpr const char* TestoSenzaBracci =
    ": l'armatura non sarà considerata nel calcolo.\rIndicare il numero dei bracci o dei ferri, oppure "
    "eliminare l'armatura.";
// After kTestoSpessoreSolaio (Regole.h): a slab no thinner than the beam is no longer counted.
inline constexpr const char* TestoSolaioEscluso =
    ".\rIl solaio adiacente non sar\u00E0 considerato: indicarne uno spessore minore dell'altezza della trave.";
// After the sentence of StratoSenzaAltezza (Regole.h), under the title kTitoloDatoRifiutato.
inline constexpr const char* TestoStratoSenzaAltezza = ".\rIndicare l'altezza dello strato.";
// Around the reason of MotivoAltezzaTotale (Regole.h), under the title kTitoloDatoRifiutato.
inline constexpr const char* TestoAltezzeStrati = "Le altezze degli strati non sono ammesse: ";
inline constexpr const char* TestoAltezzaTotale = ".\rIndicare strati di altezza minore.";
// After the sentence of StrisceFuoriFaccia (Regole.h).
inline constexpr const char* TestoStrisceFuori =
    ".\rIl rinforzo resta memorizzato, ma il calcolo non sarà eseguito finché i nastri non entrano nella faccia: "
    "sceglierne meno o più stretti, o allargare la sezione.";

// Where the input dialogs send their warnings and questions: the project's sink, or one
// that shows nothing and answers No.
MessageSink& MessaggiDi(Progetto& P);

// The top layer has a top width and a height.
bool HaContorno(const Progetto& P);

// The section's property table from its layers, levels and strengthening, with the
// materials' stage-2 ratios; all zero while no layer is complete.
void CalcolaProprieta(Progetto& P);

// A slab beside the beam that is not thinner than the height the wraps cover (the outline
// lowered under it, or its box ticked over a thickness kept from a deeper outline) would leave
// the wraps no height: it is no longer counted (OkSol false), with a warning; its thickness stays.
void ControllaSolaio(Progetto& P, MessageSink& sink);

// The outline's refusal: a layer of an outline that holds any size has no height
// (StratoSenzaAltezza), or the layers together are taller than any section
// (MotivoAltezzaTotale), which the message says. True when refused; nothing changes.
bool RifiutaGeometria(const Progetto& P, MessageSink& sink);

// The outline's confirmation. traveSpessore: the state of "Trave in spessore di solaio".
// Bar and strand levels and side pairs that the new outline no longer holds are removed, in
// one message; bottom or top strips that it no longer holds stay, with a warning; a slab no
// thinner than the new outline is no longer counted (ControllaSolaio); a wrap spacing beyond
// the largest that its depth admits is brought within it (LimitaPassoMassimo). False, nothing
// changed and the dialog open, when the outline is refused (RifiutaGeometria).
bool ConfermaGeometria(Progetto& P, bool traveSpessore, MessageSink& sink);

// The shear object's values that follow from the section and the design moment: the web width,
// the concrete area, the effective depth and the tension steel.
void ValoriTaglioSezione(Progetto& P);

// The first stirrup or bent-bar set with a diameter and a spacing but no leg (bar), in words;
// "" when every such set has its legs.
std::string PrimoInsiemeSenzaBracci(const TAGLIO& T);

// The reinforcement dialog's confirmation: bar and strand levels not inside the section or
// without area are removed, in one message; a shear set without legs is kept, with a warning
// that it counts for nothing; a wrap spacing beyond the largest that the new depth admits is
// brought within it (LimitaPassoMassimo). False, and the dialog stays open, when strand levels
// have no final force and the user answers that he wants to revise the data.
bool ConfermaArmatura(Progetto& P, MessageSink& sink);

// After the sentence of MotivoInclinazioneNastri (Regole.h), where the strengthening dialog
// refuses its confirmation.
inline constexpr const char* TestoRivedereInclinazione =
    ".\rIndicare un'inclinazione delle fibre più lontana dall'asse della trave, o nastri più stretti.";

// After MotivoFasceSenzaStrati (TAGLIORecord.h), where the strengthening dialog refuses its
// confirmation.
inline constexpr const char* TestoSceltaStrati = ".\rScegliere il numero di strati del rinforzo a taglio.";
// After bending strips of a product counted without plies (StrisceDelProdottoSenzaStrati).
inline constexpr const char* TestoSceltaProdotto = ".\rScegliere di nuovo il prodotto, o eliminare il rinforzo.";

// Where the strengthening dialog refuses side pairs with a width but no thickness, or the
// reverse (MisuraMancanteNastriLaterali): "Nastri laterali senza spessore" and this.
inline constexpr const char* TestoMisureNastriLaterali =
    ".\rIndicare larghezza e spessore dei nastri laterali, o toglierli.";

// Why the strengthening dialog cannot be confirmed as it stands, in a message's words: bending
// strips of a product without plies (StrisceDelProdottoSenzaStrati), side pairs that overlap (CoppieDaDistanziare) or lack a size (MisuraMancanteNastriLaterali),
// wraps or sheets of a product without plies (MotivoFasceSenzaStrati), or wraps that the
// confirmation keeps (a product, or own geometry: geometriaTaglio as for ConfermaRinforzo)
// whose fibres no spacing keeps apart (MotivoInclinazioneNastri), each with what to do; ""
// when it can.
std::string RinforzoNonConfermabile(Progetto& P, bool geometriaTaglio);

// The strengthening dialog's confirmation. geometriaFacce: the own-geometry boxes of the
// bottom and top strips; geometriaTaglio: that of the shear strips (edition "C"; edition "D"
// has none, and keeps the positions that hold own geometry, GeometriaPropria). A slab no
// thinner than the beam is no longer counted (ControllaSolaio); the wraps' area follows their
// spacing, with or without an outline.
void ConfermaRinforzo(Progetto& P, std::array<bool, 2> geometriaFacce, bool geometriaTaglio);

// The design-action dialog's confirmation: the shear depth follows the sign of Msd, and on a
// section with an outline the wraps' largest spacing follows the depth (LimitaPassoMassimo).
void ConfermaSollecitazioni(Progetto& P, MessageSink& sink);

// The spacing check of the stirrup and bent-bar sets against the effective depth d:
// stirrups above 0.8 d or 33 cm and bent bars above 1.2 d are not counted, with a warning.
void VerificaPassi(Progetto& P, MessageSink& sink);

}  // namespace miradux
