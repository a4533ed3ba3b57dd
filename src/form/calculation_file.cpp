// SPDX-License-Identifier: MIT
#include "form/calculation_file.h"

#include <filesystem>
#include <initializer_list>

#include "calc/contamination.h"
#include "calc/reliability.h"
#include "catalogue/bearing_types.h"
#include "catalogue/strdev.h"
#include "state/characters.h"
#include "state/json.h"
#include "state/numbers.h"
#include "state/text_file.h"

namespace bearing {
namespace {

using Type = JsonValue::Type;

// A text of the file holds at most this much; the JSON reader refuses a longer one.
constexpr std::size_t kTextBytes = std::size_t{64} << 10;

// Enough for a record of as many fields as a catalogue line keeps, and the rest.
constexpr JsonLimits kLimits{kCalculationFileBytes, 8, kTextBytes, 40000};

constexpr char kTypedWord[] = "typed";
constexpr char kOilWord[] = "oil";

std::string json(std::string_view text) {
    std::string out;
    appendJsonString(out, text);
    return out;
}

// The file's layout: one member a line, objects indented by two spaces.
class Layout {
  public:
    void member(std::string_view name, const std::string& value, bool last = false) {
        out_.append(indent_, ' ') += json(name) + ": " + value + (last ? "\n" : ",\n");
    }
    void open(std::string_view name) {
        out_.append(indent_, ' ') += json(name) + ": {\n";
        indent_ += 2;
    }
    void close(bool last = false) {
        indent_ -= 2;
        out_.append(indent_, ' ') += last ? "}\n" : "},\n";
    }
    std::string take() { return std::move(out_); }

  private:
    std::string out_ = "{\n";
    std::size_t indent_ = 2;
};

std::string cleanlinessWord(const ModifiedLifeInputs& in) {
    const CleanlinessClass* chosen = chosenCleanliness(in);
    return chosen ? std::string(chosen->name) : kTypedWord;
}

void writeModifiedLife(Layout& out, const ModifiedLifeInputs& in) {
    out.open("modifiedLife");
    out.member("viscosity", json(in.fromOilData ? kOilWord : kTypedWord));
    out.member("nu", json(in.nu));
    out.member("nu40", json(in.nu40));
    out.member("nu100", json(in.nu100));
    out.member("t", json(in.temperature));
    out.member("cleanliness", json(cleanlinessWord(in)));
    out.member("eC", json(in.eC));
    out.member("Cu", in.cuTyped ? json(in.cu) : "null");
    out.member("reliability", json(showNumber(chosenReliability(in).percent)), true);
    out.close();
}

std::string layout(const SavedCalculation& c) {
    Layout out;
    out.member("format", std::to_string(kCalculationFormat));
    out.member("kind", json(kCalculationKind));
    out.open("catalogue");
    out.member("folder", json(c.folder));
    out.member("file", json(c.file), true);
    out.close();
    out.member("type", json(bearingTypes()[static_cast<std::size_t>(c.type)].name));
    out.member("designation", json(c.designation));
    std::string record = "[";
    for (std::size_t i = 0; i < c.record.size(); ++i)
        record += (i == 0 ? "" : ", ") + json(c.record[i]);
    out.member("record", record + "]");
    out.open("loads");
    out.member("Fr", json(c.loads[0]));
    out.member("Fa", json(c.loads[1]));
    out.member("n", json(c.loads[2]), true);
    out.close();
    if (c.modifiedLife) {
        writeModifiedLife(out, *c.modifiedLife);
    } else {
        out.member("modifiedLife", "null");
    }
    out.open("properties");
    out.member("project", json(c.properties.project));
    out.member("part", json(c.properties.part));
    out.member("engineer", json(c.properties.engineer));
    out.member("comment", json(c.properties.comment), true);
    out.close(true);
    return out.take() + "}\n";
}

std::string typeName(Type t) {
    switch (t) {
        case Type::Null:
            return "null";
        case Type::Boolean:
            return "true или false";
        case Type::Number:
            return "число";
        case Type::String:
            return "строка";
        case Type::Array:
            return "массив";
        case Type::Object:
            return "объект";
    }
    return {};
}

std::size_t characters(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n)
        nextCodePoint(text, i);
    return n;
}

// The members of the file's objects, read and checked; the first problem is kept.
class Fields {
  public:
    explicit Fields(std::string_view bytes) : bytes_(bytes) {}

