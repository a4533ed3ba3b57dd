// SPDX-License-Identifier: MIT
#pragma once

// What the selection dialog shows, from its inputs as typed, the window's boxes and the
// catalogue loaded: the fitting bearings of the chosen type as rows of texts for people (and
// for screen readers), or why none fits and the nearest three. The window lays it out.

#include <array>
#include <string>
#include <vector>

#include "form/lubrication_inputs.h"
#include "form/selection.h"
#include "form/selection_texts.h"
#include "state/form_state.h"

namespace bearing {

// The dialog's inputs as the user left them; they last while the program runs.
struct SelectionInputs {
    std::string hours;     // the required life, h
    int reliability = 0;   // a position in reliabilityChoices()
    int quietRunning = 1;  // a position in quietRunningChoices(): normal
    int operation = 1;     // a position in operationChoices(): normal
    std::string fw = "1";  // the load factor
    // The bounds of d, D and B, from and to; an empty one is open.
    std::array<std::string, 6> sizes;
    int order = 0;  // a position in kOrderChoices: by size
};

// The entries of the static requirement's lists, in the order of quietRunnings() and
// operations().
std::vector<std::string> quietRunningChoices();
std::vector<std::string> operationChoices();

// One cell: as shown, and as a screen reader says it («L10h = 5230 ч»).
struct SelectionCell {
    std::string text;
    std::string spoken;
};

// What a column shows of a bearing; Life: the life compared, Lnh or Lnmh.
enum class SelectionField { Designation, Bore, Outer, Width, C, P, L10h, Life, S0, CReq, Note };

struct SelectionColumn {
    SelectionField field;
    SelectionColumnName name;
};

struct SelectionView {
    // What the list is for: the type, the loads as read from the window's boxes, fw, the
    // lubrication and the static requirement, and what is compared with the hours.
    std::string basis;
    std::vector<SelectionColumn> columns;
    // The rows: the bearings that fit, in the order asked for. Their cells' texts are made
    // when asked for (selectionCell), so that a list of thousands costs only the rows shown.
    std::vector<SelectedBearing> fits;
    // Without rows: why (an input refused, no type or no catalogue, none fits) and, when none
    // fits, the nearest three and what each lacks.
    std::string message;
};

// The cell of a row (a position in `fits`) and column: P, s0 and C_req to 3 significant
// digits, the lives as the life box writes them, the note with why C_req is missing.
SelectionCell selectionCell(const SelectionView& v, std::size_t row, std::size_t column);

// The view for the window's state as it stands. `lubrication`: the modified-life dialog's
// inputs once it has been opened (then Lnmh is compared and shown), else null.
SelectionView selectionView(const FormState& s, const SelectionInputs& in,
                            const ModifiedLifeInputs* lubrication);

}  // namespace bearing
