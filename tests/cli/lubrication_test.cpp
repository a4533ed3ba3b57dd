// SPDX-License-Identifier: MIT
// life and select with the modified rating life: the lubrication options, their columns and
// their refusals, through the command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_support.h"
#include "form/events.h"
#include "form/form_load.h"
#include "form/guard_memory.h"
#include "form/modified_life_report.h"
#include "support/iso281_model.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

// A ball bearing with dm = 38.5 mm and a tapered one with dm = 33.5 mm.
void lubricatedCatalogue() {
    test::writeCatalogue("B1\t30000\t20000\t25\t52\t15\n", "R1\t20000\t15000\t20\t47\t14\n",
                         "S1\t50000\t40000\t0.35\t1.9\t2.9\t1.9\t25\t52\t18\n",
                         "T1\t40000\t30000\t0.5\t1.6\t0.9\t20\t47\t15.25\n");
}

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

double number(const std::string& text) { return std::stod(text); }

TEST(CliLubrication, FiguresComputedByHand) {
    test::TempDir dir;
    lubricatedCatalogue();
    // B1 at Fr 5, Fa 1, 1000 rev/min: P = 5 kN, L10h = 216e6 / 60000.1 = 3599.994 h; by ISO 281
    // too, Fa/Fr = 0.2 being below e = 0.22 + 0.04·(0.05 − 0.028)/0.028 = 0.2514 of Table 3.
    // ν1 = 4500·1000^−0.5·38.5^−0.5 = 22.934; κ = 46/22.934 = 2.0057; Cu = C0/22 = 0.90909
    // (estimated); x = 0.5·0.90909/5 = 0.090909; aISO = 0.1·[1 − (2.5671 −
    // 1.9987/κ^0.071739)^0.83·x^(1/3)]^−9.3 = 3.6504; Lnmh = 3.6504·3599.994 = 13141.4.
    const test::CliRun ball =
        test::runCli({"life", "--type", "balls", "--bearing", "B1", "--fr", "5", "--fa", "1", "--n",
                      "1000", "--nu", "46", "--cleanliness", "normal", "--format", "json"});
    ASSERT_EQ(ball.status, cli::kExitOk) << ball.err;
    const test::Table b = test::parseJson(ball.out);
    const std::vector<std::string> tail = {"note",  "method", "nu", "nu1",  "kappa",
                                           "P_ISO", "eC",     "Cu", "aISO", "Lnmh"};
    EXPECT_EQ(std::vector<std::string>(b.keys.end() - 10, b.keys.end()), tail);
    EXPECT_EQ(b.at(0, "P_ISO"), "5");
    EXPECT_EQ(b.at(0, "L10h"), "3600");
    EXPECT_EQ(b.at(0, "nu"), "46");
    EXPECT_NEAR(number(b.at(0, "nu1")), 22.934, 1e-3);
    EXPECT_NEAR(number(b.at(0, "kappa")), 2.0057, 1e-4);
    EXPECT_EQ(b.at(0, "eC"), "0.5");
    EXPECT_NEAR(number(b.at(0, "Cu")), 0.90909, 1e-5);
    EXPECT_NEAR(number(b.at(0, "aISO")), 3.6504, 1e-4);
    EXPECT_EQ(b.at(0, "Lnmh"), "13141");
    // The estimate says whose it is, that makers publish less as a rule, and where theirs goes.
    EXPECT_EQ(b.at(0, "note"),
              "Cu — оценка по ISO 281, приложение B; Pu изготовителя часто ниже, его задают "
              "полем Cu каталога или --cu");

    // T1 at Fr 4, Fa 2: P = 4.8 kN, L10h = 19554.37 h. ν = 100 gives κ = 100/24.586 = 4.07,
    // taken as 4; Cu = 2 kN as given, eC = 0.2: x = 0.08333; aISO = 0.1·[1 − (1.5859 −
    // 1.2348/4^0.071739)·x^0.4]^−9.185 = 0.57374; at 99 % a1 = 0.25: Lnmh = 0.25·0.57374·
    // 19554.37 = 2804.8.
    const test::CliRun roller =
        test::runCli({"life", "--type", "roll3", "--bearing",     "T1",   "--fr",     "4",
                      "--fa", "2",      "--n",   "1000",          "--nu", "100",      "--ec",
                      "0.2",  "--cu",   "2",     "--reliability", "99",   "--format", "tsv"});
    ASSERT_EQ(roller.status, cli::kExitOk) << roller.err;
    const test::Table r = test::parseTsv(roller.out);
    EXPECT_EQ(r.at(0, "kappa"), "4");
    EXPECT_EQ(r.at(0, "Cu"), "2");
    EXPECT_NEAR(number(r.at(0, "aISO")), 0.57374, 1e-5);
    EXPECT_EQ(r.at(0, "Lnh"), "4889");
    EXPECT_EQ(r.at(0, "Lnmh"), "2805");
    EXPECT_EQ(r.at(0, "note"), "");
    // The roller types' P is the standard's already: no column of their own.
    EXPECT_EQ(r.keys.end(), std::find(r.keys.begin(), r.keys.end(), "P_ISO"));

    // ISO VG 68 (ν40 = 68, ν100 = 8.7) at 70 °C has 20.1 mm²/s.
    const test::CliRun oil = test::runCli({"life", "--type", "balls", "--bearing", "B1", "--fr",
                                           "5", "--n", "1000", "--nu40", "68", "--nu100", "8.7",
                                           "--temp", "70", "--ec", "1", "--format", "csv"});
    ASSERT_EQ(oil.status, cli::kExitOk) << oil.err;
    EXPECT_NEAR(number(test::parseCsv(oil.out).at(0, "nu")), 20.1, 0.05);
}