    bool fail(const JsonValue* at, std::string reason) {
        if (!error_.empty()) return false;
        if (at != nullptr) {
            const JsonPosition p = jsonPosition(bytes_, at->offset);
            error_ =
                "строка " + std::to_string(p.line) + ", столбец " + std::to_string(p.column) + ": ";
        }
        error_ += reason;
        return false;
    }

    // The member of this type, or null when it is missing or of another type (said).
    const JsonValue* need(const JsonValue& object, std::string_view path, std::string_view name,
                          Type type) {
        const JsonValue* v = object.member(name);
        if (v == nullptr) {
            fail(nullptr, "нет поля " + inQuotes(join(path, name)));
            return nullptr;
        }
        if (v->type != type) {
            fail(v, "поле " + inQuotes(join(path, name)) + ": ожидается " + typeName(type) +
                        ", а стоит " + typeName(v->type));
            return nullptr;
        }
        return v;
    }

    // A text member; `typed`: one typed into a box, as long as a box keeps at most.
    bool text(const JsonValue& object, std::string_view path, std::string_view name,
              std::string& into, bool typed = false) {
        const JsonValue* v = need(object, path, name, Type::String);
        if (v == nullptr) return false;
        if (typed && characters(v->text) > kTypedTextChars)
            return fail(v, "поле " + inQuotes(join(path, name)) + ": длиннее " +
                               std::to_string(kTypedTextChars) +
                               " знаков — столько поле ввода не держит");
        into = v->text;
        return true;
    }

    // Members other than these are refused: a later format's field or a misspelt one would
    // otherwise be dropped unseen.
    bool only(const JsonValue& object, std::string_view path,
              std::initializer_list<std::string_view> known) {
        for (std::size_t i = 0; i < object.names.size(); ++i) {
            bool ok = false;
            for (const std::string_view k : known)
                ok = ok || object.names[i] == k;
            if (!ok)
                return fail(&object.items[i],
                            "неизвестное поле " + inQuotes(join(path, object.names[i])));
        }
        return true;
    }

    const std::string& error() const { return error_; }

  private:
    static std::string join(std::string_view path, std::string_view name) {
        return path.empty() ? std::string(name) : std::string(path) + "." + std::string(name);
    }

