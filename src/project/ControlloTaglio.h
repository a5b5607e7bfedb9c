#pragma once
// What the confirmation of the strengthening dialog does to the shear strengthening: the
// effective depth, the spacings measured across the fibres, the guideline's limits on strip
// width and spacing (warnings, and spacings corrected to whole centimetres), the corner
// radius and the wrap height, and the fibre area that tells the shear check there is fibre.
// The largest spacing follows the section, so the outline's confirmation applies it too.

namespace miradux {

struct Progetto;
class MessageSink;

// The warning for fibres at less than 45° to the axis (TAGLIO::FibreSotto45), which the check
// does not count; the angle is accepted, as a null one is.
inline constexpr const char* kTestoFibreSotto45 =
    "Le fibre sono inclinate di meno di 45° sull'asse della trave\r"
    "Il contributo del rinforzo al taglio resistente sarà nullo ";

// geometriaPropria: the user gives the strip width and thickness himself (edition "C").
// Warnings go to P.Messaggi (none when it is null).
void ControllaTaglio(Progetto& P, bool geometriaPropria);

// The guideline's largest spacing of the shear strips at the effective depth Hu, which follows
// the section: a spacing beyond it goes to the whole centimetres below, with a warning that
// gives both; to the largest spacing itself where the whole centimetres below would make the
// strips overlap (the largest spacing across the fibres is their width: they touch).
// Continuous sheets, strips with neither width nor thickness nor spacing, and fibres at 0°
// keep theirs. True when the spacing changed; the area is then the caller's to
// follow (AreaRinforzoTaglio).
bool LimitaPassoMassimo(Progetto& P, MessageSink& sink);

// The spacing along the axis (m) that the confirmation gives strips `larghezza` wide, their
// fibres at beta (not null), that stand closer than their width across the fibres: the next
// whole centimetre above larghezza / sin(beta), or the largest spacing a project holds
// (kLunghezzaMax) where that keeps them apart and the next centimetre would go beyond it.
double PassoNastriDistanziati(double larghezza, double beta);

// Strips (not continuous sheets) that overlap (NastriSovrapposti), as files of earlier builds
// hold them, take the spacing that the confirmation gives them (PassoNastriDistanziati, then
// within the largest spacing at the depth Hu, LimitaPassoMassimo), and the spacings across the
// fibres follow it; the area is the caller's to follow (AreaRinforzoTaglio). True when the
// spacing changed.
bool DistanziaNastri(Progetto& P);

// Fibre area per spacing of the shear strips: the product's strip area times the plies (a
// product not in the archive: the project's own width times thickness, MisureRinforzoTaglio),
// or with own geometry width times total thickness, over the spacing in metres / 100. With
// own geometry the area is positive exactly when width, thickness and spacing all are;
// with a product it is left as it was while the spacing is 0.
void AreaRinforzoTaglio(Progetto& P, bool geometriaPropria);

}  // namespace miradux
