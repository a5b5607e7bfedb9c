#pragma once
// What a materials dialog may change, as it stood before the dialog's first activation:
// the materials object, the fibre system type and the strips of the section. Closing the
// dialog by its frame applies its confirmation only when something differs from it.

#include <array>
#include <string>

#include "materials/MATERIALI.h"

namespace miradux {

struct Progetto;

class CopiaMateriali {
public:
    explicit CopiaMateriali(Progetto& P);
    bool diversa(Progetto& P) const;

private:
    using Strisce = std::array<std::array<double, 4>, 3>;  // per face: sp, Bf, A, product
    static Strisce strisce(Progetto& P);
    MATERIALI mat_;
    std::string tipoSistema_;
    Strisce strisce_;
};

}  // namespace miradux
