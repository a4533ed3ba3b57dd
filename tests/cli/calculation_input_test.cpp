// SPDX-License-Identifier: MIT
// life --from: a calculation saved from the window, computed by the command line to the same
// figures as the window's procedures give on the state the file restores.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calc/modified_life.h"
#include "cli/cli_support.h"
#include "form/calculation_file.h"
#include "form/calculation_restore.h"
#include "form/events.h"
#include "state/numbers.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

namespace fs = std::filesystem;

constexpr char kBalls[] = "6205\t14000\t7800\t25\t52\t15\n6206\t19500\t11200\t30\t62\t16\t\t4750\n";
constexpr char kRoll1[] = "NU 204 ECP\t25100\t22000\t20\t47\t14\n";
constexpr char kRoll2[] = "22206 E\t69000\t64000\t0.31\t2.2\t3.2\t2.2\t30\t62\t20\n";
constexpr char kRoll3[] = "30206\t50000\t44000\t0.37\t1.6\t0.9\t30\t62\t17.25\n";

struct Window {
    FormState s;
    GuardMemory m;
    std::optional<ModifiedLifeInputs> in;
};

// The window after start-up in the working directory, as the user leaves it.
Window typed(int type, const char* fr, const char* fa, const char* n,
             const std::optional<ModifiedLifeInputs>& in, int row = 0) {
    Window w;
    raise(w.s, Control::Form1, Event::Load);
    setSelectionNoted(w.s, w.m, ListId::List1, type);
    setSelectionNoted(w.s, w.m, ListId::List2, row);
    w.s.Text1[0].text = fr;
    w.s.Text1[1].text = fa;
    w.s.Text1[2].text = n;
    noteState(w.m, w.s);
    raiseNoted(w.s, w.m, Control::Command1, Event::Click);
    w.in = in;
    return w;
}

// Saves the window's calculation as `name` in the working directory.
std::string save(const Window& w, const char* name) {
    std::string why;
    const auto c = calculationToSave(w.s, w.m, w.in ? &*w.in : nullptr, {}, &why);
    EXPECT_TRUE(c) << why;
    std::ofstream(name, std::ios::binary) << calculationFileBytes(c.value(), &why);
    return (fs::current_path() / name).string();
}

ModifiedLifeInputs typedNu(const char* nu, int cleanliness = 2, int reliability = 0) {
    ModifiedLifeInputs in;
    in.nu = nu;
    in.cleanliness = cleanliness;
    in.reliability = reliability;
    return in;
}

TEST(LifeFrom, GivesTheFiguresOfTheProceduresOnTheRestoredWindow) {
    ModifiedLifeInputs oil;
    oil.fromOilData = true;
    oil.nu40 = "68";
    oil.nu100 = "8.7";
    oil.temperature = "70";
    oil.cleanliness = 1;
    oil.reliability = 5;  // 99 %
    ModifiedLifeInputs own = typedNu("12", 7);
    own.eC = "0.3";
    own.cuTyped = true;
    own.cu = "2.1";
    struct Case {
        const char* name;
        int type, row;
        const char* fr;
        const char* fa;
        const char* n;
        std::optional<ModifiedLifeInputs> in;
        int status;
    };
    const Case cases[] = {
        {"a ball bearing, ν typed, its catalogue Cu", 0, 1, "5", "1.5", "1500", typedNu("20"), 0},
        {"a ball bearing, Cu estimated, 95 %", 0, 0, "3", "0", "3000", typedNu("9.5", 4, 1), 0},
        {"no dialog", 0, 1, "5", "1.5", "1500", std::nullopt, 0},
        {"a cylindrical roller, a hidden Fa left", 1, 0, "4", "7", "1500", own, 0},
        {"a spherical roller, oil data", 2, 0, "12", "3", "1000", oil, 0},
        {"a tapered roller", 3, 0, "5", "2", "1000", typedNu("30", 0, 13), 0},
        {"an axial load that «НЕЛЬЗЯ!!!» refuses", 0, 0, "2", "5", "1000", typedNu("20"), 1},
        {"κ below 0.1", 0, 1, "5", "1.5", "10", typedNu("1"), 1},
    };
    test::TempDir dir;
    test::writeCatalogue(kBalls, kRoll1, kRoll2, kRoll3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Window user = typed(c.type, c.fr, c.fa, c.n, c.in, c.row);
        const std::string path = save(user, "calc.bearing-life.json");

        // The window that opening the file gives, and what its procedures compute.
        Window w;
        raise(w.s, Control::Form1, Event::Load);
        CalculationProperties p;
        ASSERT_EQ(openCalculation(path, RecordChoice::Ask, true, w.s, w.m, w.in, p).outcome,
                  RestoreResult::Outcome::Restored);

        const test::CliRun run = test::runCli({"life", "--from", path, "--format", "tsv"});
        EXPECT_EQ(run.status, c.status) << run.err;
        const test::Table t = test::parseTsv(run.out);
        ASSERT_EQ(t.rows.size(), 1u) << run.out << run.err;
        EXPECT_EQ(t.at(0, "designation"), selectedText(w.s.List2));
        EXPECT_EQ(t.at(0, "C"), w.s.Text2.text);
        EXPECT_EQ(t.at(0, "C0"), w.s.Text3.text);
        EXPECT_EQ(t.at(0, "P0"), w.s.Text5.text);
        if (!w.m.last->forbidden) {
            EXPECT_EQ(t.at(0, "P"), w.s.Text4.text);
            EXPECT_EQ(t.at(0, "L10h"), w.s.Text6.text);
        }
        if (!w.in) {
            EXPECT_EQ(std::count(t.keys.begin(), t.keys.end(), "Lnmh"), 0);
            continue;
        }
        const TypedLubrication typedIn = typedLubrication(*w.m.last, *w.in);
        ASSERT_EQ(typedIn.refusal, "");
        const ModifiedLife life = modifiedLife(*w.m.last, typedIn.lubrication);
        const ModifiedLifeView view = modifiedLifeView(w.s, w.m, *w.in);
        if (!life.refusal.empty()) {
            EXPECT_EQ(t.at(0, "Lnmh"), "");
            if (!w.m.last->forbidden) {
                EXPECT_NE(t.at(0, "note").find(life.refusal), std::string::npos) << t.at(0, "note");
            }
            continue;
        }
        EXPECT_EQ(t.at(0, "nu"), showNumber(typedIn.lubrication.nu));
        EXPECT_EQ(t.at(0, "nu1"), showNumber(life.ratio.nu1));
        EXPECT_EQ(t.at(0, "kappa"), showNumber(life.ratio.kappa));
        EXPECT_EQ(t.at(0, "eC"), showNumber(life.eC));
        EXPECT_EQ(t.at(0, "Cu"), showNumber(life.cu));
        EXPECT_EQ(t.at(0, "aISO"), showNumber(life.aIso));
        EXPECT_EQ(t.at(0, "Lnmh"), view.figures[kLifeFigure]);
        if (chosenReliability(*w.in).percent != 90) {
            EXPECT_EQ(t.at(0, "Lnh"), reliableLifeText(*w.m.last, chosenReliability(*w.in).a1));
        }
    }
}

