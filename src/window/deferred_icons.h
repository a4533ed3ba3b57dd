// SPDX-License-Identifier: MIT
#pragma once

// The application's style, wrapped so that the icon of the menu bar's overflow button is read
// when it is first drawn rather than when the bar is made.

namespace bearing {

// Wraps the application's current style; call once, before the first widget is made.
void deferMenuBarOverflowIcon();

}  // namespace bearing
