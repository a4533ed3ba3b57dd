// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>

#include "state/form_state.h"

namespace bearing {

// The items of a list box of FormState as a model for a list view. It reads the items in
// place; reload() tells the view when the procedures have replaced them, so a catalogue of
// 32767 designations reaches the view in one reset instead of item by item.
class ListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    // Longer items are shown cut to this many characters, so painting a catalogue line of
    // megabytes can't hang the window; the procedures still see the whole text.
    static constexpr int kMaxShownChars = 300;

    explicit ListModel(const ListBox& list, QObject* parent = nullptr);

    void reload();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    const ListBox& list_;
    int rows_ = 0;  // what the view was last told
};

// The text shown for an item: the whole item, or its first kMaxShownChars characters and "…",
// with control and bidirectional characters shown by their code (displayText).
QString shownText(const std::string& item);

}  // namespace bearing
