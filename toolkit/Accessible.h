#pragma once

// Tells assistive technology what the layer's controls are to a player: picture buttons are
// push buttons it can press, pictures are pictures, windows are frames or dialogs, and boxes
// that only the program writes are text it can read but not change. The bridge to a screen
// reader is still loaded only when one asks.
void InstallAccessibleControls();

class QObject;

// Qt settles an object's interface at the first event that its base classes raise while they
// are built, before the object is of its own class; a control with an interface of its own
// drops that one once built, and the next query finds its own.
void ForgetEarlyInterface(QObject* object);
