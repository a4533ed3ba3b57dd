// SPDX-License-Identifier: MIT
#pragma once

// What the designation list says about the catalogue it shows: the problems that the
// catalogue check finds in the file that the load of the chosen type read.

#include "form/guards.h"
#include "state/form_state.h"
#include "state/read_tap.h"

namespace bearing {

// How many problems the note names; the command-line check lists them all.
inline constexpr std::size_t kNoteProblems = 3;

// The note of List2 after a type was chosen with `tap` catching what the load read: marked,
// with the count, the first problems and the command that lists them all, when the
// catalogue has problems; nothing for a clean one, or when no catalogue was read.
BoxNote catalogueNote(const FormState& s, const ReadTap& tap);

}  // namespace bearing
