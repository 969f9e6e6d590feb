/*
 * Builds the window from its generated layout; the button only hides it, while FormClose asks for
 * the main menu by signal.
 */
#include "app/AboutWindow.h"
#include "ui_AboutWindow.h"

TAboutWindow::TAboutWindow() {
    Layout = std::make_unique<Ui_TAboutWindow>();
    Layout->setupUi(this);
    SetFrame({TFrame::Fixed, biClose | biMinimize});
    Layout->closeButton->OnClick = [this] { CloseClicked(); };
}

TAboutWindow::~TAboutWindow() = default;

void TAboutWindow::CloseClicked() {
    Hide();
}

void TAboutWindow::FormClose() {
    emit MainMenuWanted();
}
