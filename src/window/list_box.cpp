// SPDX-License-Identifier: MIT
#include "window/list_box.h"

#include <QPainter>
#include "window/focus_ring.h"

namespace bearing {

ListBoxView::ListBoxView(QWidget* parent) : QListView(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void ListBoxView::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    if (selectionModel() && !selectionModel()->hasSelection())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    viewport()->update();
}

void ListBoxView::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    viewport()->update();
}

void ListBoxView::paintEvent(QPaintEvent* event) {
    QListView::paintEvent(event);
    if (currentIndex().isValid()) return;
    QPainter painter(viewport());
    drawFocusRing(painter, *this, viewport()->rect());
}

}  // namespace bearing
