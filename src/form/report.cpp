#include "form/report.h"

#include "calc/result_text.h"
#include "state/numbers.h"

namespace bearing {
namespace {

std::string line(std::string_view name, std::string_view value, std::string_view unit = {}) {
    return std::string(name) + " = " + withUnit(std::string(value), unit) + '\n';
}

std::string factors(const Calculation& k) {
    const auto n = [](double x) { return showNumber(x); };
    switch (k.type) {
        case 0:
            return "e = " + n(k.e) + ", Y = " + n(k.y1) + "\n";
        case 1:
            return "нет: только радиальная нагрузка\n";
        case 2:
            return "e = " + n(k.e) + ", Y1 = " + n(k.y1) + ", Y2 = " + n(k.y2) +
                   ", Y0 = " + n(k.y0) + "\n";
        default:
            return "e = " + n(k.e) + ", Y = " + n(k.y1) + ", Y0 = " + n(k.y0) + "\n";
    }
}

}  // namespace

std::string calculationReport(const FormState& after, const Calculation& k,
                              std::string_view typeName, std::string_view designation) {
    std::string out = "Расчет долговечности подшипника\n";
    out += "Тип: " + std::string(typeName) + "\n";
    out += "Подшипник: " + std::string(designation) + "\n";
    out += line("C", after.Text2.text, "кН");
    out += line("C0", after.Text3.text, "кН");
    out += line("d", after.Label3[0].caption);
    out += line("D", after.Label3[1].caption);
    out += line("B", after.Label3[2].caption);
    out += "Коэффициенты: " + factors(k);
    out += line("Fr", showNumber(k.fr), "кН");
    if (k.type != 1) {
        out += line("Fa", showNumber(k.fa), "кН");
        if (k.forbidden) {
            out += "Fa/C0 = " + showNumber(k.fa / k.c0) + " больше 0.5: " + kForbiddenText + "\n";
        }
    }
    out += line("n", showNumber(k.n), "об/мин");
    out += line("P", after.Text4.text, "кН");
    out += line("P0", after.Text5.text, "кН");
    out += line("Долговечность L10h", after.Text6.text, "ч");
    const LifeFigures f = lifeFigures(k);
    out += line("L10", k.noC0 ? std::string(kNoC0Text) : figureText(f.revolutions), "млн об");
    out += line("s0 = C0/P0", figureText(f.safety));
    return out;
}

}  // namespace bearing
