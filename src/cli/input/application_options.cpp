// SPDX-License-Identifier: MIT
#include "cli/input/application_options.h"

#include <span>
#include <string_view>
#include <vector>

#include "calc/load_factor.h"
#include "cli/input/nearest.h"
#include "cli/input/number_options.h"
#include "cli/input/options.h"
#include "state/characters.h"

namespace bearing::cli {
namespace {

template <class Name>
std::vector<std::string> namesOf(std::span<const Name> names) {
    std::vector<std::string> out;
    for (const Name& n : names)
        out.emplace_back(n.name);
    return out;
}

// "unimportant, normal, high".
std::string listed(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out;
}

// The word given with an option that isn't one of `names`: said with the nearest name.
void sayUnknown(const char* option, const std::string& typed, const char* what,
                const std::vector<std::string>& names, Problems& problems) {
    problems.add(std::string(option) + ": " + inQuotes(typed) + " — " + what +
                 nearestHint(typed, names) + "; есть " + listed(names));
}

}  // namespace

void declareApplication(CLI::App* c, ApplicationArgs& a) {
    textOption(c, "--fw", a.fw, "ЧИСЛО",
               "Коэффициент нагрузки fw от 1 до 3 (по умолчанию 1):\n"
               "Fr и Fa умножаются на него до сравнения Fa/Fr с e;\n"
               "1–1.2 — спокойная работа, 1.2–1.5 — обычная,\n"
               "1.5–3 — вибрации и удары");
    textOption(c, "--quiet-running", a.quietRunning, "ТРЕБОВАНИЕ",
               "Требования к бесшумности работы для рекомендуемого\n"
               "s0 (столбец s0min): unimportant — несущественные,\n"
               "normal — нормальные (по умолчанию), high — высокие");
    textOption(c, "--operation", a.operation, "РЕЖИМ",
               "Режим работы для рекомендуемого s0: smooth —\n"
               "плавный, без вибраций, normal — нормальный (по\n"
               "умолчанию), shock — с выраженными ударными\n"
               "нагрузками");
}

ApplicationOptions applicationChoice(const ApplicationArgs& a, Problems& problems) {
    ApplicationOptions o;
    if (const auto fw = numberOption(a.fw, "--fw", problems)) {
        const std::string refusal = loadFactorRefusal(*fw);
        if (refusal.empty()) {
            o.fw = *fw;
            o.fwGiven = true;
        } else {
            problems.add("--fw: " + refusal);
        }
    }
    if (a.quietRunning) {
        if (const auto q = quietRunningNamed(*a.quietRunning)) {
            o.staticClass.quietRunning = *q;
        } else {
            sayUnknown("--quiet-running", *a.quietRunning, "нет таких требований",
                       namesOf(quietRunnings()), problems);
        }
    }
    if (a.operation) {
        if (const auto op = operationNamed(*a.operation)) {
            o.staticClass.operation = *op;
        } else {
            sayUnknown("--operation", *a.operation, "нет такого режима", namesOf(operations()),
                       problems);
        }
    }
    return o;
}

}  // namespace bearing::cli
