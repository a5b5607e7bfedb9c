#include "materials/RegoleMateriali.h"

#include <gtest/gtest.h>
#include <string>

#include "materials/MaterialiNuovoProgetto.h"

using namespace miradux;

// A materials box refuses a value beyond the bounds of any material first, in the rule's
// unit, then one outside the range its dialog offers, in the unit of that range, judged with
// the other values (a new project: fyk 315 N/mm², Es 210000 N/mm², yield strain 0.15 %).
TEST(RegoleMateriali, ABoxRefusalNamesTheValueAndTheBoundOrTheRange) {
    MATERIALI m;
    test::materialiNuovoProgetto(m);
    const auto rifiuto = [](const std::string& valore, const std::string& motivo) {
        return "Il valore " + valore + " non è ammesso: " + motivo + ".\rLa casella mostra di nuovo il valore memorizzato.";
    };
    struct Caso {
        double MATERIALI::*membro;
        double v;
        int legge;                // the steel law: 0 elastic-plastic, 1 hardening
        std::string valore = "";  // "" when the box takes it
        std::string motivo = "";
    } casi[] = {
        {&MATERIALI::Gamcp, 1.5, 0},
        {&MATERIALI::Gamcp, 0.9, 0, "0.9", "valore fuori dall'intervallo proposto, almeno 1"},
        {&MATERIALI::Gamcp, 11, 0, "11", "valore oltre il massimo di 10"},
        {&MATERIALI::Rck, 250000, 0, "250 N/mm²", "valore oltre il massimo di 200 N/mm²"},
        {&MATERIALI::epsu, 0.002, 0},
        {&MATERIALI::epsu, 0.001, 0, "0.1 %",
         "valore fuori dall'intervallo proposto, oltre la deformazione di snervamento fyk/Es"},
        // The hardening ratio counts with the hardening law only.
        {&MATERIALI::k, 1.5, 0},
        {&MATERIALI::k, 1.5, 1, "1.5", "valore fuori dall'intervallo proposto, da 1 a 1,35 escluso"},
        {&MATERIALI::k, 2.5, 0, "2.5", "valore oltre il massimo di 2"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.v);
        m.TipoLegAcciaio = c.legge;
        EXPECT_EQ(RifiutoMateriale(c.membro, c.v, m), c.valore.empty() ? "" : rifiuto(c.valore, c.motivo));
    }
}
