#pragma once

class QKeyEvent;

// What the keyboard does in every window of the program, set up once for the application
// (the program at its start, the tests for their application):
// - Enter on a focused push button presses it, as Space does, once however long it is held;
// - a key held down repeats only in the window it went down in: a key held when a message,
//   question or dialog opens neither answers it nor presses one of its buttons, the repeats
//   of a key that a box took do nothing in the window behind it once the box has closed, and
//   those of a key that went down in a menu or a box's drop-down list act in no window behind it
//   (an entry chosen with a held Enter does not press the dialog's default button);
// - Alt, F10 and Alt with a menu's access key open the menu bar of the active window;
// - grids, scroll areas (reports, lists), scroll bars and list boxes show when they have the focus;
// - Down in a list box's drop-down list goes from the marked entry, or to the first when none is.
// Enter keeps its own meaning everywhere else (grids, boxes, lists, a dialog's default button).
namespace Toetsenbord {

// Installs all of it on the application; a second call changes nothing.
void Inrichten();

// True for a press that only repeats a key held down. The X server sends a held key as pairs of
// release and press, each pair with one time stamp, and Qt marks such a press as a repeat only
// when its pair was already waiting when the release came in; a press with the time stamp of
// the key's last release is a repeat too.
bool IsHerhaling(const QKeyEvent& toets);

}  // namespace Toetsenbord
