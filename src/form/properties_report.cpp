// SPDX-License-Identifier: MIT
#include "form/properties_report.h"

#include <algorithm>

#include "state/numbers.h"

namespace bearing {

void addProperties(ReportContent& content, const CalculationProperties& properties) {
    ReportSection section;
    section.title = kPropertiesTitle;
    const auto add = [&](const char* label, const std::string& value) {
        std::string line = value;
        std::replace_if(
            line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; },
            ' ');
        const std::string_view shown = trim(line);
        if (shown.empty()) return;
        section.lines.push_back(ReportLine{label, ": ", std::string(shown), ""});
    };
    add(kProjectLabel, properties.project);
    add(kPartLabel, properties.part);
    add(kEngineerLabel, properties.engineer);
    add(kCommentLabel, properties.comment);
    if (section.lines.empty()) return;
    content.sections.insert(content.sections.begin(), std::move(section));
}

}  // namespace bearing
