#include "toolkit/Application.h"

#include "toolkit/Accessible.h"
#include "toolkit/Form.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStyleFactory>

#include <algorithm>

TApplication* Application = nullptr;

// A press into a window of the program is the player making it the active one; the window
// system's own focus events are not used, because they arrive late and out of order on some
// displays and never on the offscreen platform.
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

TApplication::TApplication() : Watcher(std::make_unique<ClickWatcher>(*this)) {}

TApplication::~TApplication() {
    qApp->removeEventFilter(Watcher.get());
    Active = nullptr;
    Requested = nullptr;
    ActivationOrder.clear();
    for (auto it = AllForms.rbegin(); it != AllForms.rend(); ++it)
        delete *it;
    for (auto& forget : ForgetGlobals)
        forget();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize() {
    // The windows are laid out for this font; let the system pick a sans family with the same
    // metrics and the Polish letters.
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arimo", "Arial", "DejaVu Sans"});
    if (QStyle* style = QStyleFactory::create("Fusion"))
        QApplication::setStyle(style);
    // A disabled box still has to be readable: the game shows its letters in disabled boxes.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    QApplication::setPalette(palette);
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
    if (Main == nullptr)
        Main = form;
    AllForms.push_back(form);
    ForgetGlobals.push_back(std::move(forget));
    Guard([form] { form->FormCreate(); });
}

int TApplication::Run() {
    if (Main == nullptr)
        return 0;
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
    QApplication::quit();
}

void TApplication::Guard(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const Exception& error) {
        ShowException(error);
    }
}

static void ShowBox(const QString& title, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, title, text, QMessageBox::Ok);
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

void TApplication::Activate(TForm* form) {
    if (form == Active)
        return;
    Active = form;
    ActivationOrder.erase(std::remove(ActivationOrder.begin(), ActivationOrder.end(), form),
                          ActivationOrder.end());
    ActivationOrder.push_back(form);
    Requested = form;
    WindowSystemCaughtUp = false;
    form->activateWindow();
    Guard([form] { form->FormActivate(); });
}

void TApplication::WindowSystemActivated(TForm* form) {
    if (!WindowSystemCaughtUp) {
        WindowSystemCaughtUp = form == Requested;
        return;
    }
    if (form->isVisible())
        Activate(form);
}

void TApplication::FormHidden(TForm* form) {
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
