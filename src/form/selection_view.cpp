// SPDX-License-Identifier: MIT
#include "form/selection_view.h"

#include <new>
#include <optional>

#include "calc/calculation.h"
#include "calc/load_factor.h"
#include "calc/reliability.h"
#include "calc/result_text.h"
#include "calc/static_safety.h"
#include "catalogue/bearing_types.h"
#include "form/display_text.h"
#include "form/input_notes.h"
#include "form/modified_life_texts.h"
#include "form/modified_life_view.h"
#include "form/selection.h"
#include "state/bearing_type.h"
#include "state/characters.h"
#include "state/numbers.h"
#include "state/strict_number.h"

namespace bearing {
namespace {

// The first letter a capital, for a sentence of the core's written to follow the program's
// name on the command line. Only a Russian word's: a name such as fw keeps its case.
std::string sentence(std::string text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (text.size() > 1 && byte(0) == 0xD0 && byte(1) >= 0xB0 && byte(1) <= 0xBF) {
        text[1] = static_cast<char>(byte(1) - 0x20);  // а … п
    } else if (text.size() > 1 && byte(0) == 0xD1 && byte(1) >= 0x80 && byte(1) <= 0x8F) {
        text[0] = static_cast<char>(0xD0);  // р … я
        text[1] = static_cast<char>(byte(1) + 0x20);
    }
    return text;
}

// A typed number, or why it can't be taken, after the name of its box.
std::optional<double> typedNumber(const std::string& text, const char* name, std::string& problem) {
    std::string why;
    const std::optional<double> x = readStrictNumber(text, &why);
    if (!x && problem.empty()) problem = std::string(name) + ": " + why;
    return x;
}

// The bounds of one dimension; empty boxes are open sides.
std::optional<SizeRange> sizeRange(const SelectionInputs& in, std::size_t i, std::string& problem) {
    const std::string& from = in.sizes[2 * i];
    const std::string& to = in.sizes[2 * i + 1];
    const bool hasFrom = !trim(from).empty();
    const bool hasTo = !trim(to).empty();
    if (!hasFrom && !hasTo) return std::nullopt;
    const std::string name = std::string(kSizeNames[i].name);
    SizeRange r;
    if (hasFrom)
        r.min = typedNumber(from, (name + " " + kFromCaption).c_str(), problem).value_or(0);
    if (hasTo) r.max = typedNumber(to, (name + " " + kToCaption).c_str(), problem).value_or(0);
    if (problem.empty() && r.min > r.max) {
        problem = name + ": от " + showNumber(r.min) + " больше, чем до " + showNumber(r.max) +
                  " — ни один размер не подойдет";
    }
    return r;
}

// Whether the modified-life dialog gives an oil at all: a viscosity typed, or any of the oil's
// data. Opened and left empty, it asks for no modified life.
bool givesOil(const ModifiedLifeInputs& in) {
    if (!in.fromOilData) return !trim(in.nu).empty();
    return !trim(in.nu40).empty() || !trim(in.nu100).empty() || !trim(in.temperature).empty();
}

// The lubrication asked for; `problem` gets why the oil's inputs can't be read.
std::optional<LubricationChoice> oil(const ModifiedLifeInputs* inputs, std::string& problem) {
    if (!inputs || !givesOil(*inputs)) return std::nullopt;
    // A Cu typed there is that bearing's: each one here takes its catalogue's or the estimate.
    ModifiedLifeInputs each = *inputs;
    each.cuTyped = false;
    each.cu.clear();
    LubricationProblems p;
    std::optional<LubricationChoice> c = readLubrication(each, p);
    if (!c && problem.empty()) {
        problem = std::string(kModifiedLifeTitle) + ": " +
                  (p.empty() ? std::string("данные смазки не читаются") : dialogProblem(p[0]));
    }
    return c;
}

struct Request {
    SelectionRequest request;
    std::string problem;  // why the inputs can't be taken; empty when `request` holds them
};

Request request(const FormState& s, const SelectionInputs& in,
                const ModifiedLifeInputs* lubrication) {
    Request r;
    SelectionRequest& q = r.request;
    q.loads = readLoads(s);
    if (trim(in.hours).empty()) r.problem = kNoHoursText;
    if (const auto hours = typedNumber(in.hours, kRequiredLifeName, r.problem)) q.hours = *hours;
    if (const auto fw = typedNumber(in.fw, kLoadFactorName, r.problem)) q.fw = *fw;
    q.a1 = reliabilityAt(in.reliability).a1;
    q.lubrication = oil(lubrication, r.problem);
    if (q.lubrication) q.lubrication->a1 = q.a1;  // the reliability is this dialog's
    q.life = q.lubrication ? RequiredLife::Lnmh
             : q.a1 != 1   ? RequiredLife::Lnh
                           : RequiredLife::L10h;
    q.method = BallMethod::Iso281;
    q.staticClass = StaticClass{quietRunnings()[std::size_t(in.quietRunning) % 3].quietRunning,
                                operations()[std::size_t(in.operation) % 3].operation};
    std::optional<SizeRange>* ranges[] = {&q.d, &q.D, &q.B};
    for (std::size_t i = 0; i < 3; ++i)
        *ranges[i] = sizeRange(in, i, r.problem);
    q.order = in.order == 1 ? SelectionOrder::Life : SelectionOrder::Size;
    return r;
}

// «Fr = 5 кН, Fa = 1.5 кН»; cylindrical rollers take no axial load: their Fa box is hidden,
// and says nothing here.
std::string forcesText(const FormState& s, const BoxLoads& loads) {
    return "Fr = " + withUnit(showNumber(loads.fr), "кН") +
           (s.Text1[1].visible ? ", Fa = " + withUnit(showNumber(loads.fa), "кН") : "");
}

// What the list is for, one line a part.
std::string basis(const FormState& s, const SelectionRequest& q) {
    const int type = s.List1.selection;
    std::string text = displayText(cutText(s.List1.items[std::size_t(type)])) + ": " +
                       forcesText(s, q.loads) +
                       ", n = " + withUnit(showNumber(q.loads.n), "об/мин") + " — из полей окна";
    if (q.fw != 1) {
        const FactoredLoads f = factoredLoads(q.loads, q.fw);
        if (f.refusal.empty())
            text += "; с fw = " + showNumber(q.fw) + ": " + forcesText(s, f.loads);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        if (!s.Text1[i].visible) continue;
        const std::string note = inputBoxNote(i, s.Text1[i].text, false);
        if (!note.empty())
            text += "\n" + std::string(i == 0 ? "Fr" : i == 1 ? "Fa" : "n") + ": " + note;
    }
    text += "\n" + std::string(requiredLifeName(q.life)) + " не менее " +
            withUnit(showNumber(q.hours), "ч");
    if (isType(type, BearingKind::Balls)) text += ", P шариковых — по ISO 281:2007 (таблица 3)";
    text += q.lubrication ? "; смазка — из окна модифицированной долговечности, Cu — из каталога "
                            "или оценка по C0"
                          : "; без смазки: Lnmh — когда задана вязкость в окне "
                            "модифицированной долговечности";
    text += "\ns0 не менее рекомендуемого: " + staticClassText(*q.staticClass);
    return text;
}

std::vector<SelectionColumn> columns(const SelectionRequest& q) {
    using F = SelectionField;
    std::vector<SelectionColumn> c = {{F::Designation, kDesignationColumn},
                                      {F::Bore, kBoreColumn},
                                      {F::Outer, kOuterColumn},
                                      {F::Width, kWidthColumn},
                                      {F::C, kCColumn},
                                      {F::P, kPColumn},
                                      {F::L10h, kL10hColumn}};
    if (q.life == RequiredLife::Lnh) c.push_back({F::Life, kLnhColumn});
    if (q.life == RequiredLife::Lnmh) c.push_back({F::Life, kLnmhColumn});
    c.insert(c.end(), {{F::S0, kS0Column}, {F::CReq, kCReqColumn}, {F::Note, kNoteColumn}});
    return c;
}

// A bearing's figure for a column, as shown.
std::string shown(const SelectedBearing& b, SelectionField field) {
    switch (field) {
        case SelectionField::Designation:
            // Cut as in notes: a catalogue's line of megabytes stays a cell.
            return displayText(cutText(b.designation));
        case SelectionField::Bore:
            return b.d;
        case SelectionField::Outer:
            return b.D;
        case SelectionField::Width:
            return b.B;
        case SelectionField::C:
            return b.c;
        case SelectionField::P:
            return roundedFigure(b.p);
        case SelectionField::L10h:
            return b.l10h;
        case SelectionField::Life:
            return b.lifeText;
        case SelectionField::S0:
            return roundedFigure(b.s0);
        case SelectionField::CReq:
            return b.cReqRefusal.empty() ? roundedFigure(b.cReq) : "—";
        case SelectionField::Note:
            break;
    }
    if (b.cReqRefusal.empty()) return b.note;
    return b.note + (b.note.empty() ? "" : "; ") + b.cReqRefusal;
}

// Why none fits, and the nearest three.
std::string noFit(const Selection& sel, const FormState& s, const SelectionRequest& q) {
    const std::optional<BearingKind> kind = chosenType(s.List1.selection);
    const std::string file =
        kind ? std::string(bearingTypes()[std::size_t(*kind)].fileName) : std::string("каталоге");
    std::string text = sentence(noFitText(sel, file, q));
    const std::string heading = nearestHeading(sel, q);
    if (!heading.empty()) text += "\n" + sentence(heading);
    for (const Miss& m : sel.nearest)
        text += "\n  " + missText(m, q);
    return text;
}

// The rows of the bearings that fit, or why none does.
void list(const FormState& s, const SelectionRequest& q, SelectionView& v) {
    Selection sel = selectBearings(s, q);
    if (!sel.refusal.empty()) {
        v.message = sentence(sel.refusal);
        return;
    }
    if (sel.fits.empty()) v.message = noFit(sel, s, q);
    v.fits = std::move(sel.fits);
}

}  // namespace

SelectionView selectionView(const FormState& s, const SelectionInputs& in,
                            const ModifiedLifeInputs* lubrication) {
    SelectionView v;
    if (s.List1.selection < 0 || std::size_t(s.List1.selection) >= s.List1.items.size()) {
        v.message = kNoTypeText;
        return v;
    }
    const Request r = request(s, in, lubrication);
    v.basis = basis(s, r.request);
    v.columns = columns(r.request);
    if (!r.problem.empty()) {
        v.message = r.problem;
        return v;
    }
    try {
        list(s, r.request, v);
    } catch (const std::bad_alloc&) {
        // The walk copies the state and keeps each fit's figures: a catalogue too large for
        // the memory left lists nothing, and says so; the window goes on.
        v.fits.clear();
        v.message = kSelectionOutOfMemoryText;
    }
    return v;
}

SelectionCell selectionCell(const SelectionView& v, std::size_t row, std::size_t column) {
    if (row >= v.fits.size() || column >= v.columns.size()) return {};
    const SelectionColumn& c = v.columns[column];
    SelectionCell out;
    out.text = shown(v.fits[row], c.field);
    // «Подшипник 205», «d = 25 мм», «Примечание: …» (nothing for no note).
    if (c.field == SelectionField::Designation) {
        out.spoken = std::string(c.name.spoken) + " " + out.text;
    } else if (c.field == SelectionField::Note) {
        if (!out.text.empty()) out.spoken = std::string(c.name.spoken) + ": " + out.text;
    } else {
        out.spoken = std::string(c.name.spoken) + " = " + withUnit(out.text, c.name.unit);
    }
    return out;
}

std::vector<std::string> quietRunningChoices() {
    std::vector<std::string> choices;
    for (const QuietRunningName& q : quietRunnings())
        choices.emplace_back(q.russianName);
    return choices;
}

std::vector<std::string> operationChoices() {
    std::vector<std::string> choices;
    for (const OperationName& o : operations())
        choices.emplace_back(o.russianName);
    return choices;
}

}  // namespace bearing
