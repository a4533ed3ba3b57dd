// SPDX-License-Identifier: MIT
#include "window/chart_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QStringList>
#include <optional>

#include "window/fonts.h"

namespace bearing {
namespace {

QString& namedFile() {
    static QString file;
    return file;
}

// Beside the program in its build folder; where it is installed, in the program's own folder
// of the libraries (BEARING_CHART_PLUGIN_DIR, relative to the programs' folder).
QStringList candidates() {
    if (!namedFile().isEmpty()) return {namedFile()};
    const QString here = QCoreApplication::applicationDirPath();
    const QString name = QStringLiteral(BEARING_CHART_PLUGIN_NAME);
    return {QDir(here).filePath(name),
            QDir::cleanPath(here + QStringLiteral("/" BEARING_CHART_PLUGIN_DIR "/") + name)};
}

struct Loaded {
    ChartPlugin* plugin = nullptr;
    QString why;
};

Loaded load() {
    const QStringList files = candidates();
    for (const QString& file : files) {
        if (!QFileInfo::exists(file)) continue;
        // Kept loaded for the rest of the run: the charts made by it live as long.
        auto* loader = new QPluginLoader(file, QCoreApplication::instance());
        auto* plugin = qobject_cast<ChartPlugin*>(loader->instance());
        if (plugin != nullptr) return {plugin, {}};
        return {nullptr, QStringLiteral("модуль графика %1 не загружен (%2)")
                             .arg(QDir::toNativeSeparators(file), loader->errorString())};
    }
    return {
        nullptr,
        QStringLiteral("модуль графика %1 не найден").arg(QDir::toNativeSeparators(files.back()))};
}

std::optional<Loaded>& loaded() {
    static std::optional<Loaded> once;
    return once;
}

}  // namespace

ChartPlugin* chartPlugin(QString* why) {
    if (!loaded()) loaded() = load();
    if (why != nullptr) *why = loaded()->why;
    return loaded()->plugin;
}

ChartFonts chartFonts() { return {formFont(8.25, false), formFont(9.75, true)}; }

void useChartPluginFile(const QString& file) {
    namedFile() = file;
    loaded().reset();  // looked for again at the next chart
}

}  // namespace bearing
