// SPDX-License-Identifier: MIT
#include "cli/commands/session.h"

#include <cmath>

#include "calc/command1_click.h"
#include "calc/iso281.h"
#include "calc/load_factor.h"
#include "calc/minimum_load.h"
#include "calc/reliability.h"
#include "calc/required_rating.h"
#include "calc/result_text.h"
#include "catalogue/list2_click.h"
#include "cli/input/type_name.h"
#include "cli/limits.h"
#include "form/display_text.h"
#include "form/events.h"
#include "form/report.h"
#include "form/result_notes.h"
#include "state/bearing_type.h"
#include "state/characters.h"
#include "state/numbers.h"

namespace bearing::cli {

std::optional<Method> parseMethod(std::string_view text) {
    if (text == "table") return Method::Table;
    if (text == "iso281") return Method::Iso281;
    return std::nullopt;
}

std::string_view methodName(Method m) { return m == Method::Table ? "table" : "iso281"; }

namespace {

// The report's line that says how P was found.
std::string methodLine(Method m) {
    return m == Method::Table
               ? "Метод: table — e и Y шариковых по таблице окна (шесть полос Fa/C0)\n"
               : "Метод: iso281 — e и Y шариковых по ISO 281:2007, таблица 3, с интерполяцией\n";
}

// The report's line for Lnh: the rounded hours, or for an overloaded ball bearing the reason
// there are none.
std::string lnhLine(const Reliability& r, const Result& out, const Calculation& calc) {
    std::string line =
        "Долговечность Lnh при надежности " + r.percent + " % (a1 = " + showNumber(r.a1) + ")";
    if (calc.forbidden) return line + ": " + overloadedFigureText(calc) + '\n';
    line += " = " + out.LnhRounded;
    if (readWholeNumber(out.Lnh)) line += " ч";
    return line + '\n';
}

// A figure beside the results for people: the number rounded to 4 significant digits where
// the text is that number; a message or an empty text as it is.
std::string peopleFigure(const std::string& text, double x) {
    if (!readWholeNumber(text)) return text;
    return roundedFigure(x, 4);
}

// The report's line for C_req: the rating for the required life, or why there is none.
std::string requiredRatingLine(const Calculation& calc, double hours,
                               const std::optional<Reliability>& r) {
    const RequiredRating c = requiredRating(calc, hours, r ? r->a1 : 1);
    std::string line = "Требуемая грузоподъемность C_req для " + withUnit(showNumber(hours), "ч");
    if (r) line += " при надежности " + r->percent + " %";
    if (!c.refusal.empty()) return line + ": " + c.refusal + '\n';
    return line + " = " + withUnit(roundedFigure(c.c, 4), "кН") + '\n';
}

// The note of a designation cut to the bound of a row's designation.
const std::string& designationCutNote() {
    static const std::string note = "обозначение длиннее " + std::to_string(kDesignationChars) +
                                    " символов: выведены первые " +
                                    std::to_string(kDesignationChars - 1) + " и «…»";
    return note;
}

// A designation beyond the bound cut to it, its last character «…»; whether it was. Bytes are
// never fewer than characters, so a short one is passed at a glance.
bool cutToBound(std::string& designation) {
    if (designation.size() <= kDesignationChars) return false;
    if (charsPrefix(designation, kDesignationChars) == designation.size()) return false;
    designation.resize(charsPrefix(designation, kDesignationChars - 1));
    designation += "…";
    return true;
}

}  // namespace

Session::Session(int type, std::string typeName, Method method)
    : type_(type), typeName_(std::move(typeName)), method_(method) {
    // The type list needs only as many entries as there are types; the window's names play no
    // part in the calculation.
    for (const BearingType& t : bearingTypes())
        append(s_.List1, std::string(t.name));
    setSelection(s_, ListId::List1, type);
    setStaticClass({});
}

void Session::setStaticClass(StaticClass c) {
    staticClass_ = c;
    // The same for every record of the type.
    const std::optional<double> s0 = s0min(type_, c);
    s0minText_ = s0 ? showNumber(*s0) : std::string();
}

int Session::count() const { return bearing::count(s_.List2); }

std::optional<int> Session::find(std::string_view designation) {
    if (positions_.empty()) {
        for (int i = count() - 1; i >= 0; --i)
            positions_[std::string(trim(s_.List2.items[static_cast<std::size_t>(i)]))] = i;
    }
    const auto it = positions_.find(trim(designation));
    if (it == positions_.end()) return std::nullopt;
    return it->second;
}

void Session::select(int position) {
    // The record selected last is selected still: the same steps would write the same texts
    // and numbers again (see below), as every step of a load spectrum would.
    if (position == lastSelected_ && s_.List2.selection == position) return;
    lastSelected_ = position;
    if (!keepSelections_) {
        setSelection(s_, ListId::List2, position);
        return;
    }
    // List2_Click reads the selection, the type and the catalogue's columns; the session
    // writes the last two only when it loads the catalogue, and nothing but List2_Click
    // writes what it writes («Расчет» writes Fa and the result boxes). So a record selected
    // again gets the same texts and numbers as the first time.
    if (kept_.empty()) kept_.resize(static_cast<std::size_t>(count()));
    KeptSelection& k = kept_[static_cast<std::size_t>(position)];
    const std::array<std::string*, 5> texts = list2ClickTexts(s_);
    const std::array<Value*, 7> values = list2ClickValues(s_);
    if (k.known) {
        s_.List2.selection = static_cast<std::int16_t>(position);
        std::size_t at = k.at;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i]->assign(keptTexts_, at, k.sizes[i]);
            at += k.sizes[i];
        }
        for (std::size_t i = 0; i < values.size(); ++i)
            *values[i] = (k.present >> i & 1) != 0 ? Value(k.values[i]) : Value();
        return;
    }
    setSelection(s_, ListId::List2, position);
    for (const std::string* t : texts)
        if (t->size() > UINT8_MAX) return;  // not kept: read anew the next time
    k.at = static_cast<std::uint32_t>(keptTexts_.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        k.sizes[i] = static_cast<std::uint8_t>(texts[i]->size());
        keptTexts_ += *texts[i];
    }
    k.present = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        k.values[i] = num(*values[i]);
        if (values[i]->has_value()) k.present = static_cast<std::uint8_t>(k.present | 1u << i);
    }
    k.known = true;
}

