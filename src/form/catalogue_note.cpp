// SPDX-License-Identifier: MIT
#include "form/catalogue_note.h"

#include <algorithm>

#include "catalogue/bearing_types.h"
#include "catalogue/catalogue_check.h"

namespace bearing {

BoxNote catalogueNote(const FormState& s, const ReadTap& tap) {
    const auto type = chosenType(s.List1.selection);
    if (!type || tap.files().empty()) return {};
    const BearingType& bearingType = bearing::bearingType(*type);
    const CatalogueCheck c = checkCatalogue(bearingType, tap.files().back());
    if (c.problems.empty()) return {};
    const auto errors = static_cast<std::size_t>(
        std::count_if(c.problems.begin(), c.problems.end(),
                      [](const CheckProblem& p) { return p.severity == Severity::Error; }));
    const std::string file(bearingType.fileName);
    std::string text = "В " + file + " проблем: " + std::to_string(c.problems.size()) +
                       " (ошибок: " + std::to_string(errors) +
                       ", предупреждений: " + std::to_string(c.problems.size() - errors) + ")";
    const std::size_t shown = std::min(kNoteProblems, c.problems.size());
    for (std::size_t i = 0; i < shown; ++i)
        text += "\n" + problemText(file, c.problems[i]);
    if (shown < c.problems.size()) text += "\n…";
    text += "\nВсе проблемы перечислит команда «bearing-life-cli check» в папке каталога.";
    return BoxNote{true, text};
}

}  // namespace bearing
