#include "state/form_state.h"

#include "state/events.h"

namespace bearing {

ListBox& listOf(FormState& s, ListId id) { return id == ListId::List1 ? s.List1 : s.List2; }

bool append(ListBox& list, std::string item) {
    if (list.items.size() >= static_cast<std::size_t>(kMaxListItems)) return false;
    list.items.push_back(std::move(item));
    return true;
}

void clear(ListBox& list) {
    list.items.clear();
    list.selection = -1;
}

std::int16_t count(const ListBox& list) { return static_cast<std::int16_t>(list.items.size()); }

std::string_view selectedText(const ListBox& list) {
    if (list.selection < 0 || list.selection >= count(list)) return {};
    return list.items[static_cast<std::size_t>(list.selection)];
}

void setSelection(FormState& s, ListId id, int pos) {
    ListBox& list = listOf(s, id);
    if (pos < -1 || pos >= count(list)) return;
    list.selection = static_cast<std::int16_t>(pos);
    if (pos == -1) return;
    raise(s, id == ListId::List1 ? Control::List1 : Control::List2, Event::Click);
}

}  // namespace bearing
