#pragma once

#include "DRVCalculate.h"
#include "ui_DRVMain.h"

#include <QWidget>

// The program's one window; its 67 components come from DRVMain.ui as public members.
class TFormMain : public QWidget, public Ui::TFormMain {
    Q_OBJECT

public:
    explicit TFormMain(QWidget* parent = nullptr);

public Q_SLOTS:
    void FormCreate();
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UseWindowFontSize();
    void CentreOnScreen();

    TCalculate m_calculate;
};

// Keeps every text of `window` whole in whatever font it got: its captions, and the longest
// number of each numeric field. The window runs it once, when it is built.
void FitTexts(QWidget& window);
