#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>

#include <functional>
#include <memory>

namespace TestSupport {

// Switches QStandardPaths to its test locations and empties this test's
// application-data folder, so a test never sees the user's store or an earlier run's.
// Returns the folder.
QString isolateAppData();

// What a modal box showed when the test answered it.
struct AnsweredBox
{
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers the next modal QMessageBox with the given button once it appears (polling
// from the event loop that the box runs) and records what it showed.
std::shared_ptr<AnsweredBox> answerNextMessageBox(QMessageBox::StandardButton button);

// Answers the next boxes in turn, one button each, each box only once; for flows
// that show a question and then a result.
std::shared_ptr<QList<AnsweredBox>> answerMessageBoxes(const QList<QMessageBox::StandardButton>& buttons);

// Calls the given function on the next modal dialog that is not a message box.
void onNextModalDialog(const std::function<void(QWidget* dialog)>& handle);

} // namespace TestSupport