    std::string_view bytes_;
    std::string error_;
};

// Whose file this is and of which format; false (said) when it is not ours to read.
bool ownFile(const JsonValue& root, Fields& f) {
    const JsonValue* kind = root.member("kind");
    const JsonValue* format = root.member("format");
    if (kind == nullptr && format == nullptr)
        return f.fail(nullptr, "это не файл расчета: нет полей «format» и «kind»");
    if (kind == nullptr || kind->type != Type::String || kind->text != kCalculationKind) {
        const std::string said = kind == nullptr ? std::string("нет поля «kind»")
                                 : kind->type == Type::String ? "«kind» = " + inQuotes(kind->text)
                                                              : "«kind» — " + typeName(kind->type);
        return f.fail(kind,
                      "это файл другой программы: " + said + ", а не «" + kCalculationKind + "»");
    }
    if (f.need(root, "", "format", Type::Number) == nullptr) return false;
    const double n = format->number;
    if (n > kCalculationFormat && n < 1e15 && n == static_cast<double>(static_cast<long long>(n)))
        return f.fail(format, "файл расчета формата " + format->text +
                                  " записан более новой версией программы; эта версия читает " +
                                  "формат " + std::to_string(kCalculationFormat));
    if (n != kCalculationFormat)
        return f.fail(format, "поле «format» = " + inQuotes(format->text) +
                                  ": нет такого формата, есть " +
                                  std::to_string(kCalculationFormat));
    return true;
}

bool readType(const JsonValue& root, Fields& f, SavedCalculation& c) {
    std::string word;
    if (!f.text(root, "", "type", word)) return false;
    const auto types = bearingTypes();
    for (std::size_t t = 0; t < types.size(); ++t) {
        if (types[t].name == word) {
            c.type = static_cast<int>(t);
            return true;
        }
    }
    return f.fail(root.member("type"), "поле «type»: " + inQuotes(word) +
                                           " — нет такого типа; есть balls, roll1, roll2, roll3");
}

bool readCatalogue(const JsonValue& root, Fields& f, SavedCalculation& c) {
    const JsonValue* catalogue = f.need(root, "", "catalogue", Type::Object);
    if (catalogue == nullptr || !f.only(*catalogue, "catalogue", {"folder", "file"}) ||
        !f.text(*catalogue, "catalogue", "folder", c.folder) ||
        !f.text(*catalogue, "catalogue", "file", c.file) || !readType(root, f, c))
        return false;
    const std::string_view own = bearingTypes()[static_cast<std::size_t>(c.type)].fileName;
    if (c.file != own)
        return f.fail(catalogue->member("file"),
                      "поле «catalogue.file»: " + inQuotes(c.file) + " — не файл типа " +
                          std::string(bearingTypes()[static_cast<std::size_t>(c.type)].name) +
                          " (" + std::string(own) + ")");
    return true;
}

bool readBearing(const JsonValue& root, Fields& f, SavedCalculation& c) {
    if (!f.text(root, "", "designation", c.designation)) return false;
    if (trim(c.designation).empty())
        return f.fail(root.member("designation"), "поле «designation» пусто: подшипник не назван");
    const JsonValue* record = f.need(root, "", "record", Type::Array);
    if (record == nullptr) return false;
    if (record->items.empty() || record->items.size() > kMaxFields)
        return f.fail(record, "поле «record»: в записи каталога от 1 до " +
                                  std::to_string(kMaxFields) + " полей, а не " +
                                  std::to_string(record->items.size()));
    for (const JsonValue& field : record->items) {
        if (field.type != Type::String)
            return f.fail(&field,
                          "поле «record»: поле записи — строка, а не " + typeName(field.type));
        c.record.push_back(field.text);
    }
    if (c.record[0] != c.designation)
        return f.fail(record, "поле «record»: первое поле записи " + inQuotes(c.record[0]) +
                                  " — не обозначение " + inQuotes(c.designation));
    return true;
}

bool readLoads(const JsonValue& root, Fields& f, SavedCalculation& c) {
    const JsonValue* loads = f.need(root, "", "loads", Type::Object);
    return loads != nullptr && f.only(*loads, "loads", {"Fr", "Fa", "n"}) &&
           f.text(*loads, "loads", "Fr", c.loads[0], true) &&
           f.text(*loads, "loads", "Fa", c.loads[1], true) &&
           f.text(*loads, "loads", "n", c.loads[2], true);
}

// A word of the member among these; its place, or none (said).
std::optional<std::size_t> choice(const JsonValue& object, std::string_view name,
                                  const std::vector<std::string>& words, Fields& f) {
    std::string word;
    if (!f.text(object, "modifiedLife", name, word)) return std::nullopt;
    std::string all;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == word) return i;
        all += (i == 0 ? "" : ", ") + words[i];
    }
    f.fail(object.member(name), "поле «modifiedLife." + std::string(name) + "»: " + inQuotes(word) +
                                    " — нет такого значения; есть " + all);
    return std::nullopt;
}

