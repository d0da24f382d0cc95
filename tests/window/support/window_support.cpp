/*
 * Puts a window into a known state, drives it with synthetic events and reads back what it drew.
 * Pictures are brought to one pixel format and colours stripped of alpha, so that tests can
 * compare them exactly. The puzzle goes to the board through fieldOf(), not through the form.
 */
#include "window_support.h"

#include "widgets/PaintSurface.h"
#include "widgets/SpeedButton.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QTest>
#include <QUrl>

std::unique_ptr<TForm1> openWindow(const QStringList &arguments)
{
    auto form = std::make_unique<TForm1>(arguments);
    // Presses answer within the press however slow the build or busy the machine, so that a
    // test sees each answer at once; the tests of the worker itself set the wait they need.
    form->analyseCommands.solveAnswerWait = std::chrono::minutes(1);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qWarning("window not exposed");
    return form;
}

void pauseAnAnalysis(TForm1 &form)
{
    placePuzzle(form, easyPuzzle);
    // placePuzzle draws nothing, so the digits must be drawn before the analysis marks its find on
    // them.
    form.boardWidget->drawAllFields();
    form.session.mode = gmAnalyse;
    form.showOptionsBox->setChecked(true);
    QTest::mouseClick(form.goButton, Qt::LeftButton);
    if (!form.analyseCommands.analysisPaused())
        qFatal("the analysis did not pause");
}

QImage boardPicture(TForm1 &form)
{
    return form.boardWidget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRgb rgbAt(const QImage &picture, int x, int y)
{
    // Without the mask the opaque alpha, 0xFF000000, would keep a plain 0xRRGGBB value from ever
    // comparing equal.
    return picture.pixel(x, y) & 0xFFFFFF;
}

int countColour(const QImage &picture, const QRect &area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += rgbAt(picture, x, y) == (colour & 0xFFFFFF);
    return count;
}

bool dragAndDrop(TForm1 &form, const QMimeData &data)
{
    const QPoint middle = form.rect().center();
    // Both events go straight to the form and are handled before sendEvent returns, so the data
    // need only live through this call.
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &drop);
    return true;
}

std::unique_ptr<QMimeData> draggedFiles(const QStringList &paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

void placePuzzle(TForm1 &form, std::string_view puzzle)
{
    form.commands.emptyBoard();
    // Field n takes character n - 1: in easyPuzzle the '5' at index 1 goes to field 2. A puzzle
    // shorter than 81 characters leaves the remaining fields empty.
    for (unsigned field = 1; field <= 81 && field <= puzzle.size(); ++field)
        if (const char c = puzzle[field - 1]; c >= '1' && c <= '9')
            fieldOf(field) = TField{orOriginal, std::uint8_t(c - '0'), 0};
    recalcOptions();
}

QByteArray sampleGame()
{
    // Two bytes a field, column by column: column 2, row 3 starts at (1 * 9 + 2) * 2 = 22, and
    // column 9, row 1 at 8 * 9 * 2 = 144. Byte 145 stays 0, which makes the 8 the user's.
    QByteArray bytes(162, '\0');
    bytes[22] = 5;
    bytes[23] = 1;
    bytes[144] = 8;
    return bytes;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as failure too, not only an error.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

namespace {
const char *const pageSchemes[] = {"file", "http", "https"};
} // namespace

PageCatcher::PageCatcher(QList<QUrl> &caught) : pages(caught)
{
    // Qt calls the slot by its name, so openUrl must stay a slot. Handlers are application-wide: a
    // second catcher would take the schemes over from the first, and the end of either would unset
    // them for both.
    for (const char *scheme : pageSchemes)
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "openUrl");
}

PageCatcher::~PageCatcher()
{
    for (const char *scheme : pageSchemes)
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}
