// SPDX-License-Identifier: MIT
#pragma once

// The modified life in the copied report: the dialog's inputs and the figures it shows, or
// why it shows none.

#include <optional>
#include <string>

#include "form/guard_memory.h"
#include "form/modified_life_view.h"
#include "form/report.h"
#include "state/form_state.h"

namespace bearing {

// The block: the dialog's inputs and its figures or why there are none, one a line; none before
// any «Расчет».
std::optional<ReportSection> modifiedLifeReportSection(const FormState& s, const GuardMemory& m,
                                                       const ModifiedLifeInputs& in);

// The block of a calculation, which --format text writes too.
ReportSection modifiedLifeSection(const Calculation& k, const ModifiedLifeInputs& in);

// The block's lines, one input or figure a line as the report writes them; empty before any
// «Расчет».
std::string modifiedLifeReportLines(const FormState& s, const GuardMemory& m,
                                    const ModifiedLifeInputs& in);

// The report's content for the clipboard and the PDF: that of the last calculation, followed
// by the modified life's block once the dialog has been opened (`in` not null).
ReportContent reportContentWithModifiedLife(const FormState& s, const GuardMemory& m,
                                            const ModifiedLifeInputs* in);

// The report that the window copies: that of the last calculation, followed by the modified
// life's block once the dialog has been opened (`in` not null).
std::string reportWithModifiedLife(const FormState& s, const GuardMemory& m,
                                   const ModifiedLifeInputs* in);

}  // namespace bearing