// The modified life's block of --format text is the one that the window's copied report ends
// with, for the same bearing, loads and inputs: the window's procedures run on a FormState
// give the copied report, the command line its text.
TEST(CliLubrication, TheTextBlockIsTheWindowsCopiedBlock) {
    test::TempDir dir;
    lubricatedCatalogue();
    struct Case {
        const char* name;
        const char* fa;
        std::vector<std::string> options;
        ModifiedLifeInputs in;
    };
    ModifiedLifeInputs typed;
    typed.nu = "46";
    ModifiedLifeInputs oil;
    oil.fromOilData = true;
    oil.nu40 = "68";
    oil.nu100 = "8.7";
    oil.temperature = "70";
    oil.cleanliness = 7;  // eC typed
    oil.eC = "0.35";
    oil.reliability = 1;  // 95 %
    ModifiedLifeInputs ownCu;
    ownCu.nu = "400";  // κ above 4
    ownCu.cleanliness = 1;
    ownCu.cuTyped = true;
    ownCu.cu = "2.5";
    ownCu.reliability = 5;  // 99 %
    ModifiedLifeInputs thin;
    thin.nu = "1";  // κ below 0.1
    const Case cases[] = {
        {"ν typed and a class", "1", {"--nu", "46", "--cleanliness", "normal"}, typed},
        {"the oil's data, eC typed, 95 %",
         "1",
         {"--nu40", "68", "--nu100", "8.7", "--temp", "70", "--ec", "0.35", "--reliability", "95"},
         oil},
        {"Cu typed, κ above 4, 99 %",
         "1",
         {"--nu", "400", "--cleanliness", "high", "--cu", "2.5", "--reliability", "99"},
         ownCu},
        {"κ below 0.1", "1", {"--nu", "1", "--cleanliness", "normal"}, thin},
        // Fa/C0 = 0.15, Fa/Fr = 0.6: ISO 281's P is not the window's table's, and the block
        // names it whatever the method of the report's P.
        {"ISO's P beside the table's", "3", {"--nu", "46", "--cleanliness", "normal"}, typed},
        {"--method iso281",
         "3",
         {"--nu", "46", "--cleanliness", "normal", "--method", "iso281"},
         typed},
        // Fa/C0 = 11/20 above 0.5: «НЕЛЬЗЯ!!!»
        {"an overloaded ball", "11", {"--nu", "46", "--cleanliness", "normal"}, typed},
    };
    constexpr char kTitle[] = "Модифицированная долговечность (ISO 281:2007)\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormState s;
        GuardMemory m;
        Form_Load(s);
        setSelection(s, ListId::List1, 0);
        setSelection(s, ListId::List2, 0);
        s.Text1[0].text = "5";
        s.Text1[1].text = c.fa;
        s.Text1[2].text = "1000";
        noteState(m, s);
        raiseNoted(s, m, Control::Command1, Event::Click);
        const std::string copied = reportWithModifiedLife(s, m, &c.in);
        const test::CliRun run =
            test::runCli(with({"life", "--type", "balls", "--bearing", "B1", "--fr", "5", "--fa",
                               c.fa, "--n", "1000", "--format", "text"},
                              c.options));
        ASSERT_NE(copied.find(kTitle), std::string::npos) << copied;
        ASSERT_NE(run.out.find(kTitle), std::string::npos) << run.out << run.err;
        EXPECT_EQ(run.out.substr(run.out.find(kTitle)), copied.substr(copied.find(kTitle)));
    }
}

