// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation.h"
#include "calc/static_safety.h"
#include "state/form_state.h"

namespace bearing {

// The Fr, Fa and n boxes' texts as typed for a calculation.
using TypedInputs = std::array<std::string_view, 3>;

// One line of a report, a figure or a fact: the text report writes label, separator and value
// in a row («C = 30 кН», «Тип: Шариковые»); the PDF sets label and value in two columns.
struct ReportLine {
    std::string label;
    std::string separator;  // " = " or ": "
    std::string value;
    // What the window's guard says of the box this line reads (how «1,5» reads, a load
    // below 0); the PDF prints it under the line, the text report leaves it out.
    std::string note;
};

// Lines that belong together; the title heads them in the PDF.
struct ReportSection {
    std::string title;
    std::vector<ReportLine> lines;
    // The text report also writes the title, as the section's first line.
    bool titleInText = false;
};

// What the application asks beside the boxes: the class whose guideline the static safety is
// held against, and the load factor with the loads as given before it (read only when fw
// isn't 1; the calculation then holds the factored ones).
struct ReportApplication {
    StaticClass staticClass;
    double fw = 1;
    BoxLoads given;
};

// What a report of one calculation says, decided once for the clipboard's text and the PDF.
// A block added later (the modified life) is one more section at the end.
struct ReportContent {
    std::string notice;  // a first line before the title: the inputs changed since; or empty
    std::string title;
    std::vector<ReportSection> sections;
    // d, D and B as the sketch showed them for the calculation (Label3's captions), for the
    // PDF's sketch.
    std::array<std::string, 3> dimensions;
};

// The report of one calculation, in Russian, one figure a line: the bearing (type,
// designation, C, C0, d, D, B) and the factors used, the loads and speed, P, P0 and the life
// as the boxes show them, then L10 (4 significant digits) and s0 (3, as ratios in notes), and
// the ISO 281 comparison where it applies. s0 is given with the guideline of the application's
// class, and what falls short of it or of the minimum load is said in a line of its own. `after` is
// the state after «Расчет» ran, `calc` what calculate() gave just before it; typeName and
// designation name the bearing whose ratings the C and C0 boxes show. A load or speed typed as a
// text that doesn't read whole is given beside the number read from it; without `typed` the boxes
// of `after` are taken, whose Fa «НЕЛЬЗЯ!!!» may have replaced.
ReportContent calculationReportContent(const FormState& after, const Calculation& calc,
                                       std::string_view typeName, std::string_view designation,
                                       const TypedInputs* typed = nullptr,
                                       const ReportApplication& application = {});

// A section's lines as the text report writes them, each ending in a line break.
std::string sectionText(const ReportSection& section);

// The plain-text report: the notice, the title and every line, each ending in a line break.
std::string reportText(const ReportContent& content);

// The text of calculationReportContent(). The window copies it, the command-line program
// prints it.
std::string calculationReport(const FormState& after, const Calculation& calc,
                              std::string_view typeName, std::string_view designation,
                              const TypedInputs* typed = nullptr,
                              const ReportApplication& application = {});

// A block of report lines written as text, as a section: each line is split at its first
// " = " or ": " into label and value; a line with neither is a value alone.
ReportSection textSection(std::string title, std::string_view text);

}  // namespace bearing
