// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

#include "form/guards.h"
#include "window/controls.h"

namespace bearing {

// The guard of a text box, if the guards have one for it.
const BoxNote* noteOf(const Guards& guards, const ControlSpec& entry);

// Shows a box's guard without touching its text: a marked box in the guard tint, the note
// as its tooltip and accessible description. A locked box whose text is wider than the box
// also gives the whole text in its tooltip, since its end is hidden.
void showGuard(QLineEdit* box, const BoxNote* note);

// The background of a marked box.
QColor guardTint();

}  // namespace bearing