TEST(CliLubrication, EveryFormatSaysTheEstimate) {
    test::TempDir dir;
    lubricatedCatalogue();
    const std::vector<std::string> args = {
        "life", "--type", "balls", "--bearing", "B1", "--fr",          "5",     "--fa",
        "1",    "--n",    "1000",  "--nu",      "46", "--cleanliness", "normal"};
    const test::CliRun table = test::runCli(with(args, {"--format", "table"}));
    EXPECT_NE(table.out.find("Cu — оценка по ISO 281"), std::string::npos) << table.out;
    const test::CliRun text = test::runCli(with(args, {"--format", "text"}));
    // The window's block: whose estimate Cu is and where the maker's goes, ISO 281's P of the
    // ball type, then the figures.
    EXPECT_NE(text.out.find("Cu = 0.909 кН (Cu — оценка по ISO 281, приложение B; Pu "
                            "изготовителя часто ниже, его вводят в поле Cu окна "
                            "модифицированной долговечности или каталога)\n"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("P по ISO 281 = 5 кН\neC·Cu/P = 0.0909\naISO = 3.65\na1 = 1\n"
                            "Lnmh = 13141 ч\n"),
              std::string::npos)
        << text.out;
    // A life above 10^6 hours reads as the life box shows it; JSON keeps the hours beside.
    const test::CliRun light =
        test::runCli({"life", "--type", "balls", "--bearing", "B1", "--fr", "0.5", "--n", "1000",
                      "--nu", "46", "--ec", "1", "--format", "json"});
    const nlohmann::json row = nlohmann::json::parse(light.out).at(0);
    EXPECT_TRUE(row.at("Lnmh").is_number()) << light.out;
    EXPECT_GT(row.at("Lnmh").get<double>(), 1e6);
    EXPECT_EQ(row.at("messages").at("Lnmh"), "Очень много");
}

TEST(CliLubrication, RefusalsAndTheirExitStatus) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        const char* err;  // a part of standard error
    };
    const std::vector<std::string> life = {"life", "--type", "balls", "--bearing", "B1",
                                           "--fr", "5",      "--n",   "1000"};
    const std::vector<std::string> all = {"life", "--type", "balls", "--all",
                                          "--fr", "5",      "--n",   "1000"};
    const std::vector<std::string> select = {"select", "--type", "balls",   "--fr", "5",
                                             "--n",    "1000",   "--hours", "1000"};
    const Case cases[] = {
        {"a viscosity needs a cleanliness", with(life, {"--nu", "46"}), cli::kExitError,
         "с вязкостью нужна и чистота смазки: --cleanliness extreme, high, normal, slight, "
         "typical, severe, very-severe или --ec ЧИСЛО (от 0 до 1)"},
        {"a cleanliness needs a viscosity", with(life, {"--ec", "0.5"}), cli::kExitError,
         "--cleanliness, --ec и --cu — только вместе с вязкостью"},
        {"two viscosities",
         with(life, {"--nu", "46", "--nu40", "68", "--nu100", "8.7", "--temp", "70", "--ec", "1"}),
         cli::kExitError, "вязкость дважды: либо --nu, либо --nu40, --nu100 и --temp"},
        {"two contaminations", with(life, {"--nu", "46", "--ec", "1", "--cleanliness", "high"}),
         cli::kExitError, "загрязнение дважды: либо --cleanliness, либо --ec"},
        {"a misspelt class", with(life, {"--nu", "46", "--cleanliness", "nromal"}), cli::kExitError,
         "--cleanliness: «nromal» — нет такого класса; может быть, normal?; есть extreme"},
        {"a decimal comma", with(life, {"--nu", "4,6", "--ec", "1"}), cli::kExitError,
         "--nu: «4,6» не число: десятичная точка — «.», пишите «4.6»"},
        {"no viscosity", with(life, {"--nu", "0", "--ec", "1"}), cli::kExitError,
         "--nu: «0» — вязкость должна быть больше 0"},
        {"a temperature missing", with(life, {"--nu40", "68", "--nu100", "8.7", "--ec", "1"}),
         cli::kExitError, "вязкость по температуре: нужны --nu40, --nu100 и --temp, нет --temp"},
        {"an oil that thickens",
         with(life, {"--nu40", "68", "--nu100", "80", "--temp", "70", "--ec", "1"}),
         cli::kExitError, "--nu100: «80» не меньше ν40 = 68: при нагреве масло становится жиже"},
        {"a temperature out of range",
         with(life, {"--nu40", "68", "--nu100", "8.7", "--temp", "250", "--ec", "1"}),
         cli::kExitError, "--temp: «250» — температура масла должна быть от -40 до 200 °C"},
        {"an eC above 1", with(life, {"--nu", "46", "--ec", "1.5"}), cli::kExitError,
         "--ec: «1.5» — коэффициент загрязнения должен быть от 0 до 1"},
        {"a Cu of 0", with(life, {"--nu", "46", "--ec", "1", "--cu", "0"}), cli::kExitError,
         "--cu: «0» — предел усталостной нагрузки должен быть больше 0"},
        {"Cu over every record", with(all, {"--nu", "46", "--ec", "1", "--cu", "2"}),
         cli::kExitError, "--cu — только вместе с --bearing"},
        {"Cu in a selection", with(select, {"--nu", "46", "--ec", "1", "--cu", "2"}),
         cli::kExitError, "--cu — только вместе с --bearing"},
        // 1 mm²/s at 10 rev/min: ν1 = 45000·10^−0.83·38.5^−0.5 = 1072.7, κ = 0.000932.
        {"κ below 0.1 has no modified life",
         {"life", "--type", "balls", "--bearing", "B1", "--fr", "5", "--n", "10", "--nu", "1",
          "--ec", "1"},
         cli::kExitPartly,
         "bearing-life-cli: «B1»: κ = ν/ν1 = 0.000932 меньше 0.1: смазка слишком жидкая для "
         "метода, долговечности нет\n"},
    };
    test::TempDir dir;
    lubricatedCatalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::CliRun run = test::runCli(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        if (c.status == cli::kExitError) {
            EXPECT_EQ(run.out, "");
        }
    }
    // The refused row keeps its L10h and says why in its note; its modified cells are null.
    const test::CliRun refused =
        test::runCli({"life", "--type", "balls", "--bearing", "B1", "--fr", "5", "--n", "10",
                      "--nu", "1", "--ec", "1", "--format", "json"});
    const test::Table t = test::parseJson(refused.out);
    EXPECT_NE(t.at(0, "L10h"), "");
    EXPECT_EQ(t.at(0, "kappa"), "");
    EXPECT_EQ(t.at(0, "aISO"), "");
    EXPECT_EQ(t.at(0, "Lnmh"), "");
    EXPECT_TRUE(t.at(0, "note").starts_with("κ = ν/ν1 = 0.000932 меньше 0.1")) << t.at(0, "note");
    EXPECT_NE(refused.out.find("\"Lnmh\": null"), std::string::npos);
}

