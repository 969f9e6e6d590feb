#pragma once

#include "scores/SaveWindow.h"

#include <memory>

class Ui_TSaveQuestionWindow;

// Asks, after a game window has been left, whether to save its score.
class TSaveQuestionWindow : public TSaveWindow {
    Q_OBJECT

public:
    explicit TSaveQuestionWindow(SaveLedger& saves);
    ~TSaveQuestionWindow() override;

    void YesClicked();
    void NoClicked();

signals:
    void NameEntryWanted(const PointsOffer& offer);
    // The player leaves the offered game without saving, the way its window was left.
    void GameLeft(const PointsOffer& offer);

private:
    std::unique_ptr<Ui_TSaveQuestionWindow> Layout;
};
