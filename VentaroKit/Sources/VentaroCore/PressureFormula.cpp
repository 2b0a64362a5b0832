/*
 * Gives each formula its display title; the legacy case leaves the switch so that every path
 * returns text.
 */
#include "VentaroCore/PressureFormula.h"

namespace ventaro {

std::string_view title(PressureFormula formula) {
    switch (formula) {
        case PressureFormula::datasheet:
            return "Sensor datasheet (new Ventaro app)";
        case PressureFormula::ventaroLegacy:
            break;
    }
    return "Ventaro Legacy with drift factor";
}

}  // namespace ventaro
