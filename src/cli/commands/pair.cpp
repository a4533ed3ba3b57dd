// SPDX-License-Identifier: MIT
#include "cli/commands/pair.h"

#include <CLI/CLI.hpp>
#include <tuple>

#include "calc/tapered_pair.h"
#include "cli/input/number_options.h"
#include "cli/input/options.h"
#include "cli/input/type_name.h"
#include "cli/output/modified_columns.h"
#include "state/characters.h"
#include "state/numbers.h"

namespace bearing::cli {
namespace {

constexpr char kPairFooter[] =
    "Два однорядных конических роликовых подшипника, установленных враспор:\n"
    "осевые силы от радиальных Fi = 0.5·Fr/Y (Y каждого — из каталога). При Ka ≥ 0\n"
    "(к B) FaB = max(FiB, FiA + Ka), FaA = FaB − Ka; отрицательная Ka — к A, так же\n"
    "с переменой имен. Две строки в столбцах life, A первой, в Fa — найденная осевая\n"
    "нагрузка, в note — A или B; формат text объясняет, какой случай правила вышел.";

// The tapered roller type, the only one whose pairs the rule is for.
constexpr int kTaperedType = 3;

// The pair's options checked: the loads, and the lubrication with its a1 still to be set.
struct PairLoads {
    std::optional<double> frA, frB, ka;
    std::optional<ModifiedLifeOptions> lubrication;
};

PairLoads checked(const PairArgs& a, Problems& p) {
    if (a.type) {
        if (const auto t = parseType(*a.type); t && *t != kTaperedType)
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

// Both rows, after the pair's axial loads are found; the exit status.
int pairRows(Session& session, const PairArgs& a, const Common& c, const PairLoads& loads,
             Streams& io) {
    const std::optional<int> atA = session.find(*a.a);
    const std::optional<int> atB = session.find(*a.b);
    if (!atA) sayNotInCatalogue("--a", *a.a, kTaperedType, io);
    if (!atB) sayNotInCatalogue("--b", *a.b, kTaperedType, io);
    if (!atA || !atB) return kExitError;
    const bool report = c.format == Format::Text;
    // Each record's Y as its selection gives it: a calculation with no axial load.
    Result r;
    session.calculate(*atA, {*a.fra, "0", *a.n}, c.reliability, false, r);
    const double yA = r.calc.y1;
    session.calculate(*atB, {*a.frb, "0", *a.n}, c.reliability, false, r);
    const double yB = r.calc.y1;
    const TaperedPair pair = taperedPairLoads(*loads.frA, yA, *loads.frB, yB, *loads.ka);
    if (!pair.refusal.empty()) {
        io.err << kProgram << ": pair: " << pair.refusal << '\n';
        return kExitPartly;
    }
    const std::string explanation = taperedPairExplanation(pair, *loads.ka);
    const std::optional<ModifiedLifeOptions>& lubrication = loads.lubrication;
    ResultWriter writer(io.out, c.format, c.reliability.has_value(), false, SIZE_MAX,
                        lubrication.has_value());
    bool failed = false;
    const std::tuple<int, const std::string*, double, const char*> rows[] = {
        {*atA, &*a.fra, pair.faA, "A"}, {*atB, &*a.frb, pair.faB, "B"}};
    for (const auto& [at, fr, fa, name] : rows) {
        session.calculate(at, {*fr, showNumber(fa), *a.n}, c.reliability, report, r);
        if (lubrication) addModifiedLife(r, *lubrication, forPeople(c.format));
        r.note = std::string(name) + (r.note.empty() ? "" : "; ") + r.note;
        if (report) {
            r.report = "Подшипник " + std::string(name) + " пары конических роликовых\n" + r.report;
            if (*name == 'A') r.report = "Осевые нагрузки пары: " + explanation + "\n\n" + r.report;
        }
        if (lubrication && modifiedLifeRefused(r)) {
            io.err << kProgram << ": " << name << ' ' << inQuotes(r.designation) << ": " << r.note
                   << '\n';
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
        "pair", "Пара конических роликовых подшипников враспор: осевые нагрузки и долговечность");
    declareCommon(pair, args_, false);
    textOption(pair, "--a", args_.a, "ОБОЗНАЧЕНИЕ", "Подшипник A");
    textOption(pair, "--b", args_.b, "ОБОЗНАЧЕНИЕ", "Подшипник B");
    textOption(pair, "--fra", args_.fra, "КН", "Радиальная нагрузка на A, кН, не меньше 0");
    textOption(pair, "--frb", args_.frb, "КН", "Радиальная нагрузка на B, кН, не меньше 0");
    textOption(pair, "--ka", args_.ka, "КН",
               "Внешняя осевая сила Ka, кН: больше или равна 0 — к B,\n"
               "отрицательная — к A");
    declareSpeed(pair, args_);
    declareOutput(pair, args_);
    declareLubrication(pair, args_.lubrication);
    pair->footer(kPairFooter);
    return pair;
}

int PairCommand::compute(Streams& io) {
    Problems p;
    PairLoads loads = checked(args_, p);
    const std::optional<Common> c = checkCommon(args_, "pair", p, io);
    if (!c) return kExitError;
    if (loads.lubrication) useReliability(*loads.lubrication, c->reliability);
    return inCatalogue(args_.dir, *c, io,
                       [&](Session& session) { return pairRows(session, args_, *c, loads, io); });
}

}  // namespace bearing::cli
