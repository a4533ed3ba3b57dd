// SPDX-License-Identifier: MIT
#include "cli/commands/calculation_input.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "catalogue/bearing_types.h"
#include "cli/input/number_options.h"
#include "form/calculation_file.h"
#include "form/calculation_restore.h"
#include "form/command_line.h"
#include "form/lubrication_inputs.h"
#include "state/characters.h"
#include "state/numbers.h"

namespace bearing::cli {
namespace {

using Outcome = RestoreResult::Outcome;

// The options that the file gives itself and were given too.
std::vector<std::string> givenTwice(const LifeArgs& a) {
    const LubricationArgs& l = a.lubrication;
    const std::pair<bool, const char*> options[] = {
        {a.type.has_value(), "--type"},
        {a.bearing.has_value(), "--bearing"},
        {a.all, "--all"},
        {a.cases.has_value(), "--cases"},
        {a.delimiter.has_value(), "--delimiter"},
        {a.fr.has_value(), "--fr"},
        {a.fa.has_value(), "--fa"},
        {a.n.has_value(), "--n"},
        {a.reliability.has_value(), "--reliability"},
        {l.nu.has_value(), "--nu"},
        {l.nu40.has_value(), "--nu40"},
        {l.nu100.has_value(), "--nu100"},
        {l.temp.has_value(), "--temp"},
        {l.cleanliness.has_value(), "--cleanliness"},
        {l.ec.has_value(), "--ec"},
        {l.cu.has_value(), "--cu"},
    };
    std::vector<std::string> names;
    for (const auto& [given, name] : options)
        if (given) names.emplace_back(name);
    return names;
}

// The calculation restored in its catalogue folder, as the window restores it, on a type list
// of the four types (the command line needs no tarvel.cfg); the working directory is as it
// was afterwards.
RestoreResult restored(const SavedCalculation& c, const std::string& folder, RecordChoice choice,
                       FormState& s, GuardMemory& m) {
    std::error_code ec;
    const std::filesystem::path previous = std::filesystem::current_path(ec);
    if (ec) return {Outcome::Refused, "рабочая папка недоступна", false};
    if (const auto e = enterFolder(folder))
        return {Outcome::Refused, "папка каталога: " + *e, false};
    s = FormState{};
    m = GuardMemory{};
    for (const BearingType& t : bearingTypes())
        append(s.List1, std::string(t.name));
    std::optional<ModifiedLifeInputs> inputs;
    RestoreResult r = restoreCalculation(c, choice, s, m, inputs);
    std::filesystem::current_path(previous, ec);
    return r;
}

// Fr, Fa and n of the file as the options --fr, --fa and --n; Fa only where its box is shown.
bool loadsOf(const SavedCalculation& c, bool axial, LifeArgs& a, std::string& why) {
    const std::pair<const char*, Quantity> boxes[] = {
        {"Fr", Quantity::Load}, {"Fa", Quantity::Load}, {"n", Quantity::Speed}};
    std::optional<std::string>* into[] = {&a.fr, &a.fa, &a.n};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string& text = c.loads[i];
        // An empty Fa box is no axial load, as --fa left out; a hidden one plays no part.
        if (i == 1 && (!axial || trim(text).empty())) continue;
        if (!readStrictQuantity(text, boxes[i].second, &why)) {
            why = std::string(boxes[i].first) + ": " + why;
            return false;
        }
        *into[i] = text;
    }
    return true;
}

// The dialog's inputs as the lubrication options and the reliability; none, with `why`,
// when the one reading of the inputs refuses them, said of the dialog's boxes, which the file
// holds, and not of the options they would become (which the same reading would refuse).
bool lubricationOf(const ModifiedLifeInputs& in, const Calculation& k, LifeArgs& a,
                   std::string& why) {
    const TypedLubrication typed = typedLubrication(k, in);
    if (!typed.refusal.empty()) {
        why = typed.refusal;
        return false;
    }
    LubricationArgs l;
    if (in.fromOilData) {
        l.nu40 = in.nu40;
        l.nu100 = in.nu100;
        l.temp = in.temperature;
    } else {
        l.nu = in.nu;
    }
    if (const CleanlinessClass* chosen = chosenCleanliness(in)) {
        l.cleanliness = std::string(chosen->name);
    } else {
        l.ec = in.eC;
    }
    if (cuTyped(in)) l.cu = in.cu;
    a.lubrication = l;
    const ReliabilityFactor& r = chosenReliability(in);
    if (r.a1 != 1) a.reliability = showNumber(r.percent);
    return true;
}

// A message about the file; the lines after its first indented under it.
void say(Streams& io, const std::string& file, const std::string& text) {
    std::string lines = text;
    for (std::size_t at = lines.find('\n'); at != std::string::npos; at = lines.find('\n', at + 3))
        lines.insert(at + 1, "  ");
    io.err << kProgram << ": --from " << file << ": " << lines << '\n';
}

}  // namespace

int runLifeFrom(const std::string& path, const LifeArgs& given, Streams& io) {
    if (const std::vector<std::string> twice = givenTwice(given); !twice.empty()) {
        std::string names;
        for (const std::string& n : twice)
            names += (names.empty() ? "" : ", ") + n;
        io.err << kProgram << ": с --from тип, подшипник, нагрузки, надежность и смазка берутся "
               << "из файла расчета: " << names << " не нужны\n"
               << "Справка: " << kProgram << " life --help\n";
        return kExitError;
    }
    const std::string file = inQuotes(path);
    auto read = readCalculationFile(path);
    if (const std::string* why = std::get_if<std::string>(&read)) {
        say(io, file, *why);
        return kExitError;
    }
    const SavedCalculation& c = std::get<SavedCalculation>(read);
    const std::string folder = given.dir ? *given.dir : calculationFolder(c, path);
    FormState s;
    GuardMemory m;
    RestoreResult r = restored(c, folder, RecordChoice::Ask, s, m);
    const bool differs = r.outcome == Outcome::RecordDiffers && !r.recordGone;
    if (differs) say(io, file, r.message + "\nрасчет — по записи каталога");
    // The catalogue's record, or the refusal that there is none.
    if (r.outcome == Outcome::RecordDiffers) r = restored(c, folder, RecordChoice::Catalogue, s, m);
    if (r.outcome != Outcome::Restored) {
        const bool folderNamed = r.message.starts_with("папка каталога");
        say(io, file, r.message + (folderNamed ? "" : "\nпапка каталога: " + folder));
        return kExitError;
    }
    LifeArgs a;
    a.dir = folder;
    a.type = std::string(bearingTypes()[static_cast<std::size_t>(c.type)].name);
    a.bearing = c.designation;
    a.format = given.format;
    a.method = given.method;
    // What the window's calculation file doesn't hold is taken as given.
    a.application = given.application;
    a.hours = given.hours;
    std::string why;
    if (!loadsOf(c, s.Text1[1].visible, a, why)) {
        say(io, file, why);
        return kExitError;
    }
    const bool dropped = c.modifiedLife && !lubricationOf(*c.modifiedLife, *m.last, a, why);
    if (dropped) say(io, file, "модифицированная долговечность не рассчитана: " + why);
    const int status = runLife(a, io);
    return status == kExitOk && (differs || dropped) ? kExitPartly : status;
}

}  // namespace bearing::cli
