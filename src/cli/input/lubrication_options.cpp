// SPDX-License-Identifier: MIT
#include "cli/input/lubrication_options.h"

#include <CLI/CLI.hpp>
#include <cmath>

#include "calc/fatigue_load_limit.h"
#include "calc/reliability.h"
#include "cli/input/nearest.h"
#include "cli/input/number_options.h"
#include "cli/input/options.h"
#include "state/characters.h"
#include "state/numbers.h"

namespace bearing::cli {
namespace {

// "extreme, high, …, very-severe".
std::string classNames() {
    std::string out;
    for (const CleanlinessClass& c : cleanlinessClasses())
        out += (out.empty() ? "" : ", ") + std::string(c.name);
    return out;
}

}  // namespace

void declareLubrication(CLI::App* c, LubricationArgs& a, bool cuTaken) {
    textOption(c, "--nu", a.nu, "ММ2/С",
               "Рабочая вязкость масла ν, мм²/с, больше 0: с ней\n"
               "выводится модифицированная долговечность Lnmh\n"
               "по ISO 281:2007 (столбцы nu, nu1, kappa, P_ISO у\n"
               "шариковых, eC, Cu, aISO, Lnmh), у шариковых — при P\n"
               "по ISO 281 при любом --method");
    textOption(c, "--nu40", a.nu40, "ММ2/С",
               "Вязкость масла при 40 °C, мм²/с (из паспорта масла);\n"
               "вместо --nu, вместе с --nu100 и --temp");
    textOption(c, "--nu100", a.nu100, "ММ2/С", "Вязкость масла при 100 °C, мм²/с, меньше ν40");
    textOption(c, "--temp", a.temp, "°C",
               "Рабочая температура масла, °C, от −40 до 200: вязкость\n"
               "при ней — по ASTM D341 через ν40 и ν100");
    textOption(c, "--cleanliness", a.cleanliness, "КЛАСС",
               "Чистота смазки для коэффициента загрязнения eC\n"
               "(ISO 281:2007, нижняя граница диапазона): extreme —\n"
               "предельная, high — высокая, normal — нормальная,\n"
               "slight — небольшое загрязнение, typical — типичное,\n"
               "severe — сильное, very-severe — очень сильное");
    textOption(c, "--ec", a.ec, "ЧИСЛО",
               "Коэффициент загрязнения eC от 0 до 1, вместо\n"
               "--cleanliness");
    CLI::Option* cu = textOption(c, "--cu", a.cu, "КН",
                                 "Предел усталостной нагрузки Cu, кН, больше 0, вместо\n"
                                 "каталожного (только с --bearing); без него — из\n"
                                 "каталога, а если там нет — оценка по C0 (ISO 281,\n"
                                 "приложение B; Pu изготовителя часто ниже)");
    // A command of many bearings still takes the option, to say why it can't use it, but
    // neither its help nor the completion offers it.
    if (!cuTaken) cu->group("");
}

namespace {

// The core's problems with the inputs, each after the option it was given with.
void sayProblems(LubricationProblems& found, Problems& problems) {
    constexpr const char* kOptions[] = {
        "--nu", "--nu40", "--nu100", "--temp", "--nu40, --nu100, --temp", "--ec", "--cu"};
    for (const LubricationProblem& p : found)
        problems.add(std::string(kOptions[static_cast<std::size_t>(p.input)]) + ": " + p.words);
    found.clear();
}

// --nu, or --nu40, --nu100 and --temp, into the inputs and read; false on a problem.
bool viscosityOptions(const LubricationArgs& a, ModifiedLifeOptions& o, Problems& problems) {
    const bool byTemperature = a.nu40 || a.nu100 || a.temp;
    if (a.nu && byTemperature) {
        problems.add("вязкость дважды: либо --nu, либо --nu40, --nu100 и --temp, не то и другое");
        return false;
    }
    ModifiedLifeInputs& in = o.inputs;
    if (a.nu) {
        in.nu = *a.nu;
    } else {
        std::string missing;
        for (const auto& [given, name] :
             {std::pair{&a.nu40, "--nu40"}, std::pair{&a.nu100, "--nu100"},
              std::pair{&a.temp, "--temp"}})
            if (!*given) missing += (missing.empty() ? "" : ", ") + std::string(name);
        if (!missing.empty()) {
            problems.add("вязкость по температуре: нужны --nu40, --nu100 и --temp, нет " + missing);
            return false;
        }
        in.fromOilData = true;
        in.nu40 = *a.nu40;
        in.nu100 = *a.nu100;
        in.temperature = *a.temp;
    }
    LubricationProblems found;
    const std::optional<double> nu = readViscosity(in, found);
    sayProblems(found, problems);
    if (nu) o.choice.nu = *nu;
    o.choice.fromOilData = in.fromOilData;
    return nu.has_value();
}

// --cleanliness or --ec into the inputs and read; false on a problem.
bool contaminationOptions(const LubricationArgs& a, ModifiedLifeOptions& o, Problems& problems) {
    ModifiedLifeInputs& in = o.inputs;
    const auto classes = cleanlinessClasses();
    if (a.cleanliness && a.ec) {
        problems.add("загрязнение дважды: либо --cleanliness, либо --ec, не то и другое");
        return false;
    }
    if (a.cleanliness) {
        const std::optional<Cleanliness> named = cleanlinessNamed(*a.cleanliness);
        if (!named) {
            std::vector<std::string> names;
            for (const CleanlinessClass& k : classes)
                names.emplace_back(k.name);
            problems.add("--cleanliness: " + inQuotes(*a.cleanliness) + " — нет такого класса" +
                         nearestHint(*a.cleanliness, names) + "; есть " + classNames());
            return false;
        }
        in.cleanliness = static_cast<int>(*named);
    } else if (a.ec) {
        in.cleanliness = static_cast<int>(classes.size());
        in.eC = *a.ec;
    } else {
        problems.add("с вязкостью нужна и чистота смазки: --cleanliness " + classNames() +
                     " или --ec ЧИСЛО (от 0 до 1)");
        return false;
    }
    LubricationProblems found;
    const bool read = readContamination(in, o.choice, found);
    sayProblems(found, problems);
    return read;
}

// --cu into the inputs and read; false on a problem.
bool fatigueLimitOption(const LubricationArgs& a, bool cuAllowed, ModifiedLifeOptions& o,
                        Problems& problems) {
    if (!a.cu) return true;
    if (!cuAllowed) {
        problems.add(
            "--cu — только вместе с --bearing: у каждого подшипника свой Cu (из каталога "
            "или оценка по C0)");
        return false;
    }
    o.inputs.cuTyped = true;
    o.inputs.cu = *a.cu;
    LubricationProblems found;
    const std::optional<double> cu = readFatigueLoadLimit(*a.cu, found);
    sayProblems(found, problems);
    if (cu) o.choice.cu = *cu;
    return cu.has_value();
}

}  // namespace

std::optional<ModifiedLifeOptions> lubricationChoice(const LubricationArgs& a, bool cuAllowed,
                                                     Problems& problems) {
    if (!a.nu && !a.nu40 && !a.nu100 && !a.temp) {
        if (a.cleanliness || a.ec || a.cu)
            problems.add(
                "--cleanliness, --ec и --cu — только вместе с вязкостью: --nu ММ2/С или "
                "--nu40 ММ2/С --nu100 ММ2/С --temp °C");
        return std::nullopt;
    }
    ModifiedLifeOptions o;
    bool ok = viscosityOptions(a, o, problems);
    ok = contaminationOptions(a, o, problems) && ok;
    ok = fatigueLimitOption(a, cuAllowed, o, problems) && ok;
    if (!ok) return std::nullopt;
    const LubricationChoice& c = o.choice;
    o.nuText = showNumber(c.nu);
    // A class has one eC below dm = 100 mm and one above.
    const double small = c.cleanliness ? contaminationFactor(*c.cleanliness, 0) : c.eC;
    const double large = c.cleanliness ? contaminationFactor(*c.cleanliness, 1e9) : c.eC;
    o.eCTexts = {{{small, showNumber(small)}, {large, showNumber(large)}}};
    return o;
}

void useReliability(ModifiedLifeOptions& options, const std::optional<Reliability>& r) {
    options.choice.a1 = r ? r->a1 : 1;
    options.inputs.reliability = 0;
    const auto factors = reliabilityFactors();
    for (std::size_t i = 0; r && i < factors.size(); ++i)
        if (showNumber(factors[i].percent) == r->percent)
            options.inputs.reliability = static_cast<int>(i);
}

std::string_view eCText(const ModifiedLifeOptions& options, double eC, std::string& other) {
    for (const auto& [value, text] : options.eCTexts)
        if (value == eC) return text;
    other = showNumber(eC);
    return other;
}

std::string typedCuWarning(const ModifiedLifeOptions& options, double c0) {
    if (!options.inputs.cuTyped) return {};
    const double cu = options.choice.cu;
    if (!givenCuRefusal(cu, c0, true).empty()) return {};
    const std::string warning = bearing::typedCuWarning(cu, c0);
    return warning.empty() ? warning : "--cu: " + warning;
}

}  // namespace bearing::cli
