// SPDX-License-Identifier: MIT
#include "form/calculation_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace bearing {
namespace {

SavedCalculation sample() {
    SavedCalculation c;
    c.folder = "/home/engineer/bearings";
    c.file = "balls.dat";
    c.type = 0;
    c.designation = "6206";
    c.record = {"6206", "19500", "11200", "30", "62", "16"};
    c.loads = {"5", "1.5", "1500"};
    ModifiedLifeInputs in;
    in.nu = "20";
    c.modifiedLife = in;
    c.properties = {"Редуктор Ц2-250", "Вал промежуточный", "Иванов И. И.",
                    "Проверка после замены\nподшипника"};
    return c;
}

// The format as the reference shows it: members in this order, two spaces of indent.
constexpr char kSample[] = R"({
  "format": 1,
  "kind": "bearing-life-calculation",
  "catalogue": {
    "folder": "/home/engineer/bearings",
    "file": "balls.dat"
  },
  "type": "balls",
  "designation": "6206",
  "record": ["6206", "19500", "11200", "30", "62", "16"],
  "loads": {
    "Fr": "5",
    "Fa": "1.5",
    "n": "1500"
  },
  "modifiedLife": {
    "viscosity": "typed",
    "nu": "20",
    "nu40": "",
    "nu100": "",
    "t": "",
    "cleanliness": "normal",
    "eC": "",
    "Cu": null,
    "reliability": "90"
  },
  "properties": {
    "project": "Редуктор Ц2-250",
    "part": "Вал промежуточный",
    "engineer": "Иванов И. И.",
    "comment": "Проверка после замены\nподшипника"
  }
}
)";

std::string bytesOf(const SavedCalculation& c) {
    std::string why;
    std::string bytes = calculationFileBytes(c, &why);
    EXPECT_EQ(why, "");
    return bytes;
}

