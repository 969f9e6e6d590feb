#pragma once

#include <functional>

// Tells assistive technology what the layer's controls are to a player: picture buttons are
// push buttons it can press, pictures are pictures, windows are frames or dialogs, and boxes
// that only the program writes are text it can read but not change. The bridge to a screen
// reader is still loaded only when one asks.
void InstallAccessibleControls();

class QObject;
class QString;
class QWidget;

// Qt settles an object's interface at the first event that its base classes raise while they
// are built, before the object is of its own class; a control with an interface of its own
// drops that one once built, and the next query finds its own.
void ForgetEarlyInterface(QObject* object);

// Has a screen reader say `phrase` at once, as the news of what just happened in `window`: a hit,
// a miss, a saved score. Nothing is shown and the keyboard focus stays where it is; a reader
// that follows the focus still finds the window it was on. One phrase per event: a reader may
// cut a phrase short with the next one.
void Announce(QWidget* window, const QString& phrase);

// For tests: every phrase announced is handed to `listener` too, whether or not a reader is
// there to hear it. An empty listener stops that.
void ListenToAnnouncements(std::function<void(const QString&)> listener);
