// SPDX-License-Identifier: MIT
#pragma once

#include <QListView>

namespace bearing {

// A list box: one selection at most, never edited, a vertical scroll bar when needed.
class ListBoxView : public QListView {
    Q_OBJECT
  public:
    explicit ListBoxView(QWidget* parent = nullptr);

  protected:
    // A list without a selection gets the focus without a current entry either, so the
    // first arrow key selects the first entry instead of skipping it.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Without a current entry the style marks no entry as focused: the list marks itself.
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace bearing