// A --cu above a fifth of C0 looks like newtons: it is used, with a warning on standard
// error and the exit status unchanged; above C0 it is refused, with the same words, and no
// warning beside. B1 has C0 = 20 kN, so the edge is 4 kN.
TEST(CliLubrication, TypedCuThatLooksLikeNewtonsIsWarnedOf) {
    test::TempDir dir;
    lubricatedCatalogue();
    const std::string warning =
        "bearing-life-cli: --cu: Cu = 5 кН больше C0/5 = 4 кН: похоже, Cu задан в Н, а "
        "задается он в кН\n";
    struct Case {
        const char* cu;
        int status;
        std::string err;
        const char* usedCu;  // the Cu column
    };
    const Case cases[] = {
        {"5", cli::kExitOk, warning, "5"},
        {"4", cli::kExitOk, "", "4"},
        {"0.9", cli::kExitOk, "", "0.9"},
        {"25", cli::kExitPartly,
         "bearing-life-cli: «B1»: Cu = 25 кН больше C0 = 20 кН: предел усталостной нагрузки "
         "меньше статической грузоподъемности; похоже, Cu задан в Н, а задается он в кН\n",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cu);
        const test::CliRun run =
            test::runCli({"life", "--type", "balls", "--bearing", "B1", "--fr", "5", "--n", "1000",
                          "--nu", "46", "--ec", "1", "--cu", c.cu});
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(test::parseTsv(run.out).at(0, "Cu"), c.usedCu);
    }
    // Every step of a spectrum is of the one bearing: the warning is said once, also when the
    // first row is not read.
    const test::CliRun steps =
        test::runCli({"spectrum", "--type", "balls", "--bearing", "B1", "--steps", "-", "--nu",
                      "46", "--ec", "1", "--cu", "5"},
                     "share\tFr\tn\nx\t5\t1000\n1\t5\t1000\n1\t6\t1000\n");
    EXPECT_EQ(steps.status, cli::kExitPartly);
    const std::size_t first = steps.err.find(warning);
    EXPECT_NE(first, std::string::npos) << steps.err;
    EXPECT_EQ(steps.err.find(warning, first + 1), std::string::npos) << steps.err;
}

