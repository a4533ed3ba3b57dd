// SPDX-License-Identifier: MIT
#include "cli/commands/pair.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <tuple>

#include "calc/result_text.h"
#include "calc/tapered_pair.h"
#include "catalogue/bearing_types.h"
#include "cli/input/nearest.h"
#include "cli/input/number_options.h"
#include "cli/input/options.h"
#include "cli/input/type_name.h"
#include "cli/output/modified_columns.h"
#include "state/bearing_type.h"
#include "state/characters.h"
#include "state/numbers.h"

namespace bearing::cli {
namespace {

constexpr char kPairFooter[] =
    "Два однорядных конических роликовых подшипника, A и B, установленных враспор\n"
    "(X, face-to-face) или врастяжку (O, back-to-back); осевые силы от радиальных\n"
    "Fi = 0.5·Fr/Y (Y каждого — из каталога). Ka — внешняя осевая сила на валу,\n"
    "положительная — от A к B. Ее воспринимает подшипник, который держит вал в этом\n"
    "направлении: враспор — B, врастяжку — A (отрицательную Ka — другой). Для него\n"
    "Fa = max(его Fi, Fi другого + |Ka|), у другого Fa меньше на |Ka|. Две строки в\n"
    "столбцах life, A первой, в Fa — найденная осевая нагрузка, в note — A или B,\n"
    "схема и «воспринимает Ka»; формат text объясняет, какой случай правила вышел.\n"
    "Ненагруженный подшипник (Fr = 0, Fa = 0): P = 0, долговечность «Очень много».";

// The tapered roller type, the only one whose pairs the rule is for.
constexpr BearingKind kTapered = BearingKind::Roll3;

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

std::optional<Arrangement> arrangementOf(const std::optional<std::string>& text, Problems& p) {
    if (!text) {
        p.add("не указан --arrangement СХЕМА (схема установки): " + arrangementChoices());
        return std::nullopt;
    }
    const std::optional<Arrangement> a = arrangementNamed(*text);
    if (a) return a;
    std::string why =
        "--arrangement: " + inQuotes(*text) + " — нет такой схемы; есть " + arrangementChoices();
    std::vector<std::string> names;
    for (const ArrangementName& n : arrangements())
        names.emplace_back(n.name);
    p.add(why + nearestHint(*text, names));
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

// The report of a bearing that carries nothing: its figures from the line of P on replaced
// by P = 0 and unbounded lives. `block`: where the modified life's block begins, which stays
// when it says why there is no Lnmh.
void unloadedReport(Result& r, const std::optional<Reliability>& reliability,
                    const std::optional<ModifiedLife>& modified, std::size_t block) {
    const bool refused = modified && !modified->refusal.empty();
    const std::string kept = refused ? r.report.substr(block) : std::string();
    const std::size_t figures = r.report.find("\nP = ");
    if (figures != std::string::npos) r.report.resize(figures + 1);
    const std::string unbounded = std::string(" = ") + kVeryMuchText + "\n";
    r.report += "P = 0 кН\nP0 = 0 кН\nДолговечность L10h" + unbounded;
    if (reliability)
        r.report += "Долговечность Lnh при надежности " + reliability->percent + " %" + unbounded;
    if (modified && !refused) r.report += "Долговечность Lnmh" + unbounded;
    r.report += "Примечание: " + std::string(kUnloadedText) + "\n" + kept;
}

// A bearing of the pair that carries nothing: the window's procedure puts a tiny radial load
// in place of 0 before it divides by it, which would show as P = 1E-20 and a life of some
// 10^40 hours. Its P and P0 are 0 instead, its lives «Очень много», L10 and s0 have no
// figure, and the note and the report say why; a refused modified life stays refused.
void showUnloaded(Result& r, const std::optional<Reliability>& reliability,
                  const std::optional<ModifiedLife>& modified, std::size_t block) {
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
    if (!r.report.empty()) unloadedReport(r, reliability, modified, block);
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

// The pair's options checked: the arrangement, the loads, and the lubrication with its a1
// still to be set.
struct PairLoads {
    std::optional<Arrangement> arrangement;
    std::optional<double> frA, frB, ka;
    std::optional<ModifiedLifeOptions> lubrication;
};

PairLoads checked(const PairArgs& a, Problems& p) {
    if (a.type) {
        if (const auto t = parseType(*a.type); t && !isType(*t, kTapered))
            p.add(
                "pair — только для конических роликовых подшипников (--type "
                "roll3): осевые силы пары считаются по их Y");
    }
    const std::pair<const std::optional<std::string>*, const char*> needed[] = {
        {&a.a, "--a ОБОЗНАЧЕНИЕ (подшипник A)"},      {&a.b, "--b ОБОЗНАЧЕНИЕ (подшипник B)"},
        {&a.fra, "--fra КН (радиальная нагрузка A)"}, {&a.frb, "--frb КН (радиальная нагрузка B)"},
        {&a.ka, "--ka КН (внешняя осевая сила)"},     {&a.n, "--n ОБ/МИН"}};
    for (const auto& [value, name] : needed)
        if (!*value) p.add(std::string("не указан ") + name);
    PairLoads loads;
    loads.arrangement = arrangementOf(a.arrangement, p);
    loads.frA = quantityOption(a.fra, "--fra", Quantity::Load, p);
    loads.frB = quantityOption(a.frb, "--frb", Quantity::Load, p);
    quantityOption(a.n, "--n", Quantity::Speed, p);
    loads.ka = numberOption(a.ka, "--ka", p);
    // Two bearings: one --cu would be taken for both.
    if (a.lubrication.cu)
        p.add("--cu: у пары два подшипника, Cu каждого — из каталога или оценка по C0");
    LubricationArgs lubricationArgs = a.lubrication;
    lubricationArgs.cu.reset();
    // The reliability is checked with the others; its a1 is set by the caller.
    loads.lubrication = lubricationChoice(lubricationArgs, false, p);
    return loads;
}

// A bearing of the pair as messages name it: «подшипник A «30206» (roll3.dat)».
std::string bearingNamed(char name, const std::string& designation) {
    return std::string("подшипник ") + name + ' ' + inQuotes(designation) + " (" +
           std::string(bearingType(kTapered).fileName) + ")";
}

// Both rows, after the pair's axial loads are found; the exit status.
int pairRows(Session& session, const PairArgs& a, const Common& c, const PairLoads& loads,
             bool factored, Streams& io) {
    const std::optional<int> atA = session.find(*a.a);
    const std::optional<int> atB = session.find(*a.b);
    if (!atA) sayNotInCatalogue("--a", *a.a, positionOf(kTapered), io);
    if (!atB) sayNotInCatalogue("--b", *a.b, positionOf(kTapered), io);
    if (!atA || !atB) return withRecordsNotRead(session, positionOf(kTapered), io, kExitError);
    const bool report = c.format == Format::Text;
    // Each record's Y as its selection gives it: a calculation with no axial load.
    Result r;
    session.calculate(*atA, {*a.fra, "0", *a.n}, c.reliability, false, r);
    const double yA = r.calc.y1;
    const std::string designationA = r.designation;
    session.calculate(*atB, {*a.frb, "0", *a.n}, c.reliability, false, r);
    const double yB = r.calc.y1;
    const TaperedPair pair =
        taperedPairLoads(*loads.arrangement, *loads.frA, yA, *loads.frB, yB, *loads.ka);
    if (!pair.refusal.empty()) {
        io.err << kProgram << ": pair: ";
        if (pair.refusedBearing != 0)
            io.err << bearingNamed(pair.refusedBearing,
                                   pair.refusedBearing == 'A' ? designationA : r.designation)
                   << ": ";
        io.err << pair.refusal << '\n';
        return kExitPartly;
    }
    const std::string explanation = taperedPairExplanation(pair, *loads.ka);
    const std::optional<ModifiedLifeOptions>& lubrication = loads.lubrication;
    ResultWriter writer(io.out, c.format, c.reliability.has_value(), false, SIZE_MAX,
                        lubrication.has_value(), false, ExtraColumns{true, factored});
    bool failed = false;
    const std::tuple<int, const std::string*, double, double, char> rows[] = {
        {*atA, &*a.fra, *loads.frA, pair.faA, 'A'}, {*atB, &*a.frb, *loads.frB, pair.faB, 'B'}};
    for (const auto& [at, fr, frNumber, fa, name] : rows) {
        session.calculate(at, {*fr, showNumber(fa), *a.n}, c.reliability, report, r);
        const std::size_t block = r.report.size();
        std::optional<ModifiedLife> modified;
        if (lubrication && !r.refused)
            modified = addModifiedLife(r, *lubrication, forPeople(c.format));
        if (frNumber == 0 && fa == 0 && !r.refused) showUnloaded(r, c.reliability, modified, block);
        const bool takesKa = *loads.ka != 0 && pair.bTakesKa == (name == 'B');
        describeRow(r, name, takesKa, *loads.arrangement, explanation);
        if (r.refused || (lubrication && modifiedLifeRefused(r))) {
            // The refusal alone: the note begins with the side, which the name says.
            io.err << kProgram << ": pair: " << bearingNamed(name, r.designation) << ": "
                   << (modified && !modified->refusal.empty() ? modified->refusal : r.note) << '\n';
            failed = true;
        }
        writer.add(r);
    }
    writer.finish();
    return failed ? kExitPartly : kExitOk;
}

}  // namespace

CLI::App* PairCommand::declare(CLI::App& program) {
    CLI::App* pair = program.add_subcommand(
        "pair",
        "Конические подшипники враспор или врастяжку: осевые нагрузки пары и долговечность");
    declareCommon(pair, args_, false);
    textOption(pair, "--a", args_.a, "ОБОЗНАЧЕНИЕ", "Подшипник A");
    textOption(pair, "--b", args_.b, "ОБОЗНАЧЕНИЕ", "Подшипник B");
    textOption(pair, "--fra", args_.fra, "КН", "Радиальная нагрузка на A, кН, не меньше 0");
    textOption(pair, "--frb", args_.frb, "КН", "Радиальная нагрузка на B, кН, не меньше 0");
    textOption(pair, "--ka", args_.ka, "КН",
               "Внешняя осевая сила на валу Ka, кН: положительная —\n"
               "от A к B, отрицательная — от B к A");
    textOption(pair, "--arrangement", args_.arrangement, "СХЕМА",
               "Схема установки (обязательно): face-to-face —\n"
               "враспор (X), Ka ≥ 0 воспринимает B; back-to-back —\n"
               "врастяжку (O), Ka ≥ 0 воспринимает A");
    declareSpeed(pair, args_);
    declareOutput(pair, args_);
    declareApplication(pair, args_.application);
    declareLubrication(pair, args_.lubrication, false);
    pair->footer(kPairFooter);
    return pair;
}

int PairCommand::compute(Streams& io) {
    Problems p;
    PairLoads loads = checked(args_, p);
    const ApplicationOptions application = applicationChoice(args_.application, p);
    const std::optional<Common> c = checkCommon(args_, "pair", p, io);
    if (!c) return kExitError;
    if (loads.lubrication) useReliability(*loads.lubrication, c->reliability);
    return inCatalogue(args_.dir, *c, io, [&](Session& session) {
        // fw multiplies each bearing's Fr and the Fa that the pair's rule gives it; the rule is
        // linear in Fr and Ka, so that is the rule on the loads times fw.
        session.setLoadFactor(application.fw);
        session.setStaticClass(application.staticClass);
        return pairRows(session, args_, *c, loads, application.fw != 1, io);
    });
}

}  // namespace bearing::cli