// The sample with its first `from` replaced by `to`.
std::string edited(std::string_view from, std::string_view to) {
    std::string text = kSample;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(CalculationFile, IsWrittenInItsDocumentedLayout) { EXPECT_EQ(bytesOf(sample()), kSample); }

TEST(CalculationFile, ReadsBackAsWritten) {
    struct Case {
        const char* name;
        void (*change)(SavedCalculation&);
    };
    const Case cases[] = {
        {"the sample", [](SavedCalculation&) {}},
        {"no dialog yet, no properties",
         [](SavedCalculation& c) {
             c.modifiedLife.reset();
             c.properties = {};
         }},
        {"oil data, a class typed, Cu typed, 99.95 %",
         [](SavedCalculation& c) {
             ModifiedLifeInputs& in = *c.modifiedLife;
             in.fromOilData = true;
             in.nu40 = "68";
             in.nu100 = "8.7";
             in.temperature = "70";
             in.cleanliness = 7;
             in.eC = "0,4";  // as typed, even what the dialog refuses
             in.cuTyped = true;
             in.cu = "0.9";
             in.reliability = 13;
         }},
        {"a Cu box emptied", [](SavedCalculation& c) { c.modifiedLife->cuTyped = true; }},
        {"the last class", [](SavedCalculation& c) { c.modifiedLife->cleanliness = 6; }},
        {"a tapered bearing and what a catalogue may hold",
         [](SavedCalculation& c) {
             c.type = 3;
             c.file = "roll3.dat";
             c.designation = " 30206\xE2\x80\xAE ";
             c.record = {c.designation,
                         "50000",
                         std::string("4\0"
                                     "4",
                                     3),
                         "",
                         "",
                         "\t"};
             c.loads = {"НЕЛЬЗЯ", "1 5", "\"1500\"\\"};
         }},
        {"a relative folder", [](SavedCalculation& c) { c.folder = "../каталог"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavedCalculation saved = sample();
        c.change(saved);
        const std::string bytes = bytesOf(saved);
        auto back = readCalculation(bytes);
        ASSERT_TRUE(std::holds_alternative<SavedCalculation>(back)) << std::get<std::string>(back);
        const SavedCalculation& read = std::get<SavedCalculation>(back);
        EXPECT_EQ(bytesOf(read), bytes);
        EXPECT_EQ(read.record, saved.record);
        EXPECT_EQ(read.loads, saved.loads);
        EXPECT_EQ(read.properties, saved.properties);
        EXPECT_EQ(read.modifiedLife.has_value(), saved.modifiedLife.has_value());
    }
}

TEST(CalculationFile, ReadsMembersInAnyOrderAndWithoutTheProperties) {
    const std::string text = R"({"loads": {"n": "1000", "Fa": "", "Fr": "3"}, "modifiedLife": null,
        "record": ["NU 204"], "designation": "NU 204", "type": "roll1",
        "catalogue": {"file": "roll1.dat", "folder": "."}, "kind": "bearing-life-calculation",
        "format": 1.0})";
    auto read = readCalculation(text);
    ASSERT_TRUE(std::holds_alternative<SavedCalculation>(read)) << std::get<std::string>(read);
    const SavedCalculation& c = std::get<SavedCalculation>(read);
    EXPECT_EQ(c.type, 1);
    EXPECT_EQ(c.loads[0], "3");
    EXPECT_EQ(c.loads[2], "1000");
    EXPECT_FALSE(c.modifiedLife);
    EXPECT_EQ(c.properties, CalculationProperties{});
}

// Every kind of file that is not a calculation of this format gets its reason.
TEST(CalculationFile, RefusesEveryHostileFileWithItsReason) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string reason;
    };
    const std::string sampleText = kSample;
    std::string utf16 = "\xFF\xFE";
    for (const char ch : sampleText.substr(0, 40)) {
        utf16 += ch;
        utf16 += '\0';
    }
    const Case cases[] = {
        {"broken JSON", edited("\"format\": 1,", "\"format\": 1"),
         "файл расчета поврежден: строка 3, столбец 3: ожидается «,» или «}», а стоит «\"»"},
        {"truncated", sampleText.substr(0, sampleText.size() / 2),
         "файл расчета поврежден: строка 18, столбец 16: текст обрывается: ожидается имя поля в "
         "кавычках"},
        {"not JSON", "%PDF-1.4\n%âãÏÓ\n",
         "это не файл расчета (не JSON): строка 1, столбец 1: ожидается значение, а стоит «%»"},
        {"saved as UTF-16", utf16,
         "это не файл расчета (не JSON): строка 1, столбец 1: "
         "ожидается значение, а стоит байт 0xFF (не UTF-8)"},
        {"empty", "", "это не файл расчета (не JSON): строка 1, столбец 1: текст обрывается"},
        {"another JSON", R"({"name": "x", "version": 2})",
         "это не файл расчета: нет полей «format» и «kind»"},
        {"a JSON array", "[1, 2]", "это не файл расчета: в нем не объект JSON, а массив"},
        {"another program's", R"({"format": 1, "kind": "drawing"})",
         "строка 1, столбец 23: это файл другой программы: «kind» = «drawing», а не "
         "«bearing-life-calculation»"},
        {"a format but no kind", R"({"format": 1})",
         "это файл другой программы: нет поля «kind», а не «bearing-life-calculation»"},
        {"a later format", edited("\"format\": 1", "\"format\": 2"),
         "строка 2, столбец 13: файл расчета формата 2 записан более новой версией "
         "программы; эта версия читает формат 1"},
        {"format 0", edited("\"format\": 1", "\"format\": 0"),
         "поле «format» = «0»: нет такого формата, есть 1"},
        {"format as text", edited("\"format\": 1", "\"format\": \"1\""),
         "строка 2, столбец 13: поле «format»: ожидается число, а стоит строка"},
        {"over 1 MiB", sampleText + std::string(1 << 20, ' '), "файл больше 1 МиБ"},
        {"a load as a number", edited("\"Fr\": \"5\"", "\"Fr\": 5"),
         "строка 12, столбец 11: поле «loads.Fr»: ожидается строка, а стоит число"},
        {"the record as a text",
         edited("[\"6206\", \"19500\", \"11200\", \"30\", \"62\", \"16\"]", "\"6206\""),
         "поле «record»: ожидается массив, а стоит строка"},
        {"a record field as a number", edited("\"19500\"", "19500"),
         "строка 10, столбец 22: поле «record»: поле записи — строка, а не число"},
        {"an empty record",
         edited("[\"6206\", \"19500\", \"11200\", \"30\", \"62\", \"16\"]", "[]"),
         "поле «record»: в записи каталога от 1 до 32767 полей, а не 0"},
        {"an unknown type", edited("\"balls\"", "\"roll4\""),
         "поле «type»: «roll4» — нет такого типа; есть balls, roll1, roll2, roll3"},
        {"a type as its number", edited("\"balls\"", "1"),
         "поле «type»: ожидается строка, а стоит число"},
        {"another type's file", edited("\"balls.dat\"", "\"roll1.dat\""),
         "поле «catalogue.file»: «roll1.dat» — не файл типа balls (balls.dat)"},
        {"no designation", edited("  \"designation\": \"6206\",\n", ""), "нет поля «designation»"},
        {"an empty designation", edited("\"designation\": \"6206\"", "\"designation\": \" \""),
         "поле «designation» пусто: подшипник не назван"},
        {"another bearing's record",
         edited("\"designation\": \"6206\"", "\"designation\": \"6205\""),
         "поле «record»: первое поле записи «6206» — не обозначение «6205»"},
        {"Windows-1251 bytes", edited("Редуктор", "\xD0\xE5\xE4\xF3\xEA\xF2\xEE\xF0"),
         "файл расчета поврежден: строка 28, столбец 17: байт 0xD0 (не UTF-8) внутри строки"},
        {"a NUL byte", edited("{\n", std::string("{\0\n", 3)),
         "строка 1, столбец 2: ожидается имя поля в кавычках, а стоит нулевой байт"},
        {"deep nesting", edited("\"Иванов И. И.\"", std::string(9, '[') + std::string(9, ']')),
         "вложенность глубже 8 уровней"},
        {"a huge string", edited("\"Вал промежуточный\"", "\"" + std::string(70000, 'x') + "\""),
         "строка 29, столбец 13: строка длиннее 64 КиБ"},
        {"a typed text over a box",
         edited("\"Fr\": \"5\"", "\"Fr\": \"" + std::string(1025, '5') + "\""),
         "поле «loads.Fr»: длиннее 1024 знаков — столько поле ввода не держит"},
        {"an unknown member", edited("\"type\"", "\"extra\": true, \"type\""),
         "строка 8, столбец 12: неизвестное поле «extra»"},
        {"an unknown member inside", edited("\"Fa\"", "\"Fb\": \"1\", \"Fa\""),
         "неизвестное поле «loads.Fb»"},
        {"a member twice",
         edited("\"type\": \"balls\",", "\"type\": \"balls\", \"type\": \"roll1\","),
         "поле «type» уже было (строка 8, столбец 3)"},
        {"no dialog member", edited("\"modifiedLife\"", "\"modifiedLifeX\""),
         "неизвестное поле «modifiedLifeX»"},
        {"an unknown class", edited("\"normal\"", "\"dirty\""),
         "поле «modifiedLife.cleanliness»: «dirty» — нет такого значения; есть extreme, high, "
         "normal, slight, typical, severe, very-severe, typed"},
        {"a reliability off the table", edited("\"90\"", "\"97.5\""),
         "поле «modifiedLife.reliability»: «97.5» — нет такого значения; есть 90, 95, 96"},
        {"a viscosity way unknown", edited("\"typed\"", "\"measured\""),
         "поле «modifiedLife.viscosity»: «measured» — нет такого значения; есть typed, oil"},
        {"Cu as a number", edited("\"Cu\": null", "\"Cu\": 0.9"),
         "поле «modifiedLife.Cu»: ожидается строка, а стоит число"},
        {"properties as a text",
         sampleText.substr(0, sampleText.find(",\n  \"properties\"")) +
             ",\n  \"properties\": \"x\"\n}\n",
         "поле «properties»: ожидается объект, а стоит строка"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = readCalculation(c.bytes);
        ASSERT_TRUE(std::holds_alternative<std::string>(read));
        EXPECT_NE(std::get<std::string>(read).find(c.reason), std::string::npos)
            << std::get<std::string>(read);
    }
}

