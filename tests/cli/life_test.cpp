// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/result_text.h"
#include "cli/cli.h"
#include "cli/cli_support.h"
#include "form/events.h"
#include "form/report.h"
#include "state/form_state.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

// One bearing per type, with the ratings and factors of the calculation's worked examples.
void workedCatalogue() {
    test::writeCatalogue("B1\t30000\t20000\t25\t52\t15\n", "R1\t20000\t15000\t20\t47\t14\n",
                         "S1\t50000\t40000\t0.35\t1.9\t2.9\t1.9\t25\t52\t18\n",
                         "T1\t40000\t30000\t0.5\t1.6\t0.9\t20\t47\t15.25\n");
}

// The window's worked results, reached through the command line.
TEST(CliLife, TheWindowsWorkedResults) {
    struct Case {
        const char* name;
        const char *type, *bearing, *fr, *fa, *n;
        const char *p, *p0, *hours, *note;
    };
    const Case cases[] = {
        {"ball, P raised to Fr", "balls", "B1", "5", "1", "1000", "5", "5", "3600", ""},
        {"ball above e", "1", "B1", "2", "2", "1500", "3.92", "2.2", "4980", ""},
        {"ball, zero Fr", "balls", "B1", "0", "1", "1000", "1.6", "0.5", "109863", ""},
        // Below the minimum load 0.01·30 kN, and no static load to hold C0 against.
        {"ball, no load at all", "balls", "B1", "0", "0", "1000", "1E-20", "1E-20", kVeryMuchText,
         "P = 0 кН меньше минимальной нагрузки 0.01·C = 0.3 кН: тела качения проскальзывают, "
         "расчетная долговечность не достигается; P0 = 0: статической нагрузки нет, s0 не "
         "определяется"},
        {"roll1, single-precision exponent", "roll1", "R1", "2.5", "", "150", "2.5", "2.5",
         "113776", ""},
        {"roll2 below e", "roll2", "S1", "10", "3", "500", "15.7", "15.7", "1584", ""},
        {"roll2 above e takes Y2", "3", "S1", "10", "4", "500", "18.3", "17.6", "950", ""},
        {"roll3 tie with e", "roll3", "T1", "4", "2", "1000", "4.8", "4", "19554", ""},
        {"roll3, zero Fr", "4", "T1", "0", "2", "1000", "3.2", "1.8", "75547", ""},
        {"strict numbers as typed", "balls", " B1 ", "+5", "1.", "1e3", "5", "5", "3600", ""},
    };
    test::TempDir dir;
    workedCatalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"life", "--type", c.type, "--bearing", c.bearing, "--fr",
                                         c.fr,   "--n",    c.n,    "--format",  "json"};
        if (*c.fa != '\0') args.insert(args.end(), {"--fa", c.fa});
        const test::CliRun run = test::runCli(args);
        ASSERT_EQ(run.status, cli::kExitOk) << run.err;
        const test::Table t = test::parseJson(run.out);
        ASSERT_EQ(t.rows.size(), 1u);
        EXPECT_EQ(t.at(0, "P"), c.p);
        EXPECT_EQ(t.at(0, "P0"), c.p0);
        EXPECT_EQ(t.at(0, "L10h"), c.hours);
        EXPECT_EQ(t.at(0, "note"), c.note);
    }
}

