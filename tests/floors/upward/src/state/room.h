// SPDX-License-Identifier: MIT
#pragma once

// A file of the lowest floor that reaches up to the form floor: the floors test must name it.
#include "form/above.h"