TEST(CliLubrication, SelectComparesTheModifiedLife) {
    test::TempDir dir;
    lubricatedCatalogue();
    // B1's L10h is 3600 h, its Lnmh 13141 h (above).
    const std::vector<std::string> args = {
        "select", "--type", "balls", "--fr",          "5",      "--fa",   "1", "--n",
        "1000",   "--nu",   "46",    "--cleanliness", "normal", "--hours"};
    const test::CliRun fits = test::runCli(with(args, {"10000"}));
    ASSERT_EQ(fits.status, cli::kExitOk) << fits.err;
    EXPECT_EQ(test::parseTsv(fits.out).at(0, "Lnmh"), "13141");
    const test::CliRun short_ = test::runCli(with(args, {"14000"}));
    EXPECT_EQ(short_.status, cli::kExitPartly);
    // Short by (14000 − 13141)/14000, on the whole hours as shown.
    EXPECT_NE(short_.err.find("«B1»: Lnmh = 13141 ч — на 6.14 % меньше 14000 ч"), std::string::npos)
        << short_.err;
}

// The modified life of a ball bearing is on ISO 281's P and L10, whatever --method says of the
// P and L10h columns: over Fa/C0 and Fa/Fr, without f0 and with two, through life, select and
// spectrum, against a1·aISO·L10h computed here from Table 3 and the formulas of 9.3.
class BallModifiedLife : public ::testing::Test {
  protected:
    // C = 15 kN, C0 = 10 kN, dm = 38.5 mm, Cu = 0.45 kN of the catalogue; f0 none, 14.5, 9.
    struct Record {
        const char* designation;
        double f0;
    };
    static constexpr Record kRecords[] = {{"B1", 0}, {"F1", 14.5}, {"G1", 9}};
    static constexpr double kC = 15, kC0 = 10, kCu = 0.45, kN = 3000, kNu = 46, kEc = 0.2;
    static constexpr double kA1 = 0.64;  // 95 %