TEST(CliLife, TheFiguresBesideTheResults) {
    test::TempDir dir;
    workedCatalogue();
    const auto run = test::runCli({"life", "--type", "balls", "--bearing", "B1", "--fr", "5",
                                   "--fa", "1", "--n", "1000", "--reliability", "99"});
    ASSERT_EQ(run.status, cli::kExitOk) << run.err;
    const test::Table t = test::parseTsv(run.out);
    EXPECT_EQ(t.keys, (std::vector<std::string>{"type", "designation", "d",   "D",    "B",
                                                "C",    "C0",          "Fr",  "Fa",   "n",
                                                "P",    "Pmin",        "P0",  "L10h", "L10",
                                                "s0",   "s0min",       "Lnh", "note", "method"}));
    // Pmin = 0.01·30 kN; s0min 1, the ball bearings' for normal quiet running and operation.
    const std::vector<std::string> row = {"balls", "B1", "25",   "52",  "15",  "30",   "20",
                                          "5",     "1",  "1000", "5",   "0.3", "5",    "3600",
                                          "216",   "4",  "1",    "900", "",    "table"};
    EXPECT_EQ(t.rows.at(0), row);

    // roll1 has no axial load: its Fa is left out, and one given is said to play no part.
    const auto roll1 = test::runCli({"life", "--type", "roll1", "--bearing", "R1", "--fr", "2.5",
                                     "--fa", "7", "--n", "150", "--format", "csv"});
    const test::Table r = test::parseCsv(roll1.out);
    EXPECT_EQ(r.at(0, "Fa"), "");
    EXPECT_EQ(r.at(0, "L10h"), "113776");
    EXPECT_EQ(r.at(0, "note"), "Fa не учитывается");
}

// Every format carries the same texts; a designation with a comma, quotes and spaces
// survives each.
TEST(CliLife, EveryFormatReadsBackToTheSameTable) {
    test::TempDir dir;
    test::writeCatalogue(
        "6205 \"Z\",2\t14800\t7800\t25\t52\t15\nШарик 1\t30000\t20000\t25\t52\t15\n"
        "6206\t19500\t11300\t30\t62\t16\n",
        "", "", "");
    auto run = [](const char* format) {
        return test::runCli({"life", "--type", "balls", "--all", "--fr", "5", "--fa", "5", "--n",
                             "1000", "--reliability", "99.9", "--format", format});
    };
    const test::CliRun tsv = run("tsv"), csv = run("csv"), json = run("json");
    // Fa = 5 kN is more than half of the first C0: that row is written without a life.
    for (const auto* r : {&tsv, &csv, &json})
        ASSERT_EQ(r->status, cli::kExitPartly) << r->err;
    const test::Table t = test::parseTsv(tsv.out);
    const test::Table c = test::parseCsv(csv.out);
    const test::Table j = test::parseJson(json.out);
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.at(0, "designation"), "6205 \"Z\",2");
    EXPECT_EQ(t.at(1, "designation"), "Шарик 1");
    EXPECT_TRUE(t.at(0, "note").starts_with("НЕЛЬЗЯ!!!: Fa = 5 кН, Fa/C0 = 0.641 больше 0.5"));
    EXPECT_EQ(t.at(0, "L10h"), "");
    EXPECT_EQ(t.at(1, "note"), "");
    EXPECT_EQ(c.keys, t.keys);
    EXPECT_EQ(c.rows, t.rows);
    EXPECT_EQ(j.keys, t.keys);
    EXPECT_EQ(j.rows, t.rows);

    // The table: one line per row, each column's numbers ending where its key ends.
    const test::CliRun table = run("table");
    std::vector<std::u32string> lines;
    for (const std::string& l : test::linesOf(table.out))
        lines.push_back(test::codePoints(l));
    ASSERT_EQ(lines.size(), 4u);
    const std::size_t lifeEnd = lines[0].find(U"L10h") + 4;
    for (const std::u32string& l : lines) {
        if (&l == &lines[1]) continue;  // the first bearing has no life
        EXPECT_NE(l.at(lifeEnd - 1), U' ');
        EXPECT_EQ(l.at(lifeEnd), U' ');
    }

    // The text: the window's report of each calculation, one after another.
    const test::CliRun text = run("text");
    EXPECT_NE(text.out.find("Тип: Шариковые\nПодшипник: Шарик 1\n"), std::string::npos);
    EXPECT_NE(text.out.find("НЕЛЬЗЯ!!!: Fa = 5 кН, Fa/C0 = 0.641 больше 0.5, такую осевую"),
              std::string::npos);
    EXPECT_NE(text.out.find("Долговечность Lnh при надежности 99.9 % (a1 = 0.093) = "),
              std::string::npos);
}

