/*
 * Waits for a modal widget that is not a message box and hands it to a caller's handler. whenModal
 * checks the active modal widget from a zero-parent timer every 10 ms and re-arms itself until the
 * widget matches or its polls run out.
 */
#include "common/testsupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace TestSupport {

namespace {

constexpr int pollIntervalMs = 10;
constexpr int maxPolls = 1000;

// Polls until a modal widget accepted by `matches` exists, then hands it to `handle`.
void whenModal(const std::function<bool(QWidget*)>& matches, const std::function<void(QWidget*)>& handle,
               int pollsLeft = maxPolls)
{
    // The check runs from the event loop, so the caller must return to it, typically by opening
    // the dialog, before the handler can fire. Using qApp as context drops the lambda if the
    // application is gone.
    QTimer::singleShot(pollIntervalMs, qApp, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && matches(modal)) {
            handle(modal);
            return;
        }
        // After the last poll the chain ends silently and handle is never called.
        if (pollsLeft > 0)
            whenModal(matches, handle, pollsLeft - 1);
    });
}

} // namespace

void onNextModalDialog(const std::function<void(QWidget* dialog)>& handle)
{
    // Message boxes are skipped, so a box shown first is not handed over and polling goes on past
    // it.
    whenModal([](QWidget* widget) { return qobject_cast<QMessageBox*>(widget) == nullptr; }, handle);
}

} // namespace TestSupport