TEST(LifeFrom, WritesEveryFormat) {
    test::TempDir dir;
    test::writeCatalogue(kBalls, kRoll1, kRoll2, kRoll3);
    const std::string path =
        save(typed(0, "5", "1.5", "1500", typedNu("20"), 1), "c.bearing-life.json");
    for (const char* format : {"table", "tsv", "csv", "json", "text"}) {
        SCOPED_TRACE(format);
        const test::CliRun run = test::runCli({"life", "--from", path, "--format", format});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        // Byte for byte what the same calculation typed as options gives.
        const test::CliRun plain = test::runCli(
            {"life", "--type", "balls", "--bearing", "6206", "--fr", "5", "--fa", "1.5", "--n",
             "1500", "--nu", "20", "--cleanliness", "normal", "--format", format});
        EXPECT_EQ(run.out, plain.out);
    }
}

// What the file doesn't hold (the load factor, the class, a required life) is taken as given
// beside it, byte for byte as with the calculation typed as options.
TEST(LifeFrom, TakesTheApplicationsOptionsBesideIt) {
    test::TempDir dir;
    test::writeCatalogue(kBalls, kRoll1, kRoll2, kRoll3);
    const std::string path =
        save(typed(0, "5", "1.5", "1500", std::nullopt, 1), "c.bearing-life.json");
    const std::vector<std::string> more = {"--fw",        "1.5",   "--quiet-running", "high",
                                           "--operation", "shock", "--hours",         "2000",
                                           "--format",    "tsv"};
    std::vector<std::string> from = {"life", "--from", path};
    from.insert(from.end(), more.begin(), more.end());
    std::vector<std::string> plain = {"life", "--type", "balls", "--bearing", "6206", "--fr",
                                      "5",    "--fa",   "1.5",   "--n",       "1500"};
    plain.insert(plain.end(), more.begin(), more.end());
    const test::CliRun run = test::runCli(from);
    EXPECT_EQ(run.status, 0) << run.err;
    const test::Table t = test::parseTsv(run.out);
    EXPECT_EQ(t.at(0, "fw"), "1.5");
    EXPECT_EQ(t.at(0, "s0min"), "2");
    EXPECT_NE(t.at(0, "Creq"), "");
    EXPECT_EQ(run.out, test::runCli(plain).out);
}

