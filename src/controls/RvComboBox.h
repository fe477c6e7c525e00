#pragma once

#include "EnterKey.h"

#include <QComboBox>

// A combo box on which Enter moves the focus on, even with the list open.
class TRvComboBox : public TEnterMovesOn<QComboBox> {
    Q_OBJECT

public:
    explicit TRvComboBox(QWidget* parent = nullptr);
    // Hides QComboBox's own, which the window's description calls.
    void setEditable(bool editable);
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AdvanceFocus();
};
