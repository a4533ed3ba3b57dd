// SPDX-License-Identifier: MIT
// Every row the command line writes, over a catalogue at capacity and over the sample, holds
// the texts that the window's own procedures give for that record: select it, type the loads,
// press «Расчет», and read the boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/contamination.h"
#include "calc/modified_life.h"
#include "calc/result_text.h"
#include "catalogue/bearing_types.h"
#include "catalogue/catalogue_check.h"
#include "cli/cli.h"
#include "cli/cli_support.h"
#include "form/events.h"
#include "form/form_load.h"
#include "state/numbers.h"
#include "state/read_tap.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

constexpr int kRecords = 32767;

// A catalogue at capacity: spreads of ratings, factors and sizes with decimals, some C0 small
// enough that an axial load overloads the ball, some without C0.
void writeLargeCatalogue(int records = kRecords) {
    std::string balls, roll1, roll2, roll3;
    for (int i = 0; i < records; ++i) {
        const std::string name = "X" + std::to_string(100000 + i * 5 % kRecords);
        const std::string c = std::to_string(4000 + 37 * (i % 977)) + (i % 3 ? ".5" : "");
        const std::string c0 = i % 101 == 0 ? "0" : std::to_string(1000 + 29 * (i % 911));
        const std::string d = std::to_string(10 + i % 90);
        const std::string D = std::to_string(30 + i % 170) + (i % 2 ? ".25" : "");
        const std::string B = std::to_string(9 + i % 40);
        balls += name + '\t' + c + '\t' + c0 + '\t' + d + '\t' + D + '\t' + B + '\n';
        roll1 += name + '\t' + c + '\t' + c0 + '\t' + d + '\t' + D + '\t' + B + '\n';
        const std::string e = "0." + std::to_string(20 + i % 30);
        roll2 += name + '\t' + c + '\t' + c0 + '\t' + e + "\t1." + std::to_string(i % 9) + "\t2." +
                 std::to_string(i % 7) + "\t1.8\t" + d + '\t' + D + '\t' + B + '\n';
        roll3 += name + '\t' + c + '\t' + c0 + '\t' + e + "\t1.6\t0.9\t" + d + '\t' + D + '\t' + B +
                 '\n';
    }
    test::writeCatalogue(balls, roll1, roll2, roll3);
}

struct Typed {
    std::string fr, fa, n;
};

// The columns of a row as the window gives them for the record with these loads.
std::map<std::string, std::string> windowRow(FormState& s, int position, const Typed& t) {
    setSelection(s, ListId::List2, position);
    s.Text1[0].text = t.fr;
    s.Text1[1].text = t.fa;
    s.Text1[2].text = t.n;
    const Calculation calc = calculate(s);
    raise(s, Control::Command1, Event::Click);
    const LifeFigures f = lifeFigures(calc);
    std::map<std::string, std::string> row = {
        {"designation", std::string(selectedText(s.List2))},
        {"d", s.Label3[0].caption},
        {"D", s.Label3[1].caption},
        {"B", s.Label3[2].caption},
        {"C", s.Text2.text},
        {"C0", s.Text3.text},
        {"Fr", showNumber(readNumber(t.fr))},
        {"Fa", s.Text1[1].visible ? showNumber(readNumber(t.fa)) : ""},
        {"n", showNumber(readNumber(t.n))},
        {"P", s.Text4.text},
        {"P0", s.Text5.text},
        {"L10h", s.Text6.text},
        {"L10", calc.noC0 ? kNoC0Text : figureText(f.revolutions)},
        {"s0", figureText(f.safety)},
    };
    // An overloaded ball has no P and no life; the note says why.
    if (calc.forbidden) row["P"] = row["L10h"] = row["L10"] = "";
    return row;
}

// The state of the window with the type chosen, as the user has it.
FormState windowWith(int type) {
    FormState s;
    Form_Load(s);
    setSelection(s, ListId::List1, type);
    return s;
}

void expectWindowRow(const test::Table& t, std::size_t row,
                     const std::map<std::string, std::string>& window) {
    for (const auto& [key, value] : window)
        ASSERT_EQ(t.at(row, key), value) << "row " << row << ", column " << key;
}