// The text format is the window's own report of the same state; the line on the method of the
// ball factors only for ball bearings.
TEST(CliLife, TextIsTheWindowsReport) {
    test::TempDir dir;
    workedCatalogue();
    FormState s;
    for (const char* name :
         {"Шариковые", "Роликовые цилиндрические", "Роликовые сферические", "Роликовые конические"})
        append(s.List1, name);
    setSelection(s, ListId::List1, 3);
    setSelection(s, ListId::List2, 0);
    s.Text1[0].text = "4";
    s.Text1[1].text = "2";
    s.Text1[2].text = "1000";
    const Calculation k = calculate(s);
    raise(s, Control::Command1, Event::Click);
    const auto run = test::runCli({"life", "--type", "roll3", "--bearing", "T1", "--fr", "4",
                                   "--fa", "2", "--n", "1000", "--format", "text"});
    EXPECT_EQ(run.out, calculationReport(s, k, "Роликовые конические", "T1"));

    setSelection(s, ListId::List1, 0);
    setSelection(s, ListId::List2, 0);
    s.Text1[1].text = "2";
    const Calculation ball = calculate(s);
    raise(s, Control::Command1, Event::Click);
    const auto balls = test::runCli({"life", "--type", "balls", "--bearing", "B1", "--fr", "4",
                                     "--fa", "2", "--n", "1000", "--format", "text"});
    EXPECT_EQ(balls.out,
              calculationReport(s, ball, "Шариковые", "B1") +
                  "Метод: table — e и Y шариковых по таблице окна (шесть полос Fa/C0)\n");
}

TEST(CliLife, DefaultFormatFollowsTheTerminal) {
    test::TempDir dir;
    workedCatalogue();
    const std::vector<std::string> args = {"life", "--type", "balls", "--bearing", "B1",
                                           "--fr", "5",      "--n",   "1000"};
    EXPECT_EQ(test::runCli(args, "", false).out.substr(0, 17), "type\tdesignation\t");
    EXPECT_EQ(test::runCli(args, "", true).out.substr(0, 19), "type   designation ");
}

