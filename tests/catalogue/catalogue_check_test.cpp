// SPDX-License-Identifier: MIT
#include "catalogue/catalogue_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/fixtures.h"
#include "form/events.h"
#include "state/read_tap.h"
#include "support/temp_dir.h"
#include "support/utf16.h"

namespace bearing {
namespace {

using namespace std::string_literals;

enum Type { kBalls = 0, kRoll1 = 1, kRoll2 = 2, kRoll3 = 3 };

const BearingType& typeAt(int type) { return bearingTypes()[static_cast<std::size_t>(type)]; }

// The problems of one catalogue file as `check` writes them.
std::vector<std::string> problemsOf(int type, const std::string& bytes) {
    test::TempDir dir;
    const std::string name(typeAt(type).fileName);
    dir.write(name, bytes);
    const CatalogueCheck c = checkCatalogue(typeAt(type), readThrough(name));
    std::vector<std::string> out;
    for (const CheckProblem& p : c.problems)
        out.push_back(problemText(name, p));
    return out;
}

// Each value the window would compute with, or show, wrongly; each one that only looks odd;
// and the values at the edges that are fine.
TEST(CatalogueCheck, ValuesThatCantBeRight) {
    struct Case {
        const char* name;
        int type;
        std::string line;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"ratings in kN",
         kBalls,
         "6200\t5.4\t2.36\t10\t30\t9",
         {"balls.dat:1: ошибка: C = 5.4: похоже на кН: рейтинги пишутся в Н",
          "balls.dat:1: ошибка: C0 = 2.36: похоже на кН: рейтинги пишутся в Н"}},
        {"a rating of 100 N is newtons", kRoll1, "N1\t100\t100\t1\t3\t1", {}},
        {"a rating a step of the doubles below 100 N",
         kRoll1,
         "N1\t99.99999999999999\t100\t1\t3\t1",
         {"roll1.dat:1: ошибка: C = 99.99999999999999: похоже на кН: рейтинги пишутся в Н"}},
        {"a bore as large as the outside",
         kBalls,
         "6200\t5400\t2360\t30\t30\t9",
         {"balls.dat:1: предупреждение: d = 30 не меньше D = 30: отверстие должно быть меньше "
          "наружного диаметра"}},
        // Fifteen digits would show a field as its limit: as many as it is written with.
        {"a bore a step of the doubles above the outside",
         kBalls,
         "6200\t5400\t2360\t30.000000000000004\t30\t9",
         {"balls.dat:1: предупреждение: d = 30.000000000000004 не меньше D = 30: отверстие должно "
          "быть меньше наружного диаметра"}},
        {"d and D swapped",
         kRoll3,
         "30202\t18500\t14600\t0.35\t1.7\t0.9\t35\t15\t11.75",
         {"roll3.dat:1: предупреждение: d = 35 не меньше D = 15: отверстие должно быть меньше "
          "наружного диаметра"}},
        {"dimensions zero and negative",
         kRoll1,
         "NU 202\t12500\t10200\t0\t35\t-11",
         {"roll1.dat:1: предупреждение: d = 0: должно быть больше 0",
          "roll1.dat:1: предупреждение: B = -11: должно быть больше 0"}},
        {"e and Y at their largest", kRoll2, "22205\t49900\t44000\t1.5\t5\t5\t5\t25\t52\t18", {}},
        {"e and the Y factors beyond",
         kRoll2,
         "22205\t49900\t44000\t1.6\t5.1\t2.9\t50\t25\t52\t18",
         {"roll2.dat:1: ошибка: e = 1.6: должно быть не больше 1.5: таких коэффициентов у "
          "подшипников нет",
          "roll2.dat:1: ошибка: Y1 = 5.1: должно быть не больше 5: таких коэффициентов у "
          "подшипников нет",
          "roll2.dat:1: ошибка: Y0 = 50: должно быть не больше 5: таких коэффициентов у "
          "подшипников нет"}},
        {"e a step of the doubles beyond",
         kRoll2,
         "22205\t49900\t44000\t1.5000000000000002\t5\t2.9\t1.8\t25\t52\t18",
         {"roll2.dat:1: ошибка: e = 1.5000000000000002: должно быть не больше 1.5: таких "
          "коэффициентов у подшипников нет"}},
        {"roll3's Y beyond, its Y0 negative",
         kRoll3,
         "30202\t18500\t14600\t0.35\t17\t-0.9\t15\t35\t11.75",
         {"roll3.dat:1: ошибка: Y = 17: должно быть не больше 5: таких коэффициентов у "
          "подшипников нет",
          "roll3.dat:1: ошибка: Y0 = -0.9: должно быть больше 0"}},
        {"f0 given", kBalls, "6200\t5400\t2360\t10\t30\t9\t12.3", {}},
        {"f0 at its edges",
         kBalls,
         "6200\t5400\t2360\t10\t30\t9\t8\n6201\t5400\t2360\t10\t30\t9\t20",
         {}},
        {"f0 zero or empty: not given",
         kBalls,
         "6200\t5400\t2360\t10\t30\t9\t0\n6201\t5400\t2360\t10\t30\t9\t\t",
         {}},
        {"f0 beyond",
         kBalls,
         "6200\t5400\t2360\t10\t30\t9\t25\n6201\t5400\t2360\t10\t30\t9\t7.9",
         {"balls.dat:1: ошибка: f0 = 25: должно быть от 8 до 20 (0 или пустое поле: не задан)",
          "balls.dat:2: ошибка: f0 = 7.9: должно быть от 8 до 20 (0 или пустое поле: не задан)"}},
        {"f0 a step of the doubles beyond",
         kBalls,
         "6200\t5400\t2360\t10\t30\t9\t20.000000000000004",
         {"balls.dat:1: ошибка: f0 = 20.000000000000004: должно быть от 8 до 20 (0 или пустое "
          "поле: не задан)"}},
        {"f0 not a number",
         kBalls,
         "6200\t5400\t2360\t10\t30\t9\tf0",
         {"balls.dat:1: ошибка: поле 7 (f0) «f0» не число: читается как 0"}},
        // The last optional field of each type is the fatigue load limit Cu, in N.
        {"Cu after f0", kBalls, "6200\t5400\t2360\t10\t30\t9\t12.3\t98", {}},
        {"Cu without f0", kBalls, "6200\t5400\t2360\t10\t30\t9\t\t98", {}},
        {"a field after Cu",
         kBalls,
         "6200\t5400\t2360\t10\t30\t9\t12.3\t98\t1",
         {"balls.dat:1: предупреждение: 9 полей вместо 8 (6 обязательных, f0 и Cu): лишние не "
          "читаются"}},
        {"the 7th field of roll1 is Cu", kRoll1, "NU 202\t12500\t10200\t15\t35\t11\t1220", {}},
        {"a field after roll1's Cu",
         kRoll1,
         "NU 202\t12500\t10200\t15\t35\t11\t1220\t1",
         {"roll1.dat:1: предупреждение: 8 полей вместо 7 (6 обязательных и Cu): лишние не "
          "читаются"}},
        {"Cu equal to C0",
         kRoll2,
         "22205\t49900\t44000\t0.35\t1.9\t2.9\t1.8\t25\t52\t18\t44000",
         {}},
        {"Cu above C0",
         kRoll2,
         "22205\t49900\t44000\t0.35\t1.9\t2.9\t1.8\t25\t52\t18\t49900",
         {"roll2.dat:1: ошибка: Cu = 49900 больше C0 = 44000: предел усталостной нагрузки меньше "
          "статической грузоподъемности"}},
        {"Cu a step of the doubles above C0",
         kRoll2,
         "22205\t49900\t44000\t0.35\t1.9\t2.9\t1.8\t25\t52\t18\t44000.00000000001",
         {"roll2.dat:1: ошибка: Cu = 44000.00000000001 больше C0 = 44000: предел усталостной "
          "нагрузки меньше статической грузоподъемности"}},
        {"a field after roll3's Cu",
         kRoll3,
         "30202\t18500\t14600\t0.35\t1.7\t0.9\t15\t35\t11.75\t1600\t1",
         {"roll3.dat:1: предупреждение: 11 полей вместо 10 (9 обязательных и Cu): лишние не "
          "читаются"}},
        // A Cu in kN is a thousandth of one in N: 6205's Cu of 335 N written 0.335.
        {"Cu in kN",
         kBalls,
         "6205\t14800\t7800\t25\t52\t15\t\t0.335",
         {"balls.dat:1: ошибка: Cu = 0.335 меньше C0/1000 = 7.8: похоже на кН: Cu пишется в Н"}},
        {"Cu of C0/1000 is newtons", kBalls, "6205\t14800\t7800\t25\t52\t15\t\t7.8", {}},
        {"Cu a step of the doubles below C0/1000",
         kBalls,
         "6205\t14800\t7800\t25\t52\t15\t\t7.799999999999999",
         {"balls.dat:1: ошибка: Cu = 7.799999999999999 меньше C0/1000 = 7.8: похоже на кН: Cu "
          "пишется в Н"}},
        {"Cu negative",
         kRoll3,
         "30202\t18500\t14600\t0.35\t1.7\t0.9\t15\t35\t11.75\t-1600",
         {"roll3.dat:1: ошибка: Cu = -1600: должно быть больше 0 (пустое поле: оценивается по "
          "C0)"}},
        {"Cu zero",
         kRoll3,
         "30202\t18500\t14600\t0.35\t1.7\t0.9\t15\t35\t11.75\t0",
         {"roll3.dat:1: предупреждение: Cu = 0: не задан, оценивается по C0; для оценки оставьте "
          "поле пустым"}},
        {"Cu not a number",
         kBalls,
         "6200\t5400\t2360\t10\t30\t9\t12.3\tCu",
         {"balls.dat:1: ошибка: поле 8 (Cu) «Cu» не число: читается как 0"}},
        // The calculation reads the ratings and factors; the dimensions are only shown.
        {"a decimal comma in a rating",
         kBalls,
         "6200\t5400,5\t2360\t10\t30\t9",
         {"balls.dat:1: ошибка: поле 2 (C) «5400,5» читается только в начале, как 5400: "
          "десятичная точка — «.», пишите «5400.5»"}},
        {"a decimal comma in a dimension",
         kRoll3,
         "30202\t18500\t14600\t0.35\t1.7\t0.9\t15\t35\t11,75",
         {"roll3.dat:1: предупреждение: поле 9 (B) «11,75» читается только в начале, как 11: "
          "десятичная точка — «.», пишите «11.75»"}},
        {"a line without its factors",
         kRoll2,
         "22205\t49900\t44000",
         {"roll2.dat:1: ошибка: 3 поля вместо 10: недостающие (e, Y1, Y2, Y0, d, D, B) читаются "
          "как 0"}},
        {"a line without its dimensions",
         kRoll2,
         "22205\t49900\t44000\t0.35\t1.9\t2.9\t1.8",
         {"roll2.dat:1: предупреждение: 7 полей вместо 10: недостающие (d, D, B) читаются как "
          "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(problemsOf(c.type, c.line + "\n"), c.problems);
    }
}

// A line or paragraph separator breaks a designation into lines wherever it is shown as text.
TEST(CatalogueCheck, LineSeparatorsInADesignation) {
    EXPECT_EQ(problemsOf(kBalls,
                         "62\u202805\t5400\t2360\t10\t30\t9\n"
                         "6206\u2029\t5400\t2360\t10\t30\t9\n"),
              (std::vector<std::string>{
                  "balls.dat:1: предупреждение: в обозначении «62\uFFFD05» разделитель строк "
                  "U+2028: обозначение разрывается на строки, а поиск его не найдет",
                  "balls.dat:2: предупреждение: в обозначении «6206\uFFFD» разделитель абзацев "
                  "U+2029: обозначение разрывается на строки, а поиск его не найдет"}));
}

// The modified life takes dm = (d + D)/2 in millimetres; sizes that are not, judged by dm
// against √C0 (or √C without a C0): the band is 0.18/3 = 0.06 to 0.46·5 = 2.3 mm/√N by C0 and
// 0.17/3 to 0.37·5 = 1.85 by C.
TEST(CatalogueCheck, SizesThatAreNotMillimetres) {
    struct Case {
        const char* name;
        int type;
        std::string line;
        std::vector<std::string> problems;
    };
    // 6206: √11200 = 105.83, so dm from 6.35 (rounded up) to 243 mm (rounded down).
    const std::string band6206 =
        ", а у подшипников с C0 = 11200 Н dm от 6.35 до 243 мм; модифицированная "
        "долговечность считает dm в мм";
    const std::string notMm = "предупреждение: размеры d, D и B, похоже, не в миллиметрах: ";
    const Case cases[] = {
        {"6206 in millimetres", kBalls, "6206\t20300\t11200\t30\t62\t16", {}},
        {"6206 in centimetres",
         kBalls,
         "6206\t20300\t11200\t3\t6.2\t1.6",
         {"balls.dat:1: " + notMm + "dm = (d + D)/2 = 4.6" + band6206}},
        {"6206 in inches",
         kBalls,
         "6206\t20300\t11200\t1.1811\t2.4409\t0.63",
         {"balls.dat:1: " + notMm + "dm = (d + D)/2 = 1.811" + band6206}},
        {"6206 in micrometres",
         kBalls,
         "6206\t20300\t11200\t30000\t62000\t16000",
         {"balls.dat:1: " + notMm + "dm = (d + D)/2 = 46000" + band6206}},
        // √20300 = 142.48: 0.056667·142.48 = 8.07 up to 8.08, 1.85·142.48 = 263.6 down to 263.
        {"no C0: judged by C",
         kBalls,
         "6206\t20300\t0\t3\t6.2\t1.6",
         {"balls.dat:1: ошибка: C0 = 0: должно быть больше 0",
          "balls.dat:1: " + notMm +
              "dm = (d + D)/2 = 4.6, а у подшипников с C = 20300 Н dm от 8.08 до 263 мм; "
              "модифицированная долговечность считает dm в мм"}},
        {"ratings in kN are not a measure",
         kBalls,
         "6206\t20.3\t11.2\t30\t62\t16",
         {"balls.dat:1: ошибка: C = 20.3: похоже на кН: рейтинги пишутся в Н",
          "balls.dat:1: ошибка: C0 = 11.2: похоже на кН: рейтинги пишутся в Н"}},
        // √44000 = 209.76: from 12.59 up to 12.6, to 482.4 down to 482.
        {"a tapered bearing in centimetres",
         kRoll3,
         "30206\t50000\t44000\t0.37\t1.6\t0.9\t3\t6.2\t1.725",
         {"roll3.dat:1: " + notMm +
          "dm = (d + D)/2 = 4.6, а у подшипников с C0 = 44000 Н dm от 12.6 до 482 мм; "
          "модифицированная долговечность считает dm в мм"}},
        {"a large spherical bearing",
         kRoll2,
         "22220 E\t433000\t490000\t0.24\t2.8\t4.2\t2.8\t100\t180\t46",
         {}},
        // A thin-section bearing carries little for its size: 61836, dm 202.5 mm, C0 61 kN,
        // has 0.82 mm/√N.
        {"a thin-section bearing", kBalls, "61836\t43600\t61000\t180\t225\t22", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(problemsOf(c.type, c.line + "\n"), c.problems);
    }
}

// The records that the check counts are those that List1_Click loads, whatever the bytes; the
// check takes them from the load's own reading.
TEST(CatalogueCheck, CountsTheRecordsThatTheLoadMakes) {
    const std::string record = "6200\t5400\t2360\t10\t30\t9\n";
    std::string records;
    for (int i = 0; i < 24; ++i)
        records += record;
    struct Case {
        const char* name;
        std::string bytes;
        int records;
    };
    const Case cases[] = {
        {"records, then NUL bytes", records + std::string(4096, '\0'), 25},
        {"NUL bytes with line ends", std::string(100, '\0') + "\n\n\0\r\0\r\n"s + record, 4},
        {"NUL bytes alone", std::string(1000, '\0'), 1},
        {"UTF-16 without its mark", test::utf16(u"6200\t5400\n\n6201\t1\r\n", false).substr(2), 5},
        {"UTF-16 with its mark", test::utf16(u"6200\t5400\n\n6201\t1\r\n", true), 2},
        {"empty lines and CRs", "\n\r\r\n" + record + "\r\r" + record + "\r", 2},
        {"no line end at the end", record + "6201", 2},
        {"Windows-1251", "\xcf\xee\xe4\t1\n\xcf\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        dir.write("balls.dat", c.bytes);
        FormState s = test::withTypeList();
        const ReadTap tap;
        setSelection(s, ListId::List1, kBalls);
        ASSERT_EQ(tap.files().size(), 1u);
        const CatalogueCheck check = checkCatalogue(typeAt(kBalls), tap.files().back());
        EXPECT_EQ(count(s.List2), c.records);
        EXPECT_EQ(check.records, count(s.List2));
        // Read through for the check alone, the file gives the same.
        EXPECT_EQ(checkCatalogue(typeAt(kBalls), readThrough("balls.dat")).records, count(s.List2));
    }
}

// A file mostly of NUL bytes is no text, and its lines are still told as the window reads
// them; UTF-16 without its mark likewise.
TEST(CatalogueCheck, NulBytesAndUtf16WithoutItsMarkStillGetTheirLines) {
    const std::vector<std::string> nuls = problemsOf(kBalls, std::string(64, '\0'));
    EXPECT_EQ(nuls,
              (std::vector<std::string>{
                  "balls.dat: ошибка: байтов NUL 64 из 64: это не текст; окно читает строки как "
                  "они есть, из одних NUL",
                  "balls.dat:1: предупреждение: в обозначении «" +
                      [] {
                          std::string r;
                          for (int i = 0; i < 40; ++i)
                              r += "\xEF\xBF\xBD";
                          return r;
                      }() +
                      "…» символ NUL (U+0000): его не видно, и поиск его не найдет",
                  "balls.dat:1: ошибка: 1 поле вместо 6: недостающие (C, C0, d, D, B) читаются "
                  "как 0",
              }));
    const std::vector<std::string> utf16 =
        problemsOf(kRoll1, test::utf16(u"N\t12500\t10200\t15\t35\t11\n", false).substr(2));
    ASSERT_GE(utf16.size(), 2u);
    EXPECT_EQ(utf16[0],
              "roll1.dat: ошибка: похоже на UTF-16 без метки BOM: окно так его не прочтет; "
              "сохраните файл в UTF-8");
    EXPECT_TRUE(utf16[1].starts_with("roll1.dat:1: ")) << utf16[1];
}
}  // namespace
}  // namespace bearing
