// SPDX-License-Identifier: MIT
#include "cli/commands/check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_support.h"
#include "support/temp_dir.h"

namespace bearing::cli {
namespace {

// The bytes of a literal, NULs included.
template <std::size_t N>
std::string raw(const char (&bytes)[N]) {
    return std::string(bytes, N - 1);
}

const char* const kTypeList = "Шариковые\nРоликовые 1\nРоликовые 2\nРоликовые 3\n";
const char* const kBalls = "6200\t5400\t2360\t10\t30\t9\n";
const char* const kRoll1 = "NU 202\t12500\t10200\t15\t35\t11\n";
const char* const kRoll2 = "22205 E\t49900\t44000\t0.35\t1.9\t2.9\t1.8\t25\t52\t18\n";
const char* const kRoll3 = "30202\t18500\t14600\t0.35\t1.7\t0.9\t15\t35\t11.75\n";

// A clean folder of one record a file, with one file replaced (or removed when the text is
// null).
void writeFolder(const test::TempDir& dir, const std::string& name, const char* text,
                 std::size_t size = 0) {
    const std::pair<const char*, const char*> files[] = {{"tarvel.cfg", kTypeList},
                                                         {"balls.dat", kBalls},
                                                         {"roll1.dat", kRoll1},
                                                         {"roll2.dat", kRoll2},
                                                         {"roll3.dat", kRoll3}};
    for (const auto& [file, clean] : files) {
        if (file != name) {
            dir.write(file, clean);
        } else if (text != nullptr) {
            dir.write(file, std::string(text, size > 0 ? size : std::strlen(text)));
        }
    }
}

std::vector<std::string> problemLines(const std::string& out) {
    std::vector<std::string> lines = test::linesOf(out);
    lines.resize(lines.size() >= 5 ? lines.size() - 5 : 0);  // without the summaries
    return lines;
}

// One small folder per problem; each is found, and nothing else.
TEST(CliCheck, EachProblemInAFolderOfItsOwn) {
    struct Case {
        const char* name;
        std::string file;
        std::string text;  // "" removes the file
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"a header row",
         "balls.dat",
         "designation\tC\tC0\td\tD\tB\n6200\t5400\t2360\t10\t30\t9\n",
         {"balls.dat:1: ошибка: строка заголовка или текста: ни одно числовое поле не число (все "
          "читаются как 0)"}},
        {"a decimal comma",
         "balls.dat",
         "6200\t5400\t2360\t10\t30,5\t9\n",
         {"balls.dat:1: предупреждение: поле 5 (D) «30,5» читается только в начале, как 30: "
          "десятичная точка — "
          "«.», пишите «30.5»"}},
        {"a semicolon inside a field",
         "roll1.dat",
         "NU 202\t12500\t10200\t15;35\t35\t11\n",
         {"roll1.dat:1: предупреждение: поле 4 (d) «15;35» читается только в начале, как 15: поля "
          "разделяет "
          "TAB, а не «;»"}},
        {"fields cut at semicolons",
         "balls.dat",
         "6200;5400;2360;10;30;9\n",
         {"balls.dat:1: ошибка: поля разделены «;», а не TAB: вся строка читается как "
          "обозначение"}},
        {"fields cut at commas",
         "balls.dat",
         "6200,5400,2360,10,30,9\n",
         {"balls.dat:1: ошибка: поля разделены «,», а не TAB: вся строка читается как "
          "обозначение"}},
        {"a missing file",
         "roll1.dat",
         "",
         {"roll1.dat: ошибка: файла нет: окно завершится, когда выберут этот тип"}},
        {"a zero C and a negative C0",
         "balls.dat",
         "6200\t0\t-2360\t10\t30\t9\n",
         {"balls.dat:1: ошибка: C = 0: должно быть больше 0",
          "balls.dat:1: ошибка: C0 = -2360: должно быть "
          "больше 0"}},
        {"a zero e",
         "roll2.dat",
         "22205 E\t49900\t44000\t0\t1.9\t2.9\t1.8\t25\t52\t18\n",
         {"roll2.dat:1: ошибка: e = 0: должно быть больше 0"}},
        {"a zero Y",
         "roll3.dat",
         "30202\t18500\t14600\t0.35\t0\t0.9\t15\t35\t11.75\n",
         {"roll3.dat:1: ошибка: Y = 0: должно быть больше 0"}},
        {"a short line",
         "roll3.dat",
         "30202\t18500\t14600\t0.35\t1.7\t0.9\n",
         {"roll3.dat:1: предупреждение: 6 полей вместо 9: недостающие (d, D, B) читаются как 0"}},
        {"extra fields",
         "balls.dat",
         "6200\t5400\t2360\t10\t30\t9\t\t7\t1\n",
         {"balls.dat:1: предупреждение: 9 полей вместо 8 (6 обязательных, f0 и Cu): лишние не "
          "читаются"}},
        {"a repeated designation",
         "balls.dat",
         "6200\t5400\t2360\t10\t30\t9\n\n6201\t7280\t3100\t12\t32\t10\n 6200 "
         "\t5400\t2360\t10\t30\t9\n",
         {"balls.dat:4: предупреждение: обозначение «6200» уже есть в строке 1: поиск находит "
          "только первое"}},
        {"a NUL in a designation",
         "balls.dat",
         raw("62\0"
             "00\t5400\t2360\t10\t30\t9\n"),
         {"balls.dat:1: предупреждение: в обозначении «62\xEF\xBF\xBD"
          "00» символ NUL (U+0000): его не видно, и "
          "поиск его не найдет"}},
        {"an escape in a designation",
         "balls.dat",
         "62\x1b[2J\t5400\t2360\t10\t30\t9\n",
         {"balls.dat:1: предупреждение: в обозначении «62\xEF\xBF\xBD[2J» управляющий символ "
          "U+001B: его не "
          "видно, и поиск его не найдет"}},
        {"a direction override in a designation",
         "balls.dat",
         "62\xE2\x80\xAE"
         "00\t5400\t2360\t10\t30\t9\n",
         {"balls.dat:1: предупреждение: в обозначении «62\xEF\xBF\xBD"
          "00» символ направления текста U+202E: "
          "обозначение показывается не так, как записано"}},
        {"an empty designation",
         "balls.dat",
         "\t5400\t2360\t10\t30\t9\n",
         {"balls.dat:1: предупреждение: пустое обозначение: в списке пустая строка"}},
        {"UTF-8 spoilt by one byte",
         "roll1.dat",
         "NU 202 "
         "\xD0\xAD\t12500\t10200\t15\t35\t11\n\xD0\xAD\xD0\xAD\t12500\t10200\t15\t35\t11\nA\xE9\t12"
         "500\t10200\t15\t35\t11"
         "\n",
         // Read as Windows-1251, the second byte of «Э» is the soft hyphen U+00AD.
         {"roll1.dat:3: предупреждение: байты не UTF-8 в файле UTF-8: окно прочтет весь файл как "
          "Windows-1251, "
          "и русские буквы исказятся; сохраните файл в UTF-8",
          "roll1.dat:1: предупреждение: в обозначении «NU 202 Р\xEF\xBF\xBD» невидимый символ "
          "U+00AD: обозначение выглядит как другое, а поиск его не найдет",
          "roll1.dat:2: предупреждение: в обозначении «Р\xEF\xBF\xBDР\xEF\xBF\xBD» невидимый "
          "символ U+00AD: обозначение выглядит как другое, а поиск его не найдет"}},
        // "Подшипник" in CP866.
        {"another code page",
         "roll1.dat",
         "\x8f\xae\xa4\xe8\xa8\xaf\xad\xa8\xaa\t12500\t10200\t15\t35\t11\n",
         {"roll1.dat: предупреждение: файл не в UTF-8 и, похоже, не в Windows-1251 (может быть, в "
          "CP866): "
          "русские буквы исказятся; сохраните файл в UTF-8",
          "roll1.dat:1: предупреждение: в обозначении «Џ®¤иЁЇ\xEF\xBF\xBDЁЄ» невидимый символ "
          "U+00AD: обозначение выглядит как другое, а поиск его не найдет"}},
        {"UTF-16 without its mark",
         "balls.dat",
         raw("6\0"
             "2\0"
             "0\0"
             "0\0\t\0"
             "1\0\n\0"),
         // and its lines as the window reads them: NULs between the characters
         {"balls.dat: ошибка: похоже на UTF-16 без метки BOM: окно так его не прочтет; сохраните "
          "файл в UTF-8",
          "balls.dat:1: предупреждение: в обозначении «6\xEF\xBF\xBD"
          "2\xEF\xBF\xBD"
          "0\xEF\xBF\xBD"
          "0\xEF\xBF\xBD» символ NUL (U+0000): его не видно, и поиск его не найдет",
          "balls.dat:1: ошибка: 2 поля вместо 6: недостающие (C0, d, D, B) читаются как 0",
          "balls.dat:1: ошибка: строка заголовка или текста: ни одно числовое поле не число (все "
          "читаются как 0)",
          "balls.dat:2: предупреждение: в обозначении «\xEF\xBF\xBD» символ NUL (U+0000): его "
          "не видно, и поиск его не найдет",
          "balls.dat:2: ошибка: 1 поле вместо 6: недостающие (C, C0, d, D, B) читаются как 0"}},
        // 6200 with its sizes in millimetres.
        {"UTF-16 with its mark is fine",
         "balls.dat",
         raw("\xFF\xFE"
             "6\0"
             "2\0\t\0"
             "5\0"
             "4\0"
             "0\0"
             "0\0\t\0"
             "2\0"
             "3\0"
             "6\0"
             "0\0\t\0"
             "1\0"
             "0\0\t\0"
             "3\0"
             "0\0\t\0"
             "9\0\n\0"),
         {}},
        // A zero-width space makes a second "6205" that looks like the first.
        {"an invisible character and a look-alike",
         "balls.dat",
         "6205\u200B\t99999\t7800\t25\t52\t15\n6205\t14800\t7800\t25\t52\t15\n"
         "62\u2060\u00AD05\t14800\t7800\t25\t52\t15\n",
         {"balls.dat:1: предупреждение: в обозначении «6205\xEF\xBF\xBD» невидимый символ U+200B: "
          "обозначение выглядит как другое, а поиск его не найдет",
          "balls.dat:2: предупреждение: обозначение «6205» выглядит так же, как в строке 1: они "
          "различаются только невидимыми символами",
          "balls.dat:3: предупреждение: в обозначении «62\xEF\xBF\xBD\xEF\xBF\xBD"
          "05» невидимый "
          "символ U+2060: обозначение выглядит как другое, а поиск его не найдет",
          "balls.dat:3: предупреждение: обозначение «62\xEF\xBF\xBD\xEF\xBF\xBD"
          "05» выглядит так "
          "же, "
          "как в строке 1: они различаются только невидимыми символами"}},
        {"a tag character beyond the first plane",
         "balls.dat",
         "6205\U000E0041\t14800\t7800\t25\t52\t15\n",
         {"balls.dat:1: предупреждение: в обозначении «6205\xEF\xBF\xBD» невидимый символ U+E0041: "
          "обозначение выглядит как другое, а поиск его не найдет"}},
        {"Windows-1251 is fine",
         "roll3.dat",
         "\xcf\xee\xe4\xf8\xe8\xef\xed\xe8\xea\t18500\t14600\t0.35\t1.7\t0.9\t15\t35\t11.75\r\n",
         {}},
        {"three type names",
         "tarvel.cfg",
         "Шариковые\nРоликовые 1\n\"Роликовые, 2\"\n",
         {"tarvel.cfg: предупреждение: названий типов 3 вместо 4: нельзя выбрать roll3"}},
        {"no type list",
         "tarvel.cfg",
         "",
         {"tarvel.cfg: ошибка: файла нет: окно без него не запускается"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        writeFolder(dir, c.file, c.text.empty() ? nullptr : c.text.data(), c.text.size());
        const test::CliRun run = test::runCli({"check"});
        EXPECT_EQ(run.status, c.problems.empty() ? kCheckClean : kCheckProblems) << run.out;
        EXPECT_EQ(problemLines(run.out), c.problems);
        EXPECT_EQ(run.err, "");
    }
}

// The summary names the encoding, the line ends and the records of each file.
TEST(CliCheck, TheCleanSampleAndItsSummary) {
    const test::CliRun run = test::runCli({"check", BEARING_SAMPLE_DIR});
    EXPECT_EQ(run.status, kCheckClean);
    const std::string dir = std::filesystem::path(BEARING_SAMPLE_DIR).lexically_normal().string();
    const std::string tail = "сверх 32767 не прочитано строк: 0; проблем: 0";
    EXPECT_EQ(test::linesOf(run.out),
              (std::vector<std::string>{
                  dir + "/tarvel.cfg: UTF-8; концы строк LF; названий: 4; проблем: 0",
                  dir + "/balls.dat: UTF-8; концы строк LF; записей: 24; " + tail,
                  dir + "/roll1.dat: UTF-8; концы строк LF; записей: 11; " + tail,
                  dir + "/roll2.dat: UTF-8; концы строк LF; записей: 16; " + tail,
                  dir + "/roll3.dat: UTF-8; концы строк LF; записей: 11; " + tail,
              }));
}

TEST(CliCheck, SummariesOfOtherFiles) {
    test::TempDir dir;
    writeFolder(dir, "roll3.dat",
                "\xcf\xee\xe4\t18500\t14600\t0.35\t1.7\t0.9\t15\t35\t11.75\r\n\r\n"
                "30203\t18500\t14600\t0.35\t1.7\t0.9\t15\t35\t11.75\n"
                "30204\t18500\t14600\t0.35\t1.7\t0.9\t15\t35\t11.75");
    dir.write("roll2.dat", raw("\xFE\xFF\0x\0\t\0"
                               "1\0"
                               "4\0"
                               "8\0"
                               "0\0"
                               "0"));
    const test::CliRun run = test::runCli({"check"});
    const std::vector<std::string> lines = test::linesOf(run.out);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back(),
              "roll3.dat: Windows-1251; концы строк смешанные (LF: 1, CR LF: 2); записей: 3; сверх "
              "32767 не прочитано строк: 0; проблем: 0");
    EXPECT_EQ(lines[lines.size() - 2],
              "roll2.dat: UTF-16BE с меткой BOM; концы строк нет; записей: 1; сверх 32767 не "
              "прочитано строк: 0; проблем: 1");
}

// The limits of the window's reader: records, file and line length.
TEST(CliCheck, WhatTheWindowLeavesUnread) {
    test::TempDir dir;
    std::string many;
    for (int i = 1; i <= kMaxListItems + 2; ++i)
        many += "B" + std::to_string(i) + "\t5400\t2360\t10\t30\t9\n";
    writeFolder(dir, "balls.dat", many.c_str());
    const test::CliRun run = test::runCli({"check"});
    EXPECT_EQ(run.status, kCheckProblems);
    EXPECT_EQ(problemLines(run.out),
              (std::vector<std::string>{
                  "balls.dat:32768: предупреждение: отсюда не читаются строки с записями: 2 "
                  "(в списке не больше 32767 записей)"}));
    EXPECT_NE(run.out.find("balls.dat: UTF-8; концы строк LF; записей: 32767; сверх 32767 не "
                           "прочитано строк: 2; проблем: 1\n"),
              std::string::npos);
}

// Smaller limits than the reader's, which a far bigger file would meet the same way.
TEST(CliCheck, TheReadersByteLimits) {
    test::TempDir dir;
    writeFolder(dir, "roll1.dat",
                "NU 202\t12500\t10200\t15\t35\t11\nNU 203 ЭЭЭЭЭЭ\t20000\t14300\t17\t40\t12\n"
                "NU 204\t28500\t22000\t20\t47\t14\n");
    std::ostringstream out;
    CheckLimits limits;
    limits.fileBytes = 70;
    // The file ends in the first byte of line 3; line 2 is cut in its sixth "Э", which is
    // left out whole.
    limits.lineBytes = 18;
    EXPECT_EQ(checkCatalogue(".", out, limits), kCheckProblems);
    std::vector<std::string> roll1;
    for (const std::string& line : test::linesOf(out.str()))
        if (line.starts_with("roll1.dat")) roll1.push_back(line);
    EXPECT_EQ(
        roll1,
        (std::vector<std::string>{
            "roll1.dat: предупреждение: файл больше 70 байт: дальше окно его не читает",
            "roll1.dat:1: предупреждение: строка длиннее 18 байт: окно читает только ее начало",
            "roll1.dat:1: предупреждение: 3 поля вместо 6: недостающие (d, D, B) читаются как 0",
            "roll1.dat:2: предупреждение: строка длиннее 18 байт: окно читает только ее начало",
            "roll1.dat:2: ошибка: 1 поле вместо 6: недостающие (C, C0, d, D, B) читаются как 0",
            "roll1.dat:3: ошибка: 1 поле вместо 6: недостающие (C, C0, d, D, B) читаются как 0",
            "roll1.dat: UTF-8; концы строк LF; записей: 3; сверх 32767 не прочитано строк: "
            "0; проблем: 6",
        }));
}

TEST(CliCheck, AFileThatCantBeReadOrNoFolder) {
    test::TempDir dir;
    writeFolder(dir, "roll2.dat", nullptr);
    std::filesystem::create_directory("roll2.dat");
    const test::CliRun run = test::runCli({"check", "."});
    EXPECT_EQ(run.status, kCheckUnreadable);
    EXPECT_NE(run.out.find("roll2.dat: ошибка: не читается: это не обычный файл\n"),
              std::string::npos);
    EXPECT_NE(run.out.find("roll2.dat: не прочитан (это не обычный файл)\n"), std::string::npos);

    const test::CliRun none = test::runCli({"check", "no-such-folder"});
    EXPECT_EQ(none.status, kExitError);
    EXPECT_EQ(none.err, "bearing-life-cli: check: папка «no-such-folder» не найдена\n");
}

}  // namespace
}  // namespace bearing::cli