    struct Load {
        std::string fr, fa;
    };
    static std::vector<Load> loads() {
        std::vector<Load> out;
        for (const double ratio : {0.005, 0.014, 0.03, 0.06, 0.1, 0.15, 0.25, 0.35, 0.45}) {
            for (const double q : {0.1, 0.25, 0.45, 0.8, 2.0, HUGE_VAL}) {  // HUGE_VAL: Fr = 0
                const double fa = ratio * kC0;
                out.push_back({shortest(std::isinf(q) ? 0 : fa / q), shortest(fa)});
            }
        }
        return out;
    }
    static std::string shortest(double x) {
        char buf[32];
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, x).ptr);
    }
    static test::iso281::ModifiedBallLife expected(const Record& r, const Load& l) {
        const double fr = std::stod(l.fr), fa = std::stod(l.fa);
        const double e = test::iso281::ballLoad(fr, fa, kC0, r.f0).e;
        EXPECT_GT(std::fabs(fa - e * fr), 1e-6 * fa) << "a tie with e, decided by rounding";
        return test::iso281::modifiedBallLife(fr, fa, kC, kC0, r.f0, kN, 38.5, kNu, kEc, kCu, kA1);
    }
    // One row's modified life against the figures expected: P_ISO and aISO in full, Lnmh in
    // the whole hours it is rounded to, «Очень много» above 10^6 h.
    static void check(const test::Table& t, std::size_t row,
                      const test::iso281::ModifiedBallLife& m) {
        EXPECT_NEAR(std::stod(t.at(row, "P_ISO")), m.p, 1e-12 * m.p);
        EXPECT_NEAR(std::stod(t.at(row, "aISO")), m.aIso, 1e-9 * m.aIso);
        const std::string& lnmh = t.at(row, "Lnmh");
        if (m.hours > 1e6 + 0.5) {
            EXPECT_EQ(lnmh, "Очень много");
        } else {
            EXPECT_LE(std::fabs(std::stod(lnmh) - m.hours), 0.5 + 1e-9 * m.hours) << lnmh;
        }
    }
    void SetUp() override {
        std::string balls;
        for (const Record& r : kRecords)
            balls += std::string(r.designation) + "\t15000\t10000\t25\t52\t15\t" +
                     (r.f0 > 0 ? shortest(r.f0) : std::string()) + "\t450\n";
        test::writeCatalogue(balls, "", "", "");
    }
    const std::vector<std::string> lubrication = {"--nu",          "46", "--ec", "0.2",
                                                  "--reliability", "95"};
    test::TempDir dir;
};

TEST_F(BallModifiedLife, LifeSelectAndSpectrumUnderEitherMethod) {
    const std::vector<Load> cases = loads();
    for (const char* method : {"table", "iso281"}) {
        SCOPED_TRACE(method);
        const std::vector<std::string> options =
            with(lubrication, {"--type", "balls", "--method", method});
        // life, every record at every load in one table of cases.
        std::string table = "designation\tFr\tFa\tn\n";
        for (const Record& r : kRecords)
            for (const Load& l : cases)
                table += std::string(r.designation) + '\t' + l.fr + '\t' + l.fa + "\t3000\n";
        const test::CliRun life = test::runCli(with({"life", "--cases", "-"}, options), table);
        ASSERT_EQ(life.status, cli::kExitOk) << life.err;
        const test::Table t = test::parseTsv(life.out);
        ASSERT_EQ(t.rows.size(), cases.size() * std::size(kRecords));
        for (std::size_t i = 0; i < t.rows.size(); ++i) {
            const Record& r = kRecords[i / cases.size()];
            const Load& l = cases[i % cases.size()];
            SCOPED_TRACE(std::string("life ") + r.designation + " Fr = " + l.fr + " Fa = " + l.fa);
            EXPECT_EQ(t.at(i, "method"), method);
            check(t, i, expected(r, l));
        }
        // select, each load over the records: those whose Lnmh, in the whole hours it
        // compares, is 100 h or more, and whose P (ISO 281's, on which Lnmh is) reaches the
        // minimum load 0.01·C = 0.15 kN; the lightest loads fall below it.
        for (const Load& l : cases) {
            SCOPED_TRACE("select Fr = " + l.fr + " Fa = " + l.fa);
            const test::CliRun select =
                test::runCli(with({"select", "--fr", l.fr, "--fa", l.fa, "--n", "3000", "--hours",
                                   "100", "--sort", "catalogue"},
                                  options));
            const test::Table s = test::parseTsv(select.out);
            std::size_t row = 0;
            for (const Record& r : kRecords) {
                const test::iso281::ModifiedBallLife m = expected(r, l);
                if (std::floor(m.hours + 0.5) < 100 || m.p < 0.15) continue;
                ASSERT_LT(row, s.rows.size()) << r.designation << " is not listed";
                EXPECT_EQ(s.at(row, "designation"), r.designation);
                check(s, row++, m);
            }
            EXPECT_EQ(row, s.rows.size());
            EXPECT_EQ(select.status, row > 0 ? cli::kExitOk : cli::kExitPartly) << select.err;
        }
        // spectrum, each record with a step at every load, and the steps combined by Miner's
        // rule from the unrounded lives.
        std::string steps = "share\tFr\tFa\tn\n";
        for (const Load& l : cases)
            steps += "1\t" + l.fr + '\t' + l.fa + "\t3000\n";
        for (const Record& r : kRecords) {
            SCOPED_TRACE(std::string("spectrum ") + r.designation);
            const test::CliRun run = test::runCli(
                with({"spectrum", "--bearing", r.designation, "--steps", "-"}, options), steps);
            ASSERT_EQ(run.status, cli::kExitOk) << run.err;
            const test::Table sp = test::parseTsv(run.out);
            ASSERT_EQ(sp.rows.size(), cases.size() + 1);
            double damage = 0;
            for (std::size_t i = 0; i < cases.size(); ++i) {
                const test::iso281::ModifiedBallLife m = expected(r, cases[i]);
                check(sp, i, m);
                damage += 1 / m.hours;
            }
            const double combined = static_cast<double>(cases.size()) / damage;
            ASSERT_LT(combined, 1e6);
            EXPECT_LE(std::fabs(std::stod(sp.at(cases.size(), "Lnmh")) - combined),
                      0.5 + 1e-9 * combined);
        }
    }
}

