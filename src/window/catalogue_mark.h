// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractItemView>
#include <functional>

#include "form/guards.h"
#include "state/form_state.h"

namespace bearing {

// The mark of the designation list when the chosen type's catalogue has problems, from the
// bytes that its load read (form/catalogue_note.h).
class CatalogueMark {
  public:
    // Runs the choice of a type, catching what its load reads, and notes what the check
    // finds in it.
    void watchLoad(const FormState& s, const std::function<void()>& choose);

    // Shows the note on the list: the guards' tint when marked, the note as its tooltip and
    // accessible description; the items and the selection stay as they are.
    void show(QAbstractItemView* list) const;

  private:
    BoxNote note_;
};

}  // namespace bearing
