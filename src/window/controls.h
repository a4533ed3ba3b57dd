// SPDX-License-Identifier: MIT
#pragma once

// The one table of Form1's controls: what each is, where it stands, how it looks and which
// part of FormState and which events it belongs to. The window is built from it by a loop,
// and the window tests walk the same table.

#include <optional>
#include <span>
#include <string_view>

#include "form/events.h"
#include "state/form_state.h"

namespace bearing {

// A pixel at 96 dots per inch is 15 twips; other displays are left to Qt's high-DPI scaling.
inline constexpr int kTwipsPerPixel = 15;
constexpr int pixels(int twips) { return twips / kTwipsPerPixel; }

enum class Kind { TextBox, Label, ListBox, Button, Picture };
enum class Container { Form, Picture1 };

// What a control shows of FormState, and the event table's name for it.
enum class Member {
    None,
    Text1,
    Text2,
    Text3,
    Text4,
    Text5,
    Text6,
    Text7,
    Label3,
    Label4,
    List1,
    List2,
    Command1,
    Command2,
    Picture1
};

// Settings, as bits.
enum Setting : unsigned {
    kAutoSize = 1u << 0,     // label takes the size of its text
    kBorder = 1u << 1,       // label with a single-line border
    kLocked = 1u << 2,       // text box the user can't change
    kCentred = 1u << 3,      // label text centred
    kRedText = 1u << 4,      // label text in RGB 255, 0, 0
    kWindowColour = 1u << 5  // label background in the text-box background colour
};

struct ControlSpec {
    const char* name;  // also the widget's object name
    Kind kind;
    Container container;
    int left, top, width, height;  // twips, within the container's inner area
    double fontPoints;             // 0: the container's font
    bool bold;
    const char* caption;  // initial text or caption, UTF-8
    int tabIndex;
    unsigned settings;
    Member member;
    int index;               // member of a control array (Text1, Label3)
    const char* buddy;       // for a caption label: the box it names
    const char* accessible;  // the accessible name of a box without a caption: its hint
};

struct FormSpec {
    const char* title;
    int clientWidth, clientHeight;  // twips
    double fontPoints;
};

const FormSpec& formSpec();

// All controls, in tab order.
std::span<const ControlSpec> controlSpecs();

// The event table's control for a member, if it has one.
std::optional<Control> eventControl(Member member);

// Whether the event table has a procedure for this event of the control.
bool hasProcedure(const ControlSpec& entry, Event event);

// The parts of FormState a control shows; nullptr when it shows none of that kind.
TextBox* textBoxOf(FormState& s, const ControlSpec& entry);
Label* labelOf(FormState& s, const ControlSpec& entry);
ListBox* listBoxOf(FormState& s, const ControlSpec& entry);
std::optional<ListId> listIdOf(const ControlSpec& entry);

// A text box keeps at most this many characters (as Qt counts them, UTF-16 units); a longer
// paste is cut. A number or a designation is a few dozen; a box holding megabytes re-lays
// its whole text out at every blink of the cursor and keeps a processor core busy.
inline constexpr int kMaxBoxChars = 1024;

// A font size in points as pixels at 96 dots per inch, so text keeps its size relative to
// the twips layout whatever the display's logical DPI.
int fontPixels(double points);

}  // namespace bearing
