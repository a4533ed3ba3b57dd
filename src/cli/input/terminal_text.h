// SPDX-License-Identifier: MIT
#pragma once

// The terminal's safe text and quotes are the core's, so that the catalogue check's messages
// read the same in the window and on a terminal.
#include "state/characters.h"
