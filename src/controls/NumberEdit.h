#pragma once

#include "Amount.h"
#include "EnterKey.h"
#include "FocusTracker.h"

#include <QLineEdit>

#include <cstdint>

// The numeric field: holds `Value` and shows it formatted; takes the number back from the
// text only at focus entry, focus exit and Enter.
class TNumberEdit : public TEnterMovesOn<QLineEdit>, public FocusSteps {
    Q_OBJECT
    Q_PROPERTY(ushort digits READ digits WRITE setDigits)
    Q_PROPERTY(ushort decimals READ decimals WRITE setDecimals)
    Q_PROPERTY(TNumberType numberType READ numberType WRITE setNumberType)

public:
    enum TNumberType : uint8_t { ntReal, ntInteger };
    Q_ENUM(TNumberType)

    explicit TNumberEdit(QWidget* parent = nullptr);

    Amount value() const { return m_value; }
    void setValue(Amount value);
    ushort digits() const { return m_digits; }
    void setDigits(ushort digits);
    ushort decimals() const { return m_decimals; }
    void setDecimals(ushort decimals);
    TNumberType numberType() const { return m_numberType; }
    void setNumberType(TNumberType numberType);
    // Hides QLineEdit's setter so that a change of alignment formats the text like the others.
    void setAlignment(Qt::Alignment alignment);

    // Rewrites the text from `Value`.
    void FormatText();
    // The widest text the field can come to show: as many nines as it takes digits, formatted.
    QString LongestText() const;

    void EnterStep() override;
    void ExitStep() override;

Q_SIGNALS:
    void entered();
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    enum class TKeyKind { Digit, Backspace, Enter, Comma, Other };
    TKeyKind KeyKind(QChar key) const;
    bool AcceptKey(QChar key, const QString& current) const;
    void KeyPress(QKeyEvent* event, QChar key);

    QString Formatted(Amount value) const;
    template <typename Setting> void ChangeSetting(Setting& stored, Setting setting);
    void TakeValueFromText();
    void InsertWithinLimit(const QString& text);
    int RoomForInsertion() const;
    void PasteWithinLimit();

    Amount m_value = 0;
    ushort m_digits = 16;
    ushort m_decimals = 2;
    TNumberType m_numberType = ntReal;
};

using TNumberType = TNumberEdit::TNumberType;
