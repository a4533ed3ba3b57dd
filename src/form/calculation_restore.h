// SPDX-License-Identifier: MIT
#pragma once

// A saved calculation taken from the window's state, and given back to it: by the procedures,
// as if the user had chosen the type and the bearing, typed the three boxes and pressed
// «Расчет». A calculation that can't be given back changes nothing.

#include <optional>
#include <string>

#include "form/calculation_file.h"
#include "form/guard_memory.h"
#include "form/modified_life_view.h"
#include "state/form_state.h"

namespace bearing {

// The calculation the window holds, to be saved: the chosen type and bearing, the three boxes
// as typed (Fa as typed before «НЕЛЬЗЯ!!!» replaced it), the dialog's inputs (null while it
// has not been opened), the properties, and the working directory as the catalogue folder.
// The record's copy is read anew from the catalogue file. Empty, with `why` set, without a
// chosen bearing, or when the file can't be read or no longer holds what the list shows.
std::optional<SavedCalculation> calculationToSave(const FormState& s, const GuardMemory& m,
                                                  const ModifiedLifeInputs* modifiedLife,
                                                  const CalculationProperties& properties,
                                                  std::string* why);

// Which record a calculation is given back with, when the catalogue's differs from the copy
// in the file or the catalogue has none of the designation any more.
enum class RecordChoice {
    Ask,        // neither: say so and change nothing, so that the user can choose
    Catalogue,  // the catalogue's record (none is a refusal)
    Saved,      // the copy in the file, in the record's place or after the last
};

struct RestoreResult {
    enum class Outcome {
        Restored,       // the window holds the calculation
        RecordDiffers,  // Ask, and the record differs or is gone: nothing changed
        Refused,        // nothing changed
    };
    Outcome outcome = Outcome::Refused;
    // Refused: why; RecordDiffers: what differs, a line a field, for the question; Restored
    // with the saved record: that the list shows the file's record. In Russian.
    std::string message;
    bool recordGone = false;  // RecordDiffers: the catalogue has no such designation
};

// Gives the calculation back to the window: selects the type (which reads its catalogue) and
// the first record of the designation (spaces around it aside, as the search finds it), types
// Fr, Fa and n and presses «Расчет», all through the event table, noted in the guards' memory;
// the dialog's inputs become the file's. With a folder that is not the working directory, it
// is entered first and its type list read into a new state and memory, as at start-up. When
// the outcome is not Restored, the state, the memory, the inputs and the working directory are
// as they were. The properties are the caller's to take from `c`.
RestoreResult restoreCalculation(const SavedCalculation& c, RecordChoice choice, FormState& s,
                                 GuardMemory& m, std::optional<ModifiedLifeInputs>& modifiedLife,
                                 const std::string* folder = nullptr);

// Reads the calculation file at `path` and restores it as restoreCalculation does: in the
// catalogue folder saved in it (a relative one taken from the file's folder) when
// `inSavedFolder`, else in the working directory; `properties` gets the file's on success.
// A refusal's message begins with «Файл расчета «…» не открыт», and then, too, nothing has
// changed.
RestoreResult openCalculation(const std::string& path, RecordChoice choice, bool inSavedFolder,
                              FormState& s, GuardMemory& m,
                              std::optional<ModifiedLifeInputs>& modifiedLife,
                              CalculationProperties& properties);

}  // namespace bearing
