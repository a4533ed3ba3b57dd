// SPDX-License-Identifier: MIT
#include "cli/commands/pair.h"

#include "calc/tapered_pair.h"
#include "cli/input/strict_number.h"
#include "cli/input/terminal_text.h"
#include "cli/input/type_name.h"
#include "cli/output/modified_columns.h"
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

}  // namespace

int runPair(const PairArgs& a, Streams& io) {
    std::vector<std::string> problems;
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
    const auto frA = quantity(a.fra, "--fra", Quantity::Load, problems);
    const auto frB = quantity(a.frb, "--frb", Quantity::Load, problems);
    quantity(a.n, "--n", Quantity::Speed, problems);
    std::optional<double> ka;
    if (a.ka) {
        std::string why;
        ka = readStrictNumber(*a.ka, &why);
        if (!ka) problems.push_back("--ka: " + why);
    }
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
        const TaperedPair pair = taperedPairLoads(*frA, yA, *frB, yB, *ka);
        if (!pair.refusal.empty()) {
            io.err << kProgram << ": pair: " << pair.refusal << '\n';
            return kExitPartly;
        }
        const std::string explanation = taperedPairExplanation(pair, *ka);
        ResultWriter writer(io.out, c->format, c->reliability.has_value(), false, SIZE_MAX,
                            lubrication.has_value());
        bool failed = false;
        const std::tuple<int, const std::string*, double, const char*> rows[] = {
            {*atA, &*a.fra, pair.faA, "A"}, {*atB, &*a.frb, pair.faB, "B"}};
        for (const auto& [at, fr, fa, name] : rows) {
            session.calculate(at, {*fr, showNumber(fa), *a.n}, c->reliability, report, r);
            if (lubrication) addModifiedLife(r, *lubrication, forPeople(c->format));
            r.note = std::string(name) + (r.note.empty() ? "" : "; ") + r.note;
            if (report) {
                r.report =
                    "Подшипник " + std::string(name) + " пары конических роликовых\n" + r.report;
                if (*name == 'A')
                    r.report = "Осевые нагрузки пары: " + explanation + "\n\n" + r.report;
            }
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
