// SPDX-License-Identifier: MIT
#include "cli/commands/select.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "calc/reliability.h"
#include "calc/result_text.h"
#include "catalogue/bearing_types.h"
#include "cli/input/application_options.h"
#include "cli/input/nearest.h"
#include "cli/input/number_options.h"
#include "cli/input/options.h"
#include "cli/output/modified_columns.h"
#include "form/selection.h"
#include "state/bearing_type.h"
#include "state/characters.h"
#include "state/numbers.h"

namespace bearing::cli {
namespace {

constexpr char kSelectFooter[] =
    "Выводятся все подшипники типа, которые выдерживают долговечность (L10h, а с\n"
    "--reliability — Lnh) и укладываются в заданные размеры и s0, по умолчанию\n"
    "от меньшего к большему: по D, затем B, затем d. Долговечность — по ISO 281\n"
    "(--method iso281), если не задан --method table; метод называет столбец\n"
    "method, а в table и text — строка перед списком. Размеры — как в каталоге;\n"
    "границы входят; одну можно опустить (20: или :40), одно число — ровно этот\n"
    "размер. Подшипник с Fa/C0 больше 0.5 (НЕЛЬЗЯ!!!) не подходит никогда,\n"
    "как и подшипник, у которого P меньше минимальной нагрузки (Pmin).\n"
    "s0 ограничивает --s0, а без него — рекомендуемое s0 класса, если задан\n"
    "--quiet-running или --operation. Нагрузки умножаются на --fw. Столбец\n"
    "Creq — требуемая динамическая грузоподъемность на --hours.\n"
    "Если не подходит ни один, код выхода 1, а в стандартный поток ошибок\n"
    "выводятся до трех ближайших в заданных размерах (с наибольшей\n"
    "долговечностью) и чего им не хватает; если масло слишком жидкое для\n"
    "каждого (κ меньше 0.1), причиной названо масло.\n"
    "С вязкостью (--nu …) сравнивается модифицированная долговечность Lnmh.";

std::optional<SizeRange> range(const std::optional<std::string>& text, const char* option,
                               Problems& p) {
    if (!text) return std::nullopt;
    const std::size_t colon = text->find(':');
    if (colon == std::string::npos) {
        // One number: that dimension exactly.
        const auto x = numberOption(text, option, p);
        if (!x) return std::nullopt;
        return SizeRange{*x, *x};
    }
    SizeRange r;
    const std::string low = text->substr(0, colon);
    const std::string high = text->substr(colon + 1);
    if (trim(low).empty() && trim(high).empty()) {
        p.add(std::string(option) + ": нужна хотя бы одна граница, МИН:МАКС, МИН: или :МАКС");
        return std::nullopt;
    }
    bool ok = true;
    if (!trim(low).empty()) {
        const auto x = numberOption(low, option, p);
        ok = ok && x;
        if (x) r.min = *x;
    }
    if (!trim(high).empty()) {
        const auto x = numberOption(high, option, p);
        ok = ok && x;
        if (x) r.max = *x;
    }
    if (!ok) return std::nullopt;
    if (r.min > r.max) {
        p.add(std::string(option) + ": " + inQuotes(*text) + " — начало больше конца");
        return std::nullopt;
    }
    return r;
}

std::optional<SelectionOrder> order(const std::optional<std::string>& text, Problems& p) {
    if (!text || *text == "size") return SelectionOrder::Size;
    if (*text == "life") return SelectionOrder::Life;
    if (*text == "catalogue") return SelectionOrder::Catalogue;
    p.add("--sort: " + inQuotes(*text) + " — есть size, life, catalogue" +
          nearestHint(*text, {"size", "life", "catalogue"}));
    return std::nullopt;
}

// How many bearings to list at most; no --limit is no limit.
std::optional<std::size_t> limit(const std::optional<std::string>& text, Problems& p) {
    if (!text) return SIZE_MAX;
    std::string why;
    const std::optional<double> x = readStrictNumber(*text, &why);
    if (x && *x >= 1 && std::floor(*x) == *x) {
        // A catalogue holds at most 32767 records: anything above lists them all.
        return static_cast<std::size_t>(std::min(*x, 1e9));
    }
    if (x) why = inQuotes(trim(*text)) + " — нужно целое число не меньше 1";
    p.add("--limit: " + why);
    return std::nullopt;
}

// The line that says what select decided by: the life compared and the method of its P; Lnmh
// is on ISO 281's P whatever the method.
std::string selectHeading(const SelectionRequest& r) {
    const std::string by =
        r.life == RequiredLife::Lnmh ? "ISO 281:2007 (Lnmh — на P по ISO 281 при любом методе)"
        : r.method == BallMethod::Iso281 ? "методу iso281 (P шариковых по ISO 281:2007, таблица 3)"
                                         : "методу table (P шариковых по таблице окна)";
    return "Подбор по " + by + ": " + std::string(requiredLifeName(r.life)) + " не меньше " +
           withUnit(showNumber(r.hours), "ч");
}

// The fits in their order, the first `most` of them, each calculated as life calculates it.
void writeFits(Session& session, const Common& c,
               const std::optional<ModifiedLifeOptions>& lubrication, const Selection& sel,
               std::size_t most, ResultWriter& writer) {
    Result r;
    for (std::size_t i = 0; i < sel.fits.size() && i < most; ++i) {
        const SelectedBearing& b = sel.fits[i];
        session.calculate(b.position, c.loads, c.reliability, c.format == Format::Text, r);
        if (lubrication) addModifiedLife(r, *lubrication, forPeople(c.format));
        writer.add(r);
    }
    writer.finish();
}

// What is said when no bearing fits: why, and up to three of those within the sizes that
// came nearest.
void sayNoFit(const Selection& sel, const SelectionRequest& request, int type, Streams& io) {
    io.err << kProgram << ": "
           << noFitText(sel, bearingTypes()[static_cast<std::size_t>(type)].fileName, request)
           << '\n';
    if (sel.nearest.empty()) return;
    io.err << kProgram << ": " << nearestHeading(sel, request) << '\n';
    for (const Miss& m : sel.nearest)
        io.err << "  " << missText(m, request) << '\n';
}

}  // namespace

CLI::App* SelectCommand::declare(CLI::App& program) {
    CLI::App* select = program.add_subcommand(
        "select", "Подбор подшипников, которые выдерживают заданную долговечность");
    declareCommon(select, args_, true);
    textOption(select, "--hours", args_.hours, "Ч",
               "Наименьшая долговечность, ч (L10h, а с --reliability —\n"
               "Lnh, с вязкостью — Lnmh)");
    textOption(select, "--d", args_.d, "МИН:МАКС", "Диаметр отверстия d");
    textOption(select, "--D", args_.D, "МИН:МАКС", "Наружный диаметр D");
    textOption(select, "--B", args_.B, "МИН:МАКС", "Ширина B (у конических — общая ширина T)");
    textOption(select, "--s0", args_.s0, "МИН",
               "Наименьший запас статической грузоподъемности s0 = C0/P0");
    textOption(select, "--sort", args_.sort, "ПОРЯДОК",
               "size — от меньшего по D, B, d (так по умолчанию),\n"
               "life — от большей долговечности, catalogue — как в\n"
               "каталоге");
    textOption(select, "--limit", args_.limit, "N", "Вывести не больше N подшипников (N от 1)");
    declareOutput(select, args_);
    declareLubrication(select, args_.lubrication, false);
    declareApplication(select, args_.application);
    select->footer(kSelectFooter);
    return select;
}

int SelectCommand::compute(Streams& io) {
    const SelectArgs& a = args_;
    Problems p;
    // A choice is made by the standard unless the window's figures are asked for.
    const Common c = common(a, false, io, p, Method::Iso281);
    if (!a.hours) p.add("не указана нужная долговечность --hours (ч)");
    const std::optional<double> hours = quantityOption(a.hours, "--hours", Quantity::Life, p);
    SelectionRequest request;
    request.d = range(a.d, "--d", p);
    request.D = range(a.D, "--D", p);
    request.B = range(a.B, "--B", p);
    request.s0 = numberOption(a.s0, "--s0", p);
    const ApplicationOptions application = applicationChoice(a.application, p);
    request.fw = application.fw;
    // --s0 holds the static safety as it says; else the class, when one is given, by its
    // guideline; else nothing does.
    request.staticClass.reset();
    if (a.application.quietRunning || a.application.operation)
        request.staticClass = application.staticClass;
    const std::optional<SelectionOrder> sort = order(a.sort, p);
    const std::optional<std::size_t> most = limit(a.limit, p);
    const std::optional<ModifiedLifeOptions> lubrication = checkedLubrication(a, c, false, p);
    if (p.any()) return p.report(io.err, "select");
    request.hours = *hours;
    request.order = *sort;
    request.method = c.method == Method::Iso281 ? BallMethod::Iso281 : BallMethod::Table;
    request.life = lubrication     ? RequiredLife::Lnmh
                   : c.reliability ? RequiredLife::Lnh
                                   : RequiredLife::L10h;
    if (c.reliability) request.a1 = c.reliability->a1;
    if (lubrication) request.lubrication = lubrication->choice;

    return inCatalogue(a.dir, c, io, [&](Session& session) {
        // Each row as life gives it, with the verdicts of its class, fw and C_req.
        session.setLoadFactor(application.fw);
        session.setStaticClass(application.staticClass);
        session.setRequiredLife(request.hours);
        request.loads = session.typedLoads(c.loads);
        const Selection sel = selectBearings(session.state(), request);
        if (!sel.refusal.empty()) {
            io.err << kProgram << " select: " << sel.refusal << '\n';
            return kExitError;
        }
        // The header goes out with the first rows.
        ResultWriter writer(io.out, c.format, c.reliability.has_value(), false, SIZE_MAX,
                            lubrication.has_value(), isType(c.type, BearingKind::Balls),
                            ExtraColumns{true, application.fw != 1, true});
        writer.setHeading(selectHeading(request));
        writeFits(session, c, lubrication, sel, *most, writer);
        if (writer.count() != 0) return withRecordsNotRead(session, c.type, io, kExitOk);
        sayNoFit(sel, request, c.type, io);
        return withRecordsNotRead(session, c.type, io, kExitPartly);
    });
}

}  // namespace bearing::cli
