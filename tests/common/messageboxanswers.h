#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTimer>

// Answers every message box that appears while it lives: in turn with the given
// buttons, then with OK, and records what each box showed. Being scoped to one
// test, no answer is left waiting to catch a box of the next test, and a box
// that should not appear is recorded instead of blocking the test.
class MessageBoxAnswers final
{
public:
    struct Shown
    {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // What Enter answers; NoButton when the box has no default.
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };

    explicit MessageBoxAnswers(QList<QMessageBox::StandardButton> buttons = {})
        : m_buttons(std::move(buttons))
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { answerActiveBox(); });
        m_poll.start();
    }

    const QList<Shown>& shown() const { return m_shown; }
    Shown at(qsizetype index) const { return m_shown.value(index); }

private:
    void answerActiveBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == m_lastBox)
            return;
        m_lastBox = box;
        const QMessageBox::StandardButton defaultButton =
            box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
        m_shown.append({box->windowTitle(), box->text(), box->icon(), defaultButton});
        const QMessageBox::StandardButton answer = m_buttons.value(m_shown.size() - 1, QMessageBox::Ok);
        if (QAbstractButton* button = box->button(answer))
            button->click();
        else
            box->done(0);
    }

    QList<QMessageBox::StandardButton> m_buttons;
    QList<Shown> m_shown;
    QPointer<QMessageBox> m_lastBox;
    QTimer m_poll;
};
