// SPDX-License-Identifier: MIT
#include "cli/commands/check.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/bearing_types.h"
#include "catalogue/catalogue_check.h"
#include "catalogue/type_list_check.h"
#include "cli/input/options.h"
#include "cli/input/text_input.h"
#include "form/form_load.h"
#include "state/characters.h"
#include "state/read_tap.h"

namespace bearing::cli {
namespace {

constexpr char kCheckFooter[] =
    "Каждая проблема — строка «файл:строка: сообщение» (или «файл: сообщение»),\n"
    "затем по строке итога на файл: кодировка, концы строк, записи и строки\n"
    "сверх 32767, которые окно не читает.\n"
    "Коды выхода: 0 — проблем нет, 1 — есть проблемы, 2 — файл не читается.";

// What the check found in one file, as the lines say it.
struct FileReport {
    std::string name;  // the folder joined with the file's name
    std::vector<std::string> problems;
    std::string summary;
    bool unreadable = false;

    void add(const std::vector<CheckProblem>& found) {
        for (const CheckProblem& p : found)
            problems.push_back(problemText(name, p));
    }
};

FileReport reportFor(const std::filesystem::path& path) {
    FileReport r;
    r.name = path.lexically_normal().string();
    return r;
}

// A file that can't be opened: missing, or there but not readable.
void cantOpen(const std::filesystem::path& path, const FileError& e, const char* missingMeans,
              FileReport& r) {
    // Without throwing: a folder that can't be searched makes every file unreadable, and the
    // check goes on to the next.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        r.add({{0, Severity::Error, std::string("файла нет: ") + missingMeans}});
        r.summary = r.name + ": нет файла";
    } else {
        r.add({{0, Severity::Error, "не читается: " + e.reason}});
        r.summary = r.name + ": не прочитан (" + e.reason + ")";
        r.unreadable = true;
    }
}

ReadLimits readLimits(const CheckLimits& limits) {
    ReadLimits read;
    read.fileBytes = limits.fileBytes;
    read.lineBytes = limits.lineBytes;
    return read;
}

FileReport checkCatalogueFile(const std::filesystem::path& dir, const BearingType& type,
                              const CheckLimits& limits) {
    const std::filesystem::path path = dir / type.fileName;
    FileReport r = reportFor(path);
    std::optional<TappedFile> read;
    try {
        read = readThrough(path.string(), readLimits(limits));
    } catch (const FileError& e) {
        cantOpen(path, e, "окно завершится, когда выберут этот тип", r);
        return r;
    }
    const CatalogueCheck c = checkCatalogue(type, *read, limits.records);
    r.add(c.problems);
    r.unreadable = !read->error.empty();
    r.summary = r.name + ": " + std::string(encodingName(c.encoding)) + "; концы строк " +
                describe(c.ends) + "; записей: " + std::to_string(c.records) + "; сверх " +
                std::to_string(limits.records) +
                " не прочитано строк: " + std::to_string(c.notRead) +
                "; проблем: " + std::to_string(r.problems.size());
    return r;
}

FileReport checkTypeListFile(const std::filesystem::path& dir, const CheckLimits& limits) {
    const std::filesystem::path path = dir / kTypeListFile;
    FileReport r = reportFor(path);
    std::optional<TypeListCheck> c;
    try {
        c = checkTypeList(path.string(), readLimits(limits));
    } catch (const FileError& e) {
        cantOpen(path, e, "окно без него не запускается", r);
        return r;
    }
    r.add(c->problems);
    r.summary = r.name + ": " + std::string(encodingName(c->encoding)) + "; концы строк " +
                describe(c->ends) + "; названий: " + std::to_string(c->names) +
                "; проблем: " + std::to_string(r.problems.size());
    return r;
}

}  // namespace

int checkCatalogue(const std::filesystem::path& dir, std::ostream& out, const CheckLimits& limits) {
    std::vector<FileReport> reports;
    reports.push_back(checkTypeListFile(dir, limits));
    for (const BearingType& type : bearingTypes())
        reports.push_back(checkCatalogueFile(dir, type, limits));
    int status = kCheckClean;
    for (const FileReport& r : reports) {
        for (const std::string& p : r.problems)
            out << p << '\n';
        if (r.unreadable) {
            status = kCheckUnreadable;
        } else if (!r.problems.empty() && status == kCheckClean) {
            status = kCheckProblems;
        }
    }
    for (const FileReport& r : reports)
        out << r.summary << '\n';
    return status;
}

CLI::App* CheckCommand::declare(CLI::App& program) {
    CLI::App* check = program.add_subcommand(
        "check", "Проверка файлов каталога: всё, из-за чего окно прочтет их не так");
    textOption(check, "dir", dir_, "ПАПКА", kDirHelp);
    check->footer(kCheckFooter);
    return check;
}

std::vector<std::string> CheckCommand::placementProblems(const BeforeCommand& before) const {
    std::vector<std::string> problems;
    if (before.format) problems.emplace_back("--format не нужен: check пишет только сообщения");
    if (before.dir && dir_) problems.emplace_back("папка указана дважды: -C и ПАПКА");
    return problems;
}

int CheckCommand::run(const BeforeCommand& before, Streams& io) {
    const std::filesystem::path dir = dir_ ? *dir_ : before.dir ? *before.dir : ".";
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        io.err << kProgram << ": check: папка " << inQuotes(dir.string());
        if (ec && ec.value() != ENOENT) {
            io.err << " не открывается: " << folderReason(ec) << '\n';
        } else {
            io.err << " не найдена\n";
        }
        return kExitError;
    }
    return checkCatalogue(dir, io.out);
}

}  // namespace bearing::cli
