// SPDX-License-Identifier: MIT
#include "cli/lubrication_options.h"

#include <CLI/CLI.hpp>
#include <cmath>

#include "calc/viscosity.h"
#include "cli/help_format.h"
#include "cli/nearest.h"
#include "cli/strict_number.h"
#include "cli/terminal_text.h"
#include "state/numbers.h"

namespace bearing::cli {
namespace {

CLI::Option* option(CLI::App* app, const char* name, std::string& into, const char* text,
                    const char* help) {
    return app->add_option(name, into, help)->option_text(text)->group(kOptionsGroup);
}

std::optional<std::string> valueOf(const CLI::Option* o, const std::string& value) {
    if (o == nullptr || o->count() == 0) return std::nullopt;
    return value;
}

// "extreme, high, …, very-severe".
std::string classNames() {
    std::string out;
    for (const CleanlinessClass& c : cleanlinessClasses())
        out += (out.empty() ? "" : ", ") + std::string(c.name);
    return out;
}

// A strict number given with an option; a problem when it isn't one.
std::optional<double> number(const std::optional<std::string>& text, const char* option,
                             std::vector<std::string>& problems) {
    if (!text) return std::nullopt;
    std::string why;
    const auto x = readStrictNumber(*text, &why);
    if (!x) problems.push_back(std::string(option) + ": " + why);
    return x;
}

}  // namespace

void LubricationOptions::addTo(CLI::App* c) {
    nuOption_ = option(c, "--nu", nu_, "ММ2/С",
                       "Рабочая вязкость масла ν, мм²/с, больше 0: с ней\n"
                       "выводится модифицированная долговечность Lnmh\n"
                       "по ISO 281:2007 (столбцы nu, nu1, kappa, P_ISO у\n"
                       "шариковых, eC, Cu, aISO, Lnmh), у шариковых — при P\n"
                       "по ISO 281 при любом --method");
    nu40Option_ = option(c, "--nu40", nu40_, "ММ2/С",
                         "Вязкость масла при 40 °C, мм²/с (из паспорта масла);\n"
                         "вместо --nu, вместе с --nu100 и --temp");
    nu100Option_ =
        option(c, "--nu100", nu100_, "ММ2/С", "Вязкость масла при 100 °C, мм²/с, меньше ν40");
    tempOption_ = option(c, "--temp", temp_, "°C",
                         "Рабочая температура масла, °C, от −40 до 200: вязкость\n"
                         "при ней — по ASTM D341 через ν40 и ν100");
    cleanlinessOption_ = option(c, "--cleanliness", cleanliness_, "КЛАСС",
                                "Чистота смазки для коэффициента загрязнения eC\n"
                                "(ISO 281:2007, нижняя граница диапазона): extreme —\n"
                                "предельная, high — высокая, normal — нормальная,\n"
                                "slight — небольшое загрязнение, typical — типичное,\n"
                                "severe — сильное, very-severe — очень сильное");
    ecOption_ = option(c, "--ec", ec_, "ЧИСЛО",
                       "Коэффициент загрязнения eC от 0 до 1, вместо\n"
                       "--cleanliness");
    cuOption_ = option(c, "--cu", cu_, "КН",
                       "Предел усталостной нагрузки Cu, кН, больше 0, вместо\n"
                       "каталожного (только с --bearing); без него — из\n"
                       "каталога, а если там нет — оценка по C0 (ISO 281,\n"
                       "приложение B; Pu изготовителя часто ниже)");
}

LubricationArgs LubricationOptions::given() const {
    return {valueOf(nuOption_, nu_),
            valueOf(nu40Option_, nu40_),
            valueOf(nu100Option_, nu100_),
            valueOf(tempOption_, temp_),
            valueOf(cleanlinessOption_, cleanliness_),
            valueOf(ecOption_, ec_),
            valueOf(cuOption_, cu_)};
}

std::optional<LubricationChoice> lubricationChoice(const LubricationArgs& a, double a1,
                                                   bool cuAllowed,
                                                   std::vector<std::string>& problems) {
    const std::size_t before = problems.size();
    const bool byTemperature = a.nu40 || a.nu100 || a.temp;
    const bool viscosity = a.nu || byTemperature;
    if (!viscosity) {
        if (a.cleanliness || a.ec || a.cu)
            problems.push_back(
                "--cleanliness, --ec и --cu — только вместе с вязкостью: --nu ММ2/С или "
                "--nu40 ММ2/С --nu100 ММ2/С --temp °C");
        return std::nullopt;
    }
    LubricationChoice c;
    c.a1 = a1;
    if (a.nu && byTemperature) {
        problems.push_back(
            "вязкость дважды: либо --nu, либо --nu40, --nu100 и --temp, не то и другое");
    } else if (a.nu) {
        if (const auto nu = number(a.nu, "--nu", problems)) {
            if (std::isfinite(*nu) && *nu > 0) {
                c.nu = *nu;
            } else {
                problems.push_back("--nu: " + inQuotes(trim(*a.nu)) +
                                   " — вязкость должна быть больше 0");
            }
        }
    } else {
        std::string missing;
        for (const auto& [given, name] :
             {std::pair{&a.nu40, "--nu40"}, std::pair{&a.nu100, "--nu100"},
              std::pair{&a.temp, "--temp"}})
            if (!*given) missing += (missing.empty() ? "" : ", ") + std::string(name);
        if (!missing.empty()) {
            problems.push_back("вязкость по температуре: нужны --nu40, --nu100 и --temp, нет " +
                               missing);
        } else {
            const auto nu40 = number(a.nu40, "--nu40", problems);
            const auto nu100 = number(a.nu100, "--nu100", problems);
            const auto t = number(a.temp, "--temp", problems);
            if (nu40 && nu100 && t) {
                const OilViscosity v = viscosityAt(*nu40, *nu100, *t);
                if (v.refusal.empty()) {
                    c.nu = v.nu;
                } else {
                    problems.push_back("--nu40, --nu100, --temp: " + v.refusal);
                }
            }
        }
    }
    if (a.cleanliness && a.ec) {
        problems.push_back("загрязнение дважды: либо --cleanliness, либо --ec, не то и другое");
    } else if (a.cleanliness) {
        c.cleanliness = cleanlinessNamed(*a.cleanliness);
        if (!c.cleanliness) {
            std::vector<std::string> names;
            for (const CleanlinessClass& k : cleanlinessClasses())
                names.emplace_back(k.name);
            std::string why = "--cleanliness: " + inQuotes(*a.cleanliness) + " — нет такого класса";
            if (const auto near = nearestName(*a.cleanliness, names))
                why += "; может быть, " + *near + "?";
            problems.push_back(why + "; есть " + classNames());
        }
    } else if (a.ec) {
        if (const auto ec = number(a.ec, "--ec", problems)) {
            if (const std::string refusal = contaminationFactorRefusal(*ec); refusal.empty()) {
                c.eC = *ec;
            } else {
                problems.push_back("--ec: " + refusal);
            }
        }
    } else {
        problems.push_back("с вязкостью нужна и чистота смазки: --cleanliness " + classNames() +
                           " или --ec ЧИСЛО (от 0 до 1)");
    }
    if (a.cu && !cuAllowed) {
        problems.push_back(
            "--cu — только вместе с --bearing: у каждого подшипника свой Cu (из каталога "
            "или оценка по C0)");
    } else if (a.cu) {
        if (const auto cu = number(a.cu, "--cu", problems)) {
            if (std::isfinite(*cu) && *cu > 0) {
                c.cu = *cu;
            } else {
                problems.push_back("--cu: " + inQuotes(trim(*a.cu)) +
                                   " — предел усталостной нагрузки должен быть больше 0");
            }
        }
    }
    if (problems.size() != before) return std::nullopt;
    c.nuText = showNumber(c.nu);
    // A class has one eC below dm = 100 mm and one above.
    const double small = c.cleanliness ? contaminationFactor(*c.cleanliness, 0) : c.eC;
    const double large = c.cleanliness ? contaminationFactor(*c.cleanliness, 1e9) : c.eC;
    c.eCTexts = {{{small, showNumber(small)}, {large, showNumber(large)}}};
    return c;
}

std::string_view eCText(const LubricationChoice& choice, double eC, std::string& other) {
    for (const auto& [value, text] : choice.eCTexts)
        if (value == eC) return text;
    other = showNumber(eC);
    return other;
}

Lubrication lubricationFor(const LubricationChoice& choice, const Calculation& calc) {
    Lubrication l;
    l.nu = choice.nu;
    l.eC = choice.cleanliness ? contaminationFactor(*choice.cleanliness, calc.dm) : choice.eC;
    l.cu = choice.cu;
    l.a1 = choice.a1;
    return l;
}

}  // namespace bearing::cli