bool readModifiedLifeChoices(const JsonValue& m, Fields& f, ModifiedLifeInputs& in) {
    const auto viscosity = choice(m, "viscosity", {kTypedWord, kOilWord}, f);
    if (!viscosity) return false;
    in.fromOilData = *viscosity == 1;
    std::vector<std::string> classes;
    for (const CleanlinessClass& k : cleanlinessClasses())
        classes.emplace_back(k.name);
    classes.emplace_back(kTypedWord);
    const auto cleanliness = choice(m, "cleanliness", classes, f);
    if (!cleanliness) return false;
    in.cleanliness = static_cast<int>(*cleanliness);
    std::vector<std::string> percents;
    for (const ReliabilityFactor& r : reliabilityFactors())
        percents.push_back(showNumber(r.percent));
    const auto reliability = choice(m, "reliability", percents, f);
    if (!reliability) return false;
    in.reliability = static_cast<int>(*reliability);
    return true;
}

bool readModifiedLife(const JsonValue& root, Fields& f, SavedCalculation& c) {
    const JsonValue* m = root.member("modifiedLife");
    if (m == nullptr)
        return f.fail(nullptr,
                      "нет поля «modifiedLife» (null, пока окно "
                      "модифицированной долговечности не открывали)");
    if (m->type == Type::Null) return true;
    if (f.need(root, "", "modifiedLife", Type::Object) == nullptr) return false;
    ModifiedLifeInputs in;
    if (!f.only(
            *m, "modifiedLife",
            {"viscosity", "nu", "nu40", "nu100", "t", "cleanliness", "eC", "Cu", "reliability"}) ||
        !readModifiedLifeChoices(*m, f, in) || !f.text(*m, "modifiedLife", "nu", in.nu, true) ||
        !f.text(*m, "modifiedLife", "nu40", in.nu40, true) ||
        !f.text(*m, "modifiedLife", "nu100", in.nu100, true) ||
        !f.text(*m, "modifiedLife", "t", in.temperature, true) ||
        !f.text(*m, "modifiedLife", "eC", in.eC, true))
        return false;
    const JsonValue* cu = m->member("Cu");
    if (cu == nullptr) return f.fail(nullptr, "нет поля «modifiedLife.Cu»");
    in.cuTyped = cu->type != Type::Null;
    if (in.cuTyped && !f.text(*m, "modifiedLife", "Cu", in.cu, true)) return false;
    c.modifiedLife = in;
    return true;
}

bool readProperties(const JsonValue& root, Fields& f, SavedCalculation& c) {
    const JsonValue* p = root.member("properties");
    if (p == nullptr) return true;
    if (f.need(root, "", "properties", Type::Object) == nullptr ||
        !f.only(*p, "properties", {"project", "part", "engineer", "comment"}))
        return false;
    CalculationProperties& into = c.properties;
    for (const auto& [name, text] :
         {std::pair{"project", &into.project}, std::pair{"part", &into.part},
          std::pair{"engineer", &into.engineer}, std::pair{"comment", &into.comment}}) {
        if (p->member(name) != nullptr && !f.text(*p, "properties", name, *text)) return false;
    }
    return true;
}

// Says whether the bytes are JSON that failed, and whose.
std::string unreadable(std::string_view bytes, const JsonError& e) {
    const bool ours = bytes.find(kCalculationKind) != std::string_view::npos;
    const char* whose = ours          ? "файл расчета поврежден: "
                        : e.overLimit ? "это не файл расчета: "
                                      : "это не файл расчета (не JSON): ";
    return whose + jsonErrorText(e);
}

