#include "materials/RegoleMateriali.h"

#include <gtest/gtest.h>
#include <string>

#include "materials/MaterialiNuovoProgetto.h"
#include "model/Regole.h"

using namespace miradux;

// A materials box refuses a value beyond the bounds of any material first, then one outside
// the range its dialog offers, judged with the other values (a new project: fyk 315 N/mm², Es
// 210000 N/mm², yield strain 0.15 %); either way in the unit of the box (a strain in %).
TEST(RegoleMateriali, ABoxRefusalNamesTheValueAndTheBoundOrTheRange) {
    MATERIALI m;
    test::materialiNuovoProgetto(m);
    const auto rifiuto = [](const std::string& valore, const std::string& motivo) {
        return "Il valore " + valore + " non è ammesso: " + motivo + ".\rLa casella mostra di nuovo il valore memorizzato.";
    };
    constexpr Unita Percento{100, " %"};
    struct Caso {
        double MATERIALI::*membro;
        double v;
        int legge;                // the steel law: 0 elastic-plastic, 1 hardening
        Unita unita;              // of the box
        std::string valore = "";  // "" when the box takes it
        std::string motivo = "";
    } casi[] = {
        {&MATERIALI::Gamcp, 1.5, 0, unita::Numero},
        {&MATERIALI::Gamcp, 0.9, 0, unita::Numero, "0.9", "valore fuori dall'intervallo proposto, almeno 1"},
        {&MATERIALI::Gamcp, 11, 0, unita::Numero, "11", "valore oltre il massimo di 10"},
        // 250000 kN/m² against 2e5 kN/m².
        {&MATERIALI::Rck, 250000, 0, unita::Nmm2, "250 N/mm²", "valore oltre il massimo di 200 N/mm²"},
        {&MATERIALI::epsu, 0.002, 0, Percento},
        {&MATERIALI::epsu, 0.001, 0, Percento, "0.1 %",
         "valore fuori dall'intervallo proposto, oltre la deformazione di snervamento fyk/Es"},
        // A strain of 2000 against the bound of 1000: 2000 × 100 = 200000 %, 1000 × 100 = 100000 %.
        {&MATERIALI::epsu, 2000, 0, Percento, "200000 %", "valore oltre il massimo di 100000 %"},
        // The hardening ratio counts with the hardening law only.
        {&MATERIALI::k, 1.5, 0, unita::Numero},
        {&MATERIALI::k, 1.5, 1, unita::Numero, "1.5", "valore fuori dall'intervallo proposto, da 1 a 1,35 escluso"},
        {&MATERIALI::k, 2.5, 0, unita::Numero, "2.5", "valore oltre il massimo di 2"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.v);
        m.TipoLegAcciaio = c.legge;
        EXPECT_EQ(RifiutoMateriale(c.membro, c.v, m, c.unita), c.valore.empty() ? "" : rifiuto(c.valore, c.motivo));
    }
}