void Session::typeLoads(const Loads& loads) {
    s_.Text1[0].text = loads.fr;
    s_.Text1[1].text = loads.fa;
    s_.Text1[2].text = loads.n;
    // One case for many records: its texts are read and shown once, while they stay the same.
    const bool newLoads = !loadsRead_ || loads.fr != shownLoads_.fr || loads.fa != shownLoads_.fa ||
                          loads.n != shownLoads_.n;
    if (!newLoads) return;
    shownLoads_ = loads;
    boxLoads_ = readLoads(s_);
    givenLoads_ = boxLoads_;
    loadRefusal_.clear();
    if (fw_ != 1) {
        const FactoredLoads f = factoredLoads(givenLoads_, fw_);
        loadRefusal_ = f.refusal;
        boxLoads_ = f.loads;
    }
    loadsRead_ = true;
    // The columns hold the loads as given; the fw column and the report say what they became.
    frText_ = showNumber(givenLoads_.fr);
    faText_ = showNumber(givenLoads_.fa);
    nText_ = showNumber(givenLoads_.n);
}

std::optional<IsoBallLife> Session::byIso(Calculation& calc) const {
    // By ISO the ball type's factors and P change; the life follows from them by the same steps.
    // ISO's factors need an axial load and C0; without them both ways give the same. A rating C
    // of 0 or less still has its P by ISO.
    if (!(method_ == Method::Iso281 && takesIsoFactors(calc))) return std::nullopt;
    const IsoBallLife iso = isoBallLife(calc);
    calc = withIsoFactors(calc, iso);
    return iso;
}

