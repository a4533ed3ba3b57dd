#include "cli/session.h"

#include "calc/reliability.h"
#include "calc/result_text.h"
#include "cli/bearing_types.h"
#include "form/events.h"
#include "form/report.h"
#include "state/numbers.h"

namespace bearing::cli {

Session::Session(int type, std::string typeName) : type_(type), typeName_(std::move(typeName)) {
    // The type list needs only as many entries as there are types; the window's names play no
    // part in the calculation.
    for (const BearingType& t : bearingTypes())
        append(s_.List1, std::string(t.name));
    setSelection(s_, ListId::List1, type);
}

int Session::count() const { return bearing::count(s_.List2); }

std::optional<int> Session::find(std::string_view designation) {
    if (positions_.empty()) {
        for (int i = count() - 1; i >= 0; --i)
            positions_[std::string(trim(s_.List2.items[static_cast<std::size_t>(i)]))] = i;
    }
    const auto it = positions_.find(std::string(trim(designation)));
    if (it == positions_.end()) return std::nullopt;
    return it->second;
}

void Session::calculate(int position, const Loads& loads, const std::optional<Reliability>& r,
                        bool withReport, Result& out) {
    setSelection(s_, ListId::List2, position);
    s_.Text1[0].text = loads.fr;
    s_.Text1[1].text = loads.fa;
    s_.Text1[2].text = loads.n;
    // What «Расчет» will compute from the boxes as they stand, then «Расчет» itself.
    const Calculation calc = bearing::calculate(s_);
    raise(s_, Control::Command1, Event::Click);

    if (frText_.empty() || loads.fr != shownLoads_.fr || loads.fa != shownLoads_.fa ||
        loads.n != shownLoads_.n) {
        shownLoads_ = loads;
        frText_ = showNumber(calc.fr);
        faText_ = showNumber(calc.fa);
        nText_ = showNumber(calc.n);
    }
    out.type = bearingTypes()[static_cast<std::size_t>(type_)].name;
    out.designation = selectedText(s_.List2);
    out.d = s_.Label3[0].caption;
    out.D = s_.Label3[1].caption;
    out.B = s_.Label3[2].caption;
    out.C = s_.Text2.text;
    out.C0 = s_.Text3.text;
    out.Fr = frText_;
    // roll1 hides the axial-load box: its Fa plays no part.
    const bool axial = s_.Text1[1].visible;
    out.Fa.clear();
    if (axial) out.Fa = faText_;
    out.n = nText_;
    out.P = s_.Text4.text;
    out.P0 = s_.Text5.text;
    out.L10h = s_.Text6.text;
    const LifeFigures f = lifeFigures(calc);
    out.L10 = calc.noC0 ? std::string(kNoC0Text) : figureText(f.revolutions);
    out.s0 = figureText(f.safety);
    out.Lnh.clear();
    if (r) out.Lnh = reliableLifeText(calc, r->a1);
    out.note.clear();
    if (calc.forbidden) {
        out.P.clear();
        out.L10h.clear();
        out.L10.clear();
        out.Lnh.clear();
        out.note = overloadNote(calc);
    }
    if (calc.noC0) out.note = kNoC0Text;
    if (!axial && calc.fa != 0) out.note = kAxialLoadIgnored;
    out.report.clear();
    if (withReport) {
        out.report = calculationReport(s_, calc, typeName_, out.designation);
        if (r && !out.Lnh.empty()) {
            out.report += "Долговечность Lnh при надежности " + r->percent +
                          " % (a1 = " + showNumber(r->a1) + ") = " + out.Lnh;
            if (readWholeNumber(out.Lnh)) out.report += " ч";
            out.report += '\n';
        }
        if (!out.note.empty()) out.report += "Примечание: " + out.note + '\n';
    }
    out.calc = calc;
}

std::string overloadNote(const Calculation& calc) {
    return std::string(kForbiddenText) + ": Fa/C0 = " + roundedText(calc.fa / calc.c0) +
           " больше 0.5 — подшипник не воспринимает такую осевую нагрузку, P и долговечность "
           "не считаются";
}

}  // namespace bearing::cli
