// SPDX-License-Identifier: MIT
#pragma once

// A file of the form floor, included from below.
#include "state/room.h"
