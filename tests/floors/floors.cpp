// SPDX-License-Identifier: MIT
#include "floors/floors.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace bearing::floors {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> words(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

const Floor* find(const std::vector<Floor>& floors, std::string_view name) {
    for (const Floor& f : floors)
        if (f.name == name) return &f;
    return nullptr;
}

// One line of the block: "name" or "name <- below...".
Floor floorLine(const std::string& line, const std::vector<Floor>& before) {
    const std::vector<std::string> w = words(line);
    if (find(before, w[0])) throw std::runtime_error("floor " + w[0] + " is listed twice");
    Floor floor{w[0], {}};
    if (w.size() == 1) return floor;
    if (w[1] != "<-" || w.size() == 2)
        throw std::runtime_error("not \"floor <- floors below\": " + line);
    for (std::size_t i = 2; i < w.size(); ++i) {
        if (!find(before, w[i]))
            throw std::runtime_error(w[0] + " stands on " + w[i] +
                                     ", which is not a floor listed before it");
        floor.below.push_back(w[i]);
    }
    return floor;
}

bool isCpp(const fs::path& p) {
    static const std::vector<std::string> kExtensions = {".h", ".hpp", ".cpp", ".cc", ".ipp"};
    return std::find(kExtensions.begin(), kExtensions.end(), p.extension().string()) !=
           kExtensions.end();
}

// The path of an included file relative to src/: beside the including file when it is there
// (a quoted include looks there first), else from src/, the include root of every target.
fs::path includedPath(const fs::path& src, const fs::path& file, bool quoted,
                      const std::string& name) {
    if (quoted) {
        const fs::path beside = (file.parent_path() / name).lexically_normal();
        if (fs::is_regular_file(beside)) return beside.lexically_relative(src);
    }
    return fs::path(name).lexically_normal();
}

std::string allowed(const Floor& floor) {
    if (floor.below.empty()) return floor.name + " includes only its own files";
    std::string out = floor.name + " includes only its own files and";
    for (std::size_t i = 0; i < floor.below.size(); ++i)
        out += (i == 0 ? " " : ", ") + floor.below[i];
    return out;
}

// Why the include of `target` (relative to src/) from a file on `floor` breaks the floors;
// empty when it doesn't.
std::string why(const std::vector<Floor>& floors, const Floor& floor, const fs::path& target) {
    const std::string top = target.begin()->string();
    if (top == "..") return "reaches out of src/";
    const Floor* other = find(floors, top);
    if (!other || other == &floor) return {};
    if (std::find(floor.below.begin(), floor.below.end(), other->name) != floor.below.end())
        return {};
    return "a file of " + other->name + "; " + allowed(floor);
}

void checkFile(const fs::path& src, const fs::path& file, const std::vector<Floor>& floors,
               const Floor& floor, std::vector<std::string>& out) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    std::ifstream in(file);
    std::string line;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        std::smatch m;
        if (!std::regex_search(line, m, kInclude)) continue;
        const bool quoted = m[1] == "\"";
        const std::string reason = why(floors, floor, includedPath(src, file, quoted, m[2].str()));
        if (reason.empty()) continue;
        out.push_back(file.lexically_relative(src.parent_path()).generic_string() + ":" +
                      std::to_string(number) + ": #include " + m[1].str() + m[2].str() +
                      (quoted ? "\"" : ">") + ": " + reason);
    }
}

std::vector<fs::path> sortedEntries(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir))
        out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

std::vector<Floor> readFloors(std::string_view markdown) {
    std::istringstream in{std::string(markdown)};
    std::vector<Floor> floors;
    bool found = false;
    for (std::string line; !found && std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        found = line == "```floors";
    }
    if (!found) throw std::runtime_error("no block fenced as ```floors");
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.starts_with("```")) {
            if (floors.empty()) throw std::runtime_error("the ```floors block is empty");
            return floors;
        }
        if (words(line).empty()) continue;
        floors.push_back(floorLine(line, floors));
    }
    throw std::runtime_error("the ```floors block has no closing ```");
}

std::vector<std::string> breaches(const fs::path& src, const std::vector<Floor>& floors) {
    std::vector<std::string> out;
    const std::string where = src.filename().string() + "/";
    for (const fs::path& p : sortedEntries(src)) {
        const fs::path relative = p.lexically_relative(src);
        const std::string top = relative.begin()->string();
        const Floor* floor = find(floors, top);
        if (fs::is_directory(p) && relative == fs::path(top) && !floor) {
            out.push_back(where + top + "/: a folder that is no floor of the list");
        } else if (fs::is_regular_file(p) && isCpp(p)) {
            if (floor) {
                checkFile(src, p, floors, *floor, out);
            } else if (relative == fs::path(top)) {
                out.push_back(where + top + ": a C++ file on no floor");
            }
        }
    }
    return out;
}

}  // namespace bearing::floors
