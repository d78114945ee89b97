#pragma once

// What the keyboard does in every window of the program, set up once for the application
// (the program at its start, the tests for their application):
// - Enter on a focused push button presses it, as Space does, once however long it is held;
// - Alt, F10 and Alt with a menu's access key open the menu bar of the active window;
// - grids, scroll areas (reports, lists), scroll bars and list boxes show when they have the focus;
// - Down in a list box's drop-down list goes from the marked entry, or to the first when none is.
// Enter keeps its own meaning everywhere else (grids, boxes, lists, a dialog's default button).
namespace Toetsenbord {

// Installs all of it on the application; a second call changes nothing.
void Inrichten();

}  // namespace Toetsenbord
