// SPDX-License-Identifier: MIT
#include "form/calculation_restore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "form/events.h"
#include "form/texts.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

namespace fs = std::filesystem;
using Outcome = RestoreResult::Outcome;

constexpr char kTypeList[] =
    "Шариковые радиальные\nРоликовые цилиндрические\nРоликовые сферические\n"
    "Роликовые конические\n";
constexpr char kBalls[] = "6205\t14000\t7800\t25\t52\t15\n6206\t19500\t11200\t30\t62\t16\n";
constexpr char kRoll1[] = "NU 204 ECP\t25100\t22000\t20\t47\t14\t2750\n";
constexpr char kRoll3[] = "30206\t50000\t44000\t0.37\t1.6\t0.9\t30\t62\t17.25\n";

// A catalogue folder of the four types (the ball file given) in `folder`.
void writeCatalogue(const fs::path& folder, const std::string& balls = kBalls) {
    fs::create_directories(folder);
    for (const auto& [name, text] :
         {std::pair{"tarvel.cfg", std::string(kTypeList)}, std::pair{"balls.dat", balls},
          std::pair{"roll1.dat", std::string(kRoll1)}, std::pair{"roll2.dat", std::string()},
          std::pair{"roll3.dat", std::string(kRoll3)}}) {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
}

// What the window holds beside its controls.
struct Window {
    FormState s;
    GuardMemory m;
    std::optional<ModifiedLifeInputs> in;
};

// Start-up, as the window does it.
Window started() {
    Window w;
    raise(w.s, Control::Form1, Event::Load);
    return w;
}

// The user's way: the type, the bearing, the three boxes, «Расчет».
Window typed(int type, int row, const char* fr, const char* fa, const char* n) {
    Window w = started();
    setSelectionNoted(w.s, w.m, ListId::List1, type);
    setSelectionNoted(w.s, w.m, ListId::List2, row);
    w.s.Text1 = {TextBox{fr}, TextBox{fa, w.s.Text1[1].visible}, TextBox{n}};
    noteState(w.m, w.s);
    raiseNoted(w.s, w.m, Control::Command1, Event::Click);
    return w;
}

SavedCalculation toSave(const Window& w, const CalculationProperties& p = {}) {
    std::string why;
    const std::optional<SavedCalculation> c =
        calculationToSave(w.s, w.m, w.in ? &*w.in : nullptr, p, &why);
    EXPECT_TRUE(c) << why;
    return c.value_or(SavedCalculation{});
}

// Through the file's bytes, as opening a saved file gives it.
SavedCalculation throughFile(const SavedCalculation& c) {
    std::string why;
    auto read = readCalculation(calculationFileBytes(c, &why));
    EXPECT_TRUE(std::holds_alternative<SavedCalculation>(read)) << why;
    return std::holds_alternative<SavedCalculation>(read) ? std::get<SavedCalculation>(read)
                                                          : SavedCalculation{};
}

void expectSameInputs(const std::optional<ModifiedLifeInputs>& a,
                      const std::optional<ModifiedLifeInputs>& b) {
    ASSERT_EQ(a.has_value(), b.has_value());
    if (!a) return;
    EXPECT_EQ(a->fromOilData, b->fromOilData);
    EXPECT_EQ(a->nu, b->nu);
    EXPECT_EQ(a->nu40, b->nu40);
    EXPECT_EQ(a->nu100, b->nu100);
    EXPECT_EQ(a->temperature, b->temperature);
    EXPECT_EQ(a->cleanliness, b->cleanliness);
    EXPECT_EQ(a->eC, b->eC);
    EXPECT_EQ(a->cuTyped, b->cuTyped);
    EXPECT_EQ(a->cu, b->cu);
    EXPECT_EQ(a->reliability, b->reliability);
}

TEST(CalculationRestore, GivesBackTheWindowAsTheUserLeftIt) {
    struct Case {
        const char* name;
        int type, row;
        const char* fr;
        const char* fa;
        const char* n;
    };
    const Case cases[] = {
        {"a ball bearing", 0, 1, "5", "1.5", "1500"},
        {"typed as people type", 0, 0, " 5,5", "1 5", "1500abc"},
        {"Fa that «НЕЛЬЗЯ!!!» replaces", 0, 0, "2", "5", "1000"},
        {"a cylindrical roller, Fa hidden", 1, 0, "4", "1", "1500"},
        {"a tapered roller", 3, 0, "5", "2", "1000"},
        {"empty boxes", 0, 1, "", "", ""},
    };
    test::TempDir dir;
    writeCatalogue(dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window user = typed(c.type, c.row, c.fr, c.fa, c.n);
        ModifiedLifeInputs in;
        in.nu = "20";
        in.cleanliness = 1;
        in.reliability = 5;
        user.in = in;
        const SavedCalculation saved = throughFile(toSave(user, {"П", "Д", "И", "К"}));
        EXPECT_EQ(saved.loads[1], c.fa);  // as typed, also under «НЕЛЬЗЯ!!!»

        // A window just started, and one that shows another calculation.
        for (Window w : {started(), typed(3, 0, "9", "9", "9")}) {
            const RestoreResult r = restoreCalculation(saved, RecordChoice::Ask, w.s, w.m, w.in);
            EXPECT_EQ(r.outcome, Outcome::Restored) << r.message;
            EXPECT_EQ(r.message, "");
            for (std::size_t i = 0; i < 3; ++i)
                EXPECT_EQ(w.s.Text1[i], user.s.Text1[i]);
            EXPECT_EQ(w.s.Text2, user.s.Text2);
            EXPECT_EQ(w.s.Text3, user.s.Text3);
            EXPECT_EQ(w.s.Text4, user.s.Text4);
            EXPECT_EQ(w.s.Text5, user.s.Text5);
            EXPECT_EQ(w.s.Text6, user.s.Text6);
            EXPECT_EQ(w.s.Label3, user.s.Label3);
            EXPECT_EQ(w.s.List1, user.s.List1);
            EXPECT_EQ(w.s.List2, user.s.List2);
            EXPECT_EQ(w.m.report, user.m.report);
            EXPECT_EQ(w.m.refusedFa, user.m.refusedFa);
            expectSameInputs(w.in, user.in);
        }
        Window fresh = started();
        restoreCalculation(saved, RecordChoice::Ask, fresh.s, fresh.m, fresh.in);
        EXPECT_TRUE(fresh.s == user.s);
    }
}

TEST(CalculationRestore, OffersTheSavedRecordOrTheCataloguesWhenTheyDiffer) {
    test::TempDir dir;
    writeCatalogue(dir.path());
    const SavedCalculation saved = throughFile(toSave(typed(0, 1, "5", "1.5", "1500")));
    struct Case {
        const char* name;
        const char* balls;
        RecordChoice choice;
        Outcome outcome;
        bool gone;
        std::string message;
        const char* c;  // the C box afterwards
        std::vector<std::string> list;
    };
    const char* differs = "6205\t14000\t7800\t25\t52\t15\n6206\t19600\t11200\t30\t62\t17\n";
    const char* gone = "6205\t14000\t7800\t25\t52\t15\n";
    const std::string savedUsed =
        "Расчет — по записи подшипника «6206» из файла расчета, а не из каталога balls.dat.";
    const std::vector<std::string> both = {"6205", "6206"};
    const Case cases[] = {
        {"differs, asked",
         differs,
         RecordChoice::Ask,
         Outcome::RecordDiffers,
         false,
         "Запись подшипника «6206» в balls.dat не та, что сохранена в файле расчета:\n"
         "C: в файле расчета «19500», в каталоге «19600»\n"
         "B: в файле расчета «16», в каталоге «17»",
         nullptr,
         {}},
        {"differs, the catalogue's", differs, RecordChoice::Catalogue, Outcome::Restored, false, "",
         "19.6", both},
        {"differs, the saved", differs, RecordChoice::Saved, Outcome::Restored, false, savedUsed,
         "19.5", both},
        {"gone, asked",
         gone,
         RecordChoice::Ask,
         Outcome::RecordDiffers,
         true,
         "Подшипника «6206» нет в balls.dat. Его запись сохранена в файле расчета.",
         nullptr,
         {}},
        {"gone, the catalogue's",
         gone,
         RecordChoice::Catalogue,
         Outcome::Refused,
         false,
         "Подшипника «6206» нет в balls.dat.",
         nullptr,
         {}},
        {"gone, the saved", gone, RecordChoice::Saved, Outcome::Restored, false, savedUsed, "19.5",
         both},
        {"with spaces, the saved",
         "6206 \t19500\t11200\t30\t62\t16\n6205\t14000\t7800\t25\t52\t15\n",
         RecordChoice::Saved,
         Outcome::Restored,
         false,
         savedUsed,
         "19.5",
         {"6206", "6205"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write("balls.dat", c.balls);
        Window w = typed(3, 0, "1", "1", "1");
        const Window before = w;
        const RestoreResult r = restoreCalculation(saved, c.choice, w.s, w.m, w.in);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.recordGone, c.gone);
        if (c.outcome != Outcome::Restored) {
            EXPECT_TRUE(w.s == before.s);
            EXPECT_EQ(w.m.report, before.m.report);
            continue;
        }
        EXPECT_EQ(w.s.Text2.text, c.c);
        EXPECT_EQ(w.s.List2.items, c.list);
        EXPECT_EQ(selectedText(w.s.List2), "6206");
        EXPECT_NE(w.s.Text6.text, "");
    }
}

// A file that can't be given back, of any kind, leaves the window as it was and says why.
TEST(CalculationRestore, LeavesTheWindowAsItWasForEveryHostileFile) {
    test::TempDir dir;
    writeCatalogue(dir.path() / "catalogue");
    fs::current_path(dir.path() / "catalogue");
    Window user = typed(0, 1, "5", "1.5", "1500");
    user.in = ModifiedLifeInputs{};
    std::string why;
    const std::string good = calculationFileBytes(toSave(user), &why);
    const fs::path home = dir.path() / "catalogue";
    // The good file with each `from` in turn replaced by its `to`, once.
    auto edits = [&](std::initializer_list<std::pair<std::string, std::string>> changes) {
        std::string text = good;
        for (const auto& [from, to] : changes) {
            const std::size_t at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) text.replace(at, from.size(), to);
        }
        return text;
    };
    auto edited = [&](const std::string& from, const std::string& to) {
        return edits({{from, to}});
    };
    writeCatalogue(dir.path() / "short-list");
    std::ofstream(dir.path() / "short-list" / "tarvel.cfg") << "Шариковые\nРоликовые\n";
    writeCatalogue(dir.path() / "no-roll3");
    fs::remove(dir.path() / "no-roll3" / "roll3.dat");
    auto roll3In = [&](const fs::path& folder) {
        return edits({{home.string(), folder.string()},
                      {"\"balls\"", "\"roll3\""},
                      {"\"balls.dat\"", "\"roll3.dat\""}});
    };
    const std::string notListed = edits({{"\"6206\"", "\"6207\""}, {"[\"6206\"", "[\"6207\""}});
    struct Case {
        const char* name;
        std::string bytes;
        RecordChoice choice;
        std::string message;
    };
    const Case cases[] = {
        {"broken JSON", edited("\"format\": 1,", "\"format\": 1"), RecordChoice::Ask,
         "Файл расчета «f.bearing-life.json» не открыт: файл расчета поврежден: строка 3, "
         "столбец 3: ожидается «,» или «}», а стоит «\"»."},
        {"truncated", good.substr(0, 200), RecordChoice::Ask, "файл расчета поврежден: строка"},
        {"foreign JSON", R"({"name": "6206", "C": 19500})", RecordChoice::Ask,
         "не открыт: это не файл расчета: нет полей «format» и «kind»."},
        {"another program's", R"({"format": 1, "kind": "invoice"})", RecordChoice::Ask,
         "это файл другой программы: «kind» = «invoice»"},
        {"a later format", edited("\"format\": 1", "\"format\": 7"), RecordChoice::Ask,
         "файл расчета формата 7 записан более новой версией программы"},
        {"over 1 MiB", good + std::string(1 << 20, '\n'), RecordChoice::Ask,
         "не открыт: файл больше 1 МиБ: расчет занимает несколько КиБ, это не файл расчета."},
        {"a wrong type of field", edited("\"n\": \"1500\"", "\"n\": [1500]"), RecordChoice::Ask,
         "поле «loads.n»: ожидается строка, а стоит массив"},
        {"an unknown type word", edited("\"balls\"", "\"needle\""), RecordChoice::Ask,
         "поле «type»: «needle» — нет такого типа"},
        {"no designation", edited("\"designation\"", "\"designatoin\""), RecordChoice::Ask,
         "неизвестное поле «designatoin»"},
        {"not UTF-8", edited("\"5\"", "\"5\xB5\""), RecordChoice::Ask,
         "байт 0xB5 (не UTF-8) внутри строки"},
        {"NUL bytes", std::string("{\0\0\0", 4), RecordChoice::Ask,
         "ожидается имя поля в кавычках, а стоит нулевой байт"},
        {"deep nesting", std::string(100000, '[') + std::string(100000, ']'), RecordChoice::Ask,
         "не открыт: это не файл расчета: строка 1, столбец 9: вложенность глубже 8 уровней."},
        {"a huge string",
         edited("\"project\": \"\"", "\"project\": \"" + std::string(1 << 19, 'x') + "\""),
         RecordChoice::Ask, "строка длиннее 64 КиБ"},
        {"a designation not in the catalogue", notListed, RecordChoice::Ask,
         "Подшипника «6207» нет в balls.dat. Его запись сохранена в файле расчета."},
        {"a designation not in the catalogue, the catalogue's", notListed, RecordChoice::Catalogue,
         "не открыт. Подшипника «6207» нет в balls.dat."},
        {"a catalogue folder that is gone", edited(home.string(), "/nonexistent/bearings"),
         RecordChoice::Ask, "не открыт. Папка каталога: папка «/nonexistent/bearings» не найдена."},
        {"a type list without the type", roll3In(dir.path() / "short-list"), RecordChoice::Ask,
         "не открыт. В tarvel.cfg нет типа roll3 (4-я строка списка типов); строк в нем: 2."},
        {"a catalogue file that is gone", roll3In(dir.path() / "no-roll3"), RecordChoice::Ask,
         "не открыт. Не удалось открыть файл «roll3.dat»: файл не найден."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(dir.path() / "f.bearing-life.json", std::ios::binary) << c.bytes;
        Window w = user;
        CalculationProperties p{"a", "b", "c", "d"};
        const RestoreResult r = openCalculation((dir.path() / "f.bearing-life.json").string(),
                                                c.choice, true, w.s, w.m, w.in, p);
        EXPECT_NE(r.outcome, Outcome::Restored);
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
        EXPECT_TRUE(w.s == user.s);
        EXPECT_EQ(w.m.report, user.m.report);
        expectSameInputs(w.in, user.in);
        EXPECT_EQ(p, (CalculationProperties{"a", "b", "c", "d"}));
        EXPECT_EQ(fs::current_path(), home);
    }
    std::ofstream(dir.path() / "f.bearing-life.json", std::ios::binary) << good;
    Window w = started();
    CalculationProperties p;
    EXPECT_EQ(openCalculation((dir.path() / "f.bearing-life.json").string(), RecordChoice::Ask,
                              true, w.s, w.m, w.in, p)
                  .outcome,
              Outcome::Restored);
    EXPECT_EQ(w.m.report, user.m.report);
}

TEST(CalculationRestore, EntersTheSavedFolderOrStaysInTheWorkingOne) {
    test::TempDir dir;
    writeCatalogue(dir.path() / "a");
    writeCatalogue(dir.path() / "b", "6206\t25000\t11200\t30\t62\t16\n");
    fs::current_path(dir.path() / "b");
    const SavedCalculation inB = throughFile(toSave(typed(0, 0, "5", "0", "1500")));
    std::ofstream(dir.path() / "b" / "calc.bearing-life.json") << [&] {
        SavedCalculation relative = inB;
        relative.folder = ".";
        std::string why;
        return calculationFileBytes(relative, &why);
    }();
    fs::current_path(dir.path() / "a");
    const std::string path = (dir.path() / "b" / "calc.bearing-life.json").string();
    struct Case {
        const char* name;
        bool inSavedFolder;
        RecordChoice choice;
        Outcome outcome;
        const char* folder;
        const char* c;
    };
    for (const Case& c :
         {Case{"the saved folder", true, RecordChoice::Ask, Outcome::Restored, "b", "25"},
          Case{"the working one", false, RecordChoice::Ask, Outcome::RecordDiffers, "a", ""},
          Case{"the working one, its record", false, RecordChoice::Catalogue, Outcome::Restored,
               "a", "19.5"}}) {
        SCOPED_TRACE(c.name);
        fs::current_path(dir.path() / "a");
        Window w = started();
        CalculationProperties p;
        const RestoreResult r = openCalculation(path, c.choice, c.inSavedFolder, w.s, w.m, w.in, p);
        EXPECT_EQ(r.outcome, c.outcome) << r.message;
        EXPECT_EQ(fs::current_path(), dir.path() / c.folder);
        EXPECT_EQ(w.s.Text2.text, c.c);
    }
}

TEST(CalculationRestore, SavesNothingWithoutABearingOrWhenTheCatalogueChanged) {
    test::TempDir dir;
    writeCatalogue(dir.path());
    std::string why;
    Window w = started();
    EXPECT_FALSE(calculationToSave(w.s, w.m, nullptr, {}, &why));
    EXPECT_EQ(why, "подшипник не выбран: выберите тип и подшипник");
    setSelectionNoted(w.s, w.m, ListId::List1, 0);
    EXPECT_FALSE(calculationToSave(w.s, w.m, nullptr, {}, &why));
    w = typed(0, 1, "5", "1", "1000");
    dir.write("balls.dat", "6205\t14000\t7800\t25\t52\t15\n6206\t19600\t11200\t30\t62\t16\n");
    EXPECT_FALSE(calculationToSave(w.s, w.m, nullptr, {}, &why));
    EXPECT_EQ(why,
              "каталог balls.dat изменился после того, как окно его прочло: выберите тип снова, "
              "чтобы прочесть его заново");
    fs::remove("balls.dat");
    EXPECT_FALSE(calculationToSave(w.s, w.m, nullptr, {}, &why));
    EXPECT_EQ(why, "Не удалось открыть файл «balls.dat»: файл не найден.");
}

}  // namespace
}  // namespace bearing