TEST(LifeFrom, SaysWhatIsWrongAndComputesNothing) {
    test::TempDir dir;
    test::writeCatalogue(kBalls, kRoll1, kRoll2, kRoll3);
    const std::string good =
        save(typed(0, "5", "1.5", "1500", typedNu("20"), 1), "good.bearing-life.json");
    save(typed(0, "1,5", "", "1500", std::nullopt, 1), "comma.bearing-life.json");
    save(typed(0, "5", "", "1500", typedNu("20"), 1), "gone.bearing-life.json");
    std::ofstream("broken.bearing-life.json")
        << "{\"format\": 1, \"kind\": \"bearing-life-calculation\"";
    fs::create_directory("other");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {"with options the file gives",
         {"life", "--from", good, "--bearing", "6205", "--fr", "3", "--cu", "1"},
         "bearing-life-cli: с --from тип, подшипник, нагрузки, надежность и смазка берутся из "
         "файла расчета: --bearing, --fr, --cu не нужны\nСправка: bearing-life-cli life --help\n"},
        {"with --all", {"life", "--all", "--from", good}, "--all не нужны"},
        {"a file that is not there",
         {"life", "--from", "nothing.bearing-life.json"},
         "bearing-life-cli: --from «nothing.bearing-life.json»: файл не найден\n"},
        {"a broken file",
         {"life", "--from", "broken.bearing-life.json"},
         "bearing-life-cli: --from «broken.bearing-life.json»: файл расчета поврежден: строка 1, "
         "столбец 49: текст обрывается: ожидается «,» или «}»\n"},
        {"a folder", {"life", "--from", "other"}, "--from «other»: это не обычный файл\n"},
        {"a load typed with a comma",
         {"life", "--from", "comma.bearing-life.json"},
         "--from «comma.bearing-life.json»: Fr: «1,5» не число: десятичная точка — «.», пишите "
         "«1.5»\n"},
        {"a catalogue folder without the catalogue",
         {"life", "-C", "other", "--from", good},
         "Не удалось открыть файл «balls.dat»: файл не найден."},
        {"a catalogue folder that is not there",
         {"life", "-C", "nowhere", "--from", good},
         "папка каталога: папка «nowhere» не найдена"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::CliRun run = test::runCli(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
    // The bearing gone from the catalogue.
    std::ofstream("balls.dat") << "6205\t14000\t7800\t25\t52\t15\n";
    const test::CliRun gone = test::runCli({"life", "--from", "gone.bearing-life.json"});
    EXPECT_EQ(gone.status, 2);
    EXPECT_EQ(gone.out, "");
    EXPECT_NE(gone.err.find("Подшипника «6206» нет в balls.dat."), std::string::npos) << gone.err;
}

TEST(LifeFrom, ComputesTheCataloguesRecordWhenItDiffersAndSaysSo) {
    test::TempDir dir;
    test::writeCatalogue(kBalls, kRoll1, kRoll2, kRoll3);
    save(typed(0, "5", "1.5", "1500", std::nullopt, 1), "c.bearing-life.json");
    std::ofstream("balls.dat") << "6206\t20300\t11200\t30\t62\t16\t\t4750\n";
    const test::CliRun run =
        test::runCli({"life", "--from", "c.bearing-life.json", "--format", "tsv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "bearing-life-cli: --from «c.bearing-life.json»: Запись подшипника «6206» в "
              "balls.dat не та, что сохранена в "
              "файле расчета:\n  C: в файле расчета «19500», в каталоге «20300»\n"
              "  расчет — по записи каталога\n");
    EXPECT_EQ(test::parseTsv(run.out).at(0, "C"), "20.3");
}

TEST(LifeFrom, SaysWhenTheDialogsInputsGiveNoModifiedLife) {
    test::TempDir dir;
    test::writeCatalogue(kBalls, kRoll1, kRoll2, kRoll3);
    struct Case {
        const char* name;
        ModifiedLifeInputs in;
        const char* why;
    };
    ModifiedLifeInputs eC = typedNu("20", 7);
    eC.eC = "1.5";
    const Case cases[] = {
        // The dialog's words, of its boxes: the same as the command line's of its options.
        {"ν left empty", typedNu(""), "не рассчитана: ν: пустое значение, нужно число\n"},
        {"ν with a comma", typedNu("1,5"),
         "не рассчитана: ν: «1,5» не число: десятичная точка — «.», пишите «1.5»\n"},
        {"ν below zero", typedNu("-5"), "не рассчитана: ν: «-5» — вязкость должна быть больше 0\n"},
        {"eC above 1", eC,
         "не рассчитана: eC: «1.5» — коэффициент загрязнения должен быть от 0 до 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Window user = typed(0, "5", "1.5", "1500", c.in, 1);
        save(user, "c.bearing-life.json");
        const test::CliRun run =
            test::runCli({"life", "--from", "c.bearing-life.json", "--format", "tsv"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err.rfind("bearing-life-cli: --from «c.bearing-life.json»: "
                                "модифицированная долговечность не рассчитана: ",
                                0),
                  0u)
            << run.err;
        EXPECT_NE(run.err.find(c.why), std::string::npos) << run.err;
        const test::Table t = test::parseTsv(run.out);
        EXPECT_EQ(t.at(0, "L10h"), user.s.Text6.text);
        EXPECT_EQ(std::count(t.keys.begin(), t.keys.end(), "Lnmh"), 0);
    }
}

}  // namespace
}  // namespace bearing
