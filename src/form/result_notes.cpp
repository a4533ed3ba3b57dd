#include "form/result_notes.h"

#include "form/note_text.h"
#include "state/numbers.h"

namespace bearing {

std::string overloadNote(const Calculation& k) {
    return "P и долговечность рассчитаны без осевой нагрузки: Fa = " + showNumber(k.fa) +
           " кН, Fa/C0 = " + roundedFigure(k.fa / k.c0) +
           " больше 0.5, такую осевую нагрузку подшипник не воспринимает";
}

}  // namespace bearing
