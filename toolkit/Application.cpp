#include "toolkit/Application.h"

#include "toolkit/Accessible.h"
#include "toolkit/Form.h"
#include "toolkit/Pictures.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>

#include <algorithm>

TApplication* Application = nullptr;

// A press into a window of the program is the player making it the active one, at once: the
// window system's report of it comes later, and on some platforms never.
class TApplication::ClickWatcher : public QObject {
public:
    explicit ClickWatcher(TApplication& owner) : Owner(owner) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
            auto* form = qobject_cast<TForm*>(static_cast<QWidget*>(watched)->window());
            if (form != nullptr && form->isVisible())
                Owner.Activate(form);
        }
        return false;
    }

private:
    TApplication& Owner;
};

// The windows have a fixed light look, so their text has fixed dark colours: a desktop theme's
// light text on the fixed light background would be unreadable.
static QPalette FixedPalette() {
    QPalette palette(Qt::black, WindowColour, Qt::white, QColor(128, 128, 128),
                     QColor(160, 160, 160), Qt::black, Qt::white, Qt::white, WindowColour);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(128, 128, 128));
    palette.setColor(QPalette::Link, QColor(0, 0, 255));
    return palette;
}

static QList<QImage> DecodeIcon() {
    QList<QImage> sizes;
    // Up to what a task bar or window switcher shows at twice the usual scale. Every size goes
    // over the wire to the window system for every window, and the 256 alone cost more at
    // start-up than all the others together; desktops that show icons that large take them from
    // the installed desktop entry.
    for (const char* size : {"48", "64", "128"}) {
        QImage image =
            Pictures::ReadPng(QStringLiteral(":/icons/wradolenka-%1.png").arg(QLatin1String(size)));
        if (!image.isNull())
            sizes.append(std::move(image));
    }
    return sizes;
}

TApplication::TApplication() : Watcher(std::make_unique<ClickWatcher>(*this)) {}

TApplication::~TApplication() {
    qApp->removeEventFilter(Watcher.get());
    Active = nullptr;
    ActivationOrder.clear();
    for (auto it = AllForms.rbegin(); it != AllForms.rend(); ++it)
        delete *it;
    for (auto& forget : ForgetSlots)
        forget();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize() {
    // The windows are laid out for this font; let the system pick a sans family with the same
    // metrics and the Polish letters.
    QFont::insertSubstitutions(QString::fromLatin1(DesignedFontFamily),
                               {"Liberation Sans", "Arimo", "Arial", "DejaVu Sans"});
    if (QStyle* style = QStyleFactory::create("Fusion"))
        QApplication::setStyle(style);
    QApplication::setPalette(FixedPalette());
    qApp->installEventFilter(Watcher.get());
    InstallAccessibleControls();
    // Only the main form's close ends the program; no other window's close may.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TApplication::SetTitle(const QString& title) {
    TitleText = title;
    // The window system groups the windows and names the task-bar entry by the application
    // name; a display name would be appended to every caption instead.
    QCoreApplication::setApplicationName(title);
}

void TApplication::Register(TForm* form, std::function<void()> forget) {
    if (Main == nullptr) {
        Main = form;
    }
    AllForms.push_back(form);
    ForgetSlots.push_back(std::move(forget));
    Guard([form] { form->FormCreate(); });
}

int TApplication::Run() {
    if (Main == nullptr || Ending)
        return 0;
    // Window managers that do not look the program up in the desktop entry take the icon from
    // the windows themselves.
    QIcon icon;
    for (QImage& size : DecodeIcon())
        icon.addPixmap(QPixmap::fromImage(std::move(size)));
    QApplication::setWindowIcon(icon);
    Main->Show();
    QApplication::exec();
    return 0;
}

bool TApplication::AnyFormVisible() const {
    return std::any_of(AllForms.begin(), AllForms.end(),
                       [](const TForm* form) { return form->isVisible(); });
}

void TApplication::Terminate() {
    Ending = true;
    // Not quit(): that first asks every visible window to close and gives up when one refuses,
    // and the forms refuse, running their own close handlers instead.
    QCoreApplication::exit(0);
}

void TApplication::Guard(const std::function<void()>& handler) {
    struct Depth {
        int& Count;
        explicit Depth(int& count) : Count(count) { ++Count; }
        ~Depth() { --Count; }
    };
    {
        Depth depth(HandlerDepth);
        try {
            handler();
        } catch (const Exception& error) {
            ShowException(error);
        }
    }
    if (HandlerDepth == 0)
        KeepAWindow();
}

// A player left with no window on the screen would have a program running and nothing to click;
// the main menu is the way on. Judged once the handler is done, so that a handler that hides one
// window and shows another leaves the screen as it made it.
void TApplication::KeepAWindow() {
    if (!WindowCheckDue)
        return;
    WindowCheckDue = false;
    if (!Ending && Main != nullptr && !AnyFormVisible())
        Main->Show();
}

static void ShowBox(const QString& title, const QString& text, QMessageBox::Icon icon) {
    // Owned by the window that raised it, so that the window manager keeps it above that window
    // and out of the task bar.
    QMessageBox box(icon, title, text, QMessageBox::Ok, Application->MessageOwner());
    // The text may be a player's or a file's: shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    // The forms do not end the program when they close, and neither may the box: closing it as
    // the last such window would make Qt close every form, the game window among them.
    box.setAttribute(Qt::WA_QuitOnClose, false);
    box.exec();
}

void TApplication::ShowException(const Exception& error) {
    if (Sink)
        Sink(TMessageKind::Exception, error.Message());
    else
        ShowBox(TitleText, error.Message(), QMessageBox::Critical);
}

void TApplication::ShowMessage(const QString& text) {
    if (Sink)
        Sink(TMessageKind::Message, text);
    else
        ShowBox(TitleText, text, QMessageBox::NoIcon);
}

QWidget* TApplication::MessageOwner() const {
    if (Active != nullptr && Active->isVisible())
        return Active;
    return nullptr;
}

void TApplication::Activate(TForm* form) {
    if (form == Active)
        return;
    const QWindow* handle = form->windowHandle();
    WindowSystem.Requested(form, handle == nullptr || handle != QGuiApplication::focusWindow());
    form->activateWindow();
    MakeActive(form);
}

void TApplication::WindowSystemActivated(TForm* form) {
    if (WindowSystem.Reported(form) && form->isVisible() && form != Active)
        MakeActive(form);
}

void TApplication::MakeActive(TForm* form) {
    Active = form;
    ActivationOrder.erase(std::remove(ActivationOrder.begin(), ActivationOrder.end(), form),
                          ActivationOrder.end());
    ActivationOrder.push_back(form);
    Guard([form] { form->FormActivate(); });
}

void TApplication::FormHidden(TForm* form) {
    WindowSystem.Forget(form);
    WindowCheckDue = true;
    if (HandlerDepth == 0 && Watcher != nullptr) {
        // Hidden from outside any handler: judged once the current event is done.
        QTimer::singleShot(0, Watcher.get(), [this] { KeepAWindow(); });
    }
    if (form != Active)
        return;
    Active = nullptr;
    for (auto it = ActivationOrder.rbegin(); it != ActivationOrder.rend(); ++it) {
        if (*it != form && (*it)->isVisible()) {
            Activate(*it);
            return;
        }
    }
}
