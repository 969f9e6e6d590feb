#include "toolkit/Accessible.h"

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

namespace {

// A window's news, as a screen reader is told it: a status bar that nobody sees, holding one
// notification for each phrase. Orca speaks a notification that shows itself, wherever the
// focus is, and leaves the role unsaid inside a status bar; Qt has no announcement of its own
// to offer, and a changed name or description reaches the reader without its text.
class TAnnouncements : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

class TAnnouncement : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

// A reader fetches a phrase when it comes to its event, a moment later; the last few stay.
constexpr qsizetype KeptAnnouncements = 8;

std::function<void(const QString&)> Listener;

class AccessiblePicture : public QAccessibleWidget {
public:
    explicit AccessiblePicture(TImage* image) : QAccessibleWidget(image) {}

    QAccessible::Role role() const override {
        return Image()->OnClick ? QAccessible::Button : QAccessible::Graphic;
    }

    QStringList actionNames() const override {
        return Image()->OnClick ? QStringList{pressAction()} : QStringList();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The command runs from the event loop, not inside the screen reader's request: a command
    // may open a modal message, and the screen reader would wait for its answer until the
    // message is closed.
    void doAction(const QString& action) override {
        if (action == pressAction() && Pressable())
            Image()->animateClick();
    }

private:
    TImage* Image() const { return static_cast<TImage*>(widget()); }
    bool Pressable() const {
        return Image()->OnClick && Image()->isEnabled() && Image()->isVisible();
    }
};

class AccessibleForm : public QAccessibleWidget {
public:
    explicit AccessibleForm(TForm* form) : QAccessibleWidget(form, QAccessible::Window) {}

    // A window's layout marks it a dialog; the rest are frames of their own.
    QAccessible::Role role() const override {
        return widget()->property("dialog").toBool() ? QAccessible::Dialog : QAccessible::Window;
    }
};

// Text a player reads and never writes. Offering no editable-text interface and refusing a new
// value keeps a client from filling in what the player cannot.
class AccessibleShownText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleShownText(TShownEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return Edit()->text();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text, const QString&) override {}

    // The box is disabled only to keep the keyboard for the window; to a reader it is a plain,
    // readable, unchangeable text.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.disabled = false;
        state.readOnly = true;
        state.editable = false;
        state.focusable = false;
        return state;
    }

    QStringList actionNames() const override { return {}; }
    void doAction(const QString&) override {}

    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}

    QString text(int startOffset, int endOffset) const override {
        const QString shown = Edit()->text();
        if (startOffset < 0 || endOffset < startOffset || startOffset > shown.size())
            return {};
        return shown.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }

    QRect characterRect(int offset) const override {
        const QString shown = Edit()->text();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics(Edit()->font());
        const QRect box = Edit()->contentsRect();
        const int left = box.left() + metrics.horizontalAdvance(shown.left(offset));
        const QRect character(left, box.top(), metrics.horizontalAdvance(shown.at(offset)),
                              box.height());
        return QRect(Edit()->mapToGlobal(character.topLeft()), character.size());
    }

    int offsetAtPoint(const QPoint& point) const override {
        for (int offset = 0; offset < characterCount(); ++offset)
            if (characterRect(offset).contains(point))
                return offset;
        return -1;
    }

    void scrollToSubstring(int, int) override {}

    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    TShownEdit* Edit() const { return static_cast<TShownEdit*>(widget()); }
};

// A box the program writes tells its change to no one: a reader that heard of it would take the
// box for the player's focus and read the box, not the window, when asked where the player is.
// The window tells the news (Announce) and describes the whole board.
QAccessible::UpdateHandler PassedOnTo = nullptr;

void QuietBoxes(QAccessibleEvent* event) {
    switch (event->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
        if (event->object() != nullptr && event->object()->inherits("TShownEdit"))
            return;
        break;
    default:
        break;
    }
    if (PassedOnTo != nullptr) {
        PassedOnTo(event);
        return;
    }
    // Qt's own bridge is reached only without a handler: stand aside for this one event.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(QuietBoxes);
}

QAccessibleInterface* ControlInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("TImage"))
        return new AccessiblePicture(static_cast<TImage*>(object));
    if (className == QLatin1String("TShownEdit"))
        return new AccessibleShownText(static_cast<TShownEdit*>(object));
    if (className == QLatin1String("TForm"))
        return new AccessibleForm(static_cast<TForm*>(object));
    if (className == QLatin1String("TAnnouncements"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
    if (className == QLatin1String("TAnnouncement"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

void ForgetEarlyInterface(QObject* object) {
    if (QAccessibleInterface* early = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(early));
}

void InstallAccessibleControls() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(ControlInterface);
        PassedOnTo = QAccessible::installUpdateHandler(QuietBoxes);
    }
    installed = true;
}

void ListenToAnnouncements(std::function<void(const QString&)> listener) {
    Listener = std::move(listener);
}

void Announce(QWidget* window, const QString& phrase) {
    if (Listener)
        Listener(phrase);
    // No reader, no news: a player without one pays nothing for it.
    if (!QAccessible::isActive() || phrase.isEmpty())
        return;
    QWidget* top = window->window();
    auto* bar = top->findChild<TAnnouncements*>(QString(), Qt::FindDirectChildrenOnly);
    if (bar == nullptr) {
        bar = new TAnnouncements(top);
        // Hidden for good, or the window would show it with itself.
        bar->hide();
    }
    auto* news = new TAnnouncement(bar);
    news->setAccessibleName(phrase);
    QAccessibleEvent shown(news, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    const auto kept = bar->findChildren<TAnnouncement*>(QString(), Qt::FindDirectChildrenOnly);
    for (qsizetype old = 0; old + KeptAnnouncements < kept.size(); ++old)
        delete kept[old];
}

#include "Accessible.moc"
