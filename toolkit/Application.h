#pragma once

#include "toolkit/Activation.h"
#include "toolkit/Exception.h"

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QObject;
class QEvent;
class QWidget;
class TForm;

enum class TMessageKind { Message, Exception };

// Replaces the modal message box and the exception display, so that a test reads what a player
// would have been shown instead of blocking on a dialog.
using TMessageSink = std::function<void(TMessageKind kind, const QString& text)>;

class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize();
    void SetTitle(const QString& title);
    const QString& Title() const { return TitleText; }

    // Creates a form into the pointer the program reaches it by, which is cleared when the
    // application ends and the form with it; the first form created becomes the main form.
    template <class T, class... Args> void CreateForm(T*& slot, Args&&... args) {
        auto* form = new T(std::forward<Args>(args)...);
        slot = form;
        Register(form, [&slot] { slot = nullptr; });
    }

    int Run();
    void Terminate();
    bool Terminated() const { return Ending; }
    TForm* MainForm() const { return Main; }
    TForm* ActiveForm() const { return Active; }
    const std::vector<TForm*>& Forms() const { return AllForms; }
    bool AnyFormVisible() const;

    // Runs one event handler: an Exception escaping it goes to the exception display and the
    // program goes on. Once the outermost handler has run, a program left with no window on
    // the screen shows its main form.
    void Guard(const std::function<void()>& handler);
    void ShowException(const Exception& error);
    void ShowMessage(const QString& text);
    // The window a message box of the program belongs to.
    QWidget* MessageOwner() const;
    void SetMessageSink(TMessageSink sink) { Sink = std::move(sink); }

    // Activation bookkeeping, fed by the forms and by clicks into them.
    void Activate(TForm* form);
    // The window system made a form active (the player switched windows through it).
    void WindowSystemActivated(TForm* form);
    void FormHidden(TForm* form);

private:
    class ClickWatcher;
    void Register(TForm* form, std::function<void()> forget);
    void MakeActive(TForm* form);
    void KeepAWindow();

    QString TitleText;
    TForm* Main = nullptr;
    TForm* Active = nullptr;
    TActivationRule WindowSystem;
    int HandlerDepth = 0;
    bool WindowCheckDue = false;
    std::vector<TForm*> AllForms;
    std::vector<std::function<void()>> ForgetSlots;
    std::vector<TForm*> ActivationOrder; // least recently active first
    TMessageSink Sink;
    bool Ending = false;
    std::unique_ptr<ClickWatcher> Watcher;
};

extern TApplication* Application;
