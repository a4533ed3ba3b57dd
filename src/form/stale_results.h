// SPDX-License-Identifier: MIT
#pragma once

// Results that belong to other inputs: P, P0 and the life show the last calculation until the
// next «Расчет», also after the type, the bearing, a load or the speed has changed. What has
// changed since, among what that calculation read, and how the guards and the report say so.

#include <string>
#include <vector>

#include "form/guard_memory.h"
#include "state/form_state.h"

namespace bearing {

// What differs now from what the last calculation read, each with its value now («Fr (теперь
// 6)»): the type, the bearing, Fr, Fa (when both types read it) and n, as read, so "5" and
// "5.0" are the same. Empty before any calculation and while nothing has changed.
std::vector<std::string> changesSince(const FormState& s, const GuardMemory& m);

// The note beside P, P0 and the life: what they were computed for and what has changed since;
// empty while nothing has.
std::string staleNote(const FormState& s, const GuardMemory& m);

// The report of the last calculation as it was, with a first line saying what has changed
// since, if anything; empty before any calculation.
std::string currentReport(const FormState& s, const GuardMemory& m);

// The same report as content, for the PDF: its notice says what has changed since.
ReportContent currentReportContent(const FormState& s, const GuardMemory& m);

}  // namespace bearing