// Load cases, one a row: bad rows are told with their line and the rest computed.
TEST(CliLife, LoadCasesFromATable) {
    test::TempDir dir;
    test::writeCatalogue("B1\t30000\t20000\t25\t52\t15\nB 2\t14800\t7800\t25\t52\t15\n", "", "",
                         "");
    struct Case {
        const char* name;
        const char* file;  // "-" for standard input
        std::string text;
        std::vector<std::string> extra;  // more arguments
        int status;
        std::vector<std::string> lives;  // L10h of the rows computed
        std::string err;
    };
    const Case cases[] = {
        {"TSV, columns in any order, bad rows between good ones",
         "cases.tsv",
         "n\tdesignation\tFr\tFa\tcomment\n"
         "1000\tB1\t5\t1\tfirst\n"
         "1000\tB1\t1,5\t1\n"
         "\n"
         "1000\tNOPE\t5\t1\n"
         "\tB1\t5\t1\n"
         "1500\tB1\t2\t2\n",
         {},
         cli::kExitPartly,
         {"3600", "4980"},
         "cases.tsv:3: Fr: «1,5» не число: десятичная точка — «.», пишите «1.5»\n"
         "cases.tsv:5: подшипника «NOPE» нет в balls.dat\n"
         "cases.tsv:6: n: пустое значение, нужно число\n"},
        {"CSV by its extension: quotes, a line end in a cell, CR LF",
         "cases.CSV",
         "designation,Fr,Fa,n,comment\r\n"
         "\"B 2\",5,1,1000,\"two\r\nlines\"\r\n"
         "B1,5,1,1000,\"say \"\"hi\"\"\"\r\n"
         "B1,5,x,1000\r\n",
         {},
         cli::kExitPartly,
         {"432", "3600"},
         "cases.CSV:5: Fa: «x» не число\n"},
        {"semicolons from standard input, no Fa column",
         "-",
         "designation;Fr;n\nB1;5;1000\n",
         {"--delimiter", "semicolon"},
         cli::kExitOk,
         {"3600"},
         ""},
        {"no header columns",
         "-",
         "designation,Fr,Fa,n\nB1,5,1,1000\n",
         {},
         cli::kExitError,
         {},
         "<stdin>: в строке заголовка (строка 1) нет столбцов: designation, Fr, n (нужны "
         "designation, Fr, n и, кроме роликовых цилиндрических, Fa); похоже, столбцы "
         "разделены «,»: --delimiter comma\n"},
        {"an empty table",
         "-",
         "\n\n",
         {},
         cli::kExitError,
         {},
         "<stdin>: нет строки заголовка: таблица пуста\n"},
        {"a quote never closed",
         "cases.csv",
         "designation,Fr,n\n\"B1,5,1000\n",
         {},
         cli::kExitPartly,
         {},
         "cases.csv:2: кавычка не закрыта до конца файла\ncases.csv:2: Fr: пустое значение, "
         "нужно число\ncases.csv:2: n: пустое значение, нужно число\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string input;
        if (std::string(c.file) == "-") {
            input = c.text;
        } else {
            dir.write(c.file, c.text);
        }
        std::vector<std::string> args = {"life", "--type", "balls", "--cases", c.file};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const test::CliRun run = test::runCli(args, input);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
        if (c.status == cli::kExitError) {
            EXPECT_EQ(run.out, "");
            continue;
        }
        const test::Table t = test::parseTsv(run.out);
        ASSERT_EQ(t.rows.size(), c.lives.size());
        for (std::size_t i = 0; i < c.lives.size(); ++i)
            EXPECT_EQ(t.at(i, "L10h"), c.lives[i]);
    }
}

// A ball bearing with Fa/C0 above 0.5 doesn't take that axial load; the window's procedure
// computes on without it. The row comes without P and life, and the run counts as failed.
TEST(CliLife, AnOverloadedBallBearingHasNoLife) {
    test::TempDir dir;
    // 6300: C0 = 3.4 kN; Fa = 1.704 kN gives Fa/C0 = 0.501176…, shown as 0.501.
    test::writeCatalogue(
        "6300\t8520\t3400\t10\t35\t11\n6205\t14800\t7800\t25\t52\t15\n"
        "B1\t30000\t20000\t25\t52\t15\n",
        "", "", "");
    const std::string note =
        "НЕЛЬЗЯ!!!: Fa = 1.704 кН, Fa/C0 = 0.501 больше 0.5, такую осевую нагрузку подшипник не "
        "воспринимает; P и долговечность не даются";
    const std::vector<std::string> one = {
        "life", "--type", "balls", "--bearing", "6300",          "--fr", "1",
        "--fa", "1.704",  "--n",   "1000",      "--reliability", "99"};
    struct Case {
        const char* format;
    };
    for (const Case& c : {Case{"tsv"}, Case{"csv"}, Case{"json"}}) {
        SCOPED_TRACE(c.format);
        std::vector<std::string> args = one;
        args.insert(args.end(), {"--format", c.format});
        const test::CliRun run = test::runCli(args);
        EXPECT_EQ(run.status, cli::kExitPartly);
        EXPECT_EQ(run.err, "bearing-life-cli: «6300»: " + note + "\n");
        const std::string format = c.format;
        const test::Table t = format == "tsv"   ? test::parseTsv(run.out)
                              : format == "csv" ? test::parseCsv(run.out)
                                                : test::parseJson(run.out);
        ASSERT_EQ(t.rows.size(), 1u);
        for (const char* key : {"P", "L10h", "L10", "Lnh"})
            EXPECT_EQ(t.at(0, key), "") << key;
        // P0 = 0.6·1 + 0.5·1.704 = 1.452 takes the axial load; s0 = 3.4 / 1.452.
        EXPECT_EQ(t.at(0, "P0"), "1.452");
        EXPECT_EQ(t.at(0, "s0"), "2.34159779614325");
        EXPECT_EQ(t.at(0, "note"), note);
        if (format == "json") {
            const auto object = nlohmann::json::parse(run.out).at(0);
            for (const char* key : {"P", "L10h", "L10", "Lnh"})
                EXPECT_TRUE(object.at(key).is_null()) << key;
            EXPECT_TRUE(object.at("P0").is_number());
        }
    }

    // The text report says why in a line, and no second note repeats it.
    std::vector<std::string> text = one;
    text.insert(text.end(), {"--format", "text"});
    const test::CliRun report = test::runCli(text);
    EXPECT_EQ(report.status, cli::kExitPartly);
    EXPECT_NE(report.out.find("\nНЕЛЬЗЯ!!!: Fa = 1.704 кН, Fa/C0 = 0.501 больше 0.5, такую осевую "
                              "нагрузку подшипник не воспринимает\n"),
              std::string::npos)
        << report.out;
    EXPECT_EQ(report.out.find("Примечание"), std::string::npos) << report.out;

    // In a table of cases the row fails by its line; the others are computed.
    const test::CliRun cases = test::runCli({"life", "--type", "balls", "--cases", "-"},
                                            "designation\tFr\tFa\tn\n"
                                            "6205\t5\t1\t1000\n"
                                            "6300\t1\t1.704\t1000\n"
                                            "6300\t1\t1.7\t1000\n"
                                            "B1\t5\t12\t1000\n");
    EXPECT_EQ(cases.status, cli::kExitPartly);
    EXPECT_EQ(cases.err, "<stdin>:3: «6300»: " + note +
                             "\n<stdin>:5: «B1»: НЕЛЬЗЯ!!!: Fa = 12 кН, Fa/C0 = 0.6 больше 0.5, "
                             "такую осевую нагрузку подшипник не воспринимает; P и долговечность "
                             "не даются\n");
    const test::Table t = test::parseTsv(cases.out);
    ASSERT_EQ(t.rows.size(), 4u);
    EXPECT_EQ(t.at(0, "L10h"), "432");
    EXPECT_EQ(t.at(1, "L10h"), "");
    // Fa/C0 = 0.5 exactly is the table's last band, a life as usual.
    EXPECT_EQ(t.at(2, "note"), "");
    EXPECT_NE(t.at(2, "L10h"), "");
    // The window's worked example: P0 = 0.6·5 + 0.5·12 = 9.
    EXPECT_EQ(t.at(3, "P"), "");
    EXPECT_EQ(t.at(3, "P0"), "9");
}

// The report of that bearing among the reports of a text output; empty when there is none.
std::string reportOf(const std::string& out, const std::string& designation) {
    const std::string title = "Расчет долговечности подшипника\n";
    for (std::size_t at = out.find(title); at != std::string::npos;) {
        const std::size_t next = out.find(title, at + title.size());
        const std::string report = out.substr(at, next - at);
        if (report.find("\nПодшипник: " + designation + "\n") != std::string::npos) return report;
        at = next;
    }
    return {};
}

// The boxes of an overloaded ball bearing hold P and a life computed without its axial load
// (for 6300 at Fr = 1, Fa = 1.704 kN: P = 0.56 kN, 58695 h), which are not the bearing's: its
// text report gives none of them, nor Lnh or Lnmh, and the reason stands in their place. The
// same in a report alone, among those of --all and in a table of cases; the bearing beside
// it keeps its figures.
TEST(CliLife, AnOverloadedBearingsReportGivesTheReasonInPlaceOfEachFigure) {
    test::TempDir dir;
    test::writeCatalogue("6300\t8520\t3400\t10\t35\t11\n6205\t14800\t7800\t25\t52\t15\n", "", "",
                         "");
    const std::vector<std::string> loads = {"--fr", "1", "--fa", "1.704", "--n", "1000"};
    const std::vector<std::string> more = {"--reliability", "99",     "--nu",     "46",
                                           "--cleanliness", "normal", "--format", "text"};
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* input;
        bool other;  // 6205 is computed too
    };
    const Case cases[] = {
        {"one bearing", {"life", "--type", "balls", "--bearing", "6300"}, "", false},
        {"--all", {"life", "--type", "balls", "--all"}, "", true},
        {"--cases",
         {"life", "--type", "balls", "--cases", "-"},
         "designation\tFr\tFa\tn\n6205\t1\t1.704\t1000\n6300\t1\t1.704\t1000\n",
         true},
    };
    const std::string why = "не дается — Fa/C0 = 0.501 больше 0.5";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        if (*c.input == '\0') args.insert(args.end(), loads.begin(), loads.end());
        args.insert(args.end(), more.begin(), more.end());
        const test::CliRun run = test::runCli(args, c.input);
        EXPECT_EQ(run.status, cli::kExitPartly);
        const std::string report = reportOf(run.out, "6300");
        const std::vector<std::string> present = {
            "\nКоэффициенты: нет: Fa/C0 больше 0.5\n",
            "\nНЕЛЬЗЯ!!!: Fa = 1.704 кН, Fa/C0 = 0.501 больше 0.5, такую осевую нагрузку "
            "подшипник не воспринимает\n",
            "\nP: " + why + "\nP0 = 1.452 кН\nДолговечность L10h: " + why + "\nL10: " + why +
                "\ns0 = C0/P0 = 2.34\n",
            "\nДолговечность Lnh при надежности 99 % (a1 = 0.25): " + why + "\n",
            "\nНе рассчитана: НЕЛЬЗЯ!!! Fa/C0 больше 0.5: долговечности нет\n"};
        for (const std::string& l : present)
            EXPECT_NE(report.find(l), std::string::npos) << l << " in\n" << report;
        for (const char* absent : {"\nP = ", "0.56", "L10h = ", "58695", "\nL10 = ", "3522",
                                   "(a1 = 0.25) = ", "Lnmh = ", "рассчитаны без", "Примечание"})
            EXPECT_EQ(report.find(absent), std::string::npos) << absent << " in\n" << report;
        const std::string other = reportOf(run.out, "6205");
        EXPECT_EQ(other.empty(), !c.other);
        if (c.other) {
            for (const char* given :
                 {"\nP = 2.6048 кН\n", "\nДолговечность L10h = 3057 ч\n", "\nL10 = 183.4 млн об\n",
                  "(a1 = 0.25) = 764 ч\n", "\nP по ISO 281 = ", "\nLnmh = "})
                EXPECT_NE(other.find(given), std::string::npos) << given << " in\n" << other;
        }
    }
}

