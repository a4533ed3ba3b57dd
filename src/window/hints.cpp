#include "window/hints.h"

namespace bearing {

void Form_MouseMove(FormState& s, int, int, float, float) {
    s.Label4.caption.clear();
}

void Command1_MouseMove(FormState& s, int, int, float, float) {
    s.Label4.caption = "Расчет долговечности";
}

void Command2_MouseMove(FormState& s, int, int, float, float) {
    s.Label4.caption = "Поиск подшипника в списке";
}

void List1_MouseMove(FormState& s, int, int, float, float) {
    s.Label4.caption = "Выбор типа подшипников";
}

void List2_MouseMove(FormState& s, int, int, float, float) {
    s.Label4.caption = "Список подшипников";
}

void Picture1_MouseMove(FormState& s, int, int, float, float) {
    s.Label4.caption = "Схема подшипника";
}

void Text1_MouseMove(FormState& s, int index, int, int, float, float) {
    if (index == 0) s.Label4.caption = "Ввод радиального усилия";
    if (index == 1) s.Label4.caption = "Ввод аксиального усилия";
    if (index == 2) s.Label4.caption = "Ввод частоты вращения";
}

void Text7_MouseMove(FormState& s, int, int, float, float) {
    s.Label4.caption = "Место ввода номера подшипника";
}

}  // namespace bearing
