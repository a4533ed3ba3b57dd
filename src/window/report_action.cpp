// SPDX-License-Identifier: MIT
#include "window/report_action.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

#include "form/report_file.h"
#include "form/texts.h"

namespace bearing {

ReportAction::ReportAction(std::function<std::string()> report, QWidget* window)
    : QAction(QString::fromUtf8(kCopyReportText), window), report_(std::move(report)) {
    setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    setShortcutContext(Qt::WindowShortcut);
    window->addAction(this);
    connect(this, &QAction::triggered, this, [this] {
        const std::string text = report_();
        if (!text.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    });
}

void ReportAction::addToContextMenu(QLineEdit* box, QAction* also) {
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, box, [this, box, also](QPoint pos) {
        QMenu* menu = box->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        menu->addAction(this);
        for (QAction* action : beside_)
            menu->addAction(action);
        if (also) menu->addAction(also);
        menu->popup(box->mapToGlobal(pos));
    });
}

void ReportAction::addBeside(QAction* action) { beside_.append(action); }

SavePdfAction::SavePdfAction(std::function<void()> save, QWidget* window)
    : QAction(QString::fromUtf8(kSavePdfReportText), window) {
    setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    setShortcutContext(Qt::WindowShortcut);
    window->addAction(this);
    connect(this, &QAction::triggered, this, [save = std::move(save)] { save(); });
}

bool isResultBox(const ControlSpec& entry) {
    return entry.member == Member::Text4 || entry.member == Member::Text5 ||
           entry.member == Member::Text6;
}

}  // namespace bearing