// Loads below 0 and a speed of 0 or less make no physical sense and are refused; zero loads
// are ordinary.
// A catalogue of more records than the list takes: the window reads the first 32767, and so
// do the commands that go through every record, which then say where they stop, as check
// does, and exit 1 rather than give a cut result as whole. An empty line is no record, so
// 32767 records with empty lines after them are read whole.
TEST(CliLife, RecordsBeyondTheListSayWhereTheyStop) {
    test::TempDir dir;
    std::string full;
    for (int i = 1; i <= kMaxListItems; ++i)
        full += "B" + std::to_string(i) + "\t30000\t20000\t25\t52\t15\n";
    // The 32768th record is on line 32769, after an empty line.
    const std::string beyond = full + "\nX1\t30000\t20000\t25\t52\t15\nX2\t1\t1\t1\t2\t1\n";
    const std::string stop =
        "bearing-life-cli: balls.dat:32769: отсюда не читаются строки с "
        "записями: 2 (в списке не больше 32767 записей)\n";
    const std::vector<std::string> loads = {"--type", "balls", "--fr", "1", "--n", "100"};
    auto args = [&](std::vector<std::string> head, std::vector<std::string> tail) {
        head.insert(head.end(), loads.begin(), loads.end());
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* input;
        int whole, cut;  // the exit status without the records beyond and with them
        bool written;    // whether standard output has anything (TSV: its header at least)
    };
    const Case cases[] = {
        {"life --all", args({"life", "--all"}, {}), "", cli::kExitOk, cli::kExitPartly, true},
        {"select", args({"select"}, {"--hours", "1"}), "", cli::kExitOk, cli::kExitPartly, true},
        {"select without a fit", args({"select"}, {"--hours", "1e30"}), "", cli::kExitPartly,
         cli::kExitPartly, true},
        {"life --cases",
         {"life", "--type", "balls", "--cases", "-"},
         "designation\tFr\tn\nB1\t1\t100\n",
         cli::kExitOk,
         cli::kExitPartly,
         true},
        {"a bearing not in the list", args({"life", "--bearing", "X1"}, {}), "", cli::kExitError,
         cli::kExitError, false},
    };
    for (const bool withBeyond : {false, true}) {
        test::writeCatalogue(withBeyond ? beyond : full + "\n\n\n", "", "", "");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (withBeyond ? ", records beyond" : ""));
            const test::CliRun run = test::runCli(c.args, c.input);
            EXPECT_EQ(run.status, withBeyond ? c.cut : c.whole) << run.err;
            EXPECT_EQ(run.err.ends_with(stop), withBeyond) << run.err;
            EXPECT_EQ(!run.out.empty(), c.written);
        }
    }
}

