// SPDX-License-Identifier: MIT
#include "form/events.h"

#include <array>

#include "calc/command1_click.h"
#include "catalogue/list1_click.h"
#include "catalogue/list2_click.h"
#include "form/form_load.h"
#include "form/hints.h"
#include "form/search.h"

namespace bearing {
namespace {

#define BEARING_MOVE(proc) \
    [](FormState& s, const EventArgs& a) { proc(s, a.button, a.shift, a.x, a.y); }
#define BEARING_PLAIN(proc) [](FormState& s, const EventArgs&) { proc(s); }

constexpr std::array<EventBinding, 13> kTable = {{
    {Control::Form1, Event::Load, BEARING_PLAIN(Form_Load), "Form_Load"},
    {Control::Form1, Event::MouseMove, BEARING_MOVE(Form_MouseMove), "Form_MouseMove"},
    {Control::Command1, Event::Click, BEARING_PLAIN(Command1_Click), "Command1_Click"},
    {Control::Command1, Event::MouseMove, BEARING_MOVE(Command1_MouseMove), "Command1_MouseMove"},
    {Control::Command2, Event::Click, BEARING_PLAIN(Command2_Click), "Command2_Click"},
    {Control::Command2, Event::MouseMove, BEARING_MOVE(Command2_MouseMove), "Command2_MouseMove"},
    {Control::List1, Event::Click, BEARING_PLAIN(List1_Click), "List1_Click"},
    {Control::List1, Event::MouseMove, BEARING_MOVE(List1_MouseMove), "List1_MouseMove"},
    {Control::List2, Event::Click, BEARING_PLAIN(List2_Click), "List2_Click"},
    {Control::List2, Event::MouseMove, BEARING_MOVE(List2_MouseMove), "List2_MouseMove"},
    {Control::Picture1, Event::MouseMove, BEARING_MOVE(Picture1_MouseMove), "Picture1_MouseMove"},
    {Control::Text1, Event::MouseMove,
     [](FormState& s, const EventArgs& a) {
         Text1_MouseMove(s, a.index, a.button, a.shift, a.x, a.y);
     },
     "Text1_MouseMove"},
    {Control::Text7, Event::MouseMove, BEARING_MOVE(Text7_MouseMove), "Text7_MouseMove"},
}};

#undef BEARING_MOVE
#undef BEARING_PLAIN

}  // namespace

std::span<const EventBinding> eventTable() { return kTable; }

bool raise(FormState& s, Control control, Event event, const EventArgs& args) {
    for (const EventBinding& b : kTable) {
        if (b.control == control && b.event == event) {
            b.procedure(s, args);
            return true;
        }
    }
    return false;
}

void setSelection(FormState& s, ListId id, int pos) {
    ListBox& list = listOf(s, id);
    if (pos < -1 || pos >= count(list)) return;
    list.selection = static_cast<std::int16_t>(pos);
    if (pos == -1) return;
    raise(s, id == ListId::List1 ? Control::List1 : Control::List2, Event::Click);
}

}  // namespace bearing
