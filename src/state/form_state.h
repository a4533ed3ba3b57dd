// SPDX-License-Identifier: MIT
#pragma once

// The whole state of the one window: what its controls hold and the hidden variables that
// the procedures keep between events. Plain data; the procedures are free functions that
// change it, and the window only shows it and forwards events. Names follow the window's
// controls: Text1[0] is the control Text1(0), Label3[2] is Label3(2).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/value.h"

namespace bearing {

struct TextBox {
    std::string text;
    bool visible = true;
    friend bool operator==(const TextBox&, const TextBox&) = default;
};

struct Label {
    std::string caption;
    friend bool operator==(const Label&, const Label&) = default;
};

// A list box: unsorted items, at most one selected (-1: none).
struct ListBox {
    std::vector<std::string> items;
    std::int16_t selection = -1;
    bool visible = true;
    friend bool operator==(const ListBox&, const ListBox&) = default;
};

// A list holds at most this many items: positions and counts are 16-bit.
inline constexpr int kMaxListItems = 32767;

struct FormState {
    // Controls.
    std::array<TextBox, 3> Text1;  // Fr, Fa, n
    TextBox Text2;                 // C, kN
    TextBox Text3;                 // C0, kN
    TextBox Text4;                 // P
    TextBox Text5;                 // P0
    TextBox Text6;                 // life, hours
    TextBox Text7;                 // designation to search for
    std::array<Label, 3> Label3 = {Label{"d"}, Label{"D"}, Label{"B"}};
    Label Label4;   // hint line
    ListBox List1;  // bearing types
    ListBox List2;  // designations of the loaded catalogue

    // Hidden variables, in their order of declaration.
    std::vector<std::string> fields;
    std::vector<Value> colC;
    std::vector<Value> colC0;
    std::vector<Value> colE;
    std::vector<Value> colY1;
    std::vector<Value> colY2;
    std::vector<Value> colY0;
    std::vector<Value> cold;
    std::vector<Value> colD;
    std::vector<Value> colB;
    std::string lineText;
    std::string searchKey;
    Value recordNo;
    std::int16_t foundIndex = 0;
    Value selE;
    Value selY0;
    Value selY1;
    Value selY2;

    // Beside the window's own variables: the ball type's optional 7th field, the geometry
    // factor f0 of ISO 281 (empty where a line has none), and that of the selected record.
    // Only the ISO comparison reads them.
    std::vector<Value> colF0;
    Value selF0;
    // Likewise every type's optional last field, the fatigue load limit Cu in N (empty where a
    // line has none), and that of the selected record. Only the modified life reads them.
    std::vector<Value> colCu;
    Value selCu;
    // Whole states compare field by field: the tests of what a procedure leaves untouched.
    friend bool operator==(const FormState&, const FormState&) = default;
};

// Which list a selection from code is for.
enum class ListId { List1, List2 };

ListBox& listOf(FormState& s, ListId id);

// Appends an item at the end; runs no procedure. A full list (kMaxListItems) takes no more
// items and gives false.
bool append(ListBox& list, std::string item);

// No items, no selection; runs no procedure.
void clear(ListBox& list);

std::int16_t count(const ListBox& list);

// The text of the selected item, empty when none is selected.
std::string_view selectedText(const ListBox& list);

}  // namespace bearing
