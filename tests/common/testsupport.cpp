#include "common/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace TestSupport {

namespace {

constexpr int kPollIntervalMs = 10;
constexpr int kMaxPolls = 1000;

// Polls until a modal widget accepted by `matches` exists, then hands it to `handle`.
void whenModal(const std::function<bool(QWidget*)>& matches, const std::function<void(QWidget*)>& handle,
               int pollsLeft = kMaxPolls)
{
    QTimer::singleShot(kPollIntervalMs, qApp, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && matches(modal)) {
            handle(modal);
            return;
        }
        if (pollsLeft > 0)
            whenModal(matches, handle, pollsLeft - 1);
    });
}

} // namespace

QString isolateAppData()
{
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(folder).removeRecursively();
    return folder;
}

namespace {

struct BoxSequence
{
    QList<QMessageBox::StandardButton> buttons;
    // Sized up front and never appended to, so element addresses stay valid.
    std::shared_ptr<QList<AnsweredBox>> answered;
    qsizetype answeredCount = 0;
    QPointer<QMessageBox> lastBox;
};

void answerInTurn(const std::shared_ptr<BoxSequence>& sequence)
{
    if (sequence->answeredCount >= sequence->buttons.size())
        return;
    whenModal(
        [sequence](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            return box && box != sequence->lastBox.data();
        },
        [sequence](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            const qsizetype index = sequence->answeredCount++;
            const QMessageBox::StandardButton button = sequence->buttons.at(index);
            (*sequence->answered)[index] = {true, box->windowTitle(), box->text(), box->icon()};
            sequence->lastBox = box;
            answerInTurn(sequence);
            if (QAbstractButton* target = box->button(button))
                target->click();
            else
                box->reject();
        });
}

} // namespace

std::shared_ptr<QList<AnsweredBox>> answerMessageBoxes(const QList<QMessageBox::StandardButton>& buttons)
{
    auto sequence = std::make_shared<BoxSequence>();
    sequence->buttons = buttons;
    sequence->answered = std::make_shared<QList<AnsweredBox>>(buttons.size());
    answerInTurn(sequence);
    return sequence->answered;
}

std::shared_ptr<AnsweredBox> answerNextMessageBox(QMessageBox::StandardButton button)
{
    const auto answered = answerMessageBoxes({button});
    return std::shared_ptr<AnsweredBox>(answered, &(*answered)[0]);
}

void onNextModalDialog(const std::function<void(QWidget* dialog)>& handle)
{
    whenModal([](QWidget* widget) { return qobject_cast<QMessageBox*>(widget) == nullptr; }, handle);
}

} // namespace TestSupport
