// SPDX-License-Identifier: MIT
#pragma once

// The modified rating life beside a result: its columns, its note and its lines in the text
// report, from the core's modifiedLife of the result's calculation.

#include "calc/modified_life.h"
#include "cli/commands/session.h"
#include "cli/input/lubrication_options.h"

namespace bearing::cli {

// Computes the modified life of r.calc and writes its columns; an estimated Cu and a refusal
// join r.note (a refusal only where the note doesn't already say why there is no life), and
// the report, when it is there, gets the block that the window's copied report ends with.
// Returns the figures.
ModifiedLife addModifiedLife(Result& r, const ModifiedLifeOptions& options, bool rounded);

// Whether the modified life of a result is refused, so the row has no Lnmh.
bool modifiedLifeRefused(const Result& r);

}  // namespace bearing::cli
