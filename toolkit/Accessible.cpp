#include "toolkit/Accessible.h"

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

namespace {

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

QAccessibleInterface* ControlInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("TImage"))
        return new AccessiblePicture(static_cast<TImage*>(object));
    if (className == QLatin1String("TShownEdit"))
        return new AccessibleShownText(static_cast<TShownEdit*>(object));
    if (className == QLatin1String("TForm"))
        return new AccessibleForm(static_cast<TForm*>(object));
    return nullptr;
}

} // namespace

void ForgetEarlyInterface(QObject* object) {
    if (QAccessibleInterface* early = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(early));
}

void InstallAccessibleControls() {
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(ControlInterface);
    installed = true;
}
