// SPDX-License-Identifier: MIT
#pragma once

// The little history that the window's guards need and FormState doesn't keep: whose ratings
// the C and C0 boxes show, the last calculation and what it was made for, the axial load that
// «НЕЛЬЗЯ!!!» replaced, the text that «Not found» replaced. The window keeps one beside its
// FormState and runs its events through the functions below, which note it from the state before
// and after.

#include <optional>
#include <string>

#include "calc/calculation.h"
#include "form/events.h"
#include "form/report.h"
#include "state/form_state.h"

namespace bearing {

struct GuardMemory {
    // The bearing whose ratings the C and C0 boxes show, as it was selected.
    struct Ratings {
        int type = -1;  // List1's position then
        std::string typeName;
        std::string designation;
        int row = -1;  // List2's position: two records may share a designation

        bool operator==(const Ratings&) const = default;
    };
    std::optional<Ratings> ratings;

    // The last calculation that wrote results (a type was chosen), and its report.
    std::optional<Calculation> last;
    std::string report;
    ReportContent reportContent;  // what the report says, for the PDF; `report` is its text
    // What it was made for besides the numbers it read: the bearing of the C and C0 boxes
    // then, and that bearing as the report names it.
    std::optional<Ratings> lastBearing;
    std::string lastDesignation;

    // The axial load as typed before «НЕЛЬЗЯ!!!» replaced it, while the box shows the message.
    std::optional<std::string> refusedFa;
    double refusedRatio = 0;  // its Fa/C0

    // The text searched for when the search box got «Not found», while it still shows it.
    std::optional<std::string> searchedFor;
    bool searchedEmptyList = false;  // no designations to search
    int searchedType = -1;           // List1's and List2's positions after the search: another
    int searchedRow = -1;            // choice since drops the «Not found» note
};

// Runs the event's procedure as raise() does, and notes in the memory what the guards need.
bool raiseNoted(FormState& s, GuardMemory& m, Control control, Event event,
                const EventArgs& args = {});

// Selects a list entry as setSelection() does, and notes it.
void setSelectionNoted(FormState& s, GuardMemory& m, ListId id, int pos);

// After the state changed by other means (the user's typing): drops what no longer holds.
void noteState(GuardMemory& m, const FormState& s);

}  // namespace bearing
