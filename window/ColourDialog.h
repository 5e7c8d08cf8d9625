#pragma once

class QColorDialog;
class QWidget;

namespace tavren {

// The window's one colour dialog: the toolkit's own dialog (a desktop's native chooser keeps its
// custom colours in the desktop's settings), opening on black, with its custom-colour boxes
// blank whatever an earlier run or another program left.
QColorDialog* makeColourDialog(QWidget* parent);

// Destroys the dialog without keeping its custom colours: the toolkit writes them to the user's
// settings file of its own (QtProject.conf) when a dialog goes after any was set, and custom
// colours last only until the program ends. Those settings are pointed at a folder of this
// destruction's own meanwhile, which goes with what was written into it.
void destroyColourDialog(QColorDialog* dialog);

} // namespace tavren