TEST(CliLife, LoadsAndSpeedThatMakeNoSense) {
    test::TempDir dir;
    workedCatalogue();
    struct Case {
        const char *fr, *fa, *n;
        const char* err;  // empty: computed
    };
    const Case cases[] = {
        {"-5", "0", "1000",
         "bearing-life-cli: --fr: «-5» — нагрузка не может быть отрицательной\n"},
        {"5", "-0.1", "1000",
         "bearing-life-cli: --fa: «-0.1» — нагрузка не может быть отрицательной\n"},
        {"5", "1", "0", "bearing-life-cli: --n: «0» — частота вращения должна быть больше 0\n"},
        {"5", "1", "-0", "bearing-life-cli: --n: «-0» — частота вращения должна быть больше 0\n"},
        {"5", "1", " -1500 ",
         "bearing-life-cli: --n: «-1500» — частота вращения должна быть больше 0\n"},
        {"0", "0", "1000", ""},
        {"-0", "0", "1000", ""},
        {"5", "0", "1e-9", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fr) + " " + c.fa + " " + c.n);
        const test::CliRun run = test::runCli(
            {"life", "--type", "balls", "--bearing", "B1", "--fr", c.fr, "--fa", c.fa, "--n", c.n});
        if (*c.err == '\0') {
            EXPECT_EQ(run.status, cli::kExitOk) << run.err;
            continue;
        }
        EXPECT_EQ(run.status, cli::kExitError);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, std::string(c.err) + "Справка: bearing-life-cli life --help\n");
    }

    // select reads them the same way, and a life to reach must be above 0 too.
    const test::CliRun select =
        test::runCli({"select", "--type", "balls", "--fr", "-1", "--n", "0", "--hours", "0"});
    EXPECT_EQ(select.status, cli::kExitError);
    EXPECT_EQ(select.err,
              "bearing-life-cli: --fr: «-1» — нагрузка не может быть отрицательной\n"
              "bearing-life-cli: --n: «0» — частота вращения должна быть больше 0\n"
              "bearing-life-cli: --hours: «0» — долговечность должна быть больше 0\n"
              "Справка: bearing-life-cli select --help\n");

    // A row of a table of cases fails alone.
    const test::CliRun rows = test::runCli({"life", "--type", "balls", "--cases", "-"},
                                           "designation\tFr\tFa\tn\n"
                                           "B1\t-5\t1\t1000\n"
                                           "B1\t5\t-1\t0\n"
                                           "B1\t5\t1\t1000\n");
    EXPECT_EQ(rows.status, cli::kExitPartly);
    EXPECT_EQ(rows.err,
              "<stdin>:2: Fr: «-5» — нагрузка не может быть отрицательной\n"
              "<stdin>:3: Fa: «-1» — нагрузка не может быть отрицательной\n"
              "<stdin>:3: n: «0» — частота вращения должна быть больше 0\n");
    const test::Table t = test::parseTsv(rows.out);
    ASSERT_EQ(t.rows.size(), 1u);
    EXPECT_EQ(t.at(0, "L10h"), "3600");
}

}  // namespace
}  // namespace bearing
