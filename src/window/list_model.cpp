// SPDX-License-Identifier: MIT
#include "window/list_model.h"

#include <algorithm>
#include <string_view>

#include "form/display_text.h"

namespace bearing {

QString shownText(const std::string& item) {
    // A character takes at most 4 bytes of UTF-8: decode only what can be shown.
    constexpr std::size_t maxBytes = 4 * (ListModel::kMaxShownChars + 1);
    const std::string_view head(item.data(), std::min(item.size(), maxBytes));
    QString text = QString::fromStdString(displayText(head));
    if (text.size() <= ListModel::kMaxShownChars) return text;
    text.truncate(ListModel::kMaxShownChars);
    if (text.back().isHighSurrogate()) text.chop(1);
    return text + QChar(0x2026);
}

ListModel::ListModel(const ListBox& list, QObject* parent)
    : QAbstractListModel(parent), list_(list), rows_(count(list)) {}

void ListModel::reload() {
    beginResetModel();
    rows_ = count(list_);
    endResetModel();
}

int ListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant ListModel::data(const QModelIndex& index, int role) const {
    // The items may already be gone while the view still shows the old rows (a catalogue
    // that failed to open is reported before the window ends).
    const auto row = static_cast<std::size_t>(index.row());
    if (!index.isValid() || row >= list_.items.size()) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return shownText(list_.items[row]);
    return {};
}

}  // namespace bearing
