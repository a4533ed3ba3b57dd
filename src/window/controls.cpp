// SPDX-License-Identifier: MIT
#include "window/controls.h"

#include <array>
#include <cmath>

#include "form/texts.h"

namespace bearing {
namespace {

using K = Kind;
using C = Container;
using M = Member;

constexpr unsigned kCaptionLabel = kAutoSize | kBorder;
constexpr unsigned kValueLabel = kCentred | kBorder | kWindowColour;

constexpr FormSpec kForm = {"Расчет подшипников (I версия, разработал Тевирон 11.03.01г.)", 9870,
                            4650, 12};

// clang-format off
constexpr std::array<ControlSpec, 26> kControls = {{
    // name        kind        in           left  top   width height font  bold caption tab settings member index buddy accessible
    {"Text1(0)",   K::TextBox, C::Form,        0,  240, 1500,  375, 8.25, false, "", 0, 0, M::Text1, 0, nullptr, nullptr},
    {"Label1(0)",  K::Label,   C::Form,     1920,    0,  540,  255, 8.25, false, "Fa, кН", 1, kCaptionLabel, M::None, 0, "Text1(1)", nullptr},
    {"Text1(1)",   K::TextBox, C::Form,     1560,  240, 1500,  375, 8.25, false, "", 2, 0, M::Text1, 1, nullptr, nullptr},
    {"Label1(1)",  K::Label,   C::Form,      480,    0,  495,  255, 8.25, false, "Fr, кН", 3, kCaptionLabel, M::None, 0, "Text1(0)", nullptr},
    {"List1",      K::ListBox, C::Form,        0,  720, 4575, 1230, 8.25, false, "", 4, 0, M::List1, 0, nullptr, kHintList1},
    {"List2",      K::ListBox, C::Form,     4680,    0, 1695, 3570, 8.25, false, "", 5, 0, M::List2, 0, nullptr, kHintList2},
    {"Text2",      K::TextBox, C::Form,     3120, 2040, 1500,  375, 8.25, false, "", 6, kLocked, M::Text2, 0, nullptr, nullptr},
    {"Text3",      K::TextBox, C::Form,     3120, 2520, 1500,  375, 8.25, false, "", 7, kLocked, M::Text3, 0, nullptr, nullptr},
    {"Label2(0)",  K::Label,   C::Form,     2400, 2040,  585,  360, 0,    false, "C,кН", 8, kCaptionLabel, M::None, 0, "Text2", nullptr},
    {"Label2(1)",  K::Label,   C::Form,     2205, 2520,  780,  360, 0,    false, "Co, кН", 9, kCaptionLabel, M::None, 0, "Text3", nullptr},
    {"Command1",   K::Button,  C::Form,      240, 2160, 1695,  495, 12,   true,  "Расчет", 10, 0, M::Command1, 0, nullptr, nullptr},
    {"Text4",      K::TextBox, C::Form,     3120, 2940, 1500,  375, 8.25, false, "", 11, kLocked, M::Text4, 0, nullptr, nullptr},
    {"Label1(2)",  K::Label,   C::Form,      195, 3000, 2790,  255, 8.25, false, "Эквивал. динамическая нагрузка,Н", 12, kCaptionLabel, M::None, 0, "Text4", nullptr},
    {"Label1(3)",  K::Label,   C::Form,      390, 3480, 2595,  255, 8.25, false, "Эквивал статическая нагрузка,Н", 13, kCaptionLabel, M::None, 0, "Text5", nullptr},
    {"Text1(2)",   K::TextBox, C::Form,     3120,  240, 1500,  375, 8.25, false, "", 14, 0, M::Text1, 2, nullptr, nullptr},
    {"Label1(4)",  K::Label,   C::Form,     3600,    0,  795,  255, 8.25, false, "n, об/мин", 15, kCaptionLabel, M::None, 0, "Text1(2)", nullptr},
    {"Label1(5)",  K::Label,   C::Form,     1410, 3960, 1575,  255, 8.25, false, "Долговечность, час", 16, kCaptionLabel, M::None, 0, "Text6", nullptr},
    {"Text5",      K::TextBox, C::Form,     3120, 3420, 1500,  375, 8.25, false, "", 17, kLocked, M::Text5, 0, nullptr, nullptr},
    {"Text6",      K::TextBox, C::Form,     3120, 3900, 1500,  375, 8.25, false, "", 18, kLocked, M::Text6, 0, nullptr, nullptr},
    {"Picture1",   K::Picture, C::Form,     6480,    0, 3285, 4575, 8.25, false, "", 19, kAutoSize, M::Picture1, 0, nullptr, kHintPicture1},
    {"Label3(0)",  K::Label,   C::Picture1,  120, 2280,  615,  375, 0,    false, "d", 20, kValueLabel, M::Label3, 0, nullptr, nullptr},
    {"Label3(1)",  K::Label,   C::Picture1, 2520, 2160,  615,  375, 0,    false, "D", 21, kValueLabel, M::Label3, 1, nullptr, nullptr},
    {"Label3(2)",  K::Label,   C::Picture1, 1320,  240,  615,  375, 0,    false, "B", 22, kValueLabel, M::Label3, 2, nullptr, nullptr},
    {"Command2",   K::Button,  C::Form,     4800, 4080, 1575,  495, 12,   true,  "Поиск", 23, 0, M::Command2, 0, nullptr, nullptr},
    {"Text7",      K::TextBox, C::Form,     4800, 3600, 1455,  375, 8.25, false, "", 24, 0, M::Text7, 0, nullptr, kHintText7},
    {"Label4",     K::Label,   C::Form,      120, 4320, 4455,  375, 9.75, false, "", 25, kBorder | kRedText | kWindowColour, M::Label4, 0, nullptr, nullptr},
}};
// clang-format on

}  // namespace

const FormSpec& formSpec() { return kForm; }

std::span<const ControlSpec> controlSpecs() { return kControls; }

std::optional<Control> eventControl(Member member) {
    switch (member) {
        case M::Text1:
            return Control::Text1;
        case M::Text7:
            return Control::Text7;
        case M::List1:
            return Control::List1;
        case M::List2:
            return Control::List2;
        case M::Command1:
            return Control::Command1;
        case M::Command2:
            return Control::Command2;
        case M::Picture1:
            return Control::Picture1;
        default:
            return std::nullopt;
    }
}

bool hasProcedure(const ControlSpec& entry, Event event) {
    const auto control = eventControl(entry.member);
    if (!control) return false;
    for (const EventBinding& b : eventTable()) {
        if (b.control == *control && b.event == event) return true;
    }
    return false;
}

TextBox* textBoxOf(FormState& s, const ControlSpec& entry) {
    switch (entry.member) {
        case M::Text1:
            return &s.Text1.at(static_cast<std::size_t>(entry.index));
        case M::Text2:
            return &s.Text2;
        case M::Text3:
            return &s.Text3;
        case M::Text4:
            return &s.Text4;
        case M::Text5:
            return &s.Text5;
        case M::Text6:
            return &s.Text6;
        case M::Text7:
            return &s.Text7;
        default:
            return nullptr;
    }
}

Label* labelOf(FormState& s, const ControlSpec& entry) {
    switch (entry.member) {
        case M::Label3:
            return &s.Label3.at(static_cast<std::size_t>(entry.index));
        case M::Label4:
            return &s.Label4;
        default:
            return nullptr;
    }
}

ListBox* listBoxOf(FormState& s, const ControlSpec& entry) {
    const auto id = listIdOf(entry);
    return id ? &listOf(s, *id) : nullptr;
}

std::optional<ListId> listIdOf(const ControlSpec& entry) {
    if (entry.member == M::List1) return ListId::List1;
    if (entry.member == M::List2) return ListId::List2;
    return std::nullopt;
}

int fontPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

}  // namespace bearing