// life --all: every record, in catalogue order, as the window gives it.
void expectLifeAll(int type, const Typed& t, int records) {
    const std::vector<std::string> args = {"life",  "--type",   std::to_string(type + 1),
                                           "--all", "--fr",     t.fr,
                                           "--fa",  t.fa,       "--n",
                                           t.n,     "--format", "tsv"};
    const test::CliRun run = test::runCli(args);
    ASSERT_LE(run.status, cli::kExitPartly) << run.err;
    const test::Table table = test::parseTsv(run.out);
    ASSERT_EQ(table.rows.size(), static_cast<std::size_t>(records));
    FormState s = windowWith(type);
    for (int i = 0; i < records; ++i) {
        expectWindowRow(table, static_cast<std::size_t>(i), windowRow(s, i, t));
        if (::testing::Test::HasFatalFailure()) return;
    }
    // JSON holds the same texts.
    std::vector<std::string> json = args;
    json.back() = "json";
    const test::Table fromJson = test::parseJson(test::runCli(json).out);
    ASSERT_EQ(fromJson.rows.size(), table.rows.size());
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        for (const char* key : {"designation", "P", "P0", "L10h", "L10", "s0", "note"})
            ASSERT_EQ(fromJson.at(i, key), table.at(i, key)) << "row " << i << ", " << key;
    }
}

TEST(CliWindowFigures, LifeAllOverACatalogueAtCapacity) {
    test::TempDir dir;
    writeLargeCatalogue();
    struct Case {
        const char* name;
        int type;
        Typed loads;
    };
    const Case cases[] = {
        {"balls, some overloaded, some without C0", 0, {"5", "1.5", "1000"}},
        {"balls, radial only", 0, {"2.25", "0", "300"}},
        {"roll1", 1, {"7", "0", "1500"}},
        {"roll2", 2, {"10", "3", "500"}},
        {"roll3", 3, {"4", "2", "1000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectLifeAll(c.type, c.loads, kRecords);
    }
}

// The shipped sample's files into the working directory (its examples/ folder of tables is no
// part of the catalogue).
void copySample() {
    for (const auto& entry : std::filesystem::directory_iterator(BEARING_SAMPLE_DIR))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), entry.path().filename());
}

TEST(CliWindowFigures, LifeAllOverTheSample) {
    test::TempDir dir;
    copySample();
    for (int type = 0; type < 4; ++type) {
        SCOPED_TRACE(type);
        FormState s = windowWith(type);
        expectLifeAll(type, {"3", "1", "1200"}, count(s.List2));
    }
}

// With a lubrication, each row's aISO and Lnmh are modifiedLife() of the window's calculation
// for that record.
void expectModifiedLifeAll(int type, const Typed& t, int records) {
    const test::CliRun run = test::runCli(
        {"life", "--type", std::to_string(type + 1), "--all", "--fr", t.fr, "--fa", t.fa, "--n",
         t.n, "--nu", "30", "--cleanliness", "normal", "--reliability", "99", "--format", "tsv"});
    ASSERT_LE(run.status, cli::kExitPartly) << run.err;
    const test::Table table = test::parseTsv(run.out);
    ASSERT_EQ(table.rows.size(), static_cast<std::size_t>(records));
    FormState s = windowWith(type);
    for (int i = 0; i < records; ++i) {
        const std::size_t row = static_cast<std::size_t>(i);
        setSelection(s, ListId::List2, i);
        s.Text1[0].text = t.fr;
        s.Text1[1].text = t.fa;
        s.Text1[2].text = t.n;
        const Calculation calc = calculate(s);
        Lubrication lubrication;
        lubrication.nu = 30;
        lubrication.eC = contaminationFactor(Cleanliness::Normal, calc.dm);
        lubrication.a1 = 0.25;
        const ModifiedLife m = modifiedLife(calc, lubrication);
        ASSERT_EQ(table.at(row, "aISO"), m.refusal.empty() ? showNumber(m.aIso) : "")
            << "row " << i;
        ASSERT_EQ(table.at(row, "Lnmh"), m.refusal.empty() ? m.text : "") << "row " << i;
    }
}

TEST(CliWindowFigures, ModifiedLifeIsTheCoresForEveryRow) {
    test::TempDir dir;
    copySample();
    for (int type = 0; type < 4; ++type) {
        SCOPED_TRACE(type);
        FormState s = windowWith(type);
        expectModifiedLifeAll(type, {"3", "1", "1200"}, count(s.List2));
    }
    // Over a catalogue at capacity: overloaded balls and some without C0 among them.
    test::TempDir large;
    writeLargeCatalogue();
    expectModifiedLifeAll(0, {"5", "1.5", "1000"}, kRecords);
}

// A TSV line without its field at `column`.
std::string withoutField(const std::string& line, std::size_t column) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t');; tab = line.find('\t', start)) {
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(column));
    std::string out;
    for (const std::string& f : fields)
        out += (&f == &fields.front() ? "" : "\t") + f;
    return out;
}