TEST(CalculationFile, IsReadFromAFileUpToItsBound) {
    test::TempDir dir;
    dir.write("a.bearing-life.json", kSample);
    EXPECT_TRUE(
        std::holds_alternative<SavedCalculation>(readCalculationFile("a.bearing-life.json")));
    dir.write("big.bearing-life.json", std::string(kSample) + std::string(1 << 20, ' '));
    std::filesystem::create_directory("folder.bearing-life.json");
    struct Case {
        const char* path;
        const char* reason;
    };
    for (const Case& c :
         {Case{"big.bearing-life.json",
               "файл больше 1 МиБ: расчет занимает несколько КиБ, это не файл расчета"},
          Case{"missing.bearing-life.json", "файл не найден"},
          Case{"folder.bearing-life.json", "это не обычный файл"}}) {
        SCOPED_TRACE(c.path);
        auto read = readCalculationFile(c.path);
        ASSERT_TRUE(std::holds_alternative<std::string>(read));
        EXPECT_EQ(std::get<std::string>(read), c.reason);
    }
}

TEST(CalculationFile, IsNotWrittenWhenItWouldNotReadBack) {
    struct Case {
        const char* name;
        void (*change)(SavedCalculation&);
        const char* why;
    };
    const Case cases[] = {
        {"no type", [](SavedCalculation& c) { c.type = -1; }, "тип подшипника не выбран"},
        {"a box over its length", [](SavedCalculation& c) { c.loads[2] = std::string(1025, '1'); },
         "расчет не умещается в файл: n длиннее 1024 знаков"},
        {"a dialog box over its length",
         [](SavedCalculation& c) { c.modifiedLife->eC = std::string(2000, '1'); },
         "расчет не умещается в файл: поле окна модифицированной долговечности длиннее 1024 "
         "знаков"},
        {"a field of 70 000 bytes",
         [](SavedCalculation& c) { c.record.push_back(std::string(70000, 'x')); },
         "расчет не умещается в файл: поле 7 записи каталога длиннее 64 КиБ"},
        {"a record of 32768 fields", [](SavedCalculation& c) { c.record.resize(32768); },
         "расчет не умещается в файл: в записи каталога больше 32767 полей"},
        {"over 1 MiB in all",
         [](SavedCalculation& c) { c.record.resize(32000, std::string(40, 'x')); },
         "расчет не умещается в файл: больше 1 МиБ"},
        {"a record of another bearing", [](SavedCalculation& c) { c.record[0] = "6205"; },
         "расчет не записывается: строка 10, столбец 13: поле «record»: первое поле записи "
         "«6205» — не обозначение «6206»"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavedCalculation saved = sample();
        c.change(saved);
        std::string why;
        EXPECT_EQ(calculationFileBytes(saved, &why), "");
        EXPECT_EQ(why, c.why);
    }
}

TEST(CalculationFile, FindsItsCatalogueFolderBesideItWhenRelative) {
    SavedCalculation c = sample();
    EXPECT_EQ(calculationFolder(c, "/tmp/x/a.bearing-life.json"), "/home/engineer/bearings");
    c.folder = "../cat";
    EXPECT_EQ(calculationFolder(c, "/tmp/x/a.bearing-life.json"), "/tmp/cat");
    c.folder = "";
    EXPECT_EQ(calculationFolder(c, "/tmp/x/a.bearing-life.json"), "/tmp/x/");
    EXPECT_EQ(calculationFolder(c, "a.bearing-life.json"), ".");
}

TEST(CalculationFile, IsNamedByItsExtensionInAnyCase) {
    EXPECT_TRUE(isCalculationFileName("вал.bearing-life.json"));
    EXPECT_TRUE(isCalculationFileName("/a/B.Bearing-Life.JSON"));
    EXPECT_FALSE(isCalculationFileName("b.json"));
    EXPECT_FALSE(isCalculationFileName("bearing-life.json.bak"));
    EXPECT_FALSE(isCalculationFileName(""));
}

}  // namespace
}  // namespace bearing