// Why the calculation is more than its file holds, or empty: the reader's bounds, named by
// the field that is over them.
std::string overBounds(const SavedCalculation& c) {
    const auto typed = [](const std::string& text) { return characters(text) > kTypedTextChars; };
    const char* names[] = {"Fr", "Fa", "n"};
    for (std::size_t i = 0; i < c.loads.size(); ++i)
        if (typed(c.loads[i]))
            return std::string(names[i]) + " длиннее " + std::to_string(kTypedTextChars) +
                   " знаков";
    if (const auto& m = c.modifiedLife) {
        for (const std::string* text :
             {&m->nu, &m->nu40, &m->nu100, &m->temperature, &m->eC, &m->cu})
            if (typed(*text))
                return "поле окна модифицированной долговечности длиннее " +
                       std::to_string(kTypedTextChars) + " знаков";
    }
    if (c.record.size() > kMaxFields)
        return "в записи каталога больше " + std::to_string(kMaxFields) + " полей";
    for (std::size_t i = 0; i < c.record.size(); ++i)
        if (c.record[i].size() > kTextBytes)
            return "поле " + std::to_string(i + 1) + " записи каталога длиннее 64 КиБ";
    const CalculationProperties& p = c.properties;
    for (const std::string* text : {&c.folder, &p.project, &p.part, &p.engineer, &p.comment})
        if (text->size() > kTextBytes) return "текст длиннее 64 КиБ";
    return {};
}

}  // namespace

std::string calculationFileBytes(const SavedCalculation& c, std::string* why) {
    if (!chosenType(c.type)) {
        *why = "тип подшипника не выбран";
        return {};
    }
    if (std::string over = overBounds(c); !over.empty()) {
        *why = "расчет не умещается в файл: " + over;
        return {};
    }
    std::string bytes = layout(c);
    if (bytes.size() > kCalculationFileBytes) {
        *why = "расчет не умещается в файл: больше 1 МиБ";
        return {};
    }
    // What can't be read back as written is not written.
    auto back = readCalculation(bytes);
    if (const std::string* problem = std::get_if<std::string>(&back)) {
        *why = "расчет не записывается: " + *problem;
        return {};
    }
    return bytes;
}

std::variant<SavedCalculation, std::string> readCalculation(std::string_view bytes) {
    if (bytes.size() > kCalculationFileBytes)
        return "файл больше 1 МиБ (" + std::to_string(bytes.size()) +
               " байт): расчет занимает несколько КиБ, это не файл расчета";
    const JsonRead json = readJson(bytes, kLimits);
    if (!json.value) return unreadable(bytes, json.error);
    const JsonValue& root = *json.value;
    Fields f(bytes);
    if (root.type != Type::Object)
        return "это не файл расчета: в нем не объект JSON, а " + typeName(root.type);
    SavedCalculation c;
    const bool ok = ownFile(root, f) &&
                    f.only(root, "",
                           {"format", "kind", "catalogue", "type", "designation", "record", "loads",
                            "modifiedLife", "properties"}) &&
                    readCatalogue(root, f, c) && readBearing(root, f, c) && readLoads(root, f, c) &&
                    readModifiedLife(root, f, c) && readProperties(root, f, c);
    if (!ok) return f.error();
    return c;
}

std::variant<SavedCalculation, std::string> readCalculationFile(const std::string& path) {
    FileBytes file;
    try {
        file = readFileBytes(path, kCalculationFileBytes);
    } catch (const FileError& e) {
        return e.reason;
    }
    if (file.beyondLimit)
        return "файл больше 1 МиБ: расчет занимает несколько КиБ, это не файл расчета";
    return readCalculation(file.bytes);
}

bool isCalculationFileName(std::string_view name) {
    const std::string_view ending = kCalculationExtension;
    if (name.size() < ending.size()) return false;
    const std::string_view tail = name.substr(name.size() - ending.size());
    for (std::size_t i = 0; i < ending.size(); ++i) {
        const char c = tail[i] >= 'A' && tail[i] <= 'Z' ? static_cast<char>(tail[i] + 32) : tail[i];
        if (c != ending[i]) return false;
    }
    return true;
}

std::string calculationFolder(const SavedCalculation& c, const std::string& path) {
    const std::filesystem::path folder(c.folder);
    if (folder.is_absolute()) return c.folder;
    const std::filesystem::path from = std::filesystem::path(path).parent_path() / folder;
    const std::string normal = from.lexically_normal().string();
    return normal.empty() ? "." : normal;
}

}  // namespace bearing