// select writes the rows of life --all for the bearings it keeps, unchanged but for the
// required C beside them: by the method that select takes without --method.
TEST(CliWindowFigures, SelectKeepsTheRowsOfLifeAll) {
    test::TempDir dir;
    writeLargeCatalogue();
    const std::vector<std::string> loads = {"--type", "roll2", "--fr", "10",       "--fa",
                                            "3",      "--n",   "500",  "--format", "tsv"};
    std::vector<std::string> life = {"life", "--all", "--method", "iso281"};
    life.insert(life.end(), loads.begin(), loads.end());
    std::vector<std::string> select = {"select", "--hours", "1000", "--sort", "catalogue"};
    select.insert(select.end(), loads.begin(), loads.end());
    const std::vector<std::string> all = test::linesOf(test::runCli(life).out);
    const test::CliRun run = test::runCli(select);
    ASSERT_EQ(run.status, cli::kExitOk) << run.err;
    const std::vector<std::string> kept = test::linesOf(run.out);
    ASSERT_GT(kept.size(), 1000u);
    const test::Table table = test::parseTsv(run.out);
    const auto creq = std::find(table.keys.begin(), table.keys.end(), "Creq");
    ASSERT_NE(creq, table.keys.end());
    const auto column = static_cast<std::size_t>(creq - table.keys.begin());
    std::size_t at = 0;
    for (const std::string& line : kept) {
        const std::string row = withoutField(line, column);
        while (at < all.size() && all[at] != row)
            ++at;
        ASSERT_LT(at, all.size()) << "not a row of life --all: " << line;
    }
    // C_req = P·(60·n·L/10^6)^(3/10) for 1000 h at 500 rev/min, the roller's exponent.
    for (std::size_t i = 0; i < table.rows.size(); i += 997) {
        const double p = std::stod(table.at(i, "P"));
        EXPECT_NEAR(std::stod(table.at(i, "Creq")), p * std::pow(30.0001, 0.3), 1e-6 * p);
    }
}

// A table of cases, one row per record with its own loads: each row as the window gives it.
TEST(CliWindowFigures, CasesOverACatalogueAtCapacity) {
    test::TempDir dir;
    writeLargeCatalogue();
    FormState s = windowWith(0);
    std::string table = "designation\tFr\tFa\tn\n";
    std::vector<Typed> typed;
    for (int i = 0; i < kRecords; ++i) {
        typed.push_back({std::to_string(1 + i % 13) + ".5", std::to_string(i % 5),
                         std::to_string(100 + 10 * (i % 300))});
        table += std::string(s.List2.items[static_cast<std::size_t>(i)]) + '\t' + typed.back().fr +
                 '\t' + typed.back().fa + '\t' + typed.back().n + '\n';
    }
    const test::CliRun run =
        test::runCli({"life", "--type", "balls", "--cases", "-", "--format", "tsv"}, table);
    ASSERT_LE(run.status, cli::kExitPartly) << run.err;
    const test::Table t = test::parseTsv(run.out);
    ASSERT_EQ(t.rows.size(), static_cast<std::size_t>(kRecords));
    for (int i = 0; i < kRecords; ++i) {
        const std::size_t row = static_cast<std::size_t>(i);
        ASSERT_EQ(t.at(row, "case"), std::to_string(i + 2));
        expectWindowRow(t, row, windowRow(s, i, typed[row]));
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// check says of each file what the core's check finds in it, line by line.
TEST(CliWindowFigures, CheckSaysWhatTheCoresCheckFinds) {
    test::TempDir dir;
    writeLargeCatalogue(kRecords - 3);
    // A few faults among the records: a rating of 0, a repeated designation, a missing field.
    std::ofstream("balls.dat", std::ios::app | std::ios::binary)
        << "Y1\t0\t100\t10\t30\t9\nX100000\t100\t100\t10\t30\t9\nY2\t100\t100\t10\n";
    const test::CliRun run = test::runCli({"check", "."});
    std::vector<std::string> expected;
    for (const BearingType& type : bearingTypes()) {
        const std::string file = (std::filesystem::path(".") / type.fileName).lexically_normal();
        const CatalogueCheck c = checkCatalogue(type, readThrough(file), kMaxListItems);
        for (const CheckProblem& p : c.problems)
            expected.push_back(problemText(file, p));
    }
    ASSERT_FALSE(expected.empty());
    const std::vector<std::string> lines = test::linesOf(run.out);
    std::size_t at = 0;
    for (const std::string& e : expected) {
        while (at < lines.size() && lines[at] != e)
            ++at;
        ASSERT_LT(at, lines.size()) << "not said, or out of order: " << e;
    }
}

}  // namespace
}  // namespace bearing
