// SPDX-License-Identifier: MIT
#include "form/calculation_restore.h"

#include <filesystem>
#include <new>
#include <system_error>
#include <variant>

#include "catalogue/bearing_types.h"
#include "catalogue/list1_click.h"
#include "form/command_line.h"
#include "form/events.h"
#include "form/form_load.h"
#include "form/texts.h"
#include "state/characters.h"
#include "state/numbers.h"
#include "state/text_file.h"

namespace bearing {
namespace {

using Outcome = RestoreResult::Outcome;

RestoreResult refused(std::string why) { return {Outcome::Refused, std::move(why), false}; }

std::string fileOf(int type) {
    return std::string(bearingTypes()[static_cast<std::size_t>(type)].fileName);
}

// The name of field `field` (as strdev counts them) of the type's lines.
std::string fieldName(int type, std::size_t field) {
    const BearingType& t = bearingTypes()[static_cast<std::size_t>(type)];
    if (field >= 1 && field <= t.fields.size()) return t.fields[field - 1].name;
    const std::size_t extra = field - 1 - t.fields.size();
    if (field > t.fields.size() && extra < t.optional.size()) return t.optional[extra].name;
    return "поле " + std::to_string(field);
}

std::string shownField(const std::string& text) { return text.empty() ? "нет" : inQuotes(text); }

// The question's text: which fields differ, the file's value beside the catalogue's.
std::string differences(const SavedCalculation& c, const std::vector<FieldDifference>& d) {
    std::string out = "Запись подшипника " + inQuotes(c.designation) + " в " + fileOf(c.type) +
                      " не та, что сохранена в файле расчета:";
    for (const FieldDifference& f : d)
        out += "\n" + fieldName(c.type, f.field) + ": в файле расчета " + shownField(f.given) +
               ", в каталоге " + shownField(f.held);
    return out;
}

// The first entry of List2 with the designation, spaces around either aside.
std::optional<int> findDesignation(const FormState& s, std::string_view designation) {
    for (int i = 0; i < count(s.List2); ++i)
        if (trim(s.List2.items[static_cast<std::size_t>(i)]) == trim(designation)) return i;
    return std::nullopt;
}

// The record to calculate with: its place in List2, the copy put there when it is chosen
// (`saved` then says so); or the outcome that stops the restoring.
std::variant<int, RestoreResult> chooseRecord(const SavedCalculation& c, RecordChoice choice,
                                              FormState& t, bool& saved) {
    std::vector<std::string> fields{std::string()};
    fields.insert(fields.end(), c.record.begin(), c.record.end());
    const std::optional<int> found = findDesignation(t, c.designation);
    if (!found) {
        const std::string gone =
            "Подшипника " + inQuotes(c.designation) + " нет в " + fileOf(c.type) + ".";
        if (choice == RecordChoice::Catalogue) return refused(gone);
        if (choice == RecordChoice::Ask)
            return RestoreResult{Outcome::RecordDiffers,
                                 gone + " Его запись сохранена в файле расчета.", true};
        if (!putRecord(t, count(t.List2) + 1, fields))
            return refused(gone + " Записи из файла расчета нет места: в списке " +
                           std::to_string(kMaxListItems) + " подшипников.");
        saved = true;
        return count(t.List2) - 1;
    }
    const std::vector<FieldDifference> d = recordDifferences(t, *found + 1, fields);
    if (d.empty() || choice == RecordChoice::Catalogue) return *found;
    if (choice == RecordChoice::Ask)
        return RestoreResult{Outcome::RecordDiffers, differences(c, d), false};
    putRecord(t, *found + 1, fields);
    saved = true;
    return *found;
}

// The restoring itself, on the state and memory that become the window's when it succeeds.
RestoreResult restoreIn(const SavedCalculation& c, RecordChoice choice, FormState& t,
                        GuardMemory& g) {
    if (c.type >= count(t.List1))
        return refused("В " + std::string(kTypeListFile) + " нет типа " +
                       std::string(bearingTypes()[static_cast<std::size_t>(c.type)].name) + " (" +
                       std::to_string(c.type + 1) + "-я строка списка типов); строк в нем: " +
                       std::to_string(count(t.List1)) + ".");
    setSelectionNoted(t, g, ListId::List1, c.type);
    bool saved = false;
    auto chosen = chooseRecord(c, choice, t, saved);
    if (RestoreResult* stop = std::get_if<RestoreResult>(&chosen)) return *stop;
    const int position = std::get<int>(chosen);
    setSelectionNoted(t, g, ListId::List2, position);
    for (std::size_t i = 0; i < c.loads.size(); ++i)
        t.Text1[i].text = c.loads[i];
    noteState(g, t);
    raiseNoted(t, g, Control::Command1, Event::Click);
    if (!saved) return {Outcome::Restored, {}, false};
    return {Outcome::Restored,
            "Расчет — по записи подшипника " + inQuotes(c.designation) +
                " из файла расчета, а не из каталога " + fileOf(c.type) + ".",
            false};
}

bool isWorkingDirectory(const std::string& folder) {
    std::error_code ec;
    return std::filesystem::equivalent(folder, std::filesystem::current_path(ec), ec) && !ec;
}

}  // namespace

std::optional<SavedCalculation> calculationToSave(const FormState& s, const GuardMemory& m,
                                                  const ModifiedLifeInputs* modifiedLife,
                                                  const CalculationProperties& properties,
                                                  std::string* why) {
    const int type = s.List1.selection;
    if (!chosenType(type) || s.List2.selection < 0) {
        *why = "подшипник не выбран: выберите тип и подшипник";
        return std::nullopt;
    }
    SavedCalculation c;
    c.type = type;
    c.file = fileOf(type);
    c.designation = std::string(selectedText(s.List2));
    std::error_code ec;
    c.folder = std::filesystem::current_path(ec).string();
    if (ec) {
        *why = "рабочая папка недоступна";
        return std::nullopt;
    }
    std::vector<std::string> fields;
    try {
        fields = catalogueRecord(s, s.List2.selection + 1);
    } catch (const FileError& e) {
        *why = e.what();
        return std::nullopt;
    }
    if (fields.size() < 2 || !recordDifferences(s, s.List2.selection + 1, fields).empty()) {
        *why = "каталог " + c.file + " изменился после того, как окно его прочло: " +
               "выберите тип снова, чтобы прочесть его заново";
        return std::nullopt;
    }
    c.record.assign(fields.begin() + 1, fields.end());
    for (std::size_t i = 0; i < c.loads.size(); ++i)
        c.loads[i] = s.Text1[i].text;
    if (m.refusedFa && s.Text1[1].text == kForbiddenText) c.loads[1] = *m.refusedFa;
    if (modifiedLife) c.modifiedLife = *modifiedLife;
    c.properties = properties;
    return c;
}

RestoreResult restoreCalculation(const SavedCalculation& c, RecordChoice choice, FormState& s,
                                 GuardMemory& m, std::optional<ModifiedLifeInputs>& modifiedLife,
                                 const std::string* folder) {
    if (!chosenType(c.type)) return refused("Нет такого типа подшипника.");
    const bool enter = folder != nullptr && !isWorkingDirectory(*folder);
    std::error_code ec;
    const std::filesystem::path previous = std::filesystem::current_path(ec);
    if (enter && ec) return refused("Рабочая папка недоступна.");
    FormState t;
    GuardMemory g;
    RestoreResult result;
    try {
        if (enter) {
            if (const auto e = enterFolder(*folder)) return refused("Папка каталога: " + *e + ".");
            raise(t, Control::Form1, Event::Load);
        } else {
            t = s;
            g = m;
        }
        result = restoreIn(c, choice, t, g);
    } catch (const FileError& e) {
        result = refused(e.what());
    } catch (const std::bad_alloc&) {
        result = refused("Расчет не восстановлен: " + std::string(kOutOfMemory) + ".");
    }
    if (result.outcome != Outcome::Restored) {
        if (enter) std::filesystem::current_path(previous, ec);
        return result;
    }
    s = std::move(t);
    m = std::move(g);
    modifiedLife = c.modifiedLife;
    return result;
}

RestoreResult openCalculation(const std::string& path, RecordChoice choice, bool inSavedFolder,
                              FormState& s, GuardMemory& m,
                              std::optional<ModifiedLifeInputs>& modifiedLife,
                              CalculationProperties& properties) {
    const std::string notOpened =
        "Файл расчета " + inQuotes(std::filesystem::path(path).filename().string()) + " не открыт";
    auto read = readCalculationFile(path);
    if (const std::string* why = std::get_if<std::string>(&read))
        return refused(notOpened + ": " + *why + ".");
    const SavedCalculation& c = std::get<SavedCalculation>(read);
    const std::string folder = calculationFolder(c, path);
    RestoreResult r =
        restoreCalculation(c, choice, s, m, modifiedLife, inSavedFolder ? &folder : nullptr);
    if (r.outcome == Outcome::Refused) r.message = notOpened + ". " + r.message;
    if (r.outcome == Outcome::Restored) properties = c.properties;
    return r;
}

}  // namespace bearing
