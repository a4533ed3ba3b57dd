// SPDX-License-Identifier: MIT
#include "cli/pair_command.h"

#include <cmath>

#include "calc/result_text.h"
#include "calc/tapered_pair.h"
#include "cli/bearing_types.h"
#include "cli/modified_columns.h"
#include "cli/nearest.h"
#include "cli/strict_number.h"
#include "cli/terminal_text.h"
#include "state/numbers.h"

namespace bearing::cli {
namespace {

// The tapered roller type, the only one whose pairs the rule is for.
constexpr int kTaperedType = 3;

std::optional<double> quantity(const std::optional<std::string>& text, const char* option,
                               Quantity q, std::vector<std::string>& problems) {
    if (!text) return std::nullopt;
    std::string why;
    const auto x = readStrictQuantity(*text, q, &why);
    if (!x) problems.push_back(std::string(option) + ": " + why);
    return x;
}

// "face-to-face (X, враспор) и back-to-back (O, врастяжку)".
std::string arrangementChoices() {
    std::string out;
    for (const ArrangementName& a : arrangements()) {
        if (!out.empty()) out += " и ";
        out += std::string(a.name) + " (" + std::string(a.letter) + ", " +
               std::string(a.russianName) + ")";
    }
    return out;
}

std::optional<Arrangement> arrangementOf(const std::optional<std::string>& text,
                                         std::vector<std::string>& problems) {
    if (!text) {
        problems.push_back("не указан --arrangement СХЕМА (схема установки): " +
                           arrangementChoices());
        return std::nullopt;
    }
    const std::optional<Arrangement> a = arrangementNamed(*text);
    if (a) return a;
    std::string why =
        "--arrangement: " + inQuotes(*text) + " — нет такой схемы; есть " + arrangementChoices();
    std::vector<std::string> names;
    for (const ArrangementName& n : arrangements())
        names.emplace_back(n.name);
    if (const auto near = nearestName(*text, names)) why += "; может быть, " + *near + "?";
    problems.push_back(std::move(why));
    return std::nullopt;
}

// The bearing's name, whether it takes Ka and the arrangement: «B; воспринимает Ka; враспор
// (X)». With no Ka there is nothing to take.
std::string rowNote(char name, bool takesKa, Arrangement arrangement) {
    const ArrangementName& a = arrangementName(arrangement);
    return std::string(1, name) + (takesKa ? "; воспринимает Ka" : "") + "; " +
           std::string(a.russianName) + " (" + std::string(a.letter) + ")";
}

constexpr char kUnloadedText[] =
    "подшипник не нагружен (Fr = 0, Fa = 0): P = 0, долговечность не ограничена";

// A bearing of the pair that carries nothing: the window's procedure puts a tiny radial load
// in place of 0 before it divides by it, which would show as P = 1E-20 and a life of some
// 10^40 hours. Its P and P0 are 0 instead, its lives «Очень много», L10 and s0 have no
// figure, and the note and the report say why; a refused modified life stays refused.
void showUnloaded(Result& r, const std::optional<Reliability>& reliability,
                  const std::optional<ModifiedLife>& modified) {
    r.P = r.PRounded = r.P0 = "0";
    r.L10h = kVeryMuchText;
    r.L10hHours = NAN;
    r.L10.clear();
    r.L10Rounded.clear();
    r.s0.clear();
    r.s0Rounded.clear();
    if (!r.Lnh.empty()) r.Lnh = r.LnhRounded = kVeryMuchText;
    r.LnhHours = NAN;
    if (!r.Lnmh.empty()) r.Lnmh = r.LnmhRounded = kVeryMuchText;
    r.LnmhHours = NAN;
    r.note += std::string("; ") + kUnloadedText;
    if (r.report.empty()) return;
    // The report up to its figures, which stand from the line of P on.
    const std::size_t figures = r.report.find("\nP = ");
    if (figures != std::string::npos) r.report.resize(figures + 1);
    const std::string unbounded = std::string(" = ") + kVeryMuchText + "\n";
    r.report += "P = 0 кН\nP0 = 0 кН\nДолговечность L10h" + unbounded;
    if (reliability)
        r.report += "Долговечность Lnh при надежности " + reliability->percent + " %" + unbounded;
    if (modified && modified->refusal.empty()) r.report += "Долговечность Lnmh" + unbounded;
    if (modified && !modified->refusal.empty())
        r.report += "Модифицированная долговечность Lnmh не дается: " + modified->refusal + "\n";
    r.report += "Примечание: " + std::string(kUnloadedText) + "\n";
}

// The pair's own options as numbers; each one missing or wrong is a problem.
struct PairInput {
    std::optional<Arrangement> arrangement;
    std::optional<double> frA, frB, ka;
};

PairInput pairInput(const PairArgs& a, std::vector<std::string>& problems) {
    if (a.type) {
        if (const auto t = parseType(*a.type); t && *t != kTaperedType)
            problems.emplace_back(
                "pair — только для конических роликовых подшипников (--type "
                "roll3): осевые силы пары считаются по их Y");
    }
    const std::pair<const std::optional<std::string>*, const char*> needed[] = {
        {&a.a, "--a ОБОЗНАЧЕНИЕ (подшипник A)"},      {&a.b, "--b ОБОЗНАЧЕНИЕ (подшипник B)"},
        {&a.fra, "--fra КН (радиальная нагрузка A)"}, {&a.frb, "--frb КН (радиальная нагрузка B)"},
        {&a.ka, "--ka КН (внешняя осевая сила)"},     {&a.n, "--n ОБ/МИН"}};
    for (const auto& [value, name] : needed)
        if (!*value) problems.push_back(std::string("не указан ") + name);
    PairInput in;
    in.arrangement = arrangementOf(a.arrangement, problems);
    in.frA = quantity(a.fra, "--fra", Quantity::Load, problems);
    in.frB = quantity(a.frb, "--frb", Quantity::Load, problems);
    quantity(a.n, "--n", Quantity::Speed, problems);
    if (a.ka) {
        std::string why;
        in.ka = readStrictNumber(*a.ka, &why);
        if (!in.ka) problems.push_back("--ka: " + why);
    }
    return in;
}

// A row of the pair: its note, and in the report which bearing it is; the first also says
// the arrangement and how the axial loads were found.
void describeRow(Result& r, char name, bool takesKa, Arrangement arrangement,
                 const std::string& explanation) {
    r.note = rowNote(name, takesKa, arrangement) + (r.note.empty() ? "" : "; ") + r.note;
    if (r.report.empty()) return;
    r.report = "Подшипник " + std::string(1, name) + " пары конических роликовых\n" + r.report;
    if (name == 'A') {
        r.report = "Схема установки: " + arrangementText(arrangement) +
                   "\nОсевые нагрузки пары: " + explanation + "\n\n" + r.report;
    }
}

}  // namespace

int runPair(const PairArgs& a, Streams& io) {
    std::vector<std::string> problems;
    const PairInput in = pairInput(a, problems);
    // Two bearings: one --cu would be taken for both.
    if (a.lubrication.cu)
        problems.emplace_back(
            "--cu: у пары два подшипника, Cu каждого — из каталога или оценка по C0");
    LubricationArgs lubricationArgs = a.lubrication;
    lubricationArgs.cu.reset();
    // The reliability is checked with the others; its a1 is set below.
    std::optional<LubricationChoice> lubrication =
        lubricationChoice(lubricationArgs, 1, false, problems);
    const std::optional<CheckedCommon> c = checkCommon(a, "pair", problems, io);
    if (!c) return kExitError;
    if (lubrication && c->reliability) lubrication->a1 = c->reliability->a1;

    return inCatalogue(a.dir, *c, io, [&](Session& session) {
        const std::string_view file = bearingTypes()[kTaperedType].fileName;
        const std::optional<int> atA = session.find(*a.a);
        const std::optional<int> atB = session.find(*a.b);
        for (const auto& [at, option, name] :
             {std::tuple{atA, "--a", &*a.a}, std::tuple{atB, "--b", &*a.b}}) {
            if (!at) {
                io.err << kProgram << ": " << option << ": подшипника " << inQuotes(*name)
                       << " нет в " << file << '\n';
            }
        }
        if (!atA || !atB) return kExitError;
        const bool report = c->format == Format::Text;
        // Each record's Y as its selection gives it: a calculation with no axial load.
        Result r;
        session.calculate(*atA, {*a.fra, "0", *a.n}, c->reliability, false, r);
        const double yA = r.calc.y1;
        session.calculate(*atB, {*a.frb, "0", *a.n}, c->reliability, false, r);
        const double yB = r.calc.y1;
        const TaperedPair pair =
            taperedPairLoads(*in.arrangement, *in.frA, yA, *in.frB, yB, *in.ka);
        if (!pair.refusal.empty()) {
            io.err << kProgram << ": pair: " << pair.refusal << '\n';
            return kExitPartly;
        }
        const std::string explanation = taperedPairExplanation(pair, *in.ka);
        ResultWriter writer(io.out, c->format, c->reliability.has_value(), false, SIZE_MAX,
                            lubrication.has_value());
        bool failed = false;
        const std::tuple<int, const std::string*, double, double, char> rows[] = {
            {*atA, &*a.fra, *in.frA, pair.faA, 'A'}, {*atB, &*a.frb, *in.frB, pair.faB, 'B'}};
        for (const auto& [at, fr, frNumber, fa, name] : rows) {
            session.calculate(at, {*fr, showNumber(fa), *a.n}, c->reliability, report, r);
            std::optional<ModifiedLife> modified;
            if (lubrication) modified = addModifiedLife(r, *lubrication, forPeople(c->format));
            if (frNumber == 0 && fa == 0) showUnloaded(r, c->reliability, modified);
            const bool takesKa = *in.ka != 0 && pair.bTakesKa == (name == 'B');
            describeRow(r, name, takesKa, *in.arrangement, explanation);
            if (lubrication && modifiedLifeRefused(r)) {
                io.err << kProgram << ": " << name << ' ' << inQuotes(r.designation) << ": "
                       << r.note << '\n';
                failed = true;
            }
            writer.add(r);
        }
        writer.finish();
        return failed ? kExitPartly : kExitOk;
    });
}

}  // namespace bearing::cli