// The case: 6206 of the sample at Fr 2, Fa 1.5 kN, 1500 rev/min, ν 46, normal
// cleanliness gives ISO's Lnmh by either method. Table 3 at Fa/C0 = 1.5/11.2: Y = 1.3942,
// P = 3.21125 kN, L10h = 10^6·(20.3/3.21125)^3/90000.1 = 2806.87 h; κ = 46/17.131 = 2.6852;
// Cu = 11.2/22 = 0.50909 kN (estimated); x = 0.5·0.50909/3.21125 = 0.079266; aISO = 3.6829;
// Lnmh = 10337 h. The table's P = 2.92 kN would give 15862 h.
TEST(CliLubrication, TheSamples6206ByEitherMethod) {
    for (const char* method : {"table", "iso281"}) {
        SCOPED_TRACE(method);
        const test::CliRun run =
            test::runCli({"life", "-C", BEARING_SAMPLE_DIR, "--type", "balls", "--bearing", "6206",
                          "--fr", "2", "--fa", "1.5", "--n", "1500", "--nu", "46", "--cleanliness",
                          "normal", "--method", method});
        ASSERT_EQ(run.status, cli::kExitOk) << run.err;
        const test::Table t = test::parseTsv(run.out);
        EXPECT_EQ(t.at(0, "Lnmh"), "10337");
        EXPECT_EQ(t.at(0, "P_ISO"), "3.21125");
        EXPECT_EQ(t.at(0, "P"), std::string(method) == "table" ? "2.92" : "3.21125");
        EXPECT_NEAR(std::stod(t.at(0, "aISO")), 3.6829, 1e-4);
    }
}

TEST(CliLubrication, HelpNamesTheOptions) {
    for (const char* command : {"life", "select", "spectrum", "pair"}) {
        SCOPED_TRACE(command);
        const test::CliRun help = test::runCli({command, "--help"});
        EXPECT_EQ(help.status, cli::kExitOk);
        for (const char* text :
             {"--nu ММ2/С", "Рабочая вязкость масла", "--nu40 ММ2/С", "--nu100 ММ2/С", "--temp °C",
              "--cleanliness КЛАСС", "very-severe — очень сильное", "--ec ЧИСЛО"})
            EXPECT_NE(help.out.find(text), std::string::npos) << text;
        // --cu is for one bearing: select and pair refuse it, and their help leaves it out.
        const bool oneBearing =
            std::string(command) == "life" || std::string(command) == "spectrum";
        EXPECT_EQ(help.out.find("--cu КН") != std::string::npos, oneBearing);
    }
    EXPECT_NE(test::runCli({"spectrum", "--help"}).out.find("--steps ФАЙЛ|-"), std::string::npos);
    EXPECT_NE(test::runCli({"pair", "--help"}).out.find("--ka КН"), std::string::npos);
    EXPECT_NE(test::runCli({"--help"}).out.find("spectrum"), std::string::npos);
}

}  // namespace
}  // namespace bearing
