// SPDX-License-Identifier: MIT
#include "state/form_state.h"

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

}  // namespace bearing