void Session::calculate(int position, const Loads& loads, const std::optional<Reliability>& r,
                        bool withReport, Result& out) {
    select(position);
    typeLoads(loads);
    out.refused = !loadRefusal_.empty();
    if (out.refused) {
        refuse(out);
        return;
    }
    // «Расчет» itself, and the numbers it wrote its results from. The selection's texts read
    // as the numbers it showed, found without reading them.
    const std::array<double, 5> shown = list2ClickFigures(s_);
    const BoxRatings ratings{shownValue(shown[0]), shownValue(shown[1]), shownValue(shown[2]),
                             shownValue(shown[3])};
    Calculation calc = clickCalculation(s_, boxLoads_, ratings);
    const std::optional<IsoBallLife> iso = byIso(calc);
    boxTexts(out);
    if (iso) {
        out.P = loadText(iso->p);
        out.L10h = isoLifeText(calc, *iso);
    }
    const LifeFigures f = lifeFigures(calc);
    out.figures = f;
    out.L10 = calc.noC0 ? std::string(kNoC0Text) : figureText(f.revolutions);
    out.s0 = figureText(f.safety);
    out.Lnh.clear();
    if (r) out.Lnh = reliableLifeText(calc, r->a1, f);
    out.note.clear();
    if (calc.forbidden) {
        out.P.clear();
        out.L10h.clear();
        out.L10.clear();
        out.Lnh.clear();
        out.note = overloadedRowNote(calc);
    }
    if (calc.noC0) out.note = kNoC0Text;
    if (!s_.Text1[1].visible && calc.fa != 0) out.note = kAxialLoadIgnored;
    const bool cut = cutToBound(out.designation);
    if (cut) out.note += (out.note.empty() ? "" : "; ") + designationCutNote();
    // Only «Очень много» stands for a number: the whole hours, as the box rounds them.
    out.L10hHours = out.L10h == kVeryMuchText ? std::floor(f.hours + 0.5) : NAN;
    out.LnhHours = r && out.Lnh == kVeryMuchText ? reliableLifeHours(calc, r->a1) : NAN;
    if (rounded_ || withReport) {
        out.PRounded = iso ? peopleFigure(out.P, iso->p) : out.P;
        out.L10Rounded = peopleFigure(out.L10, f.revolutions);
        out.s0Rounded = peopleFigure(out.s0, f.safety);
        out.LnhRounded = r ? peopleFigure(out.Lnh, reliableLifeHours(calc, r->a1)) : std::string();
    }
    out.method = methodName(method_);
    const std::string warnings = verdicts(calc, r, rounded_ || withReport, out);
    out.report.clear();
    if (withReport) writeReport(calc, iso.has_value(), r, cut, out);
    // The report gives the verdicts in lines of their own; the note has them after the others.
    if (!warnings.empty()) out.note += (out.note.empty() ? "" : "; ") + warnings;
    out.calc = calc;
}

std::string Session::verdicts(const Calculation& calc, const std::optional<Reliability>& r,
                              bool rounded, Result& out) const {
    // Its note is told only below the minimum load or without a rating.
    MinimumLoad m = minimumLoad(calc, MinimumLoadNotes::Said);
    const bool least =
        m.verdict == MinimumLoadVerdict::Enough || m.verdict == MinimumLoadVerdict::Below;
    if (least) {
        assignNumber(out.Pmin, m.least);
    } else {
        out.Pmin.clear();
    }
    out.PminRounded = least && rounded ? roundedFigure(m.least, 4) : std::string();
    out.s0min = s0minText_;
    out.fw = fw_ != 1 ? showNumber(fw_) : std::string();
    out.Creq.clear();
    out.CreqRounded.clear();
    if (requiredHours_) {
        const RequiredRating c = requiredRating(calc, *requiredHours_, r ? r->a1 : 1);
        // Where there is none, the bearing's other notes say why (no C0, «НЕЛЬЗЯ!!!»).
        if (c.refusal.empty()) {
            out.Creq = showNumber(c.c);
            out.CreqRounded = roundedFigure(c.c, 4);
        }
    }
    std::string warnings = minimumLoadWarning(std::move(m));
    const std::string safety = staticSafetyWarning(calc, staticClass_);
    if (!safety.empty()) warnings += (warnings.empty() ? "" : "; ") + safety;
    return warnings;
}

