// SPDX-License-Identifier: MIT
// Where a save is proposed, and what the window writes beside the file saved: the last folder
// in its settings file, and nothing of Qt's own (QtProject.conf).
#include <unistd.h>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <filesystem>
#include <fstream>

#include "form/form_load.h"
#include "form_fixture.h"
#include "window/folders.h"

namespace bearing::test {
namespace {

namespace fs = std::filesystem;

QString q(const fs::path& path) { return QString::fromStdString(path.string()); }

// The file's own folder comes after the last one and before the catalogue's; a folder that is
// gone is passed over, and so is a catalogue folder the user may not write in.
TEST(ChooseFolder, TakesTheFirstFolderThatIsThereInTheirOrder) {
    TempDir dir;
    for (const char* name : {"last", "own", "catalogue", "documents", "home"})
        fs::create_directory(dir.path() / name);
    const QString gone = q(dir.path() / "gone");
    const auto at = [&](const char* name) { return q(dir.path() / name); };
    struct Case {
        const char* what;
        FolderCandidates candidates;
        QString expected;
    };
    const Case cases[] = {
        {"the last folder first",
         {at("last"), at("own"), at("catalogue"), true, at("documents"), at("home")},
         at("last")},
        {"then the file's own",
         {{}, at("own"), at("catalogue"), true, at("documents"), at("home")},
         at("own")},
        {"a last folder since gone",
         {gone, {}, at("catalogue"), true, at("documents"), at("home")},
         at("catalogue")},
        {"a read-only catalogue",
         {{}, {}, at("catalogue"), false, at("documents"), at("home")},
         at("documents")},
        {"no documents folder", {gone, gone, at("catalogue"), false, gone, at("home")}, at("home")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(chooseFolder(c.candidates), c.expected);
    }
}

// The probe's process: offscreen, its HOME and nothing else of the test's environment; as
// the user "nobody" when the test runs as root, who may write anywhere.
struct Probe {
    int status = -1;
    QString proposed;
    QString output;
};

Probe runProbe(const fs::path& catalogue, const fs::path& home) {
    QProcessEnvironment env;
    env.insert("HOME", q(home));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LC_ALL", "C");
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.setWorkingDirectory(q(catalogue));
    if (::geteuid() == 0) {
        probe.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups",
                                QStringLiteral(BEARING_SAVE_PDF_PROBE)});
    } else {
        probe.start(QStringLiteral(BEARING_SAVE_PDF_PROBE), {});
    }
    Probe run;
    if (!probe.waitForFinished(60000)) {
        probe.kill();
        probe.waitForFinished();
        return run;
    }
    if (probe.exitStatus() == QProcess::NormalExit) run.status = probe.exitCode();
    run.output = QString::fromUtf8(probe.readAllStandardOutput() + probe.readAllStandardError());
    run.proposed = run.output.section('\n', 0, 0);
    return run;
}

void giveToProbe(const fs::path& path) {
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0) << path;
    }
}

QStringList qtProjectFiles(const fs::path& home) {
    QStringList found;
    QDirIterator it(q(home), {"QtProject*"}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

// A user whose catalogue folder is read-only (the installed one): Enter saves the PDF where
// the dialog proposes it, the documents folder, else the home folder; the next save proposes
// the folder of the last. Beside the PDF, the window writes its settings file alone.
TEST(SavePdfAsAUser, EnterSavesInTheProposedFolder) {
    if (::geteuid() == 0 && QStandardPaths::findExecutable("setpriv").isEmpty())
        GTEST_SKIP() << "as root, the test needs setpriv (util-linux) to run as another user";
    struct Case {
        const char* what;
        bool catalogueWritable;
        bool documents;
        const char* remembered;  // a folder of the home's written into the settings first
        const char* expected;    // where the PDF goes, below the home; "" the catalogue
    };
    const Case cases[] = {
        {"read-only catalogue, documents folder", false, true, nullptr, "Documents"},
        {"read-only catalogue, no documents folder", false, false, nullptr, "."},
        {"writable catalogue", true, true, nullptr, ""},
        {"a folder saved in before", false, true, "reports", "reports"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        fs::permissions(dir.path(),
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        const fs::path catalogue = dir.path() / "catalogue";
        const fs::path home = dir.path() / "home";
        fs::create_directories(catalogue);
        fs::create_directories(home);
        giveToProbe(home);
        std::ofstream(catalogue / kTypeListFile, std::ios::binary) << kTypeList;
        std::ofstream(catalogue / "balls.dat", std::ios::binary) << kBalls;
        // Read-only as the installed catalogue is: r-x for everyone.
        const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec |
                                   fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec;
        fs::permissions(catalogue, c.catalogueWritable ? fs::perms::all : readOnly);
        if (c.documents) {
            fs::create_directory(home / "Documents");
            giveToProbe(home / "Documents");
        }
        if (c.remembered) {
            fs::create_directories(home / c.remembered);
            giveToProbe(home / c.remembered);
            fs::create_directories(home / ".config" / "bearing-life");
            std::ofstream(home / ".config" / "bearing-life" / "bearing-life.ini")
                << "[folders]\nlast=" << (home / c.remembered).string() << "\n";
            for (const fs::path& p : {home / ".config", home / ".config" / "bearing-life",
                                      home / ".config" / "bearing-life" / "bearing-life.ini"})
                giveToProbe(p);
        }
        const Probe run = runProbe(catalogue, home);
        EXPECT_EQ(run.status, 0) << run.output.toStdString();
        const fs::path folder = *c.expected ? fs::weakly_canonical(home / c.expected) : catalogue;
        EXPECT_EQ(QFileInfo(run.proposed).absolutePath(), q(folder)) << run.output.toStdString();
        EXPECT_TRUE(QFileInfo(run.proposed).isFile()) << run.output.toStdString();
        // The folder saved in, in the window's settings file.
        const QSettings settings(q(home / ".config" / "bearing-life" / "bearing-life.ini"),
                                 QSettings::IniFormat);
        EXPECT_EQ(settings.value("folders/last").toString(), q(folder));
        EXPECT_EQ(qtProjectFiles(home), QStringList());
    }
}

}  // namespace
}  // namespace bearing::test
