// SPDX-License-Identifier: MIT
#include "catalogue/list2_click.h"

#include <cstddef>
#include <cstdint>

#include "state/bearing_type.h"
#include "state/numbers.h"

namespace bearing {
namespace {

// Element r of a column; an element the column doesn't have counts as empty.
Value at(const std::vector<Value>& column, int r) {
    return r >= 0 && static_cast<std::size_t>(r) < column.size()
               ? column[static_cast<std::size_t>(r)]
               : Value{};
}

}  // namespace

std::array<double, 5> list2ClickFigures(const FormState& s) {
    const auto r = static_cast<std::int16_t>(s.List2.selection + 1);
    return {num(at(s.colC, r)) / 1000, num(at(s.colC0, r)) / 1000, num(at(s.cold, r)),
            num(at(s.colD, r)), num(at(s.colB, r))};
}

void List2_Click(FormState& s) {
    const auto r = static_cast<std::int16_t>(s.List2.selection + 1);
    s.recordNo = static_cast<double>(r);
    const std::array<double, 5> figures = list2ClickFigures(s);
    const std::array<std::string*, 5> texts = list2ClickTexts(s);
    for (std::size_t i = 0; i < figures.size(); ++i)
        assignNumber(*texts[i], figures[i]);
    // Beside the window's own: the ball record's f0, for the ISO comparison alone.
    if (isType(s.List1.selection, BearingKind::Balls)) s.selF0 = at(s.colF0, r);
    // And every record's Cu, for the modified life alone.
    if (chosenType(s.List1.selection)) s.selCu = at(s.colCu, r);
    if (isType(s.List1.selection, BearingKind::Roll2)) {
        s.selE = at(s.colE, r);
        s.selY1 = at(s.colY1, r);
        s.selY2 = at(s.colY2, r);
        s.selY0 = at(s.colY0, r);
    }
    if (isType(s.List1.selection, BearingKind::Roll3)) {
        s.selE = at(s.colE, r);
        s.selY1 = at(s.colY1, r);
        s.selY0 = at(s.colY0, r);
    }
}

std::array<std::string*, 5> list2ClickTexts(FormState& s) {
    return {&s.Text2.text, &s.Text3.text, &s.Label3[0].caption, &s.Label3[1].caption,
            &s.Label3[2].caption};
}

std::array<Value*, 7> list2ClickValues(FormState& s) {
    return {&s.recordNo, &s.selE, &s.selY0, &s.selY1, &s.selY2, &s.selF0, &s.selCu};
}

}  // namespace bearing