void Session::refuse(Result& out) const {
    boxTexts(out);
    out.calc = Calculation{};
    out.calc.type = type_;
    for (std::string* column :
         {&out.P,           &out.P0,           &out.L10h,        &out.L10,
          &out.s0,          &out.Lnh,          &out.PRounded,    &out.L10Rounded,
          &out.s0Rounded,   &out.LnhRounded,   &out.Pmin,        &out.PminRounded,
          &out.s0min,       &out.Creq,         &out.CreqRounded, &out.nu,
          &out.nu1,         &out.kappa,        &out.PISO,        &out.eC,
          &out.Cu,          &out.aISO,         &out.Lnmh,        &out.nuRounded,
          &out.nu1Rounded,  &out.kappaRounded, &out.PISORounded, &out.CuRounded,
          &out.aISORounded, &out.LnmhRounded})
        column->clear();
    out.L10hHours = out.LnhHours = out.LnmhHours = NAN;
    out.fw = showNumber(fw_);
    out.note = loadRefusal_;
    out.method = methodName(method_);
    out.report = "Расчет долговечности подшипника\nПодшипник: " + displayText(out.designation) +
                 "\nПримечание: " + out.note + '\n';
}

void Session::boxTexts(Result& out) const {
    out.type = bearingTypes()[static_cast<std::size_t>(type_)].name;
    out.designation = selectedText(s_.List2);
    out.d = s_.Label3[0].caption;
    out.D = s_.Label3[1].caption;
    out.B = s_.Label3[2].caption;
    out.C = s_.Text2.text;
    out.C0 = s_.Text3.text;
    out.Fr = frText_;
    // roll1 hides the axial-load box: its Fa plays no part.
    out.Fa.clear();
    if (s_.Text1[1].visible) out.Fa = faText_;
    out.n = nText_;
    out.P = s_.Text4.text;
    out.P0 = s_.Text5.text;
    out.L10h = s_.Text6.text;
}

void Session::writeReport(const Calculation& calc, bool byIso, const std::optional<Reliability>& r,
                          bool cut, Result& out) {
    // The report of the figures given: by ISO, its P and life stand in the boxes' place
    // while the report is written.
    if (byIso) {
        std::swap(s_.Text4.text, out.PRounded);
        std::swap(s_.Text6.text, out.L10h);
    }
    out.report = calculationReport(s_, calc, typeName_, out.designation, nullptr,
                                   {staticClass_, fw_, givenLoads_});
    if (byIso) {
        std::swap(s_.Text4.text, out.PRounded);
        std::swap(s_.Text6.text, out.L10h);
    }
    // Only the ball type's factors depend on the method.
    if (isType(calc.type, BearingKind::Balls)) out.report += methodLine(method_);
    if (r && (!out.Lnh.empty() || calc.forbidden)) out.report += lnhLine(*r, out, calc);
    if (requiredHours_) out.report += requiredRatingLine(calc, *requiredHours_, r);
    // The report says already why an overloaded bearing has no life.
    if (!out.note.empty() && !calc.forbidden) out.report += "Примечание: " + out.note + '\n';
    if (cut && calc.forbidden) out.report += "Примечание: " + designationCutNote() + '\n';
}

std::string overloadedRowNote(const Calculation& calc) {
    return std::string(kForbiddenText) + ": " + overloadReason(calc) +
           "; P и долговечность не даются";
}

}  // namespace bearing::cli
